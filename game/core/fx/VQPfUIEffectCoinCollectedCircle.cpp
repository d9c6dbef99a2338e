/*
 * Runs one coin burst at a time. CoroutineShowEffect guards against overlap and returns the effect
 * to the pool, while _ShowSequence takes the images, spreads them on a circle, shows the amount,
 * sends the coins to the destination and calls back. Images move between two lists: _allImages
 * holds those in use and _imagesPool the idle ones, so later runs reuse clones. CleanupObjectPool
 * stops a run at any point and puts images, text and root back.
 */
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/fx/ScreenPlacement.h"

namespace cafe {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}

void VQPfUIEffectCoinCollectedCircle::Awake() {
    if (_prefabImage.Get() && _imageRoot.Get() && _rootObjectPool.Get() && _textCoin.Get()) _allImages.clear();
}

void VQPfUIEffectCoinCollectedCircle::OnDestroy() {
    // The images go with the effect's tree: only their tweens stop and they count as idle.
    for (const auto& ref : _allImages)
        if (eng::Image* image = ref.Get()) eng::Tweens::Kill(image->transform());
    _imagesPool.insert(_imagesPool.end(), _allImages.begin(), _allImages.end());
    _allImages.clear();
}

std::string VQPfUIEffectCoinCollectedCircle::AmountText(float money) const {
    switch (_textType) {
        case _VQTextType::Default: return "+ " + AfxGlobal::MoneyToString(money);
        case _VQTextType::Dollar: return AfxGlobal::PriceToString(money, false, true, true);
    }
    // Reached only when the stored type is neither enumerator; the amount is then empty.
    return {};
}

void VQPfUIEffectCoinCollectedCircle::ShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen,
                                                 bool bShowCoinText, int maxEffectImageCount, float money,
                                                 std::function<void()> onComplete) {
    StartRoutine(CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText, maxEffectImageCount,
                                     money, std::move(onComplete)));
}

eng::Routine VQPfUIEffectCoinCollectedCircle::CoroutineShowEffect(bool applyDestination,
                                                                  eng::Vector3 posDestinationInScreen,
                                                                  bool bShowCoinText, int maxEffectImageCount,
                                                                  float money, std::function<void()> onComplete) {
    // The flag covers the whole awaited sequence, so a second call ends here and leaves the run in
    // progress untouched.
    if (_bShowing) co_return;
    _bShowing = true;
    co_await _ShowSequence(applyDestination, posDestinationInScreen, bShowCoinText, maxEffectImageCount, money,
                           std::move(onComplete));
    // Cleared before the return, so the effect is not marked as busy when it goes back.
    _bShowing = false;
    _ReturnToPoolOrDestroy();
}

eng::Routine VQPfUIEffectCoinCollectedCircle::_ShowSequence(bool applyDestination, eng::Vector3 destination,
                                                            bool showText, int maxImages, float money,
                                                            std::function<void()> onComplete) {
    co_await eng::WaitForSeconds{kFirstWait};
    // Limits the amount before the cast to int, which is undefined for a float out of range. 7.9
    // becomes 7, and NaN or infinity becomes 0.
    const float whole = std::isfinite(money) ? std::trunc(std::clamp(money, -1e9f, 1e9f)) : 0.f;
    // One coin per whole unit of money, within the limits: with 1 and 15, amounts of 0, 7.9 and
    // 500 give 1, 7 and 15 coins. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow.
    int count = std::clamp(int(whole), _minImageCount, std::max(_minImageCount, _maxImageCount));
    // Applied last, so the caller's limit can go below _minImageCount; zero or a negative value
    // means no limit.
    if (maxImages > 0 && maxImages < count) count = maxImages;

    // Takes back the images of the previous run first, so they can be reused before new ones are
    // cloned.
    _ReturnImages();
    for (int i = 0; i < count; ++i) {
        eng::Image* image = _TakeImage();
        // No image can be had without a root or a prefab; the run goes on with those already
        // taken.
        if (!image) break;
        image->gameObject()->SetActive(true);
        image->transform()->SetLocalPosition(eng::Vector3{0});
        _allImages.emplace_back(image);
    }
    if (_allImages.empty()) co_return;

    const int shown = int(_allImages.size());
    float burstTime = 0;
    // A single coin stays in the centre and skips both the burst and its wait.
    if (shown >= 2) {
        burstTime = kBurstTime;
        for (int i = 0; i < shown; ++i) {
            eng::Image* image = _allImages[size_t(i)].Get();
            if (!image) continue;
            // Spreads the coins evenly: four of them stand at 0, 90, 180 and 270 degrees, and with
            // a radius of 160 the second goes to (0, 160).
            const float a = float(i) * 360.f / float(shown) * kDegToRad;
            eng::Tweens::LocalMove(image->transform(),
                                   eng::Vector3{std::cos(a), std::sin(a), 0} * _moveCircleRadius, kBurstTime);
        }
    }
    const float flyTime = _durationMove;
    if (eng::Text* text = _textCoin.Get()) {
        if (showText) {
            text->SetText(AmountText(money));
            text->gameObject()->SetActive(true);
            // The rise is keyed by the transform and the fade by the text, so stopping both takes
            // two calls.
            eng::Tweens::Kill(text->transform());
            eng::Tweens::Kill(text);
            text->transform()->SetLocalPosition(_textOffset);
            eng::Tweens::LocalMove(text->transform(), _textOffset + eng::Vector3{0, kTextRise, 0}, _durationText);
            // An earlier fade may have left the text at 0, so it has to be made opaque before
            // fading again.
            text->SetAlpha(1);
            eng::Tweens::Fade(text, 0, _durationText);
        } else {
            text->gameObject()->SetActive(false);
        }
    }
    // The margin lets the burst tweens finish: 0.5 + 0.1 = 0.6 s.
    if (burstTime > 0) co_await eng::WaitForSeconds{burstTime + kMargin};
    if (applyDestination) {
        for (const auto& ref : _allImages) {
            eng::Image* image = ref.Get();
            if (!image) continue;
            // A burst move still running would pull the coin back towards its circle. The burst
            // used local positions, while this move takes the destination in world space.
            eng::Tweens::Kill(image->transform());
            eng::Tweens::Move(image->transform(), destination, flyTime);
        }
    }
    // Waited for even without a destination, so onComplete comes at the same time either way. With
    // the times set on a take and two or more coins that is 0.05 + 0.6 + 0.6 = 1.25 s.
    if (flyTime > 0) co_await eng::WaitForSeconds{flyTime + kMargin};
    if (onComplete) onComplete();
}

eng::Image* VQPfUIEffectCoinCollectedCircle::_TakeImage() {
    eng::RectTransform* root = _imageRoot.Get();
    if (!root) return nullptr;
    // Takes the image idle for longest and drops entries whose image was destroyed; a clone is
    // made only once the list is empty.
    while (!_imagesPool.empty()) {
        eng::Image* image = _imagesPool.front().Get();
        _imagesPool.erase(_imagesPool.begin());
        if (!image) continue;
        image->transform()->SetParent(root, false);
        return image;
    }
    const eng::Image* prefab = _prefabImage.Get();
    if (!prefab) return nullptr;
    eng::GameObject* copy = eng::Instantiate(prefab->gameObject(), root);
    // Null when the clone has no Image, which the caller treats as the end of the supply.
    return copy ? copy->GetComponent<eng::Image>() : nullptr;
}

// Moves the images in use to the idle list, stopped, hidden and parented under the pool root when
// there is one. Destroyed images are dropped, and a second call finds an empty list and does
// nothing.
void VQPfUIEffectCoinCollectedCircle::_ReturnImages() {
    eng::Transform* idleParent = _rootObjectPool.Get();
    for (const auto& ref : _allImages) {
        eng::Image* image = ref.Get();
        if (!image) continue;
        eng::Tweens::Kill(image->transform());
        image->gameObject()->SetActive(false);
        if (idleParent) image->transform()->SetParent(idleParent, false);
        _imagesPool.push_back(ref);
    }
    _allImages.clear();
}

void VQPfUIEffectCoinCollectedCircle::SetPositionInWorld(eng::Vector3 posInWorld) {
    ScreenPlacement::PlaceAtWorldPoint(*this, _imageRoot, posInWorld);
}

void VQPfUIEffectCoinCollectedCircle::SetPositionInCVUI(eng::Vector3 posInCVUI) {
    ScreenPlacement::PlaceAtScreenPoint(*this, _imageRoot, posInCVUI);
}

void VQPfUIEffectCoinCollectedCircle::InitializeObjectPool() {
    _durationMove = kTakeDurationMove;
    _durationText = kTakeDurationText;
}

void VQPfUIEffectCoinCollectedCircle::CleanupObjectPool() {
    // Comes first, so a waiting run or placement cannot resume on images that are being handed
    // back.
    StopAllRoutines();
    for (const auto& ref : _allImages)
        if (eng::Image* image = ref.Get()) eng::Tweens::Kill(image->transform());
    // A stopped run never reaches its own reset of this flag, and a flag left set would make the
    // next showing end at once.
    _bShowing = false;
    if (eng::Text* text = _textCoin.Get()) {
        eng::Tweens::Kill(text->transform());
        eng::Tweens::Kill(text);
        text->gameObject()->SetActive(false);
    }
    _ReturnImages();
    eng::RectTransform* root = _imageRoot.Get();
    if (const eng::RectTransform* initial = _initialPosition.Get(); initial && root)
        root->SetAnchoredPosition(initial->anchoredPosition());
    // A return before a placement landed would leave the root hidden for the next take.
    if (root) root->gameObject()->SetActive(true);
}

void VQPfUIEffectCoinCollectedCircle::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Both parameters are ignored; the effect goes back immediately.
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
