#pragma once
// The pooled toast (item 36001): a large floating text that drifts upward and fades, placed by
// its caller in world, screen or UI coordinates. Every take from the pool resets its size,
// colour, text and timing, so callers change them after taking it. Runs on game time.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectToastMessage : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDefaultShowingTime = 2.5f;
    // The drift starts this share of the screen height above the label's place.
    static constexpr float kRaiseOfScreen = 0.05f;

    VQPfUIEffectToastMessage();

    const std::string& Message() const { return _message; }
    void SetMessage(std::string message);
    eng::Color TextColor() const { return _textColor; }
    void SetTextColor(eng::Color color);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    void StartEffect(float delay);
    void StopEffect();
    void SetPositionInWorld(eng::Vector3 pos);
    void SetPositionInScreen(eng::Vector3 pos);
    void SetPositionInCVUI(eng::Vector3 pos);
    void SetPositionToCenter();
    eng::Text* Label() const { return _text.Get(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

    static inline float DefaultFontSize = 128.f;

    float TextShowingTime = kDefaultShowingTime;
    eng::Vector3 TextMoveOffset;

private:
    eng::Routine _CoroutineShow(float delay);

    eng::Ref<eng::Text> _text;
    float _fontSize = DefaultFontSize;
    std::string _message;
    eng::Color _textColor = eng::Color::White();
};

}  // namespace cafe
