#include "game/world/objects/VQPfCustomerCupJuice.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

void VQPfCustomerCupJuice::_OnAwake() {
    VQPfCustomerCupBase::_OnAwake();
    if (_rendererForJuice && _matJuiceOrange && _matJuiceApple) _setJuiceType(_currentJuiceType);
}

void VQPfCustomerCupJuice::_setJuiceType(VQRecipeType recipe) {
    _currentJuiceType = recipe;
    eng::Material* material = nullptr;
    if (recipe == VQRecipeType::JuiceApple) material = _matJuiceApple.Get();
    if (recipe == VQRecipeType::JuiceOrange) material = _matJuiceOrange.Get();
    _ShowLiquidMaterial(_rendererForJuice.Get(), material);
}

void VQPfCustomerCupJuice::Cleanup() {
    VQPfCustomerCupBase::Cleanup();
}

void VQPfCustomerCupJuice::NotifyRecipe(VQRecipeType recipe) {
    VQPfCustomerCupBase::NotifyRecipe(recipe);
    _setJuiceType(recipe);
}

void VQPfCustomerCupJuice::SetFillAmount(float fill) {
    VQPfCustomerCupBase::SetFillAmount(fill);
    _ScaleLiquid(_rendererForJuice.Get(), eng::Math::Clamp01(fill), _horizontalScaleFrom, _horizontalScaleTo);
}

}  // namespace cafe
