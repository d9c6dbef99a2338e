#pragma once
// One colour band of a gradient: where it starts (0..1) and its colour.
#include "engine/core/Math.h"

namespace cafe {

class VQGradientColorItem {
public:
    float offsetFrom = 0;
    eng::Color gradientColor = eng::Color::White();
};

}  // namespace cafe
