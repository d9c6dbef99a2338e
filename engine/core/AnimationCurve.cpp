/*
 * Evaluates keyframed curves and colour gradients, and converts curves to and from JSON. A curve
 * read first maps the time into the range of the keys with WrapTime, then EvaluateInside finds the
 * segment by binary search and blends across it. Both rely on keys sorted by time, which the
 * constructor sets up and AddKey and RemoveKey preserve. Gradient sorts its colour and alpha keys
 * separately and blends each list through the same template. Reading JSON is all or nothing: one
 * bad entry gives no curve.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Rounding down makes times before zero wrap forwards: -0.5 with length 2 gives 1.5. The length
// must not be zero.
float Repeat(float t, float length) {
    return t - std::floor(t / length) * length;
}

// Rises over one length and falls over the next: with length 2, a time of 3 gives 1 on the way
// back and 5 gives 1 on the way up again.
float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2);
    return length - std::fabs(r - length);
}

// An unknown name gives no value instead of falling back to clamp, so FromJson can refuse the
// curve.
std::optional<WrapMode> WrapFromName(const nlohmann::json& j) {
    if (!j.is_string()) return std::nullopt;
    const auto& name = j.get_ref<const std::string&>();
    if (name == "clamp") return WrapMode::Clamp;
    if (name == "loop") return WrapMode::Loop;
    if (name == "pingpong") return WrapMode::PingPong;
    return std::nullopt;
}

const char* WrapName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop:
            return "loop";
        case WrapMode::PingPong:
            return "pingpong";
        case WrapMode::Clamp:
            break;
    }
    return "clamp";
}

std::optional<float> FiniteNumber(const nlohmann::json& j) {
    if (!j.is_number()) return std::nullopt;
    const auto f = static_cast<float>(j.get<double>());
    // Checked after narrowing, because a number such as 1e300 is finite as a double but not as a
    // float.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// JSON has no literal for infinity, so the tangents that mark a step are written as strings.
std::optional<float> Tangent(const nlohmann::json& j) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "inf") return kInfinity;
        if (s == "-inf") return -kInfinity;
        return std::nullopt;
    }
    return FiniteNumber(j);
}

nlohmann::json TangentJson(float t) {
    if (std::isinf(t)) return t > 0 ? "inf" : "-inf";
    return t;
}

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and a read at exactly that time
    // gives the last of them. Such pairs make a sudden jump; AddKey, by contrast, refuses a second
    // key at a time already used.
    std::stable_sort(_keys.begin(), _keys.end(), ByTime);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A NaN time has no place in the order and would break the binary searches.
    if (!std::isfinite(key.time)) return -1;
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key, ByTime);
    if (it != _keys.end() && it->time == key.time) return -1;
    // Inserting moves later keys up by one, so indexes returned earlier for them no longer match.
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

bool AnimationCurve::RemoveKey(size_t index) {
    if (index >= _keys.size()) return false;
    _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

float AnimationCurve::duration() const {
    return _keys.size() < 2 ? 0.f : _keys.back().time - _keys.front().time;
}

// Needs at least one key, which Evaluate makes sure of.
float AnimationCurve::WrapTime(float t) const {
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    const float span = end - start;
    // The end itself is not wrapped, so a loop read exactly there gives the last key's value and
    // not the first's.
    if (t >= start && t <= end) return t;
    const WrapMode mode = t < start ? _preWrap : _postWrap;
    // Keys all at one time leave nothing to repeat over, and dividing by a zero span is avoided.
    if (span <= 0 || mode == WrapMode::Clamp) return std::clamp(t, start, end);
    // With keys from 1 to 3, a time of 4.5 loops to 2.5 and ping-pongs to 1.5.
    if (mode == WrapMode::Loop) return start + Repeat(t - start, span);
    return start + PingPong(t - start, span);
}

float AnimationCurve::EvaluateInside(float t) const {
    // First key whose time is beyond t; the segment is the one before it.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                 [](float time, const Keyframe& k) { return time < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, so they are scaled by dt.
    // From (0, 0) to (2, 4) with both slopes 2, the tangent terms cancel at t = 1 and the result
    // is 2, on the straight line.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    // NaN fails each comparison in the wrap and the search, so it is settled here.
    if (std::isnan(t)) return _keys.front().value;
    return EvaluateInside(WrapTime(t));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero. Times given in reverse still work, as the slope is the
    // same either way and the constructor sorts the keys.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat at both ends: a quarter of the way through, the curve has covered about 0.156 of the
    // rise, and half way exactly half.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// Takes both times first and then the value, unlike the two builders above.
AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto keysIt = json.find("keys");
    if (keysIt == json.end() || !keysIt->is_array()) return std::nullopt;
    std::vector<Keyframe> keys;
    keys.reserve(keysIt->size());
    for (const auto& entry : *keysIt) {
        // A two-number entry keeps zero tangents, so the curve is flat at that key.
        if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4)) return std::nullopt;
        Keyframe key;
        auto time = FiniteNumber(entry[0]);
        auto value = FiniteNumber(entry[1]);
        if (!time || !value) return std::nullopt;
        key.time = *time;
        key.value = *value;
        if (entry.size() == 4) {
            auto in = Tangent(entry[2]);
            auto out = Tangent(entry[3]);
            if (!in || !out) return std::nullopt;
            key.inTangent = *in;
            key.outTangent = *out;
        }
        keys.push_back(key);
    }
    AnimationCurve curve(std::move(keys));
    // A missing side counts as success and leaves the mode at clamp; only a side that is present
    // but unreadable fails.
    auto readWrap = [&json](const char* side, WrapMode& mode) {
        auto it = json.find(side);
        if (it == json.end()) return true;
        auto parsed = WrapFromName(*it);
        if (parsed) mode = *parsed;
        return parsed.has_value();
    };
    if (!readWrap("pre", curve._preWrap) || !readWrap("post", curve._postWrap)) return std::nullopt;
    return curve;
}

std::optional<AnimationCurve> AnimationCurve::FromJsonText(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return FromJson(json);
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : _keys) {
        // Tangents are written even when zero, so each entry has the four-element form that
        // FromJson accepts.
        keys.push_back({k.time, k.value, TangentJson(k.inTangent), TangentJson(k.outTangent)});
    }
    return {{"keys", std::move(keys)}, {"pre", WrapName(_preWrap)}, {"post", WrapName(_postWrap)}};
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    // Colours sharing a time keep their order, which allows a hard edge between two of them.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {

// Linear blend across sorted keys, holding the end keys; `get` reads a key's value.
template <typename Key, typename Value, typename Get>
Value BlendKeys(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    // Written as a negation so that a NaN time also takes the first key.
    if (!(t > keys.front().time)) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 read at 0.3 give f = 0.25.
    const float f = span > 0 ? (t - a.time) / span : 1.f;
    const Value va = get(a);
    const Value vb = get(b);
    return va + (vb - va) * f;
}

// Colour without alpha, with just the arithmetic BlendKeys needs, because alpha is blended from
// its own keys.
struct Rgb {
    float r, g, b;
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float f) const { return {r * f, g * f, b * f}; }
};

}  // namespace

Color Gradient::Evaluate(float t) const {
    t = std::isnan(t) ? 0.f : std::clamp(t, 0.f, 1.f);
    const Rgb rgb = BlendKeys(_colorKeys, t, Rgb{1, 1, 1}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    const float alpha = BlendKeys(_alphaKeys, t, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace eng
