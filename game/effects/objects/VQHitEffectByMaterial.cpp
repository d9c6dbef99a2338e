/*
 * The first call to show or hide the effect makes one private copy of the shared overlay material
 * and appends it to the collected renderers. From then on effects only recolour or tween that
 * copy, so the blink shows on all of them together and the shared material stays unchanged.
 * ClearOverlayMaterial undoes the setup, and a later call builds it anew.
 */
#include "game/effects/objects/VQHitEffectByMaterial.h"

#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/MaterialManager.h"

namespace cafe {

void VQHitEffectByMaterial::Awake() {
    _originalMaterial.clear();
    for (const eng::Ref<eng::Renderer>& r : _renderer) {
        // Stopping at the first empty slot, not skipping it, keeps _originalMaterial[i] matched to
        // _renderer[i]. Renderers after the gap get no overlay.
        if (!r) break;
        std::vector<eng::Ref<eng::Material>>& list = _originalMaterial.emplace_back();
        for (eng::Material* m : r->sharedMaterials())
            list.emplace_back(m);
    }
}

bool VQHitEffectByMaterial::_Prepare() {
    if (_overlayMaterial) return true;
    MaterialManager* materials = Managers::HasInstance() ? Managers::Instance()->Materials() : nullptr;
    eng::Material* shared = materials ? materials->OverlayMaterial.Get() : nullptr;
    // Nothing is stored on failure, so callers do nothing this time and the next call tries again.
    if (!shared) return false;
    _overlayMaterial = eng::Material::CreateCopy(shared);
    for (size_t i = 0; i < _originalMaterial.size(); ++i) {
        eng::Renderer* r = _renderer[i].Get();
        if (!r) continue;
        std::vector<eng::Material*> list = r->sharedMaterials();
        list.push_back(_overlayMaterial.Get());
        r->SetSharedMaterials(list);
    }
    return true;
}

void VQHitEffectByMaterial::_ClearEffect() {
    eng::Material* m = _overlayMaterial.Get();
    if (!m) return;
    // The tween must go first, or it would write its own alpha over the zero set below.
    eng::Tweens::Kill(m);
    m->SetMainColor(m->color().WithAlpha(0));
}

void VQHitEffectByMaterial::ShowHitEffect(eng::Color color, int loopCount, float blinkPeriod, float alphaFrom,
                                          float alphaTo) {
    if (!_Prepare()) return;
    _ClearEffect();
    eng::Material* m = _overlayMaterial.Get();
    const float from = eng::Math::Clamp01(alphaFrom);
    m->SetMainColor(color.WithAlpha(from));
    // Yoyo counts each direction as a loop, hence the doubling: 3 blinks of 0.1 s make 6 legs and
    // last 0.6 s.
    eng::Tweens::Fade(m, eng::Math::Clamp01(alphaTo), blinkPeriod).SetLoops(2 * loopCount, eng::LoopType::Yoyo);
}

void VQHitEffectByMaterial::ShowEffectPermanantly() {
    if (!_Prepare()) return;
    eng::Tweens::Kill(_overlayMaterial.Get());
    _overlayMaterial->SetMainColor({1, 0, 0, 0.3f});
}

void VQHitEffectByMaterial::HideEffectInRange() {
    if (!_Prepare()) return;
    eng::Tweens::Kill(_overlayMaterial.Get());
    _overlayMaterial->SetMainColor({1, 1, 1, 0});
}

void VQHitEffectByMaterial::ClearOverlayMaterial() {
    if (!_overlayMaterial) return;
    _ClearEffect();
    eng::Object::Destroy(_overlayMaterial.Get());
    _overlayMaterial = nullptr;
    for (size_t i = 0; i < _originalMaterial.size(); ++i) {
        eng::Renderer* r = _renderer[i].Get();
        if (!r) continue;
        std::vector<eng::Material*> list;
        for (const eng::Ref<eng::Material>& m : _originalMaterial[i])
            list.push_back(m.Get());
        // Sets the whole list saved in Awake, which also drops materials that others added since.
        r->SetSharedMaterials(list);
    }
}

void VQHitEffectByMaterial::OnDestroy() {
    _ClearEffect();
    // The copy belongs to this component, so it is destroyed here; the renderers' lists are left
    // alone.
    if (eng::Material* m = _overlayMaterial.Get()) eng::Object::Destroy(m);
    _overlayMaterial = nullptr;
}

}  // namespace cafe
