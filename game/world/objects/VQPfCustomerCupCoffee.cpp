/*
 * Shows the coffee surface that belongs to the current recipe and makes it widen and rise as the
 * cup fills. The surfaces are hidden and cached by recipe once; NotifyRecipe then picks one from
 * the cache, and SetFillAmount moves whichever was picked. With no surface picked, a fill only
 * reaches the base class.
 */
#include "game/world/objects/VQPfCustomerCupCoffee.h"

#include "engine/core/GameObject.h"

namespace cafe {

void VQPfCustomerCupCoffee::_OnAwake() {
    _VerifyAwake();
    VQPfCustomerCupBase::_OnAwake();
}

void VQPfCustomerCupCoffee::Cleanup() {
    VQPfCustomerCupBase::Cleanup();
}

eng::Transform* VQPfCustomerCupCoffee::CurrentSurface() const {
    return _sufface.Get();
}

void VQPfCustomerCupCoffee::_VerifyAwake() {
    if (_awakeVerified) return;
    // Surfaces listed before an incomplete entry are already hidden and cached when the loop
    // stops; the next call starts again from the first entry.
    for (const auto& info : _coffeeSurfaces) {
        // An incomplete entry leaves the set-up for the next recipe, once the template is fixed.
        if (info.Recipe == VQRecipeType::None || !info.Sufface) return;
        info.Sufface->gameObject()->SetActive(false);
        _suffaceCache.Set(info.Recipe, info.Sufface);
    }
    _awakeVerified = true;
}

void VQPfCustomerCupCoffee::NotifyRecipe(VQRecipeType recipe) {
    _VerifyAwake();
    VQPfCustomerCupBase::NotifyRecipe(recipe);
    _sufface = nullptr;
    for (const auto& [surfaceRecipe, surface] : _suffaceCache) {
        if (!surface) continue;
        const bool mine = surfaceRecipe == recipe;
        surface->gameObject()->SetActive(mine);
        if (mine) _sufface = surface;
    }
    // This has to follow the loop, so that the zero scale lands on the newly picked surface and
    // not on the previous one.
    SetFillAmount(0.f);
}

void VQPfCustomerCupCoffee::SetFillAmount(float fill) {
    VQPfCustomerCupBase::SetFillAmount(fill);
    eng::Transform* surface = _sufface.Get();
    if (!surface) return;
    if (fill <= 0.f) {
        surface->SetLocalScale(eng::Vector3{0});
        return;
    }
    const float t = eng::Math::Clamp01(fill);
    // With the default ranges, a fill of 0.5 gives a width of 1 + 0.5 * 0.48 = 1.24 and a height
    // of 0.045.
    const float s = _scaleFrom + t * (_scaleTo - _scaleFrom);
    surface->SetLocalScale({s, 1.f, s});
    surface->SetLocalPosition({0.f, _localPosFrom + t * (_localPosTo - _localPosFrom), 0.f});
}

}  // namespace cafe
