#pragma once
// The pooled coin burst (item 36004): coins cloned from one image spring out on a circle where the
// money was collected, fly to a counter's screen position, and the amount rises and fades beside
// them. The caller credits the money itself; the effect only calls back and goes back to the pool.
// Runs on game time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectCoinCollectedCircle : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQTextType : int32_t { Default = 0, Dollar = 1 };

    // Every take from the pool puts these back, so a caller's change lasts one showing.
    static constexpr float kTakeDurationMove = 0.5f;
    static constexpr float kTakeDurationText = 1.7f;
    static constexpr float kFirstWait = 0.05f;
    static constexpr float kBurstTime = 0.5f;
    static constexpr float kMargin = 0.1f;
    static constexpr float kTextRise = 300.f;

    // Bursts coins for `money` (at most maxEffectImageCount when positive) and, with
    // applyDestination, flies them to posDestinationInScreen (screen pixels). A request while a run
    // is in progress is dropped: its onComplete never runs.
    void ShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen, bool bShowCoinText,
                    int maxEffectImageCount, float money, std::function<void()> onComplete);
    // The same run as a routine to start on this effect and wait for; it ends when the effect has
    // gone back to the pool.
    eng::Routine CoroutineShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen, bool bShowCoinText,
                                     int maxEffectImageCount, float money, std::function<void()> onComplete);
    // Hides the image root now and shows it one frame later at the screen point of posInWorld.
    void SetPositionInWorld(eng::Vector3 posInWorld);
    // The same with a position of the screen overlay used as it is.
    void SetPositionInCVUI(eng::Vector3 posInCVUI);

    float DurationMove() const { return _durationMove; }
    void SetDurationMove(float v) { _durationMove = v > 0 ? v : 0.01f; }
    float DurationText() const { return _durationText; }
    void SetDurationText(float v) { _durationText = v > 0 ? v : 0.01f; }

    bool IsShowing() const { return _bShowing; }
    // The images of the current (or last) run, in creation order, and the idle ones.
    const std::vector<eng::Ref<eng::Image>>& AllImages() const { return _allImages; }
    size_t IdleImageCount() const { return _imagesPool.size(); }
    eng::RectTransform* ImageRoot() const { return _imageRoot.Get(); }
    eng::Text* TextCoin() const { return _textCoin.Get(); }
    // The amount's text for the template's text type.
    std::string AmountText(float money) const;

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine _ShowSequence(bool applyDestination, eng::Vector3 destination, bool showText, int maxImages,
                               float money, std::function<void()> onComplete);
    eng::Image* _TakeImage();
    void _ReturnImages();

    eng::Ref<eng::Image> _prefabImage;
    eng::Ref<eng::RectTransform> _initialPosition;
    eng::Ref<eng::RectTransform> _imageRoot;
    eng::Ref<eng::RectTransform> _rootObjectPool;
    eng::Ref<eng::Text> _textCoin;
    float _durationMove = 0.5f;
    float _durationText = 1.5f;
    float _moveCircleRadius = 160.f;
    _VQTextType _textType = _VQTextType::Default;
    eng::Vector3 _textOffset{128, 128, 0};
    int _minImageCount = 1;
    int _maxImageCount = 15;
    bool _bShowing = false;
    std::vector<eng::Ref<eng::Image>> _allImages;
    std::vector<eng::Ref<eng::Image>> _imagesPool;
};

}  // namespace cafe
