#pragma once
// The pooled inform message (item 36002), the game's one-line notice: a framed text that pops up
// at a fixed screen point, holds a moment and rises away, then goes back to the pool. A request
// less than 0.5 s after the last message shown is dropped unseen. The gap is measured on the
// monotonic real-time clock, so a device clock set back cannot silence every message; the waits
// and tweens run on game time. Every return to the pool puts the timing, size, colour and text
// back to their defaults, so a caller's changes last for one showing.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectInformMessage : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kMinGap = 0.5f;
    static constexpr float kPopDuration = 0.25f;
    static constexpr float kDefaultShowingDuration = 1.f;
    static constexpr float kDefaultMoveUpDuration = 1.5f;
    static constexpr float kDefaultMoveUpOffset = 256.f;
    // The frame fits its text with this much room around it.
    static constexpr eng::Vector2 kFramePadding{88, 40};

    const std::string& Message() const { return _message; }
    void SetMessage(std::string message);
    eng::Color TextColor() const { return _textColor; }
    void SetTextColor(eng::Color color);
    float FontSize() const { return _fontSize; }
    // A negative size is ignored.
    void SetFontSize(float size);
    float ShowingDuration() const { return _showingDuration; }
    void SetShowingDuration(float seconds) { _showingDuration = seconds < 0.01f ? 0.01f : seconds; }
    float MoveUpDuration() const { return _moveUpDuration; }
    void SetMoveUpDuration(float seconds) { _moveUpDuration = seconds < 0.01f ? 0.01f : seconds; }
    float MoveUpOffset() const { return _moveUpOffset; }
    void SetMoveUpOffset(float offset) { _moveUpOffset = offset; }

    // The show request; the delay is accepted and not used.
    void StartEffect(float delay);
    void StopEffect();
    // From the start of its show run until it is back in the pool.
    bool IsShowing() const { return _showing; }
    eng::RectTransform* Frame() const { return _imageFrame.Get(); }
    eng::Text* Label() const { return _text.Get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

    static inline float DefaultFontSize = 56.f;
    // Real time (monotonic) of the last message that started showing. It starts far in the past,
    // so the first message of a run is never dropped.
    static inline double _lastShowingTime = -365.0 * 24 * 3600;
    // Tests put it back between cases.
    static inline double& LastShownRealTime = _lastShowingTime;

protected:
    void Awake() override;

private:
    eng::Routine _CoroutineShow();
    void _FitFrame();

    eng::Ref<eng::RectTransform> _posFrom;
    eng::Ref<eng::RectTransform> _imageFrame;
    eng::Ref<eng::Text> _text;
    float _showingDuration = kDefaultShowingDuration;
    float _moveUpDuration = kDefaultMoveUpDuration;
    float _moveUpOffset = kDefaultMoveUpOffset;
    float _fontSize = DefaultFontSize;
    std::string _message;
    eng::Color _textColor = eng::Color::White();

    bool _showing = false;
};

}  // namespace cafe
