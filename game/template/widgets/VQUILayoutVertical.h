#pragma once
// Stacks the active child rectangles of its object from the top, centred on the object's origin,
// with a fixed gap, whenever its owner asks.
#include "engine/core/Component.h"

namespace cafe {

class VQUILayoutVertical : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void RefreshLayout();
    float HeightGap() const { return _heightGap; }

private:
    float _heightGap = 32;
};

}  // namespace cafe
