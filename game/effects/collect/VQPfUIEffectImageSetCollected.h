#pragma once
// Base of the pooled coin set (36003) and gem set (36005): the images a designer laid out under
// the image root pop up one after another in a shuffled order, each flies from its place to a
// counter's screen position and hides, and the amount rises and fades beside them. The images are
// found once, on the first run. Runs on game time.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectImageSetCollected : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kTakeDurationMove = 0.5f;
    static constexpr float kTakeDurationText = 1.7f;
    static constexpr float kFirstWait = 0.05f;
    static constexpr float kImageInterval = 0.02f;
    static constexpr float kPopTime = 0.3f;
    static constexpr float kFlyAfter = 0.45f;
    static constexpr float kHideAfter = 0.1f;
    static constexpr float kRise = 300.f;
    static constexpr int kShuffleSwaps = 5;

    // Pops every image and, with applyDestination, flies each to posDestinationInScreen (screen
    // pixels); without, each rises 300 above its place. A request during a run is dropped
    // without its onComplete.
    void ShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen, bool bShowCoinText, float money,
                    std::function<void()> onComplete);
    // The same run as a routine to start on this effect and wait for; it ends when the effect has
    // gone back to the pool.
    eng::Routine CoroutineShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen, bool bShowCoinText,
                                     float money, std::function<void()> onComplete);

    float DurationMove() const { return _durationMove; }
    void SetDurationMove(float v) { _durationMove = v > 0 ? v : 0.01f; }
    float DurationText() const { return _durationText; }
    void SetDurationText(float v) { _durationText = v > 0 ? v : 0.01f; }

    bool IsShowing() const { return _bShowing; }
    // The images in the order they were found, with their recorded home positions.
    const std::vector<eng::Ref<eng::Image>>& AllImages() const { return _allImages; }
    const std::vector<eng::Vector3>& OriginalPositions() const { return _originalPosition; }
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
    eng::Routine _FlyImage(size_t index, bool applyDestination, eng::Vector3 destination);
    void _FindImages();
    void _CollectPostOrder(eng::Transform* parent);

    eng::Ref<eng::RectTransform> _imageRoot;
    eng::Ref<eng::Text> _textCoin;
    float _durationMove = 0.5f;
    float _durationText = 1.5f;
    bool _bShowing = false;
    std::vector<eng::Ref<eng::Image>> _allImages;
    std::vector<eng::Vector3> _originalPosition;
    eng::Vector3 _originalImageRootPosition{0};
    eng::Vector3 _origianlPositionOfTextCoin{0};
    bool _imagesFound = false;
};

}  // namespace cafe
