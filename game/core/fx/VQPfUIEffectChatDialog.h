#pragma once
// The pooled chat bubble (item 38007): a frame that grows to fit its text, a tail arrow that
// slides along the frame's bottom edge, a short fade-in, a hold, a fade-out and the return to the
// pool. Placements land one frame later, once the bubble's canvas has laid it out. Waits and
// fades run on game time.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectChatDialog : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float DefaultFontSize = 40.f;
    static constexpr float kFadeIn = 0.1f;

    const std::string& Message() const { return _message; }
    // Writes the text, fits the frame around it and places the arrow.
    void SetMessage(const std::string& message);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    eng::Color TextColor() const { return _textColor; }
    void SetTextColor(eng::Color color);
    float DurationShow() const { return _durationShow; }
    void SetDurationShow(float seconds) { _durationShow = seconds < 0.01f ? 0.01f : seconds; }
    float DurationFadeOut() const { return _durationFadeOut; }
    void SetDurationFadeOut(float seconds) { _durationFadeOut = seconds < 0.01f ? 0.01f : seconds; }
    float ChatArrowPositionRatio() const { return _chatArrowPositionRatio; }
    void SetChatArrowPositionRatio(float ratio);

    void SetPositionInWorld(eng::Vector3 point);
    void SetPositionInScreen(eng::Vector3 point);
    void SetPositionInCVUI(eng::Vector3 point);
    void SetPositionToCenter();

    // Fades in after `delay`, holds, fades out, calls `onComplete` (may be empty) and goes back
    // to the pool. A second start runs beside the first; the first to end returns the bubble.
    void StartEffect(float delay, std::function<void()> onComplete);
    void StopEffect();
    eng::Vector2 GetDialogFrameSize() const;

    // From a start until it is back in the pool.
    bool IsShowing() const { return _showing; }
    // Where the bubble speaks from (the root the placements move), in UI space.
    eng::Vector3 SpeakingPoint() const;
    eng::Image* Frame() const { return _imageChatFrame.Get(); }
    eng::Image* Arrow() const { return _imageChatFrameArrow.Get(); }
    eng::Text* Label() const { return _text.Get(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void OnDestroy() override;

private:
    void _UpdateMessage();
    void _KillTweens();
    void _SetAlpha(float a);
    void _Fade(float to, float duration);
    eng::Routine _CoroutinePlace(eng::Vector3 worldPosition);
    eng::Routine _CoroutineShow(float delay, std::function<void()> onComplete);

    eng::Ref<eng::RectTransform> _pivotMove;
    eng::Ref<eng::Image> _imageChatFrame;
    eng::Ref<eng::Image> _imageChatFrameArrow;
    eng::Ref<eng::RectTransform> _posBottomLeft;
    eng::Ref<eng::RectTransform> _posBottomRight;
    eng::Ref<eng::Text> _text;
    float _durationShow = 1.f;
    float _durationFadeOut = 0.5f;
    float _fontSize = DefaultFontSize;
    eng::Color _defaultTextColor = eng::Color::White();
    std::string _message;
    float _chatArrowPositionRatio = 0.5f;
    eng::Color _textColor = eng::Color::White();
    eng::Vector2 _padding{48, 48};

    bool _showing = false;
};

}  // namespace cafe
