#pragma once
// What the director needs of the open special-skin-event dialog.
#include <functional>

#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfUIDialogSpecialSkinEvent {
public:
    virtual ~IVQPfUIDialogSpecialSkinEvent() = default;

    // Shows the event of that skin; the dialog shrinks into fadeOutPoint (when given) on exit.
    virtual void ShowDialog(DescriptorElement::VQSkinType skinType, eng::Transform* fadeOutPoint,
                            std::function<void()> onClaim, std::function<void()> onComplete) = 0;
    virtual void RefreshUI() = 0;
    // Raised when the player asks to see the skins, before the dialog's own exit.
    virtual void SetOnBrowserSkin(std::function<void()> onBrowse) = 0;
    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
