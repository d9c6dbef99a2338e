/*
 * Turns one reward record into a row's icon and coloured text. SetRewardInfo passes the results of
 * RewardIcon and RewardText to the two UI elements; both helpers are static, so they work without
 * a row.
 */
#include "game/effects/dialogs/VQPfUIDialogRewardInfoItem.h"

#include "engine/core/Format.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/SpriteManager.h"

namespace cafe {

std::string VQPfUIDialogRewardInfoItem::RewardText(const VQDialogRewardDataInfo& info) {
    // A chance of 0.125 reads 12.5% and 0.5 reads 50%, without a decimal. From 1 up the chance
    // isn't shown, and a count of 3 to 7 reads 3+, from the minimum alone.
    if (info.RewardPercentage < 1.f)
        return eng::Format("<#00ff00>{0:0.#}%</color>", info.RewardPercentage * 100.f);
    if (info.RewardMinCount == info.RewardMaxCount) return eng::Format("<#ffff00>{0}</color>", info.RewardMinCount);
    return eng::Format("<#ffff00>{0}+</color>", info.RewardMinCount);
}

eng::Sprite* VQPfUIDialogRewardInfoItem::RewardIcon(DescriptorElement::VQRewardItemType type) {
    const SpriteManager* sprites = Managers::HasInstance() ? Managers::Instance()->Sprites() : nullptr;
    // A missing registry gives the same null as a kind without an icon.
    if (!sprites) return nullptr;
    using T = DescriptorElement::VQRewardItemType;
    switch (type) {
        case T::Money: return sprites->SpriteResourceIconMoney.Get();
        case T::Energy: return sprites->SpriteResourceIconEnergy.Get();
        case T::Gem: return sprites->SpriteResourceIconGem.Get();
        default: return nullptr;
    }
}

void VQPfUIDialogRewardInfoItem::SetRewardInfo(const VQDialogRewardDataInfo& info) {
    if (eng::Image* icon = _imgIcon.Get()) icon->SetSprite(RewardIcon(info.RewardType));
    if (eng::Text* text = _textValue.Get()) text->SetText(RewardText(info));
}

void VQPfUIDialogRewardInfoItem::DestroySelf(float /*delay*/, float /*durationEffect*/) { _ReturnToPoolOrDestroy(); }

}  // namespace cafe
