#pragma once
// The engine's one math module: glm types plus the handedness and Euler rules.
// Left-handed, Y up, X right, +Z forward. Euler q = qY(y) * qX(x) * qZ(z), degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // glm stores (x, y, z, w) with GLM_FORCE_XYZW_ONLY; construct with Quat(w, x, y, z)
using Matrix4 = glm::mat4;
using Vector2Int = glm::ivec2;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.f; }
    bool Contains(Vector3 p) const;
    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& b);
    bool Intersects(const Bounds& b) const;
    static Bounds FromMinMax(Vector3 mn, Vector3 mx) { return Bounds{(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
};

namespace Math {

inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = 1.17549435e-38f;
// "Approximately zero": vectors by squared length, scalars by absolute value.
inline constexpr float kVectorZeroSqr = 1e-10f;
inline constexpr float kScalarZero = 1e-6f;

inline const Vector3 Up{0, 1, 0}, Down{0, -1, 0}, Right{1, 0, 0}, Left{-1, 0, 0}, Forward{0, 0, 1},
    Back{0, 0, -1}, Zero3{0, 0, 0}, One3{1, 1, 1};

Quaternion Identity();
// A zero quaternion counts as identity wherever it is applied.
Quaternion Sanitize(const Quaternion& q);
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
// Each angle in [0, 360); pitch from [-90, 90] lands in [0, 90] or [270, 360).
Vector3 ToEuler(const Quaternion& q);
// Radians, unwrapped (pitch in [-pi/2, pi/2], yaw and roll in (-pi, pi]).
Vector3 ToEulerRadians(const Quaternion& q);
Quaternion FromEulerRadians(Vector3 radians);
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
Quaternion Inverse(const Quaternion& q);
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to 0..1
Quaternion NlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion FromToRotation(Vector3 from, Vector3 to);
float Dot(const Quaternion& a, const Quaternion& b);
// 2 acos(min(|dot|, 1)) in degrees; 0 when |dot| > 0.999999.
float Angle(const Quaternion& a, const Quaternion& b);
Vector3 Rotate(const Quaternion& q, Vector3 v);

// Zero when the length is 1e-5 or less.
Vector3 Normalize(Vector3 v);
Vector2 Normalize(Vector2 v);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
Vector3 Project(Vector3 v, Vector3 onNormal);
// Unsigned angle in degrees; 0 when |a||b| < 1e-15.
float Angle(Vector3 from, Vector3 to);
// Signed about `axis`: negative when axis . (from x to) < 0.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Rotates `current` towards `target` by at most maxRadians, keeping the length of current
// moving towards target's length by at most maxMagnitudeDelta.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);
bool IsApproximatelyZero(Vector3 v);
bool IsApproximatelyZero(float x);

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
int FloorToInt(float v);
int CeilToInt(float v);
int RoundToInt(float v);  // half to even
float Sign(float v);      // 1 for zero and positive
Color Lerp(Color a, Color b, float t);  // t clamped, per channel
Color LerpUnclamped(Color a, Color b, float t);

Matrix4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);

}  // namespace Math
}  // namespace eng
