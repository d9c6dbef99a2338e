/*
 * Fills the sprite slots of a SpriteManager from one table and reports the slots that are still
 * empty. Each table row ties a slot name and a resource path to the member that holds the sprite.
 * Assigning and checking both walk this table, so a new row is covered by both at once. The check
 * is meaningful only after the assignment has run on the same manager.
 */
#include "content/ui/registry/SpriteRegistryContent.h"

#include <functional>

#include "engine/ui/Sprite.h"
#include "game/core/hub/SpriteManager.h"

template <>
struct eng::Designer<struct SpriteRegistryTag> {
    // `name` is used only for the report and must be kept in step with the member by hand, whereas
    // a wrong `field` does not compile.
    struct Slot {
        const char* name;
        const char* path;
        cafe::SpriteRef cafe::SpriteManager::*field;
    };
    // The member pointers are formed inside the Designer because C++ checks access at that point;
    // the functions below can then use them on members they could not name themselves. The table
    // is built anew on each call.
    static std::vector<Slot> Slots() {
        using M = cafe::SpriteManager;
        return {
            {"SpriteResourceIconMoney", "Sprites/Icons/Currency/Money", &M::SpriteResourceIconMoney},
            {"SpriteResourceIconEnergy", "Sprites/Icons/Currency/Energy", &M::SpriteResourceIconEnergy},
            {"SpriteResourceIconGem", "Sprites/Icons/Currency/Gem", &M::SpriteResourceIconGem},
            {"_spriteCashIconCent1", "Sprites/Icons/Cash/Cent1", &M::_spriteCashIconCent1},
            {"_spriteCashIconCent5", "Sprites/Icons/Cash/Cent5", &M::_spriteCashIconCent5},
            {"_spriteCashIconCent10", "Sprites/Icons/Cash/Cent10", &M::_spriteCashIconCent10},
            {"_spriteCashIconCent25", "Sprites/Icons/Cash/Cent25", &M::_spriteCashIconCent25},
            {"_spriteCashIconCent50", "Sprites/Icons/Cash/Cent50", &M::_spriteCashIconCent50},
            {"_spriteCashIconBill1", "Sprites/Icons/Cash/Bill1", &M::_spriteCashIconBill1},
            {"_spriteCashIconBill5", "Sprites/Icons/Cash/Bill5", &M::_spriteCashIconBill5},
            {"_spriteCashIconBill10", "Sprites/Icons/Cash/Bill10", &M::_spriteCashIconBill10},
            {"_spriteCashIconBill20", "Sprites/Icons/Cash/Bill20", &M::_spriteCashIconBill20},
            {"_spriteCashIconBill50", "Sprites/Icons/Cash/Bill50", &M::_spriteCashIconBill50},
            {"_spriteOrderAppStore", "Sprites/Icons/Tab/Store", &M::_spriteOrderAppStore},
            {"_spriteOrderAppManage", "Sprites/Icons/Tab/Manage", &M::_spriteOrderAppManage},
            {"_spriteOrderAppStaff", "Sprites/Icons/Tab/Staff", &M::_spriteOrderAppStaff},
            {"_spriteOrderAppService", "Sprites/Icons/Tab/Service", &M::_spriteOrderAppService},
            {"_spriteOrderAppBank", "Sprites/Icons/Tab/Bank", &M::_spriteOrderAppBank},
            {"IconNewCashierDesk", "Sprites/Icons/Facility/NewCashierDesk", &M::IconNewCashierDesk},
            {"IconNewIndoorTrashCan", "Sprites/Icons/Facility/NewIndoorTrashCan", &M::IconNewIndoorTrashCan},
            {"IconPaymentTypeCash", "Sprites/Icons/Payment/Cash", &M::IconPaymentTypeCash},
            {"IconPaymentTypeCard", "Sprites/Icons/Payment/Card", &M::IconPaymentTypeCard},
            {"_iconCashierDeskFront1", "Sprites/Icons/Desk/Front1", &M::_iconCashierDeskFront1},
            {"_iconCashierDeskFront2", "Sprites/Icons/Desk/Front2", &M::_iconCashierDeskFront2},
            {"_iconCashierDeskFront3", "Sprites/Icons/Desk/Front3", &M::_iconCashierDeskFront3},
            {"_iconCashierDeskDrivethru", "Sprites/Icons/Desk/DriveThru", &M::_iconCashierDeskDrivethru},
            {"_iconCashierDeskDelivery", "Sprites/Icons/Desk/Delivery", &M::_iconCashierDeskDelivery},
            {"_spriteEmojiAngry", "Sprites/Icons/Emoji/Angry", &M::_spriteEmojiAngry},
            {"_spriteEmojiHappy", "Sprites/Icons/Emoji/Happy", &M::_spriteEmojiHappy},
        };
    }
};

namespace cafe::content {

using Registry = eng::Designer<SpriteRegistryTag>;

// Overwrites every slot in the table, whatever it held before. Running it again simply loads the
// same paths once more.
void AssignRegistrySprites(SpriteManager& sprites) {
    for (const auto& slot : Registry::Slots())
        sprites.*(slot.field) = eng::Sprite::Load(slot.path);
}

// Changes nothing and returns one line per empty slot in table order, for example "SpriteManager:
// slot _spriteEmojiAngry is unset". An empty list means that each slot in the table holds a
// sprite.
std::vector<std::string> CheckRegistrySprites(const SpriteManager& sprites) {
    std::vector<std::string> findings;
    for (const auto& slot : Registry::Slots())
        if (!(sprites.*(slot.field)).Get())
            findings.push_back(std::string("SpriteManager: slot ") + slot.name + " is unset");
    return findings;
}

}  // namespace cafe::content
