#pragma once
// Anything with a colour that tweens and effects can drive (UI images and texts, sprites,
// material colours).
#include "engine/core/Math.h"

namespace eng {

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color c) = 0;
};

}  // namespace eng
