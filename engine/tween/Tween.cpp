/*
 * Keeps the running tweens in a slot table and moves them forward on each Update. Handles name a
 * slot and its generation, and their methods go through Get, which returns null for a tween that
 * is dead or replaced, so calls on an old handle do nothing. Create fills a slot and appends it to
 * the creation order; Update walks that order, works out progress from total elapsed time and
 * passes the value to the setter. Killing marks a tween dead, and Update or KillAll frees its slot
 * later. The shared state has no lock, so keep calls on one thread.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// Held by pointer in its slot, so a TweenData* survives growth of the slot vector when a callback
// creates tweens.
struct TweenData {
    // What every step reads comes first, together.
    bool alive = true;
    bool hasTarget = false;
    bool started = false;
    // Set when the start was given by the caller; the first step then leaves it alone.
    bool hasFrom = false;
    bool unscaled = false;
    LoopType loopType = LoopType::Restart;
    // -1 runs forever; otherwise at least 1.
    int loops = 1;
    float duration = 0;
    float perSecond = 0;  // 1 / duration: a step multiplies rather than divides
    float delay = 0;
    float elapsed = 0;
    int64_t createdFrame = 0;
    EaseFunction ease = EaseFunctionOf(kDefaultEase);
    TweenValue start, end;
    // Float tweens call their setter straight, without the value variant.
    std::function<void(float)> setFloat;
    std::function<void(const TweenValue&)> set;
    std::function<void()> onUpdate, onComplete;
    HandleId target;
    std::function<TweenValue()> get;
    std::optional<AnimationCurve> curve;
    int64_t id = 0;
};

// `gen` changes each time the slot is freed, so a handle to an earlier tween no longer matches.
struct Slot {
    std::unique_ptr<TweenData> data;
    uint32_t gen = 1;
};

std::vector<Slot>& Slots() {
    // Starts with one unused slot, because slot 0 in a handle means no tween.
    static std::vector<Slot> s(1);
    return s;
}
std::vector<uint32_t>& Free() {
    static std::vector<uint32_t> f;
    return f;
}
// Creation order of live tweens.
std::vector<uint32_t>& Order() {
    static std::vector<uint32_t> o;
    return o;
}
// While the update walks the tweens, killed ones are only marked; the walk frees them after.
bool g_updating = false;

TweenData* Get(HandleId id) {
    auto& s = Slots();
    if (id.slot == 0 || id.slot >= s.size() || s[id.slot].gen != id.gen || !s[id.slot].data) return nullptr;
    TweenData* d = s[id.slot].data.get();
    return d->alive ? d : nullptr;
}

int64_t FrameNow() { return Engine::HasInstance() ? Time::frameCount() : 0; }

// Unclamped, since the back and elastic eases go outside 0..1. Values of different types cannot be
// blended and jump straight to the end.
TweenValue Interpolate(const TweenValue& a, const TweenValue& b, float t) {
    if (a.index() != b.index()) return b;
    switch (a.index()) {
        case 0: return Math::LerpUnclamped(std::get<0>(a), std::get<0>(b), t);
        case 1: return std::get<1>(a) + (std::get<1>(b) - std::get<1>(a)) * t;
        case 2: return Math::LerpUnclamped(std::get<2>(a), std::get<2>(b), t);
        case 3: {
            const Quaternion qa = Math::Sanitize(std::get<3>(a)), qb = Math::Sanitize(std::get<3>(b));
            if (t >= 0.f && t <= 1.f) return Math::Slerp(qa, qb, t);
            return Math::NlerpUnclamped(qa, qb, t);
        }
        case 4: return Math::LerpUnclamped(std::get<4>(a), std::get<4>(b), t);
    }
    return b;
}

// Sums exist for the first three value types. The others come back unchanged, so an Incremental
// rotation repeats the same turn on each leg.
TweenValue Add(const TweenValue& a, const TweenValue& delta) {
    if (a.index() != delta.index()) return a;
    switch (a.index()) {
        case 0: return std::get<0>(a) + std::get<0>(delta);
        case 1: return std::get<1>(a) + std::get<1>(delta);
        case 2: return std::get<2>(a) + std::get<2>(delta);
        default: return a;
    }
}
TweenValue Sub(const TweenValue& a, const TweenValue& b) {
    if (a.index() != b.index()) return TweenValue{0.f};
    switch (a.index()) {
        case 0: return std::get<0>(a) - std::get<0>(b);
        case 1: return std::get<1>(a) - std::get<1>(b);
        case 2: return std::get<2>(a) - std::get<2>(b);
        default: return a;
    }
}

float Eased(const TweenData& d, float p) {
    if (d.curve) return d.curve->Evaluate(p);
    return d.ease(p);
}

void Release(uint32_t slot) {
    auto& s = Slots();
    s[slot].data.reset();
    // The new generation makes old handles stale before the slot is offered again; 0 is skipped
    // when the counter wraps.
    if (++s[slot].gen == 0) s[slot].gen = 1;
    Free().push_back(slot);
}

// Where a tween stands at its total elapsed time.
struct Progress {
    float eased;  // of the current leg, run backwards on the odd legs of a yoyo
    int leg;
    bool finished;
};

// With a duration of 2 and 3 loops, 3 s elapsed gives q = 1.5: leg 1, halfway, run backwards if it
// is a yoyo. At 6 s q = 3 reaches the loop count, so the tween rests at the end of leg 2 and is
// finished.
inline Progress ProgressOf(const TweenData& d) {
    const float dur = d.duration;
    bool finished = false;
    int leg = 0;
    float local = 1.f;
    if (dur <= 0.f) {
        // Without a duration the tween lands on the end of its last leg at once; an endless one
        // stays on leg 0 unfinished.
        leg = d.loops > 0 ? d.loops - 1 : 0;
        finished = d.loops >= 0;
    } else {
        // Summed frame steps fall a hair short of exact multiples of the duration.
        const float q = d.elapsed * d.perSecond;
        leg = q >= 0.f ? int(q + 1e-5f) : int(std::floor(q + 1e-5f));
        // The small nudge can put `leg` just above q, as with q = 0.999995, which would make
        // `local` negative.
        local = std::max(0.f, q - float(leg));
        if (d.loops >= 0 && leg >= d.loops) {
            leg = d.loops - 1;
            local = 1.f;
            finished = true;
        }
    }
    // A finished yoyo that ends on an odd leg rests at the start.
    const bool back = d.loopType == LoopType::Yoyo && (leg & 1) == 1;
    return Progress{Eased(d, back ? 1.f - local : local), leg, finished};
}

[[gnu::noinline]] void ApplyValue(TweenData& d, const Progress& pr) {
    if (!d.set) return;
    if (d.loopType != LoopType::Incremental || pr.leg == 0) {
        d.set(Interpolate(d.start, d.end, pr.eased));
        return;
    }
    TweenValue from = d.start, to = d.end;
    const TweenValue delta = Sub(d.end, d.start);
    // Each finished leg shifts both ends by one delta: 0 to 10 becomes 20 to 30 on leg 2.
    for (int i = 0; i < pr.leg; ++i) {
        from = Add(from, delta);
        to = Add(to, delta);
    }
    d.set(Interpolate(from, to, pr.eased));
}

// Applies the value at total elapsed time; returns true when the tween is over.
bool Apply(TweenData& d) {
    const Progress pr = ProgressOf(d);
    if (!d.setFloat) {
        ApplyValue(d, pr);
        return pr.finished;
    }
    // `setFloat` is set only by Float, which puts floats in both ends, and From refuses another
    // type, so neither pointer is null.
    float from = *std::get_if<float>(&d.start), to = *std::get_if<float>(&d.end);
    if (d.loopType == LoopType::Incremental && pr.leg > 0) {
        const float delta = (to - from) * float(pr.leg);
        from += delta;
        to += delta;
    }
    d.setFloat(from + (to - from) * pr.eased);
    return pr.finished;
}

TweenHandle Create(Object* target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                   TweenValue end, float duration) {
    if (target && !IsAlive(target)) return {};
    auto d = std::make_unique<TweenData>();
    d->hasTarget = target != nullptr;
    if (target) d->target = target->Handle();
    d->get = std::move(get);
    d->set = std::move(set);
    d->end = end;
    // Read at once so that Kill can complete a tween that has not stepped yet; the first step
    // reads it again. Without a getter the start takes the end's value, and so its type.
    d->start = d->get ? d->get() : end;
    d->duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.f;
    d->perSecond = d->duration > 0.f ? 1.f / d->duration : 0.f;
    d->createdFrame = FrameNow();
    auto& s = Slots();
    uint32_t slot;
    // A slot is listed in either Free or Order, not both: Update and KillAll take it out of Order
    // when they release it.
    if (!Free().empty()) {
        slot = Free().back();
        Free().pop_back();
    } else {
        slot = uint32_t(s.size());
        s.emplace_back();
    }
    s[slot].data = std::move(d);
    Order().push_back(slot);
    return TweenHandle(HandleId{slot, s[slot].gen});
}

template <class T>
TweenHandle TransformTween(Transform* t, TweenValue to, float duration, T (Transform::*getter)() const,
                           void (Transform::*setter)(T)) {
    if (!IsAlive(t)) return {};
    Ref<Transform> ref(t);
    // The getter has no null test because Create and Update check the target before calling it.
    // The setter has one: Kill can apply a final value after the target has gone.
    return Create(
        t, [ref, getter]() -> TweenValue { return ((*ref.Get()).*getter)(); },
        [ref, setter](const TweenValue& v) {
            if (Transform* tr = ref.Get()) (tr->*setter)(std::get<T>(v));
        },
        to, duration);
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* d = Get(_id)) {
        d->ease = EaseFunctionOf(ease);
        // Otherwise the curve would still win over the named ease.
        d->curve.reset();
    }
    return *this;
}
TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (auto* d = Get(_id)) d->curve = curve;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float s) {
    if (auto* d = Get(_id)) d->delay = std::isfinite(s) ? std::max(0.f, s) : 0.f;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* d = Get(_id)) {
        d->loops = loops < 0 ? -1 : std::max(1, loops);
        d->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (auto* d = Get(_id)) d->unscaled = unscaled;
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (auto* d = Get(_id)) d->onUpdate = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* d = Get(_id)) d->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::From(TweenValue v) {
    if (auto* d = Get(_id)) {
        // Another value type is ignored. A match is applied at once, so the target shows the start
        // even while a delay runs.
        if (v.index() == d->end.index()) {
            d->start = v;
            d->hasFrom = true;
            if (d->setFloat) d->setFloat(std::get<float>(v));
            if (d->set) d->set(v);
        }
    }
    return *this;
}
TweenHandle& TweenHandle::SetId(int64_t id) {
    if (auto* d = Get(_id)) d->id = id;
    return *this;
}
bool TweenHandle::IsActive() const { return Get(_id) != nullptr; }
float TweenHandle::Elapsed() const {
    auto* d = Get(_id);
    return d ? d->elapsed : 0.f;
}

void TweenHandle::Kill(bool complete) {
    TweenData* d = Get(_id);
    if (!d) return;
    // Marked first, so a callback that kills this tween again finds it inactive. The data stays
    // until Update or KillAll releases it.
    d->alive = false;
    if (complete) {
        // An endless tween has no final value and stays where it is, but still reports completion.
        if (d->loops >= 0) {
            // Exactly the full run: 2 s and 3 loops give 6, which ProgressOf treats as finished. A
            // yoyo with an even count thus ends at its start.
            d->elapsed = d->duration * float(d->loops);
            Apply(*d);
        }
        if (d->onComplete) {
            // Moved out because the callback may call KillAll, which can free the tween and the
            // function with it.
            auto fn = std::move(d->onComplete);
            fn();
        }
    }
}

TweenHandle Tweens::Move(Transform* t, Vector3 to, float duration) {
    return TransformTween<Vector3>(t, to, duration, &Transform::position, &Transform::SetPosition);
}
TweenHandle Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return TransformTween<Vector3>(t, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenHandle Tweens::LocalMoveX(Transform* t, float to, float duration) {
    if (!IsAlive(t)) return {};
    Ref<Transform> ref(t);
    return Create(
        t, [ref]() -> TweenValue { return ref->localPosition().x; },
        [ref](const TweenValue& v) {
            // The position is read afresh and just x replaced, so a tween on y can run beside this
            // one.
            if (Transform* tr = ref.Get()) {
                Vector3 p = tr->localPosition();
                p.x = std::get<float>(v);
                tr->SetLocalPosition(p);
            }
        },
        to, duration);
}
TweenHandle Tweens::LocalMoveY(Transform* t, float to, float duration) {
    if (!IsAlive(t)) return {};
    Ref<Transform> ref(t);
    return Create(
        t, [ref]() -> TweenValue { return ref->localPosition().y; },
        [ref](const TweenValue& v) {
            if (Transform* tr = ref.Get()) {
                Vector3 p = tr->localPosition();
                p.y = std::get<float>(v);
                tr->SetLocalPosition(p);
            }
        },
        to, duration);
}
TweenHandle Tweens::Rotate(Transform* t, Quaternion to, float duration) {
    return TransformTween<Quaternion>(t, to, duration, &Transform::rotation, &Transform::SetRotation);
}
TweenHandle Tweens::LocalRotate(Transform* t, Quaternion to, float duration) {
    return TransformTween<Quaternion>(t, to, duration, &Transform::localRotation, &Transform::SetLocalRotation);
}
// Blends the three angles rather than the orientation, so 0 to 360 on one axis is a full turn.
TweenHandle Tweens::LocalRotateEuler(Transform* t, Vector3 to, float duration) {
    return TransformTween<Vector3>(t, to, duration, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}
TweenHandle Tweens::LocalScale(Transform* t, Vector3 to, float duration) {
    return TransformTween<Vector3>(t, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}

TweenHandle Tweens::ColorTo(Object* target, Color to, float duration) {
    auto* ct = dynamic_cast<IColorTarget*>(target);
    if (!ct || !IsAlive(target)) return {};
    Ref<Object> ref(target);
    return Create(
        target,
        [ref]() -> TweenValue {
            auto* c = dynamic_cast<IColorTarget*>(ref.Get());
            return c ? c->GetTweenColor() : Color{};
        },
        [ref](const TweenValue& v) {
            if (auto* c = dynamic_cast<IColorTarget*>(ref.Get())) c->SetTweenColor(std::get<Color>(v));
        },
        to, duration);
}

TweenHandle Tweens::Fade(Object* target, float alpha, float duration) {
    auto* ct = dynamic_cast<IColorTarget*>(target);
    if (!ct || !IsAlive(target)) return {};
    Ref<Object> ref(target);
    return Create(
        target,
        [ref]() -> TweenValue {
            auto* c = dynamic_cast<IColorTarget*>(ref.Get());
            return c ? c->GetTweenColor().a : 0.f;
        },
        [ref](const TweenValue& v) {
            // Reads the current colour and replaces just its alpha, so colour changes made
            // meanwhile survive.
            if (auto* c = dynamic_cast<IColorTarget*>(ref.Get())) {
                c->SetTweenColor(c->GetTweenColor().WithAlpha(std::get<float>(v)));
            }
        },
        alpha, duration);
}

TweenHandle Tweens::Float(Object* target, float from, float to, float duration, std::function<void(float)> set) {
    TweenHandle h = Create(target, nullptr, nullptr, to, duration);
    if (TweenData* d = Get(h.id())) {
        d->start = from;
        d->hasFrom = true;  // the start is the given value, not read back
        d->setFloat = std::move(set);
    }
    return h;
}

TweenHandle Tweens::To(Object* target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                       TweenValue to, float duration) {
    return Create(target, std::move(get), std::move(set), to, duration);
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const HandleId id = target->Handle();
    int n = 0;
    // Copied, because completion callbacks may create tweens and lengthen the list during the
    // loop.
    const auto order = Order();
    for (uint32_t slot : order) {
        auto& s = Slots()[slot];
        if (!s.data || !s.data->alive || !s.data->hasTarget || !(s.data->target == id)) continue;
        TweenHandle(HandleId{slot, s.gen}).Kill(complete);
        ++n;
    }
    return n;
}

int Tweens::KillAll(bool complete) {
    int n = 0;
    const auto order = Order();
    for (uint32_t slot : order) {
        auto& s = Slots()[slot];
        if (!s.data || !s.data->alive) continue;
        TweenHandle(HandleId{slot, s.gen}).Kill(complete);
        ++n;
    }
    if (g_updating) return n;  // the running update frees them when it is done
    // Whatever is listed goes, including tweens that callbacks created during the loop above.
    for (uint32_t slot : Order()) Release(slot);
    Order().clear();
    return n;
}

int Tweens::ActiveCount() {
    int n = 0;
    for (uint32_t slot : Order()) {
        auto& s = Slots()[slot];
        n += (s.data && s.data->alive) ? 1 : 0;
    }
    return n;
}

void Tweens::Update(float scaledDt, float unscaledDt) {
    auto& order = Order();
    auto& slots = Slots();
    const int64_t frame = FrameNow();
    // Tweens made by callbacks join the end and wait for the next frame anyway.
    const size_t n = order.size();
    // A callback may call Update again. Just the outermost call tidies up, since removing entries
    // in an inner one would shift the list under the outer loop.
    const bool nested = g_updating;
    g_updating = true;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = order[i];
        TweenData* d = slots[slot].data.get();
        if (!d || !d->alive) continue;
        if (d->hasTarget && !ObjectTable::Resolve(d->target)) {
            d->alive = false;  // the target went: drop silently
            continue;
        }
        if (d->createdFrame == frame) continue;  // counting starts the frame after creation
        float dt = d->unscaled ? unscaledDt : scaledDt;
        if (d->delay > 0.f) {
            d->delay -= dt;
            if (d->delay > 0.f) continue;
            // Time left over from the delay goes to the tween: a delay of 0.05 and a step of 0.08
            // leave 0.03.
            dt = -d->delay;
            d->delay = 0.f;
        }
        if (!d->started) {
            d->started = true;
            // The target may have moved during the delay, so the start is read again now.
            if (!d->hasFrom && d->get) d->start = d->get();
        }
        d->elapsed += dt;
        // A setter may kill tweens, but nothing is freed while g_updating is set, so `d` stays
        // valid.
        const bool finished = Apply(*d);
        if (d->onUpdate) {
            // Held aside while it runs: it may replace itself or kill its tween.
            auto fn = std::move(d->onUpdate);
            fn();
            d = slots[slot].data.get();
            if (!d || !d->alive) continue;
            // Put back unless the callback installed a new one.
            if (!d->onUpdate) d->onUpdate = std::move(fn);
        }
        if (finished) {
            // Dead before the callback runs, so inside it the handle is inactive and Kill does
            // nothing.
            d->alive = false;
            if (d->onComplete) {
                auto fn = std::move(d->onComplete);
                fn();
            }
        }
    }
    g_updating = nested;
    if (nested) return;
    // Drop dead tweens in place, keeping creation order.
    size_t kept = 0;
    // Covers the tweens added during the walk too. `kept` never passes the read position, so no
    // unread entry is overwritten.
    for (const uint32_t slot : order) {
        const auto& s = slots[slot];
        if (s.data && s.data->alive) {
            order[kept++] = slot;
        } else {
            Release(slot);
        }
    }
    order.resize(kept);
}

}  // namespace eng
