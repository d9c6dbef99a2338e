#pragma once
// The apply-skin question (40302, created unpooled and destroyed on exit) the director opens
// when a special-event skin is won.
#include <functional>

#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class IVQPfUIQueryApplySkinInstantly {
public:
    virtual ~IVQPfUIQueryApplySkinInstantly() = default;

    // onExit(applyNow); without it the dialog destroys itself at once.
    virtual void ShowDialogBox(DescriptorElement::VQSkinType skin, bool withEffect, std::function<void(bool)> onExit) = 0;
};

}  // namespace cafe
