#pragma once
// The pooled speech bubble over a customer: a recipe icon or an emotion, popped in, turned to the
// camera about the vertical axis, and returned to the pool when its countdown runs out.
#include <functional>

#include "engine/core/Math.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Image;
}

namespace cafe {

class VQPfChatDialogRecipe : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void ShowChatDialogWith(VQInteractableType::VQRecipeType recipeType, std::function<void()> onExit,
                            float duration);
    void ShowChatDialogWith(DescriptorElement::VQNPCEmotionType emotionType, std::function<void()> onExit,
                            float duration);
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Back to the pool at once, whatever the arguments.
    void DestroySelf(float delay, float durationEffect) override;
    void Cleanup();

    eng::Image* ImageIcon() const;
    bool IsCountingDown() const { return _flagHide; }
    float RemainedToHide() const { return _remainedToHide; }

protected:
    void Awake() override { _Verify(); }
    void Update() override;

private:
    bool _Verify();
    void _SetCountdown(std::function<void()> onExit, float duration);
    void _PopIn();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Image> _imageIcon;
    eng::Vector3 _originalPivotScale{1, 1, 1};
    bool _verifiedAwake = false;
    std::function<void()> _onExit;
    bool _flagHide = false;
    float _remainedToHide = 0;
};

}  // namespace cafe
