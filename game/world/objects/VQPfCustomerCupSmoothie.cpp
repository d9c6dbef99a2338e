/*
 * Supplies the smoothie renderer with its mango and strawberry materials, and sends the clamped
 * fill through _EvaluateFillAmount, so height need not grow evenly while the width still does.
 */
#include "game/world/objects/VQPfCustomerCupSmoothie.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

VQPfCustomerCupFruitBase::FruitLiquid VQPfCustomerCupSmoothie::_Liquid() const {
    return {_rendererForSmoothie.Get(), VQRecipeType::Smoothie_Mango, _matSmoothieMango.Get(),
            VQRecipeType::Smoothie_Strawberry, _matSmoothieStrawberry.Get()};
}

float VQPfCustomerCupSmoothie::_LiquidHeight(float fill) const {
    return _EvaluateFillAmount(fill);
}

}  // namespace cafe
