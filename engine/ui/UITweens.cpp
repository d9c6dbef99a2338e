/*
 * Drives single rect-transform properties through Tweens::To. Each public method supplies a getter
 * and a setter for its property, and Make wraps them so that they run only while the rect
 * transform exists.
 */
#include "engine/ui/UITweens.h"

namespace eng {

namespace {
template <class Get, class Set>
TweenHandle Make(RectTransform* rt, TweenValue to, float duration, Get get, Set set) {
    // A null or destroyed rect gives an empty handle and no tween is started.
    if (!IsAlive(rt)) return TweenHandle{};
    Ref<RectTransform> ref(rt);
    // The lambdas hold a Ref, not the raw pointer, because they can outlive the rect. After its
    // destruction the getter returns a zero vector and the setter does nothing.
    return Tweens::To(
        rt, [ref, get]() -> TweenValue { return ref ? get(*ref.Get()) : TweenValue{Vector2{0}}; },
        [ref, set](const TweenValue& v) {
            if (RectTransform* r = ref.Get()) set(*r, v);
        },
        to, duration);
}
}  // namespace

TweenHandle UITweens::AnchorPos(RectTransform* rt, Vector2 to, float d) {
    return Make(
        rt, to, d, [](RectTransform& r) { return TweenValue{r.anchoredPosition()}; },
        [](RectTransform& r, const TweenValue& v) {
            if (const auto* p = std::get_if<Vector2>(&v)) r.SetAnchoredPosition(*p);
        });
}

TweenHandle UITweens::AnchorPosX(RectTransform* rt, float to, float d) {
    return Make(
        rt, to, d, [](RectTransform& r) { return TweenValue{r.anchoredPosition().x}; },
        [](RectTransform& r, const TweenValue& v) {
            // The other axis is read afresh at every write, so an X and a Y tween can run
            // together: at (10, 40), a value of 25 writes (25, 40).
            if (const auto* x = std::get_if<float>(&v)) r.SetAnchoredPosition({*x, r.anchoredPosition().y});
        });
}

TweenHandle UITweens::AnchorPosY(RectTransform* rt, float to, float d) {
    return Make(
        rt, to, d, [](RectTransform& r) { return TweenValue{r.anchoredPosition().y}; },
        [](RectTransform& r, const TweenValue& v) {
            if (const auto* y = std::get_if<float>(&v)) r.SetAnchoredPosition({r.anchoredPosition().x, *y});
        });
}

TweenHandle UITweens::SizeDelta(RectTransform* rt, Vector2 to, float d) {
    return Make(
        rt, to, d, [](RectTransform& r) { return TweenValue{r.sizeDelta()}; },
        [](RectTransform& r, const TweenValue& v) {
            // A value of another kind than the getter's is ignored.
            if (const auto* s = std::get_if<Vector2>(&v)) r.SetSizeDelta(*s);
        });
}

}  // namespace eng
