/*
 * Takes a lever through two phases, getting ready and making, and reports both through callbacks.
 * The base ready phase is over within one call, while making is a routine that reports progress
 * each frame for the ingredient's drip time. _isLeverWorking keeps a second making action from
 * starting over the first, and ResetLever cuts a running one short. The remaining helpers give
 * derived levers hints with limited showings, sounds and one pooled effect.
 */
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

namespace {
constexpr int kHintShowings = 3;
}  // namespace

void VQPfBeverageMachineLeverBase::_OnAwake() {
    VQPfInteractableObjectBase::_OnAwake();
    // Levers light up when they are to be pulled, not when aimed at.
    _showOutlineAtAiming = false;
}

void VQPfBeverageMachineLeverBase::ShowOutline(bool show, bool forceIfShowing) {
    VQPfInteractableObjectBase::ShowOutline(show, forceIfShowing);
}

eng::Transform* VQPfBeverageMachineLeverBase::_GetTutorialUIHandPoint() {
    if (eng::Transform* point = _posTutorialUIHand.Get()) return point;
    return transform();
}

// Reports the whole ready phase at once, in the order start, doing, end, complete. A routine that
// a listener starts on the doing call, such as the blender's falling pieces, can still be running
// when complete arrives.
void VQPfBeverageMachineLeverBase::SetLeverActionReady(bool byPlayer) {
    OnIngredientReadyStart(this, 0.f, byPlayer);
    OnIngredientReadyDoing(this, 1.f, byPlayer);
    OnIngredientReadyEnd(this, 0.f, byPlayer);
    OnIngredientReadyComplete(this, byPlayer);
}

void VQPfBeverageMachineLeverBase::SetLeverActionReadyComplete(bool byPlayer) {
    if (!byPlayer) return;
    SetInteractable(true);
    ShowOutline(true, true);
}

// Losing clicks and losing the outline are separate: the blender passes false when blending starts
// and true when it is done, which keeps the button lit meanwhile.
void VQPfBeverageMachineLeverBase::SetLeverActionNotReady(bool turnOffOutline, bool /*byPlayer*/) {
    SetInteractable(false);
    if (turnOffOutline) ShowOutline(false, true);
}

eng::Routine VQPfBeverageMachineLeverBase::StartLeverAction(float actionSpeed, bool /*isByPlayer*/,
                                                            bool /*playSfx*/) {
    co_await _BaseLeverAction(actionSpeed);
}

eng::Routine VQPfBeverageMachineLeverBase::_BaseLeverAction(float actionSpeed) {
    // A second call while the lever works ends at once and sends no callbacks.
    if (_isLeverWorking) co_return;
    _isLeverWorking = true;
    if (VQPfEffectLiquidDrip* drip = _effectLiquidDrip.Get()) drip->StartLiquidFlow();
    OnIngredientMakingStart(this);
    float duration = 1.f;
    if (const VQStaticDataCafeOption* options = VQGameManager::CafeOption())
        duration = options->DripTimeOf(IngredientType);
    float elapsed = 0.f;
    while (true) {
        // A drip time of 0 reports 1 and ends in the first pass; 2 s at speed 0.5 takes about 4 s.
        // The exit test follows the report, so the last value sent is 1.
        elapsed += eng::Time::deltaTime() * actionSpeed;
        OnIngredientMaking(this, duration > 0.f ? eng::Math::Clamp01(elapsed / duration) : 1.f);
        if (elapsed >= duration) break;
        co_await eng::NextFrame{};
    }
    // Cleared before the end callback, so a listener can start the lever again from inside it.
    _isLeverWorking = false;
    if (VQPfEffectLiquidDrip* drip = _effectLiquidDrip.Get()) drip->StopLiquidFlow();
    OnIngredientMakingEnd(this);
}

std::string VQPfBeverageMachineLeverBase::_CountedWhatToDo(VQTutorialID::TutorialID hint,
                                                           std::string_view termKey) {
    if (!Managers::HasInstance()) return {};
    ArchiveManager* archive = Managers::Instance()->Archive();
    if (!archive) return {};
    ArchiveTutorial& record = archive->Tutorial();
    const int shown = record.GetTutorialShowCountForTutorialID(int(hint));
    if (shown >= kHintShowings) return {};
    // Counted and saved before the text is looked up, so a showing is used up even when the raw
    // key is returned for lack of a locale handler. Counts 0, 1 and 2 give a text; 3 gives an
    // empty string.
    record.AddTutorialShowCountForTutorialID(int(hint), 1);
    record.Save();
    if (!VQLocaleHandler::HasInstance()) return std::string(termKey);
    return VQLocaleHandler::Instance()->GetLocalizedString(termKey);
}

void VQPfBeverageMachineLeverBase::_TryToShowHandHint(VQTutorialID::TutorialID hint) {
    _TryToShowTutorialHandForClick(_GetTutorialUIHandPoint(), int(hint), kHintShowings);
}

void VQPfBeverageMachineLeverBase::_PlaySfx(void (AudioManager::*sound)()) {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) (audio->*sound)();
}

VQObjectPoolItemBase* VQPfBeverageMachineLeverBase::_PlayEffectAt(eng::Transform* point,
                                                                  VQObjectPoolItemType type) {
    if (!point || !Managers::HasInstance()) return nullptr;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    if (!pool) return nullptr;
    auto* effect = pool->PopupObject<VQObjectPoolItemBase>(type, point);
    if (!effect) return nullptr;
    effect->transform()->SetLocalPositionAndRotation(eng::Vector3{0.f}, eng::Math::Identity());
    if (auto* particles = dynamic_cast<VQPfEffectParticleAutoDestroy*>(effect)) particles->StartEffect();
    // Only the latest effect is remembered, so hand the current one back before playing another.
    _runningEffect = effect;
    return effect;
}

void VQPfBeverageMachineLeverBase::_ReturnEffect(float delay) {
    VQObjectPoolItemBase* effect = _runningEffect.Get();
    _runningEffect = nullptr;
    if (effect) effect->DestroySelf(delay, 0.f);
}

void VQPfBeverageMachineLeverBase::ResetLever() {
    // Routines stop first, so a running action cannot report progress after the cleanup. A stopped
    // action never reaches its own ending, so the flag and the flow are reset here, and
    // OnIngredientMakingEnd is not sent. The rest pose comes after the tweens are killed, since a
    // live tween would move the parts away again.
    StopAllRoutines();
    _isLeverWorking = false;
    if (VQPfEffectLiquidDrip* drip = _effectLiquidDrip.Get()) drip->StopLiquidFlow();
    _ReturnEffect(0.f);
    _KillTween();
    _RestPose();
}

}  // namespace cafe
