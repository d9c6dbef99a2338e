#pragma once
// What the director needs of the open special-skin-event dialog.

namespace cafe {

class IVQPfUIDialogSpecialSkinEvent {
public:
    virtual ~IVQPfUIDialogSpecialSkinEvent() = default;

    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
