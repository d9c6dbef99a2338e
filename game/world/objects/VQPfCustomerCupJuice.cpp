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
    if (!_rendererForJuice) return;
    eng::Material* material = nullptr;
    if (recipe == VQRecipeType::JuiceApple) material = _matJuiceApple.Get();
    if (recipe == VQRecipeType::JuiceOrange) material = _matJuiceOrange.Get();
    _rendererForJuice->SetSharedMaterials(material ? std::vector<eng::Material*>{material}
                                                   : std::vector<eng::Material*>{});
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
    if (!_rendererForJuice) return;
    const float h = eng::Math::Clamp01(fill);
    const float w = _horizontalScaleFrom + h * (_horizontalScaleTo - _horizontalScaleFrom);
    _rendererForJuice->transform()->SetLocalScale(h <= 0.f ? eng::Vector3{0} : eng::Vector3{w, h, w});
}

}  // namespace cafe
