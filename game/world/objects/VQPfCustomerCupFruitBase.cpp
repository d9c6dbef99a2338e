/*
 * Carries recipe and fill over to a single liquid renderer. Subclasses supply the renderer and
 * fruit pair through _Liquid, which is asked again on each call, so nothing from it is cached
 * here.
 */
#include "game/world/objects/VQPfCustomerCupFruitBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

void VQPfCustomerCupFruitBase::_OnAwake() {
    VQPfCustomerCupBase::_OnAwake();
    const FruitLiquid l = _Liquid();
    // Shows the constructor's juice type before a recipe arrives, but only when the renderer and
    // both materials are assigned.
    if (l.liquid && l.firstMaterial && l.secondMaterial) _setJuiceType(_currentJuiceType);
}

void VQPfCustomerCupFruitBase::_setJuiceType(VQRecipeType recipe) {
    _currentJuiceType = recipe;
    const FruitLiquid l = _Liquid();
    eng::Material* material = nullptr;
    if (recipe == l.first) material = l.firstMaterial;
    if (recipe == l.second) material = l.secondMaterial;
    _ShowLiquidMaterial(l.liquid, material);
}

void VQPfCustomerCupFruitBase::NotifyRecipe(VQRecipeType recipe) {
    VQPfCustomerCupBase::NotifyRecipe(recipe);
    _setJuiceType(recipe);
}

void VQPfCustomerCupFruitBase::SetFillAmount(float fill) {
    VQPfCustomerCupBase::SetFillAmount(fill);
    _ScaleLiquid(_Liquid().liquid, _LiquidHeight(eng::Math::Clamp01(fill)), _horizontalScaleFrom,
                 _horizontalScaleTo);
}

}  // namespace cafe
