#pragma once
// Clips the children of its object to the object's rectangle (no graphic needed), with an
// optional inward padding (left, bottom, right, top).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class RectMask2D : public Component {
public:
    Vector4 padding() const { return _padding; }
    void SetPadding(Vector4 p) { _padding = p; }

private:
    Vector4 _padding{0};
};

}  // namespace eng
