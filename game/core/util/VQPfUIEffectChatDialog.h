#pragma once
// The pooled speech bubble (item 38007): a line of text on a white bubble that fades in, holds
// and fades out on game time, then goes back to the pool.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectChatDialog : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kFadeIn = 0.1f;
    static constexpr float kHold = 1.f;
    static constexpr float kFadeOut = 0.5f;
    static constexpr float kReturnDelay = 0.1f;

    const std::string& Message() const { return _message; }
    // Writes the text and fits the bubble around it.
    void SetMessage(const std::string& message);
    // Placed on the next frame, once the bubble's canvas has laid it out.
    void SetPositionInCVUI(eng::Vector3 positionInUI);
    void StartEffect(float delay, std::function<void()> onComplete);
    bool IsShowing() const { return _showing; }
    // Where the bubble speaks from (its pivot), in UI space.
    eng::Vector3 SpeakingPoint() const;

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Update() override;

private:
    eng::Routine _Run(float delay, std::function<void()> onComplete);
    eng::Routine _Fade(float from, float to, float duration);
    void _SetAlpha(float a);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Image> _imageBackground;
    eng::Ref<eng::Image> _imageTail;
    eng::Ref<eng::Text> _textMessage;
    eng::Vector2 _padding{56, 36};
    float _minWidth = 160;
    std::string _message;
    bool _hasPendingPosition = false;
    eng::Vector3 _pendingPosition{0};
    bool _showing = false;
};

}  // namespace cafe
