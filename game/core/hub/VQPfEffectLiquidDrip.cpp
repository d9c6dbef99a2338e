#include "game/core/hub/VQPfEffectLiquidDrip.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

void VQPfEffectLiquidDrip::Awake() {
    if (_VerifyAwake()) {
        _SetState(0);
        _ShowStream(false);
    }
}

void VQPfEffectLiquidDrip::OnDestroy() {
    _tween.Kill();
    if (eng::Material* m = _material.Get()) eng::Object::Destroy(m);
}

bool VQPfEffectLiquidDrip::_VerifyAwake() {
    if (!_renderer) _renderer = GetComponent<eng::Renderer>();
    eng::Renderer* r = _renderer.Get();
    if (!r) return false;
    if (!_material) {
        // A copy of its own, so one stream's colour never tints another.
        eng::Material* shared = r->sharedMaterial();
        _material =
            shared ? eng::Material::CreateCopy(shared) : eng::Material::Create(kShaderName, "LiquidStream");
        r->SetSharedMaterial(_material.Get());
    }
    return bool(_material);
}

void VQPfEffectLiquidDrip::_SetState(float value) {
    _liquidState = value;
    if (eng::Material* m = _material.Get()) m->SetFloat(kLiquidStateProperty, value);
}

void VQPfEffectLiquidDrip::_ShowStream(bool show) {
    if (eng::Renderer* r = _renderer.Get()) r->SetEnabled(show);
}

void VQPfEffectLiquidDrip::StartLiquidFlow() {
    if (!_VerifyAwake()) return;
    _tween.Kill();
    _dripping = true;
    _ShowStream(true);
    _tween = eng::Tweens::Float(this, 0.f, 0.5f, _durationStart, [this](float v) { _SetState(v); });
}

void VQPfEffectLiquidDrip::StopLiquidFlow() {
    if (!_VerifyAwake()) return;
    _tween.Kill();
    _dripping = false;
    _tween = eng::Tweens::Float(this, _liquidState < 0.5f ? _liquidState : 0.5f, 1.f, _durationStop,
                                [this](float v) { _SetState(v); });
    _tween.OnComplete([this] {
        _SetState(0);
        _ShowStream(false);
    });
}

void VQPfEffectLiquidDrip::SetLiquidDripColor(eng::Color color) {
    if (!_VerifyAwake()) return;
    _material->SetColor(kLiquidColorProperty, color);
}

}  // namespace cafe
