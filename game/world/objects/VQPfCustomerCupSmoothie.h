#pragma once
// A smoothie cup: the liquid takes the fruit's material; its height follows the filling curve.
#include "game/world/objects/VQPfCustomerCupFruitBase.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfCustomerCupSmoothie : public VQPfCustomerCupFruitBase {
    ENG_DESIGNER_ACCESS;

public:
    VQPfCustomerCupSmoothie() : VQPfCustomerCupFruitBase(VQRecipeType::Smoothie_Strawberry) {}

protected:
    FruitLiquid _Liquid() const override;
    float _LiquidHeight(float fill) const override;

private:
    eng::Ref<eng::Renderer> _rendererForSmoothie;
    eng::Ref<eng::Material> _matSmoothieStrawberry;
    eng::Ref<eng::Material> _matSmoothieMango;
};

}  // namespace cafe
