/*
 * Moves one stream through timed fill and drain phases by writing two floats to a private copy of
 * its material. StartLiquidFlow and StopLiquidFlow set the phase and restart the clock; Update
 * then does the writing and ends the phase. Awake has to run first, since without the copy _Write
 * and SetLiquidDripColor do nothing.
 */
#include "game/core/hub/VQPfEffectLiquidDrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace cafe {

void VQPfEffectLiquidDrip::Awake() {
    eng::Renderer* renderer = _rendererLiquid.Get();
    eng::Material* source = _liquidMaterial.Get();
    if (!_pivot || !renderer || !source) return;  // inert: no shader input is ever written
    // A copy of its own, so one stream's colour never tints another.
    _matCopied = eng::Material::CreateCopy(source);
    renderer->SetSharedMaterial(_matCopied.Get());
    // Both IDs are resolved before Cleanup below, which already writes the empty values through
    // them.
    _propertyIDLiquidState = eng::Shader::PropertyToID(kLiquidStateProperty);
    _propertyIDFlowAmount = eng::Shader::PropertyToID(kFlowAmountProperty);
    Cleanup();
    _pivot->gameObject()->SetActive(false);
}

void VQPfEffectLiquidDrip::OnDestroy() {
    // Awake made the copy for this object alone, so it goes with it; the source material is left
    // as it is.
    if (eng::Material* m = _matCopied.Get()) eng::Object::Destroy(m);
    _matCopied = nullptr;
}

void VQPfEffectLiquidDrip::Cleanup() {
    _dripStatus = _VQEffectStatus::None;
    _flagDrip = false;
    _elapsed = 0;
    _Write(_liquidBegin, _flowAmountEmpty);
}

void VQPfEffectLiquidDrip::DestroySelf(float, float) { _ReturnToPoolOrDestroy(); }

void VQPfEffectLiquidDrip::_Write(float liquidState, float flowAmount) {
    eng::Material* m = _matCopied.Get();
    if (!m) return;
    m->SetFloat(_propertyIDLiquidState, liquidState);
    m->SetFloat(_propertyIDFlowAmount, flowAmount);
}

void VQPfEffectLiquidDrip::_BeginPhase(_VQEffectStatus status) {
    _dripStatus = status;
    _flagDrip = true;
    _elapsed = 0;
}

void VQPfEffectLiquidDrip::StartLiquidFlow() {
    eng::Transform* pivot = _pivot.Get();
    if (pivot) {
        _verifiedOriginalRotation = true;
        pivot->gameObject()->SetActive(true);
    }
    if (eng::Renderer* r = _rendererLiquid.Get(); r && _matCopied) r->SetSharedMaterial(_matCopied.Get());
    _BeginPhase(_VQEffectStatus::StartFlow);
}

void VQPfEffectLiquidDrip::StopLiquidFlow() { _BeginPhase(_VQEffectStatus::StopFlow); }

void VQPfEffectLiquidDrip::SetLiquidDripColor(eng::Color color) {
    if (eng::Material* m = _matCopied.Get()) m->SetColor(kLiquidColorProperty, color);
}

// An empty curve gives plain linear progress. A filled one is cut to 0..1, so an overshooting
// curve cannot carry the values past the ends of the phase.
float VQPfEffectLiquidDrip::_Progress(const eng::AnimationCurve& curve, float t) {
    return curve.length() > 0 ? std::clamp(curve.Evaluate(t), 0.f, 1.f) : t;
}

void VQPfEffectLiquidDrip::Update() {
    if (_flagDrip) {
        _elapsed += eng::Time::deltaTime();
        // With a duration of 0.2 s and 0.05 s elapsed, t is 0.25 and a linear fill writes state
        // 0.125 and flow 0.24825. A duration of zero or less gives t = 1 and avoids the division.
        const float t = _durationDrip > 0 ? std::clamp(_elapsed / _durationDrip, 0.f, 1.f) : 1.f;
        const bool ended = _elapsed >= _durationDrip;
        if (_dripStatus == _VQEffectStatus::StartFlow) {
            _Write(_liquidBegin + _Progress(_curveFillFulling, t) * (_liquidFull - _liquidBegin),
                   _flowAmountEmpty + _Progress(_curveFlowAmoutFulling, t) * (_flowAmountFull - _flowAmountEmpty));
        } else if (_dripStatus == _VQEffectStatus::StopFlow) {
            _Write(_liquidFull + _Progress(_curveFillEmptying, t) * (_liquidEnd - _liquidFull),
                   _flowAmountFull + _Progress(_curveFlowAmoutEmptying, t) * (_flowAmountEmpty - _flowAmountFull));
        }
        // Tested after the write, so the last frame has already written the values for t = 1. The
        // status is kept, which is why IsDripping stays true after a fill; the stream is hidden
        // only once a drain ends.
        if (ended) {
            _elapsed = 0;
            _flagDrip = false;
            if (_dripStatus == _VQEffectStatus::StopFlow)
                if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(false);
        }
    }
    // Stands outside the phase block because the holder can still tilt while a full stream is
    // shown. A world pitch of 30 degrees gives the pivot a local pitch of -30.
    if (_useLookingAtFloor && _verifiedOriginalRotation) {
        if (eng::Transform* pivot = _pivot.Get()) pivot->SetLocalEulerAngles({-transform()->eulerAngles().x, 0, 0});
    }
}

}  // namespace cafe
