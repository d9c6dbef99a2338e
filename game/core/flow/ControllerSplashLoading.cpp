/*
 * Requests pooled objects while a minimum time runs, shows both as one progress value, and loads
 * the play scene when both are done. Start launches a routine that fills the object share, and
 * Update fills the rest from the clock. The two sides meet only in the progress values and ready
 * flags, which Update polls through _TryToGoToNextScene.
 */
#include "game/core/flow/ControllerSplashLoading.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/Define.h"
#include "game/core/hub/Managers.h"

namespace cafe {

namespace {
constexpr int kAimDirectionLineToTarget = 2001;

bool AimTutorialStillShown() {
    if (!Managers::HasInstance()) return false;
    ArchiveManager* archive = Managers::Instance()->Archive();
    if (!archive) return false;
    // A show count of 0 or 1 gives true; from 2 on, the tutorial objects are left out of the list.
    return archive->Tutorial().GetTutorialShowCountForTutorialID(kAimDirectionLineToTarget) <= 1;
}
}  // namespace

std::vector<std::pair<VQObjectPoolItemType, int>> ControllerSplashLoading::PreCreationList() {
    using P = VQObjectPoolItemType;
    const bool aim = AimTutorialStillShown();
    // The counts add up to 47 with the customers below, or 49 while the aim tutorial is still
    // shown.
    std::vector<std::pair<P, int>> list = {
        {P::VQPfUIOrderApp, 1},
        {P::VQPfContainerBoxItemSmall, 5},
        {P::VQPfContainerBoxFurnitureSmall, 2},
        {P::VQPfInventoryItemIngredientCoffeeBean, 12},
        {P::VQPfInventoryItemFoodCakeChocolate, 12},
        {P::VQPfGuideLineToTarget, 1},
        {P::VQPfTargetIndicator, 1},
        {P::VQPfUITargetIndicator, 1},
    };
    if (aim) list.push_back({P::VQPfUITutorialDirectionToTarget, 1});
    // Relies on the six customer types having consecutive enum values from VQPfNPCCustomer1 on.
    for (int i = 0; i < 6; ++i)
        list.push_back({P(int(P::VQPfNPCCustomer1) + i), 2});
    if (aim) list.push_back({P::VQPfUITutorialDirectionToTarget, 1});
    return list;
}

void ControllerSplashLoading::Awake() {
    if (!_slider) return;
    for (auto& logo : _imgLogo)
        if (!logo) return;
    GameState::SetWendrickSDKInitialized(true);
}

void ControllerSplashLoading::Start() {
    eng::Application::SetTargetFrameRate(60);
    for (auto& logo : _imgLogo) {
        eng::Image* img = logo.Get();
        if (!img) continue;
        _logoFades.push_back(eng::Tweens::Fade(img, 1.f, 1.f).From(0.f).SetEase(eng::Ease::InOutSine));
    }
    StartRoutine(_InitialWork());
    if (VQPfUIProgressBarEx* bar = _progress.Get()) bar->SetValue(0, false);
}

void ControllerSplashLoading::OnDestroy() {
    _StopLogoFades();
}

// Runs before the scene change and on destruction, so no fade goes on writing to an image that is
// going away. Emptying the list makes a second call do nothing.
void ControllerSplashLoading::_StopLogoFades() {
    for (auto& t : _logoFades)
        t.Kill();
    _logoFades.clear();
}

void ControllerSplashLoading::_SetQualityLevel(bool isDefaultMedium) {
    int level = isDefaultMedium ? Define::QualityLevelMedium : Define::QualityLevelLow;
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    // Without an archive the default is still applied, just not stored.
    if (archive) {
        ArchiveOption& option = archive->Option();
        if (option.QualityLevelOverriden()) {
            level = option.QualityLevelIndex();
        } else {
            option.SetQualityLevelIndex(level);
            option.Save();
        }
    }
    if (eng::Application::qualityLevel() != level) eng::Application::SetQualityLevel(level);
}

eng::Routine ControllerSplashLoading::_InitialWork() {
    co_await _PreCreate();
}

eng::Routine ControllerSplashLoading::_PreCreate() {
    co_await eng::EndOfFrame{};
    auto list = PreCreationList();
    int total = 0;
    for (auto& [type, count] : list)
        total += count;
    if (total <= 0) {
        _progressValueForObjectLoad = _progressRatioForObjectLoad;
        _objectpoolReady = true;
        co_return;
    }
    for (auto& [type, count] : list) {
        for (int i = 0; i < count; ++i) {
            // Looked up again on each pass, because the managers may be gone after the wait for
            // the frame's end.
            ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
            VQObjectPoolItemBase* o =
                pool ? pool->CreateObject<VQObjectPoolItemBase>(type, nullptr) : nullptr;
            // A failed creation is neither counted nor given a frame of its own.
            if (!o) continue;
            ++_createdCount;
            // The object share grows in equal steps: with a ratio of 0.5, 10 of 49 objects give
            // about 0.10.
            _progressValueForObjectLoad =
                std::min(float(_createdCount) / float(total), 1.f) * _progressRatioForObjectLoad;
            _UpdateUIProgress();
            pool->ReturnObject(o);
            co_await eng::EndOfFrame{};
        }
    }
    // Fills the share even when some creations failed, so these cannot hold up the scene change.
    _progressValueForObjectLoad = _progressRatioForObjectLoad;
    _objectpoolReady = true;
}

void ControllerSplashLoading::Update() {
    // Checked before the clock advances, so the frame that completes the time still draws its
    // progress and the change waits for a later Update.
    _TryToGoToNextScene();
    if (_timeDurationReady) return;
    _elapsedTime += eng::Time::deltaTime();
    // The clock fills what the objects have not: with 0.2 from objects and half the minimum time
    // gone, it adds 0.5 * 0.8 = 0.4, and the bar shows 0.6.
    float a = 1.f - _progressValueForObjectLoad;
    if (_minimumTimeForSplash > 0) {
        float ratio = _elapsedTime / _minimumTimeForSplash;
        if (ratio >= 1.f) {
            _progressValueForTime = a;
            _timeDurationReady = true;
        } else {
            _progressValueForTime = ratio * a;
        }
    } else {
        _progressValueForTime = a;
        _timeDurationReady = true;
    }
    _UpdateUIProgress();
}

float ControllerSplashLoading::ProgressValue() const {
    // The sum can pass 1, since the time share freezes when the minimum time is up while the
    // object share may still grow. Frozen at 0.8, it would reach 1.3 with 0.5 from objects.
    return std::clamp(_progressValueForTime + _progressValueForObjectLoad, 0.f, 1.f);
}

void ControllerSplashLoading::_UpdateUIProgress() {
    const float v = ProgressValue();
    if (eng::Slider* slider = _slider.Get()) slider->SetValue(v);
    if (VQPfUIProgressBarEx* bar = _progress.Get()) bar->SetValue(v, true);
}

bool ControllerSplashLoading::_TryToGoToNextScene() {
    if (_sceneTransitionPending || !_timeDurationReady || !_objectpoolReady) return false;
    _sceneTransitionPending = true;
    // If the routine cannot start, the same steps run directly; the pending flag is already set,
    // so there would be no second try.
    if (!StartRoutine(_GoToNextSceneRoutine())) {
        _StopLogoFades();
        _GoToNextScene();
    }
    return true;
}

eng::Routine ControllerSplashLoading::_GoToNextSceneRoutine() {
    _StopLogoFades();
    _GoToNextScene();
    co_return;
}

void ControllerSplashLoading::_GoToNextScene() {
    // Only a damaged save can report two unlocked levels; the cafe always goes on to play.
    VQSceneManager::LoadPlay();
}

}  // namespace cafe
