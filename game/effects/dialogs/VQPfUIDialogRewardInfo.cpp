/*
 * Runs a reward bubble from its placement to its return to the pool. The position setters and
 * StartEffect each launch a routine that first waits one frame; the show routine then fades the
 * frame and its arrow in, holds, fades them out, runs the caller's callback and gives the bubble
 * back. The reward rows leave earlier, as the fade-out begins.
 */
#include "game/effects/dialogs/VQPfUIDialogRewardInfo.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

// Empties _rewardItems before any row is handed back, so a call that comes in again meanwhile
// finds nothing to return twice.
void VQPfUIDialogRewardInfo::_ReturnRows() {
    const auto rows = std::move(_rewardItems);
    _rewardItems.clear();
    for (const auto& ref : rows)
        if (VQPfUIDialogRewardInfoItem* row = ref.Get()) row->DestroySelf(0, 0);
}

void VQPfUIDialogRewardInfo::_ResizeFrame() {
    eng::Image* frame = _imageChatFrame.Get();
    VQUILayoutGrid* grid = _layout.Get();
    if (!frame || !grid) return;
    // The grid must be laid out first, since the frame takes its size from it. The padding is a
    // total for each axis, not for each side: a grid of 200 by 100 with the default 48 gives a
    // frame of 248 by 148.
    grid->RefreshLayout();
    frame->rectTransform()->SetSize(grid->GetLayoutSize() + _padding);
}

void VQPfUIDialogRewardInfo::SetRewardInfo(const std::vector<VQDialogRewardDataInfo>* infos) {
    _ReturnRows();
    if (infos && !infos->empty()) _ResizeFrame();
}

eng::Routine VQPfUIDialogRewardInfo::_PlaceNextFrame(eng::Vector3 position) {
    co_await eng::NextFrame{};
    if (eng::RectTransform* pivot = _pivotMove.Get()) pivot->SetPosition(position);
}

void VQPfUIDialogRewardInfo::SetPositionInWorld(eng::Vector3 point) {
    // The point is converted at the call, not after the one-frame wait.
    StartRoutine(_PlaceNextFrame(MyHelper::WorldToScreenPoint(point)));
}
void VQPfUIDialogRewardInfo::SetPositionInScreen(eng::Vector3 point) { StartRoutine(_PlaceNextFrame(point)); }
void VQPfUIDialogRewardInfo::SetPositionInCVUI(eng::Vector3 point) { StartRoutine(_PlaceNextFrame(point)); }
void VQPfUIDialogRewardInfo::SetPositionToCenter() { StartRoutine(_PlaceNextFrame(eng::Vector3{0})); }

void VQPfUIDialogRewardInfo::_KillFrameTweens() {
    if (eng::Image* frame = _imageChatFrame.Get()) eng::Tweens::Kill(frame);
    if (eng::Image* arrow = _imageChatFrameArrow.Get()) eng::Tweens::Kill(arrow);
}

void VQPfUIDialogRewardInfo::StartEffect(float delay, std::function<void()> onComplete) {
    StartRoutine(_ShowRun(delay, std::move(onComplete)));
}

// With the default times and no delay, the hold of 1 second includes the 0.1 second fade-in; the
// fade-out and margin add 0.6, so the callback comes about 1.6 seconds after the first frame.
eng::Routine VQPfUIDialogRewardInfo::_ShowRun(float delay, std::function<void()> onComplete) {
    co_await eng::NextFrame{};
    if (eng::RectTransform* pivot = _pivotMove.Get()) pivot->gameObject()->SetActive(true);
    _KillFrameTweens();
    eng::Image* frame = _imageChatFrame.Get();
    eng::Image* arrow = _imageChatFrameArrow.Get();
    if (delay > 0) {
        // The pivot is already active, so both images are made clear or they would show during the
        // delay.
        if (frame) frame->SetAlpha(0);
        if (arrow) arrow->SetColor((frame ? frame->color() : arrow->color()).WithAlpha(0));
        co_await eng::WaitForSeconds{delay};
    }
    // The images are looked up again after each wait, as they may have been destroyed while the
    // routine was suspended.
    if ((frame = _imageChatFrame.Get())) eng::Tweens::Fade(frame, 1, kFadeInTime).From(0.f);
    if ((arrow = _imageChatFrameArrow.Get())) eng::Tweens::Fade(arrow, 1, kFadeInTime).From(0.f);
    if (_durationShow > 0) co_await eng::WaitForSeconds{_durationShow};
    // A hold shorter than kFadeInTime leaves the fade-in still running, and it would fight the
    // fade-out.
    _KillFrameTweens();
    if ((frame = _imageChatFrame.Get())) eng::Tweens::Fade(frame, 0, _durationFadeOut);
    if ((arrow = _imageChatFrameArrow.Get())) eng::Tweens::Fade(arrow, 0, _durationFadeOut);
    _ReturnRows();
    co_await eng::WaitForSeconds{_durationFadeOut + kEndMargin};
    if (onComplete) onComplete();
    _ReturnToPoolOrDestroy();
}

void VQPfUIDialogRewardInfo::StopEffect() {
    _KillFrameTweens();
    if (eng::RectTransform* pivot = _pivotMove.Get()) pivot->gameObject()->SetActive(false);
}

void VQPfUIDialogRewardInfo::ShowChatFrameArrow(bool show) {
    if (eng::Image* arrow = _imageChatFrameArrow.Get()) arrow->gameObject()->SetActive(show);
}

eng::Vector2 VQPfUIDialogRewardInfo::GetDialogFrameSize() const {
    const eng::Image* frame = _imageChatFrame.Get();
    if (!frame) return eng::Vector2{0, 0};
    const eng::RectTransform* rect = frame->rectTransform();
    return eng::Vector2{rect->width(), rect->height()};
}

void VQPfUIDialogRewardInfo::SetChatArrowPositionRatio(float ratio) {
    if (ratio == _chatArrowPositionRatio) return;
    _chatArrowPositionRatio = ratio;
    _ResizeFrame();
}

void VQPfUIDialogRewardInfo::Cleanup() {
    ShowChatFrameArrow(true);
    _ReturnRows();
}

void VQPfUIDialogRewardInfo::CleanupObjectPool() {
    // Routines stop first, or a pending _ShowRun could still call back and return the bubble a
    // second time.
    StopAllRoutines();
    Cleanup();
    SetChatArrowPositionRatio(0.5f);
    _durationShow = _originalDurationShow;
}

void VQPfUIDialogRewardInfo::DestroySelf(float /*delay*/, float /*durationEffect*/) { _ReturnToPoolOrDestroy(); }

}  // namespace cafe
