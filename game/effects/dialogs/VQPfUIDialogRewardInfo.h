#pragma once
// The reward bubble: a speech-bubble frame around a grid of reward rows (icon and amount or
// chance) that fades in, holds and fades out, then calls back and goes back to the pool. Its
// holder fills the rows, places it beside what it describes and starts it. Runs on game time.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/effects/dialogs/VQPfUIDialogRewardInfoItem.h"
#include "game/ui/intro/VQDialogRewardDataInfo.h"
#include "game/ui/layout/VQUILayoutGrid.h"

namespace cafe {

class VQPfUIDialogRewardInfo : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kFadeInTime = 0.1f;
    static constexpr float kEndMargin = 0.1f;

    // Hands every held row back; with a non-empty list, lays the grid out again and sizes the frame.
    void SetRewardInfo(const std::vector<VQDialogRewardDataInfo>* infos);
    // Each waits one frame, then moves the bubble's root.
    void SetPositionInWorld(eng::Vector3 point);
    void SetPositionInScreen(eng::Vector3 point);
    void SetPositionInCVUI(eng::Vector3 point);
    void SetPositionToCenter();

    void StartEffect(float delay, std::function<void()> onComplete);
    void StopEffect();
    void ShowChatFrameArrow(bool show);
    eng::Vector2 GetDialogFrameSize() const;
    void Cleanup();

    float DurationShow() const { return _durationShow; }
    void SetDurationShow(float v) { _durationShow = v > 0.01f ? v : 0.01f; }
    float DurationFadeOut() const { return _durationFadeOut; }
    void SetDurationFadeOut(float v) { _durationFadeOut = v > 0.01f ? v : 0.01f; }
    float ChatArrowPositionRatio() const { return _chatArrowPositionRatio; }
    void SetChatArrowPositionRatio(float ratio);

    const std::vector<eng::Ref<VQPfUIDialogRewardInfoItem>>& RewardItems() const { return _rewardItems; }
    eng::RectTransform* PivotMove() const { return _pivotMove.Get(); }
    eng::Image* ChatFrame() const { return _imageChatFrame.Get(); }
    eng::Image* ChatFrameArrow() const { return _imageChatFrameArrow.Get(); }

    void InitializeObjectPool() override { StopEffect(); }
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void OnDestroy() override { StopEffect(); }

private:
    eng::Routine _PlaceNextFrame(eng::Vector3 position);
    eng::Routine _ShowRun(float delay, std::function<void()> onComplete);
    void _ResizeFrame();
    void _ReturnRows();
    void _KillFrameTweens();

    eng::Ref<eng::RectTransform> _pivotMove;
    eng::Ref<eng::Image> _imageChatFrame;
    eng::Ref<eng::Image> _imageChatFrameArrow;
    eng::Ref<eng::RectTransform> _posBottomLeft;
    eng::Ref<eng::RectTransform> _posBottomRight;
    eng::Vector2 _padding{48, 48};
    eng::Ref<VQUILayoutGrid> _layout;
    float _originalDurationShow = 1.f;
    float _durationFadeOut = 0.5f;
    float _chatArrowPositionRatio = 0.5f;
    std::vector<eng::Ref<VQPfUIDialogRewardInfoItem>> _rewardItems;
    float _durationShow = 1.f;
};

}  // namespace cafe
