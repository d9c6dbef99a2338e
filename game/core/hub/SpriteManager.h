/*
 * Stores sprite references in two groups: public ones that callers read directly, and private ones
 * returned by the lookup methods according to a game value. Starting needs no loading, so
 * Initialize just reports Started.
 */
#pragma once
// Designer-assigned sprites reachable through the hub, with lookups by game value.
#include "engine/core/Component.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/AssetRegistries.h"
#include "game/core/hub/IGameManager.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

// The hub keeps its start sequence as component references but returns it as IGameManager
// pointers, so a service needs both bases.
class SpriteManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    ManagerStatus status() const override { return _status; }
    void Initialize() override { _status = ManagerStatus::Started; }
    void _Initialize() {}
    bool IsInitialized() const { return _bInitialized; }

    // The four lookups defined in the .cpp hand out a plain pointer and leave the reference in
    // place; a value without a case gives null.
    eng::Sprite* IconOfCashType(DescriptorElement::VQCashType type) const;
    eng::Sprite* IconOfOrderApp(VQLocaleHandler::VQTabMenuItemType type) const;
    eng::Sprite* IconOfCashierDesk(VQInteractableType::VQType type) const;
    eng::Sprite* SpriteOfNPCEmotion(DescriptorElement::VQNPCEmotionType type) const;
    eng::Sprite* IconOfSpecialItem(DescriptorElement::VQSpecialItemType /*type*/,
                                   bool /*enabledIcon*/) const {
        return nullptr;
    }

    // No lookup returns these, so code that needs one names the field itself.
    SpriteRef SpriteResourceIconMoney, SpriteResourceIconEnergy, SpriteResourceIconGem;
    SpriteRef IconNewCashierDesk, IconNewIndoorTrashCan, IconPaymentTypeCash, IconPaymentTypeCard;

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
    bool _bInitialized = false;
    // Reached through IconOfCashType; a new denomination needs a field here and a case there.
    SpriteRef _spriteCashIconCent1, _spriteCashIconCent5, _spriteCashIconCent10, _spriteCashIconCent25,
        _spriteCashIconCent50, _spriteCashIconBill1, _spriteCashIconBill5, _spriteCashIconBill10,
        _spriteCashIconBill20, _spriteCashIconBill50;
    SpriteRef _spriteOrderAppStore, _spriteOrderAppManage, _spriteOrderAppStaff, _spriteOrderAppService,
        _spriteOrderAppBank;
    SpriteRef _iconCashierDeskFront1, _iconCashierDeskFront2, _iconCashierDeskFront3,
        _iconCashierDeskDrivethru, _iconCashierDeskDelivery;
    // Chosen by SpriteOfNPCEmotion, where 1 gives the angry sprite and 2 the happy one.
    SpriteRef _spriteEmojiAngry, _spriteEmojiHappy;
};

}  // namespace cafe
