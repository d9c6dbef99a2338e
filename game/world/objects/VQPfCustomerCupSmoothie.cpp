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
    if (!_rendererForSmoothie) return;
    eng::Material* material = nullptr;
    if (recipe == VQRecipeType::Smoothie_Mango) material = _matSmoothieMango.Get();
    if (recipe == VQRecipeType::Smoothie_Strawberry) material = _matSmoothieStrawberry.Get();
    _rendererForSmoothie->SetSharedMaterials(material ? std::vector<eng::Material*>{material}
                                                      : std::vector<eng::Material*>{});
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
    if (!_rendererForSmoothie) return;
    const float h = _EvaluateFillAmount(eng::Math::Clamp01(fill));
    const float w =
        _horizontalScaleFrom + eng::Math::Clamp01(h) * (_horizontalScaleTo - _horizontalScaleFrom);
    _rendererForSmoothie->transform()->SetLocalScale(h <= 0.f ? eng::Vector3{0} : eng::Vector3{w, h, w});
}

}  // namespace cafe
