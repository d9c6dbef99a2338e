/*
 * Turns a 0 to 1 ratio into shader values through designer curves and writes them to a private
 * copy of the renderer's material. Every setter first ensures that the copy exists, so colours or
 * heights can arrive before Awake. Filling and pouring share the fill amount property, so
 * whichever was called last decides the level.
 */
#include "game/world/machines/VQPfBlenderMachineLiquid.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cafe {

namespace {
float Through(const eng::AnimationCurve& curve, float v) {
    // An empty curve means no remapping: 0.4 stays 0.4.
    return curve.length() == 0 ? v : curve.Evaluate(v);
}
}  // namespace

void VQPfBlenderMachineLiquid::Awake() {
    _VerifyAwake();
    // The jar starts at ratio 0, which also overwrites a height set before Awake.
    SetLiquidHeight(0.f);
}

void VQPfBlenderMachineLiquid::OnDestroy() {
    // The copy belongs to this liquid alone.
    if (eng::Material* m = _matLiquid.Get()) eng::Object::Destroy(m);
}

void VQPfBlenderMachineLiquid::_VerifyAwake() {
    if (_awakeVerified) return;
    eng::Renderer* renderer = GetComponent<eng::Renderer>();
    // With no renderer the flag stays false and the next call looks again.
    if (!renderer) return;
    _rendererLiquid = renderer;
    // Copying keeps this jar's colours and fill from changing other objects that use the same
    // material asset.
    if (eng::Material* shared = renderer->sharedMaterial()) _matLiquid = eng::Material::CreateCopy(shared);
    renderer->SetSharedMaterial(_matLiquid.Get());
    _awakeVerified = true;
}

void VQPfBlenderMachineLiquid::SetLiquidHeight(float heightRatio) {
    _SetLiquidHeight(eng::Math::Clamp01(heightRatio));
}

void VQPfBlenderMachineLiquid::SetPouringHeight(float pouringRatio) {
    _SetPouringHeight(eng::Math::Clamp01(pouringRatio));
}

void VQPfBlenderMachineLiquid::_SetLiquidHeight(float h) {
    _VerifyAwake();
    eng::Material* m = _matLiquid.Get();
    if (!m) return;
    // One ratio drives all five properties, so fill, motion and colour blend advance together.
    m->SetFloat(_PropertyName_FillAmount, Through(_fillAmount, h));
    m->SetFloat(_PropertyName_BlendSpeed, Through(_blendSpeed, h));
    m->SetFloat(_PropertyName_WavePower, Through(_wavePower, h));
    m->SetFloat(_PropertyName_WaveHeight, Through(_waveHeight, h));
    m->SetFloat(_PropertyName_ColorBlend, Through(_colorBlend, h));
}

// Changes the fill alone; wave, speed and colour blend keep the values from the last height call.
void VQPfBlenderMachineLiquid::_SetPouringHeight(float r) {
    _VerifyAwake();
    if (eng::Material* m = _matLiquid.Get())
        m->SetFloat(_PropertyName_FillAmount, Through(_pouringFillAmount, r));
}

void VQPfBlenderMachineLiquid::SetSmoothieStartColor(eng::Color color) {
    _VerifyAwake();
    if (eng::Material* m = _matLiquid.Get()) m->SetColor(_PropertyName_Smoothie_Start_Color, color);
}

void VQPfBlenderMachineLiquid::SetSmoothieEndColor(eng::Color color) {
    _VerifyAwake();
    if (eng::Material* m = _matLiquid.Get()) m->SetColor(_PropertyName_Smoothie_End_Color, color);
}

void VQPfBlenderMachineLiquid::FindOriginalSharedMaterials(eng::Transform* /*parent*/,
                                                           MaterialCache& materials) {
    // The copy must exist before it is reported, even when the caller comes ahead of Awake.
    _VerifyAwake();
    eng::Renderer* renderer = _rendererLiquid.Get();
    eng::Material* material = _matLiquid.Get();
    // Restoring after a highlight gives the liquid back its own copy, not the shared asset.
    if (renderer && material) materials.Set(renderer->Handle(), RendererMaterials{renderer, {material}});
}

eng::Material* VQPfBlenderMachineLiquid::LiquidMaterial() const {
    return _matLiquid.Get();
}

void VQPfBlenderMachineLiquid::Update() {
    if (!_flagHeight) return;
    _elapsed += eng::Time::deltaTime();
    // A duration of zero or less jumps straight to full.
    const float h = _duration > 0.f ? eng::Math::Clamp01(_elapsed / _duration) : 1.f;
    _SetLiquidHeight(h);
    if (h >= 1.f) _flagHeight = false;
}

}  // namespace cafe
