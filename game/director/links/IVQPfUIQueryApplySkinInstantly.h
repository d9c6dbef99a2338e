#pragma once
// What the director needs of the query that offers to apply a won skin at once.
#include <functional>

#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class IVQPfUIQueryApplySkinInstantly {
public:
    virtual ~IVQPfUIQueryApplySkinInstantly() = default;

    // onExit(true) when the player wants the skin applied now.
    virtual void ShowDialogBox(DescriptorElement::VQSkinType skin, bool withEffect,
                               std::function<void(bool)> onExit) = 0;
    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
