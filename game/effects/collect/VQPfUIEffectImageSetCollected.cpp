/*
 * Runs one collect animation at a time: the images pop up in shuffled order, fly off and hide
 * while the amount rises and fades. CoroutineShowEffect guards the run with _bShowing, awaits
 * _ShowSequence and then hands the object back to the pool. _ShowSequence starts one _FlyImage
 * routine per image, so the flights overlap. _allImages and _originalPosition are parallel lists,
 * filled on the first run and reused as home positions by later ones.
 */
#include "game/effects/collect/VQPfUIEffectImageSetCollected.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/util/UtilShuffler.h"

namespace cafe {

void VQPfUIEffectImageSetCollected::Awake() {
    eng::RectTransform* root = _imageRoot.Get();
    eng::Text* text = _textCoin.Get();
    if (!root || !text) return;
    // Recorded before any run moves the text, so every run can start its rise from the same place.
    _origianlPositionOfTextCoin = text->transform()->position();
    _originalImageRootPosition = root->position();
    _allImages.clear();
    _originalPosition.clear();
}

void VQPfUIEffectImageSetCollected::ShowEffect(bool applyDestination, eng::Vector3 posDestinationInScreen,
                                               bool bShowCoinText, float money, std::function<void()> onComplete) {
    StartRoutine(CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText, money,
                                     std::move(onComplete)));
}

eng::Routine VQPfUIEffectImageSetCollected::CoroutineShowEffect(bool applyDestination,
                                                                eng::Vector3 posDestinationInScreen,
                                                                bool bShowCoinText, float money,
                                                                std::function<void()> onComplete) {
    // Checked inside the routine, so a refused request ends without touching the run in progress
    // or going back to the pool.
    if (_bShowing) co_return;
    _bShowing = true;
    co_await _ShowSequence(applyDestination, posDestinationInScreen, bShowCoinText, money, std::move(onComplete));
    // Cleared before the hand-back, so the object does not enter the pool still marked as showing.
    _bShowing = false;
    _ReturnToPoolOrDestroy();
}

void VQPfUIEffectImageSetCollected::_CollectPostOrder(eng::Transform* parent) {
    for (eng::Transform* child : parent->children()) {
        if (!child) continue;
        // Descends first, so images on children are listed before the image on their parent.
        _CollectPostOrder(child);
        if (eng::Image* image = child->gameObject()->GetComponent<eng::Image>()) {
            _allImages.emplace_back(image);
            // Pushed together with the image above; _FlyImage uses one index for both lists.
            _originalPosition.push_back(image->transform()->position());
        }
    }
}

void VQPfUIEffectImageSetCollected::_FindImages() {
    if (_imagesFound) return;
    eng::RectTransform* root = _imageRoot.Get();
    if (!root) return;
    // Set only once the root exists, so a missing root is tried again on the next run. Later
    // searches are skipped, as they would record the places the images flew to as their homes.
    _imagesFound = true;
    _allImages.clear();
    _originalPosition.clear();
    _CollectPostOrder(root);
}

eng::Routine VQPfUIEffectImageSetCollected::_ShowSequence(bool applyDestination, eng::Vector3 destination,
                                                          bool showText, float money,
                                                          std::function<void()> onComplete) {
    co_await eng::WaitForSeconds{kFirstWait};
    _FindImages();
    // With nothing to fly the sequence ends without calling onComplete, and the caller still
    // returns the object to the pool.
    if (_allImages.empty()) co_return;
    for (const auto& ref : _allImages)
        if (eng::Image* image = ref.Get()) {
            // Old tweens must go first, or they could overwrite the zero scale. At that scale an
            // image is active but unseen until its own pop.
            eng::Tweens::Kill(image->transform());
            image->transform()->SetLocalScale(eng::Vector3{0});
            image->gameObject()->SetActive(true);
        }
    if (eng::Text* text = _textCoin.Get()) {
        if (showText) {
            text->SetText("+ " + AfxGlobal::MoneyToString(money));
            text->gameObject()->SetActive(true);
            eng::Tweens::Kill(text->transform());
            // The rise runs on the transform and the fade on the text itself, so both targets need
            // a kill.
            eng::Tweens::Kill(text);
            text->transform()->SetPosition(_origianlPositionOfTextCoin);
            eng::Tweens::Move(text->transform(), _origianlPositionOfTextCoin + eng::Vector3{0, kRise, 0},
                              _durationText);
            // An earlier fade leaves the alpha at 0, so it is restored before the new one starts.
            text->SetAlpha(1);
            eng::Tweens::Fade(text, 0, _durationText);
        } else {
            text->gameObject()->SetActive(false);
        }
    }
    const std::vector<int> order = UtilShuffler::GetShuffledListInt(0, int(_allImages.size()), kShuffleSwaps);
    for (int index : order) {
        // Not awaited, so images start about 0.02 seconds apart while each flight goes on by
        // itself.
        StartRoutine(_FlyImage(size_t(index), applyDestination, destination));
        co_await eng::WaitForSeconds{kImageInterval};
    }
    // Counted from one interval after the last start. With a move time of 0.5 this waits 0.95
    // seconds, so onComplete comes about 0.97 after that start: just after the last landing at
    // 0.95, and before that image's own hiding at 1.05.
    co_await eng::WaitForSeconds{_durationMove + kFlyAfter};
    if (onComplete) onComplete();
}

eng::Routine VQPfUIEffectImageSetCollected::_FlyImage(size_t index, bool applyDestination, eng::Vector3 destination) {
    eng::Image* image = index < _allImages.size() ? _allImages[index].Get() : nullptr;
    if (!image) co_return;
    const eng::Vector3 home = _originalPosition[index];
    image->transform()->SetPosition(home);
    // The pop takes 0.3 seconds and the flight starts at 0.45, so the image rests briefly at full
    // size.
    eng::Tweens::LocalScale(image->transform(), eng::Vector3{1}, kPopTime);
    co_await eng::WaitForSeconds{kFlyAfter};
    // The image may have been destroyed during the wait, so the reference is read again.
    image = _allImages[index].Get();
    if (!image) co_return;
    // Copied so that the wait below matches the tween even if SetDurationMove is called during the
    // flight.
    const float flyTime = _durationMove;
    eng::Tweens::Move(image->transform(), applyDestination ? destination : home + eng::Vector3{0, kRise, 0}, flyTime);
    co_await eng::WaitForSeconds{flyTime + kHideAfter};
    if (eng::Image* landed = _allImages[index].Get()) landed->gameObject()->SetActive(false);
}

// Undoes durations set by a previous user. The text time becomes 1.7 here, not the 1.5 of the
// field's default.
void VQPfUIEffectImageSetCollected::InitializeObjectPool() {
    _durationMove = kTakeDurationMove;
    _durationText = kTakeDurationText;
    if (eng::RectTransform* root = _imageRoot.Get()) root->SetPosition(_originalImageRootPosition);
}

void VQPfUIEffectImageSetCollected::CleanupObjectPool() {
    // Routines stop before the tweens are killed, so no flight can start a new tween afterwards.
    StopAllRoutines();
    for (const auto& ref : _allImages)
        if (eng::Image* image = ref.Get()) {
            eng::Tweens::Kill(image->transform());
            image->gameObject()->SetActive(false);
        }
    // A stopped run never reaches its own reset of this flag; left set, it would block every later
    // request.
    _bShowing = false;
    if (eng::Text* text = _textCoin.Get()) {
        eng::Tweens::Kill(text->transform());
        eng::Tweens::Kill(text);
        text->gameObject()->SetActive(false);
    }
}

// Both times are ignored and the object goes back at once.
void VQPfUIEffectImageSetCollected::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
