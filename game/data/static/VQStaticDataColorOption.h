#pragma once
// The outline colour of aimed objects.
#include "engine/core/Math.h"
#include "game/data/static/VQStaticDataBase.h"

namespace cafe {

class VQStaticDataColorOption : public VQStaticDataBase {
public:
    bool OutlineInteractableColorOverride = true;
    eng::Color OutlineInteractableColor{0.f, 1.f, 0.f, 1.f};
};

}  // namespace cafe
