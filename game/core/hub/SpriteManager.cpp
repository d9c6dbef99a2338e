/*
 * Maps game values to sprite references by switching on their numbers. Each lookup returns null
 * for a number it doesn't list, so callers must check the result, and renumbering an enum means
 * changing the cases here too.
 */
#include "game/core/hub/SpriteManager.h"

namespace cafe {

eng::Sprite* SpriteManager::IconOfCashType(DescriptorElement::VQCashType type) const {
    // Values 101 to 105 pick the cent sprites and 201 to 205 the bills. The last digit is a
    // position, not an amount: 104 gives the 25 cent sprite and 204 the 20 bill.
    switch (int(type)) {
        case 101:
            return _spriteCashIconCent1.Get();
        case 102:
            return _spriteCashIconCent5.Get();
        case 103:
            return _spriteCashIconCent10.Get();
        case 104:
            return _spriteCashIconCent25.Get();
        case 105:
            return _spriteCashIconCent50.Get();
        case 201:
            return _spriteCashIconBill1.Get();
        case 202:
            return _spriteCashIconBill5.Get();
        case 203:
            return _spriteCashIconBill10.Get();
        case 204:
            return _spriteCashIconBill20.Get();
        case 205:
            return _spriteCashIconBill50.Get();
        default:
            return nullptr;
    }
}

eng::Sprite* SpriteManager::IconOfOrderApp(VQLocaleHandler::VQTabMenuItemType type) const {
    // Only the exact hundreds from 100 to 500 match; 101, for example, gives null.
    switch (int(type)) {
        case 100:
            return _spriteOrderAppStore.Get();
        case 200:
            return _spriteOrderAppManage.Get();
        case 300:
            return _spriteOrderAppStaff.Get();
        case 400:
            return _spriteOrderAppService.Get();
        case 500:
            return _spriteOrderAppBank.Get();
        default:
            return nullptr;
    }
}

eng::Sprite* SpriteManager::IconOfCashierDesk(VQInteractableType::VQType type) const {
    // 11 to 13 select the three front desks, while 31 and 41 select drive-thru and delivery.
    // Numbers in between, such as 21, give null.
    switch (int(type)) {
        case 11:
            return _iconCashierDeskFront1.Get();
        case 12:
            return _iconCashierDeskFront2.Get();
        case 13:
            return _iconCashierDeskFront3.Get();
        case 31:
            return _iconCashierDeskDrivethru.Get();
        case 41:
            return _iconCashierDeskDelivery.Get();
        default:
            return nullptr;
    }
}

eng::Sprite* SpriteManager::SpriteOfNPCEmotion(DescriptorElement::VQNPCEmotionType type) const {
    // 2 is happy and 1 is angry; any other emotion has no sprite here.
    switch (int(type)) {
        case 2:
            return _spriteEmojiHappy.Get();
        case 1:
            return _spriteEmojiAngry.Get();
        default:
            return nullptr;
    }
}

}  // namespace cafe
