#pragma once
// Tweens: a target (weak), a property, from and to values, a duration, an ease, a start delay,
// yoyo loops counted in legs, game or unscaled time, update and completion callbacks.
// A tween starts counting in the frame after it is created and dies silently with its target.
//
//   Tweens::LocalMove(t, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include "engine/core/AnimationCurve.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

class Transform;

enum class LoopType { Restart, Yoyo, Incremental };

using TweenValue = std::variant<float, Vector2, Vector3, Quaternion, Color>;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(HandleId id) : _id(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const AnimationCurve& curve);
    TweenHandle& SetDelay(float seconds);
    // A count of legs (2 = there and back), -1 for endless.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUpdate(bool unscaledTime);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    // Applies `value` at once and tweens from it to the end value.
    TweenHandle& From(TweenValue value);
    TweenHandle& SetId(int64_t id);

    bool IsActive() const;
    float Elapsed() const;
    // Stops without completing (and without callbacks) unless `complete`.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    HandleId id() const { return _id; }
    explicit operator bool() const { return IsActive(); }

private:
    HandleId _id;
};

class Tweens {
public:
    static TweenHandle Move(Transform* t, Vector3 to, float duration);
    static TweenHandle LocalMove(Transform* t, Vector3 to, float duration);
    static TweenHandle LocalMoveX(Transform* t, float to, float duration);
    static TweenHandle LocalMoveY(Transform* t, float to, float duration);
    static TweenHandle Rotate(Transform* t, Quaternion to, float duration);
    static TweenHandle LocalRotate(Transform* t, Quaternion to, float duration);
    // Interpolates the Euler values themselves (no shortest path).
    static TweenHandle LocalRotateEuler(Transform* t, Vector3 toDegrees, float duration);
    static TweenHandle LocalScale(Transform* t, Vector3 to, float duration);
    static TweenHandle LocalScale(Transform* t, float to, float duration) {
        return LocalScale(t, Vector3{to}, duration);
    }
    // Colour and alpha of an object that is an IColorTarget.
    static TweenHandle ColorTo(Object* target, Color to, float duration);
    static TweenHandle Fade(Object* target, float alpha, float duration);
    // A float from `from` to `to` through a setter; the target only bounds the tween's life.
    static TweenHandle Float(Object* target, float from, float to, float duration, std::function<void(float)> set);
    // Any supported value through a getter and a setter.
    static TweenHandle To(Object* target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                          TweenValue to, float duration);

    // Kills every tween of the target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();
    // Advances every tween (the frame does this; tests may step by hand).
    static void Update(float scaledDt, float unscaledDt);
};

}  // namespace eng
