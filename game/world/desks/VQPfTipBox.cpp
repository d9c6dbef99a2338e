/*
 * Keeps a running tip amount and shows it as the fill level of a money material, with a pooled
 * money model flying in for each tip that has a starting point. AddTip counts the amount at once;
 * the flight, the sound and the pulse are only decoration that follows. Each box draws with its
 * own copy of the material, made in _OnAwake and destroyed in _OnDestroy.
 */
#include "game/world/desks/VQPfTipBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/world/desks/VQPfEffectMoneyForTipBox.h"

namespace cafe {

namespace {
constexpr float kMoneyFlightDuration = 0.75f;
constexpr float kPulseDuration = 0.2f;
constexpr float kPulseScale = 1.1f;
}  // namespace

void VQPfTipBox::AddTip(float tip, eng::Transform* moneyFrom, bool isByPlayer) {
    // Counted before any of the checks below, so a tip is kept even when no model can fly.
    _currentTip += tip;
    _RefreshFill();
    if (!moneyFrom || !_moneyMoveArrive || !Managers::HasInstance()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    if (!pool) return;
    auto* money = pool->PopupObject<VQPfEffectMoneyForTipBox>(VQObjectPoolItemType::VQPfEffectMoneyForTipBox,
                                                             transform());
    if (!money) return;
    money->transform()->SetPosition(moneyFrom->position());
    money->transform()->SetRotation(moneyFrom->rotation());
    // Marks the model as in flight; the arrival callback returns it to the pool only while it is
    // still listed here.
    _moneyInEffect.Add(money);
    // The callback runs 0.75 s later, so it holds references and looks both objects up again
    // instead of trusting plain pointers.
    eng::Ref<VQPfTipBox> self(this);
    eng::Ref<VQPfEffectMoneyForTipBox> moneyRef(money);
    money->DOMoveTo(_moneyMoveArrive.Get(), &_patternMonveMove, kMoneyFlightDuration, [self, moneyRef, isByPlayer] {
        VQPfTipBox* box = self.Get();
        if (!box) return;
        if (VQPfEffectMoneyForTipBox* m = moneyRef.Get(); m && box->_moneyInEffect.Contains(m)) {
            // Taken off the list before it goes back, so a reused model is not mistaken for one
            // still flying.
            box->_moneyInEffect.Remove(m);
            m->DestroySelf(0.f, 0.f);
        }
        if (isByPlayer && Managers::HasInstance()) {
            if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxCashCentButtonClick();
        }
        box->ShowScaleEffect();
    });
}

void VQPfTipBox::SetCurrentTip(float tip) {
    _currentTip = tip;
    _RefreshFill();
}

float VQPfTipBox::FillAmount() const {
    const float k = eng::Math::Clamp01(_currentTip / _maxTip);
    // Maps 0 to 30 onto -0.17 to 0: a tip of 15 gives k = 0.5 and a fill of -0.085. A tip of 45 is
    // clamped to a full box, though _currentTip keeps the 45.
    return k * (_fillAmountMax - _fillAmountMin) + _fillAmountMin;
}

void VQPfTipBox::_RefreshFill() {
    if (eng::Material* mat = _matCopiedMoneyMaterial.Get()) mat->SetFloat("_FillAmount", FillAmount());
}

bool VQPfTipBox::IsVisible() const {
    const eng::Transform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeSelf();
}

void VQPfTipBox::ShowObject(bool bShow, bool withEffect) {
    SceneBehaviourProperty::ShowObject(bShow, withEffect);
}

void VQPfTipBox::ShowScaleEffect() {
    eng::Transform* root = _rootScale.Get();
    if (!root) return;
    // Puts the original scale back first, so quick tips in a row restart the pulse and do not pile
    // up.
    _KillTween();
    eng::Tweens::LocalScale(root, _originalScale * kPulseScale, kPulseDuration)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(2, eng::LoopType::Yoyo);
}

void VQPfTipBox::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    _currentTip = 0;
    _RefreshFill();
    _connectedCashierDesk = VQType::None;
}

void VQPfTipBox::_OnAwake() {
    _pivot = transform();
    eng::Renderer* renderer = _rendererMoney.Get();
    if (!renderer) return;
    _matOriginalMoneyMaterial = renderer->sharedMaterial();
    // Each box fills on its own, so it draws with a copy of the shared material.
    if (eng::Material* copy = eng::Material::CreateCopy(renderer->sharedMaterial())) {
        _matCopiedMoneyMaterial = copy;
        renderer->SetSharedMaterial(copy);
    }
    eng::Transform* root = _rootScale.Get();
    if (!root) return;
    // Taken before any pulse, as _KillTween restores this value.
    _originalScale = root->localScale();
    if (_moneyMoveArrive) _RefreshFill();
}

void VQPfTipBox::_OnStart() {}

void VQPfTipBox::_OnDestroy() {
    // The copy belongs to this box alone, so it is destroyed here; the shared original is left as
    // it is.
    if (eng::Material* copy = _matCopiedMoneyMaterial.Get()) eng::Object::Destroy(copy);
    _matCopiedMoneyMaterial = nullptr;
}

void VQPfTipBox::_KillTween() {
    VQPfInteractableObjectBase::_KillTween();
    if (eng::Transform* root = _rootScale.Get()) {
        eng::Tweens::Kill(root);
        root->SetLocalScale(_originalScale);
    }
}

}  // namespace cafe
