#include "game/world/objects/VQPfCustomerCupSmoothie.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

void VQPfCustomerCupSmoothie::_OnAwake() {
    VQPfCustomerCupBase::_OnAwake();
    if (_rendererForSmoothie && _matSmoothieStrawberry && _matSmoothieMango) _setJuiceType(_currentJuiceType);
}

void VQPfCustomerCupSmoothie::_setJuiceType(VQRecipeType recipe) {
    _currentJuiceType = recipe;
    eng::Material* material = nullptr;
    if (recipe == VQRecipeType::Smoothie_Mango) material = _matSmoothieMango.Get();
    if (recipe == VQRecipeType::Smoothie_Strawberry) material = _matSmoothieStrawberry.Get();
    _ShowLiquidMaterial(_rendererForSmoothie.Get(), material);
}

void VQPfCustomerCupSmoothie::Cleanup() {
    VQPfCustomerCupBase::Cleanup();
}

void VQPfCustomerCupSmoothie::NotifyRecipe(VQRecipeType recipe) {
    VQPfCustomerCupBase::NotifyRecipe(recipe);
    _setJuiceType(recipe);
}

void VQPfCustomerCupSmoothie::SetFillAmount(float fill) {
    VQPfCustomerCupBase::SetFillAmount(fill);
    _ScaleLiquid(_rendererForSmoothie.Get(), _EvaluateFillAmount(eng::Math::Clamp01(fill)),
                 _horizontalScaleFrom, _horizontalScaleTo);
}

}  // namespace cafe
