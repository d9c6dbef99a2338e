#pragma once
// The engine's one keyframed curve: keys with tangents, cubic Hermite between them, and a wrap
// mode on each side of the keys. Used as a plain value and as a tween ease. Gradient, beside it,
// is the colour counterpart.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A tangent of +-infinity on either side of a segment holds the left key's value (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float t) const;
    // Index of the new key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    bool RemoveKey(size_t index);

    const std::vector<Keyframe>& keys() const { return _keys; }
    size_t length() const { return _keys.size(); }
    // Time from the first key to the last; 0 with fewer than two keys.
    float duration() const;

    WrapMode preWrapMode() const { return _preWrap; }
    WrapMode postWrapMode() const { return _postWrap; }
    void SetPreWrapMode(WrapMode mode) { _preWrap = mode; }
    void SetPostWrapMode(WrapMode mode) { _postWrap = mode; }

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    // {"keys": [[t, v, in, out] or [t, v], ...], "pre": "clamp", "post": "loop"}; wrap names are
    // "clamp", "loop" and "pingpong", a missing one is clamp, and infinite tangents are "inf" or
    // "-inf". Anything else gives no curve.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& json);
    static std::optional<AnimationCurve> FromJsonText(std::string_view text);
    nlohmann::json ToJson() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float EvaluateInside(float t) const;
    float WrapTime(float t) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colour and alpha keys blended linearly over 0..1; outside that range the end keys hold.
// No colour keys read as white, no alpha keys as opaque.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    Color Evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace eng
