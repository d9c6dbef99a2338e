#pragma once
// The pooled energy flight (item 36006): one energy icon pops up where energy was earned, flies
// to a counter's screen position with a "+N" rising beside it, calls back and goes back to the
// pool. Runs on game time.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectEnergyCollected : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kTakeDurationMove = 0.5f;
    static constexpr float kTakeDurationText = 1.7f;
    static constexpr float kFirstWait = 0.05f;
    static constexpr float kPopTime = 0.25f;
    static constexpr float kPopScale = 2.f;
    static constexpr float kMargin = 0.1f;
    static constexpr float kTextRise = 256.f;

    // Hides the image root now and shows it one frame later at the screen point of posInWorld.
    void SetPositionInWorld(eng::Vector3 posInWorld);
    // The same with a position of the screen overlay used as it is.
    void SetPositionInCVUI(eng::Vector3 posInCVUI);
    // Pops the icon and, with applyDestination, flies it to posDestinationInScreen; the icon is
    // one whatever maxEffectImageCount says. A request during a run is dropped without its
    // onComplete.
    void ShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen, bool bShowCoinText,
                    int maxEffectImageCount, float money, std::function<void()> onComplete);
    // The same run as a routine to start on this effect and wait for; it ends when the effect has
    // gone back to the pool.
    eng::Routine CoroutineShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen, bool bShowCoinText,
                                     int maxEffectImageCount, float money, std::function<void()> onComplete);

    float DurationMove() const { return _durationMove; }
    void SetDurationMove(float v) { _durationMove = v > 0 ? v : 0.01f; }
    float DurationText() const { return _durationText; }
    void SetDurationText(float v) { _durationText = v > 0 ? v : 0.01f; }

    bool IsShowing() const { return _bShowing; }
    eng::Image* ImageEnergy() const { return _imageEnergy.Get(); }
    eng::RectTransform* ImageRoot() const { return _imageRoot.Get(); }
    eng::Text* TextCoin() const { return _textCoin.Get(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;

private:
    eng::Routine _ShowSequence(bool applyDestination, eng::Vector3 destination, bool showText, float money,
                               std::function<void()> onComplete);

    eng::Ref<eng::Image> _imageEnergy;
    eng::Ref<eng::RectTransform> _initialPosition;
    eng::Ref<eng::RectTransform> _imageRoot;
    eng::Ref<eng::Text> _textCoin;
    float _durationMove = 0.5f;
    float _durationText = 1.5f;
    eng::Vector3 _textOffset{128, 128, 0};
    bool _bShowing = false;
};

}  // namespace cafe
