/*
 * Runs one showing of a pooled dialog, from ShowDialog to the return to the pool after _Exit.
 * ShowDialog clears what the last showing left, then fills in the skin, progress and time from the
 * current city's saved event. Update keeps the time text current and starts the expiry effect. The
 * saved event is looked up anew whenever it is needed, so RefreshUI picks up changed progress.
 * _Cleanup runs on opening as well as on pooling, so callbacks last for one showing.
 */
#include "game/ui/hud/VQPfUIDialogSpecialSkinEvent.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataSkin.h"

namespace cafe {

VQPfUIDialogSpecialSkinEvent::VQPfUIDialogSpecialSkinEvent() : _expireTime(eng::Clock::UtcNow()) {}

// The wiring stops at the first missing group of parts: without a progress bar the exit button
// still works, but browse and claim get no handler. Each handler checks its Ref, so a click that
// outlives the dialog does nothing.
void VQPfUIDialogSpecialSkinEvent::Awake() {
    if (!_pivot || !_textDescription || !_textRemainedTime || !_textSkinName || !_iconSkin || !_btnExit)
        return;
    using Self = VQPfUIDialogSpecialSkinEvent;
    eng::Ref<Self> self(this);
    _btnExit->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (Self* d = self.Get()) d->_OnButtonExit();
    };
    if (!_progressBar || !_btnBrowserSkins) return;
    _btnBrowserSkins->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (Self* d = self.Get()) d->_OnButtonBrowserSkins();
    };
    if (!_btnClaim) return;
    _btnClaim->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (Self* d = self.Get()) d->_OnButtonClaim();
    };
    if (eng::Image* bg = _imageExpiredBackground.Get()) bg->SetColor(_colExpiredBegin);
    if (eng::RectTransform* stamp = _expiredText.Get()) stamp->SetLocalScale(eng::Vector3{0});
    _awakeVerified = true;
}

void VQPfUIDialogSpecialSkinEvent::OnDestroy() {
    _KillPivotTweens();
    _KillExpiredTweens();
}

// Null when the managers, the archive or a current city is absent; callers check for it and leave
// the display as it was.
VQSpecialSkinEventInfo* VQPfUIDialogSpecialSkinEvent::_CurrentEvent() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return nullptr;
    ArchiveCityDataWrapper* city = Managers::Instance()->Archive()->CurrentCityData();
    return city ? city->Skin().SpecialSkinEvent_GetCurrentEvent() : nullptr;
}

void VQPfUIDialogSpecialSkinEvent::ShowDialog(DescriptorElement::VQSkinType skinType,
                                              eng::Transform* fadeOutPoint, std::function<void()> onClaim,
                                              std::function<void()> onComplete) {
    // Has to come first, because it clears the callbacks and the skin type that the next lines
    // fill.
    _Cleanup();
    _onExit = std::move(onComplete);
    _onButtonClaim = std::move(onClaim);
    _skinType = skinType;
    _fadeOutPoint = fadeOutPoint;
    _SetButtons(true, true, false);
    // The order matters: _UpdateSkinInfo may turn on the claim button that _SetButtons just turned
    // off, and it sets the _expireTime that _UpdateRemainedTime reads.
    _UpdateSkinInfo();
    _UpdateProgress();
    _UpdateRemainedTime();
    _elapsed = 0;
    _flagUpdateTime = true;
    // Killing the tweens also puts the pivot back to full scale, so the zero start scale has to be
    // set afterwards.
    _KillPivotTweens();
    if (eng::Transform* pivot = _pivot.Get()) {
        pivot->SetLocalScale(eng::Vector3{0});
        eng::Tweens::LocalScale(pivot, 1.f, _duration).SetEase(eng::Ease::OutBack);
    }
}

void VQPfUIDialogSpecialSkinEvent::RefreshUI() {
    _UpdateSkinInfo();
    _UpdateProgress();
}

void VQPfUIDialogSpecialSkinEvent::SetDescription(const std::string& text) {
    if (eng::Text* t = _textDescription.Get()) t->SetText(text);
}

void VQPfUIDialogSpecialSkinEvent::_UpdateSkinInfo() {
    if (!VQStaticData::HasInstance() || !VQStaticData::Instance()->Skin()) return;
    const auto* skin = VQStaticData::Instance()->Skin()->SkinDataOf(_skinType);
    const VQSpecialSkinEventInfo* event = _CurrentEvent();
    if (!skin || !event) return;
    // A start at 10:00:00 with a duration of 3600 seconds expires at 11:00:00; the time left is
    // measured against the UTC clock.
    _expireTime = event->EventStartTime.AddSeconds(event->EventDurationSeconds);
    if (eng::Image* icon = _iconSkin.Get()) icon->SetSprite(eng::Sprite::Load(skin->SkinTypeIcon));
    if (eng::Text* name = _textSkinName.Get(); name && VQLocaleHandler::HasInstance())
        name->SetText(VQLocaleHandler::Instance()->NameOf(_skinType));
    if (VQPfUISimpleButton* claim = _btnClaim.Get())
        claim->SetEnabled(event->EventValueCurrent >= event->EventValueGoal);
}

void VQPfUIDialogSpecialSkinEvent::_UpdateProgress() {
    VQPfUIProgressBarEx* bar = _progressBar.Get();
    if (!bar || !VQStaticData::HasInstance() || !VQStaticData::Instance()->Skin()) return;
    const VQSpecialSkinEventInfo* event = _CurrentEvent();
    if (!event || !VQStaticData::Instance()->Skin()->SkinDataOf(_skinType)) return;
    const int goal = event->EventValueGoal;
    // 3 of 4 gives 0.75, and 5 of 4 is held at 1 while the text still reads "5 / 4". A goal of
    // zero or less gives an empty bar and avoids the division.
    const float ratio = goal > 0 ? std::clamp(float(event->EventValueCurrent) / float(goal), 0.f, 1.f) : 0.f;
    bar->SetValue(ratio, true);
    bar->SetCustomText(std::to_string(event->EventValueCurrent) + " / " + std::to_string(goal));
}

void VQPfUIDialogSpecialSkinEvent::_UpdateRemainedTime() {
    eng::Text* label = _textRemainedTime.Get();
    if (!label) return;
    const double remaining = (_expireTime - eng::Clock::UtcNow()).TotalSeconds();
    VQLocaleHandler* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    if (remaining <= 0) {
        if (locale) label->SetText(locale->GetLocalizedString(VQLocaleHandler::TextEventEnded));
        // This branch runs on every refresh after expiry, so the flag arms the effect just once
        // per showing, until _Cleanup resets it. Update then counts down the one-second wait.
        if (!_isEventExpired) {
            _isEventExpired = true;
            _flagShowFireExpired = true;
            _remainedToShowEventExpired = 1.f;
        }
        return;
    }
    if (!locale) return;
    label->SetText(AfxGlobal::TimeToString(remaining, true) + " " +
                   locale->GetLocalizedString(VQLocaleHandler::TextTimeLeft));
}

void VQPfUIDialogSpecialSkinEvent::Update() {
    const float dt = eng::Time::deltaTime();
    if (_flagUpdateTime) {
        // Once the first second has passed the time is redrawn every frame.
        _elapsed += dt;
        if (_elapsed >= kRefreshDelay) _UpdateRemainedTime();
    }
    if (_flagShowFireExpired) {
        _remainedToShowEventExpired -= dt;
        if (_remainedToShowEventExpired <= 0) {
            _flagShowFireExpired = false;
            _TryToShowExpiredEffect();
        }
    }
}

// Reads the event again when the wait is over, so one completed in the meantime gets no stamp.
void VQPfUIDialogSpecialSkinEvent::_TryToShowExpiredEffect() {
    const VQSpecialSkinEventInfo* event = _CurrentEvent();
    if (!event || event->EventResult == DescriptorElement::VQEventResult::EventCompleted) return;
    _KillExpiredTweens();
    if (eng::RectTransform* stamp = _expiredText.Get())
        eng::Tweens::LocalScale(stamp, 1.f, _durationExpireEffect).From(eng::Vector3{0});
    if (eng::Image* bg = _imageExpiredBackground.Get())
        eng::Tweens::ColorTo(bg, _colExpiredEnd, _durationExpireEffect).From(_colExpiredBegin);
}

// Stopping alone would leave the pivot wherever the tween had got to. Resetting position and scale
// undoes the move and shrink of _Exit before a pooled dialog is shown again.
void VQPfUIDialogSpecialSkinEvent::_KillPivotTweens() {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    eng::Tweens::Kill(pivot);
    pivot->SetLocalPosition({0, 0, 0});
    pivot->SetLocalScale(eng::Vector3{1});
}

void VQPfUIDialogSpecialSkinEvent::_KillExpiredTweens() {
    if (eng::Image* bg = _imageExpiredBackground.Get()) {
        eng::Tweens::Kill(bg);
        bg->SetColor(_colExpiredBegin);
    }
    if (eng::RectTransform* stamp = _expiredText.Get()) {
        eng::Tweens::Kill(stamp);
        stamp->SetLocalScale(eng::Vector3{0});
    }
}

void VQPfUIDialogSpecialSkinEvent::_SetButtons(bool exit, bool browse, bool claim) {
    if (VQPfUISimpleButton* b = _btnExit.Get()) b->SetEnabled(exit);
    if (VQPfUISimpleButton* b = _btnBrowserSkins.Get()) b->SetEnabled(browse);
    if (VQPfUISimpleButton* b = _btnClaim.Get()) b->SetEnabled(claim);
}

void VQPfUIDialogSpecialSkinEvent::_OnButtonExit() {
    _SetButtons(false, false, false);
    _Exit();
}

// The callback comes before _Exit, which may finish at once and so clear OnBrowserSkin on the way
// to the pool.
void VQPfUIDialogSpecialSkinEvent::_OnButtonBrowserSkins() {
    OnBrowserSkin();
    _SetButtons(false, false, false);
    _Exit();
}

// The button goes off before the callback, so a second press cannot claim again meanwhile. The
// dialog itself stays open.
void VQPfUIDialogSpecialSkinEvent::_OnButtonClaim() {
    if (VQPfUISimpleButton* b = _btnClaim.Get()) b->SetEnabled(false);
    _onButtonClaim();
}

// Restores the pivot to full size first, so leaving in the middle of the opening tween still
// starts from a whole dialog.
void VQPfUIDialogSpecialSkinEvent::_Exit() {
    _KillPivotTweens();
    eng::Transform* point = _fadeOutPoint.Get();
    eng::Transform* pivot = _pivot.Get();
    auto finish = [self = eng::Ref<VQPfUIDialogSpecialSkinEvent>(this)] {
        VQPfUIDialogSpecialSkinEvent* d = self.Get();
        if (!d) return;
        // The return to the pool clears the callback, so it is taken first.
        eng::Callback<> onExit = d->_onExit;
        onExit();
        d->DestroySelf(0, 0);
    };
    if (!point || !pivot) {
        finish();
        return;
    }
    // Both tweens last equally long, so finish hangs on the shrink alone and is called once.
    eng::Tweens::Move(pivot, point->position(), _duration);
    eng::Tweens::LocalScale(pivot, 0.f, _duration).OnComplete(finish);
}

// Both arguments are ignored: the dialog goes back at once, without the effect that _Exit plays.
void VQPfUIDialogSpecialSkinEvent::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfUIDialogSpecialSkinEvent::_Cleanup() {
    _onExit.Clear();
    _onButtonClaim.Clear();
    OnBrowserSkin.Clear();
    _skinType = DescriptorElement::VQSkinType::None;
    _fadeOutPoint = nullptr;
    _flagUpdateTime = false;
    _elapsed = 0;
    _SetButtons(true, true, false);
    _isEventExpired = false;
    _flagShowFireExpired = false;
    _KillPivotTweens();
    _KillExpiredTweens();
}

}  // namespace cafe
