/*
 * Carries a banner through show, hold and fade-out. _Show sets the text, activates the pivot,
 * fades in and arms a countdown; Update runs the countdown down and starts the fade-out, and _Hide
 * does the same on demand. Both ways out end in _DoFade, which deactivates the pivot once the
 * frame's fade completes. Each new show or hide first kills the running fades, so that two do not
 * drive one opacity.
 */
#pragma once
// What the two one-line banners share: one registered instance per class that survives scene
// loads (the first wins, later copies destroy themselves), a frame and a label faded between a
// hidden and a shown opacity, and a fade-out that comes by itself after a hold of game time.
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cafe {

// TSelf has to be the deriving class itself: the cast in Awake relies on it, and it gives each
// banner class its own _instance.
template <class TSelf>
class VQPfUIBannerBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static TSelf* Instance() { return _instance.Get(); }
    static bool HasInstance() { return _instance.Get() != nullptr; }

    bool IsShowing() const {
        const eng::GameObject* pivot = _pivot.Get();
        return pivot && pivot->activeSelf();
    }
    const std::string& ShownText() const { return _shownText; }
    float RemainedTimeToHide() const { return _remainedTimeToHide; }
    bool FlagPendingHide() const { return _flagPendingHide; }

protected:
    void Awake() override {
        if (!HasInstance()) {
            _instance = static_cast<TSelf*>(this);
            _KillTweens(true);
            // A duration of 0 writes the hidden opacity straight away and switches the pivot off.
            _DoFade(_alphaForHide, 0, true);
            _flagPendingHide = false;
            // Runs after _instance is set, so an override can already reach the banner through
            // Instance().
            _OnRegistered();
            // The root goes, so the banner's own canvas comes along.
            eng::SceneManager::DontDestroyOnLoad(transform()->root()->gameObject());
        } else if (Instance() != this) {
            eng::Object::Destroy(transform()->root()->gameObject());
        }
        if (_pivot && _imgFrameBackground && _Label()) _pivot->SetActive(false);
    }
    void OnDestroy() override {
        _KillTweens(false);
        // A duplicate on its way out must not clear the registration of the first banner.
        if (Instance() == this) _instance = nullptr;
    }
    void Update() override {
        if (!_flagPendingHide) return;
        _remainedTimeToHide -= eng::Time::deltaTime();
        if (_remainedTimeToHide > 0) return;
        _KillTweens(true);
        _DoFade(_alphaForHide, _fadeOutDuration, true);
        // Clearing the flag makes the fade-out start once; otherwise each later frame would
        // restart it.
        _flagPendingHide = false;
    }

    virtual eng::Text* _Label() const = 0;
    // Lower subsystems' slots for this banner are filled here.
    virtual void _OnRegistered() {}

    void _Show(const std::string& text, bool pop, bool textFirst) {
        // Without pop, a frame still growing from an earlier show is left to finish. With pop,
        // that tween is stopped and the scale restored before a new one starts from 0.
        if (!pop)
            _KillTweens(false);
        else
            _KillTweens(true);
        _shownText = text;
        eng::Text* label = _Label();
        // textFirst decides whether the label already holds the new text when the pivot becomes
        // active or receives it just afterwards.
        if (textFirst && label) label->SetText(text);
        if (eng::GameObject* pivot = _pivot.Get()) pivot->SetActive(true);
        if (!textFirst && label) label->SetText(text);
        if (pop)
            if (eng::Image* frame = _imgFrameBackground.Get())
                eng::Tweens::LocalScale(frame->transform(), 1.f, 0.5f)
                    .From(eng::Vector3{0})
                    .SetEase(eng::Ease::OutBack);
        _DoFade(_alphaForShow, _fadeInDuration, false);
        // A showing time of 0 or less keeps the banner up until _Hide is called: no countdown is
        // armed, and the remaining time reads as the largest float.
        _flagPendingHide = _durationShowing > 0;
        _remainedTimeToHide = _durationShowing > 0 ? _durationShowing : std::numeric_limits<float>::max();
    }
    void _Hide(float duration) {
        _KillTweens(true);
        _DoFade(_alphaForHide, duration, true);
        _flagPendingHide = false;
    }

    // Stops the fades; with `resetPop` the frame's pop too, its scale back to 1.
    void _KillTweens(bool resetPop) {
        eng::Image* frame = _imgFrameBackground.Get();
        if (frame) {
            eng::Tweens::Kill(frame);
            if (resetPop) {
                eng::Tweens::Kill(frame->transform());
                frame->transform()->SetLocalScale(eng::Vector3{1});
            }
        }
        if (eng::Text* label = _Label()) eng::Tweens::Kill(label);
    }

    void _DoFade(float alpha, float duration, bool hideOnComplete) {
        eng::GameObject* pivot = _pivot.Get();
        // For an immediate hide the pivot goes off here, and the opacities are still written
        // below, so the next show fades in from the hidden value.
        if (duration <= 0 && hideOnComplete && pivot) pivot->SetActive(false);
        if (eng::Image* frame = _imgFrameBackground.Get()) {
            if (duration > 0) {
                // The fade ends later, when the pivot may be gone, so the callback holds a
                // reference and checks it instead of keeping the raw pointer.
                eng::Ref<eng::GameObject> pivotRef(pivot);
                auto t = eng::Tweens::Fade(frame, alpha, duration);
                // Only the frame's fade carries the completion; the label's fade has the same
                // duration and runs beside it.
                if (hideOnComplete)
                    t.OnComplete([pivotRef] {
                        if (eng::GameObject* p = pivotRef.Get()) p->SetActive(false);
                    });
            } else {
                frame->SetAlpha(alpha);
            }
        }
        if (eng::Text* label = _Label()) {
            if (duration > 0)
                eng::Tweens::Fade(label, alpha, duration);
            else
                label->SetAlpha(alpha);
        }
    }

    static inline eng::Ref<TSelf> _instance;
    eng::Ref<eng::GameObject> _pivot;
    eng::Ref<eng::Image> _imgFrameBackground;
    float _durationShowing = 5.f;
    float _alphaForHide = 0.f;
    float _alphaForShow = 0.75f;
    float _fadeInDuration = 0.25f;
    float _fadeOutDuration = 0.5f;
    bool _flagPendingHide = false;
    // Counts down only while _flagPendingHide is set; _Hide leaves the last figure in place.
    float _remainedTimeToHide = 0;
    std::string _shownText;
};

}  // namespace cafe
