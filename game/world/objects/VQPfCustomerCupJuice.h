#pragma once
// A juice glass: the liquid takes the fruit's material and grows with the fill.
#include "game/world/objects/VQPfCustomerCupFruitBase.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfCustomerCupJuice : public VQPfCustomerCupFruitBase {
    ENG_DESIGNER_ACCESS;

public:
    VQPfCustomerCupJuice() : VQPfCustomerCupFruitBase(VQRecipeType::JuiceOrange) {}

protected:
    FruitLiquid _Liquid() const override;

private:
    eng::Ref<eng::Renderer> _rendererForJuice;
    eng::Ref<eng::Material> _matJuiceOrange;
    eng::Ref<eng::Material> _matJuiceApple;
};

}  // namespace cafe
