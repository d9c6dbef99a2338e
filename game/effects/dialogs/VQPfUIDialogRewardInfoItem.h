#pragma once
// One row of the reward bubble: a reward's icon and its amount or chance.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/ui/intro/VQDialogRewardDataInfo.h"

namespace cafe {

class VQPfUIDialogRewardInfoItem : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    // A chance below 1 in green ("25%"), else the count in yellow, with a "+" when it is a range.
    static std::string RewardText(const VQDialogRewardDataInfo& info);
    // Money, energy and gem icons from the sprite registry; any other kind clears the icon.
    static eng::Sprite* RewardIcon(DescriptorElement::VQRewardItemType type);

    void SetRewardInfo(const VQDialogRewardDataInfo& info);
    void Cleanup() {}

    eng::Image* Icon() const { return _imgIcon.Get(); }
    eng::Text* Value() const { return _textValue.Get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

private:
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _textValue;
};

}  // namespace cafe
