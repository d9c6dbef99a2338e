/*
 * Supplies the juice renderer with its apple and orange materials; the height keeps the base's
 * straight line, so half full is 0.5.
 */
#include "game/world/objects/VQPfCustomerCupJuice.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

VQPfCustomerCupFruitBase::FruitLiquid VQPfCustomerCupJuice::_Liquid() const {
    return {_rendererForJuice.Get(), VQRecipeType::JuiceApple, _matJuiceApple.Get(),
            VQRecipeType::JuiceOrange, _matJuiceOrange.Get()};
}

}  // namespace cafe
