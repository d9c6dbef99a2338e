/*
 * Drives the jar through a pour: recipe colours are applied, the jar moves, its tilt and liquid
 * height follow factors supplied by the caller, and it returns to its recorded pose. That pose and
 * the recipe-to-colour lookup are captured once, and both moving and resetting ask for the capture
 * first. Liquid and stream calls pass straight to their components and are skipped when one is
 * gone.
 */
#include "game/world/machines/VQPfBlenderMachineCup.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "game/world/machines/VQPfBlenderMachineLiquid.h"

namespace cafe {

namespace {
constexpr float kSettleAfterMove = 0.1f;
}  // namespace

void VQPfBlenderMachineCup::Awake() {
    _VerifyAwake();
}

void VQPfBlenderMachineCup::OnDestroy() {
    _KillTween();
}

void VQPfBlenderMachineCup::_KillTween() {
    eng::Tweens::Kill(transform());
}

void VQPfBlenderMachineCup::_VerifyAwake() {
    if (_awakeVerified) return;
    // Nothing is recorded until both references are set, and the verified flag stays false so that
    // a later call tries again.
    if (!_liquidBody || !_liquidDrip) return;
    eng::Transform* t = transform();
    _originalLocalPosition = t->localPosition();
    _originalLocalRotation = t->localRotation();
    _fillOptionCache.Clear();
    for (const auto& option : _fillOption) {
        // A None entry or a repeated recipe ends the scan, so options placed after it never reach
        // the cache.
        if (option.RecipeType == VQInteractableType::VQRecipeType::None) break;
        if (!_fillOptionCache.TryAdd(option.RecipeType, option)) break;
    }
    _awakeVerified = true;
}

void VQPfBlenderMachineCup::SetCurrentRecipeType(VQInteractableType::VQRecipeType recipe) {
    _currentRecipeType = recipe;
    const _VQLiquidFillOption* option = _fillOptionCache.Find(recipe);
    // A recipe without an option leaves the previous colours in place, though the current type has
    // already changed.
    if (!option) return;
    if (VQPfBlenderMachineLiquid* liquid = _liquidBody.Get()) {
        liquid->SetSmoothieStartColor(option->LiquidBodySmoothieColorStart);
        liquid->SetSmoothieEndColor(option->LiquidBodySmoothieColorEnd);
    }
    if (VQPfEffectLiquidDrip* drip = _liquidDrip.Get()) drip->SetLiquidDripColor(option->LiquidDripColor);
}

eng::Routine VQPfBlenderMachineCup::CoroutineDoMove(eng::Vector3 position, float duration) {
    _KillTween();
    // The rest pose must be captured before the tween starts, or a later reset would return to a
    // displaced position.
    _VerifyAwake();
    eng::Tweens::Move(transform(), position, duration);
    if (duration > 0.f) co_await eng::WaitForSeconds{duration + kSettleAfterMove};
}

void VQPfBlenderMachineCup::ResetToOriginal(float duration) {
    _KillTween();
    _VerifyAwake();
    if (duration <= 0.f) {
        transform()->SetLocalPositionAndRotation(_originalLocalPosition, _originalLocalRotation);
        return;
    }
    eng::Tweens::LocalMove(transform(), _originalLocalPosition, duration);
    eng::Tweens::LocalRotate(transform(), _originalLocalRotation, duration);
}

void VQPfBlenderMachineCup::SetRotationFactor(float factor) {
    // An empty curve passes the factor through unchanged. The blend is unclamped, so a curve value
    // above 1 tilts past the pouring rotation.
    const float f = _rotatePattern.length() == 0 ? factor : _rotatePattern.Evaluate(factor);
    transform()->SetLocalRotation(
        eng::Math::NlerpUnclamped(_originalLocalRotation, _targetPouringLocalRotation, f));
}

void VQPfBlenderMachineCup::StartLiquidDrip() {
    if (VQPfEffectLiquidDrip* drip = _liquidDrip.Get()) drip->StartLiquidFlow();
}

void VQPfBlenderMachineCup::StopLiquidDrip() {
    if (VQPfEffectLiquidDrip* drip = _liquidDrip.Get()) drip->StopLiquidFlow();
}

void VQPfBlenderMachineCup::LiquidBody_SetLiquidHeight(float height) {
    if (VQPfBlenderMachineLiquid* liquid = _liquidBody.Get()) liquid->SetLiquidHeight(height);
}

void VQPfBlenderMachineCup::LiquidBody_SetPouringHeight(float height) {
    if (VQPfBlenderMachineLiquid* liquid = _liquidBody.Get()) liquid->SetPouringHeight(height);
}

}  // namespace cafe
