/*
 * Implements the engine's box, quaternion, vector, scalar and colour math on top of glm, as
 * functions that keep no state between calls. Bad input is mostly absorbed early: Sanitize turns
 * an unusable quaternion into identity, and Normalize turns a tiny vector into zero, which the
 * rotation builders then test for. The clamped Lerp and Nlerp forms limit t and then use the same
 * formula as their unclamped partners. Units differ between overloads: RotateTowards takes degrees
 * for quaternions but radians for vectors.
 */
#include "engine/core/Math.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

bool Bounds::Contains(Vector3 p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

void Bounds::Encapsulate(Vector3 p) {
    // Both corners are taken before *this is overwritten. Growing center 0, extents 1 to reach x =
    // 3 spans -1 to 3, so center.x becomes 1 and extents.x 2.
    const Vector3 mn = glm::min(min(), p), mx = glm::max(max(), p);
    *this = FromMinMax(mn, mx);
}

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
}

// The boxes overlap when their ranges overlap on all three axes; the comparisons are inclusive, so
// touching faces count.
bool Bounds::Intersects(const Bounds& b) const {
    const Vector3 amn = min(), amx = max(), bmn = b.min(), bmx = b.max();
    return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z &&
           amx.z >= bmn.z;
}

namespace Math {

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion Sanitize(const Quaternion& q) {
    const float d = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // NaN fails the less-than test, so isfinite is what catches it. A usable quaternion comes back
    // with its length unchanged; callers that need unit length normalize afterwards.
    if (d < 1e-12f || !std::isfinite(d)) return Identity();
    return q;
}

Quaternion FromEulerRadians(Vector3 r) {
    const Quaternion qx = glm::angleAxis(r.x, Vector3{1, 0, 0});
    const Quaternion qy = glm::angleAxis(r.y, Vector3{0, 1, 0});
    const Quaternion qz = glm::angleAxis(r.z, Vector3{0, 0, 1});
    // The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
    // ToEulerRadians relies on this order.
    return qy * qx * qz;
}

Quaternion Euler(Vector3 degrees) { return FromEulerRadians(degrees * Deg2Rad); }

Vector3 ToEulerRadians(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(Sanitize(qIn));
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; R = Ry * Rx * Rz gives R12 = -sin(x).
    const float r12 = m[2][1];
    float x, y, z;
    // Both atan2 calls below have arguments scaled by cos(x), which shrink to rounding noise as
    // pitch nears 90 degrees, so that range takes the other branch.
    if (r12 < 0.99999f && r12 > -0.99999f) {
        x = std::asin(-r12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold roll into yaw.
        x = r12 <= -0.99999f ? 1.5707964f : -1.5707964f;
        // With roll set to 0 the first column is (cos y, 0, -sin y), which still gives the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {x, y, z};
}

static float Wrap360(float a) {
    if (!std::isfinite(a)) return 0;
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay inside
    // [0, 360).
    if (a >= 360.f) a -= 360.f;
    return a;
}

Vector3 ToEuler(const Quaternion& q) {
    const Vector3 r = ToEulerRadians(q) * Rad2Deg;
    return {Wrap360(r.x), Wrap360(r.y), Wrap360(r.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = Normalize(axis);
    if (n == Vector3{0}) return Identity();
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Normalize(forward);
    if (f == Vector3{0}) return Identity();
    Vector3 r = Cross(up, f);
    // A zero up vector lands here too, since its cross product is also zero.
    if (SqrMagnitude(r) < 1e-12f) {
        // Forward parallel to up: pick any perpendicular.
        r = Cross(std::abs(f.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}, f);
    }
    r = glm::normalize(r);
    // f and r are already perpendicular unit vectors, so u needs no normalizing.
    const Vector3 u = Cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(Sanitize(q)); }

Quaternion NlerpUnclamped(const Quaternion& aIn, const Quaternion& bIn, float t) {
    const Quaternion a = Sanitize(aIn);
    Quaternion b = Sanitize(bIn);
    // b and -b are the same rotation; flipping the sign makes the blend take the shorter way
    // round.
    if (Dot(a, b) < 0) b = -b;
    Quaternion r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    const float len = std::sqrt(Dot(r, r));
    // Extrapolation can cancel the blend to almost nothing, which has no direction to normalize.
    if (len < 1e-12f) return a;
    return Quaternion(r.w / len, r.x / len, r.y / len, r.z / len);
}

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) { return NlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(glm::normalize(Sanitize(a)), glm::normalize(Sanitize(b)), Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0) return Sanitize(to);
    // Turns the cap into a fraction of the whole angle: 30 of 90 degrees gives t = 1/3. A negative
    // cap is clamped to 0 by Slerp, so the result stays at from.
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalize(from), b = Normalize(to);
    if (a == Vector3{0} || b == Vector3{0}) return Identity();
    return glm::rotation(a, b);
}

float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(const Quaternion& aIn, const Quaternion& bIn) {
    const Quaternion a = glm::normalize(Sanitize(aIn)), b = glm::normalize(Sanitize(bIn));
    // The absolute value treats q and -q as equal, and the cap at 1 keeps rounding from pushing
    // acos into NaN.
    const float d = std::min(std::abs(Dot(a, b)), 1.f);
    // The cutoff makes rotations less than about 0.16 degrees apart read as 0, so RotateTowards
    // snaps to its target there.
    return d > 0.999999f ? 0.f : 2.f * std::acos(d) * Rad2Deg;
}

// Expects a unit quaternion: Sanitize replaces unusable values but does not normalize.
Vector3 Rotate(const Quaternion& q, Vector3 v) { return Sanitize(q) * v; }

Vector3 Normalize(Vector3 v) {
    const float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3{0};
}

Vector2 Normalize(Vector2 v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    return m > 1e-5f ? v / m : Vector2{0};
}

float Magnitude(Vector3 v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float len = Magnitude(d);
    // Snapping to the target prevents overshoot, and the zero test avoids dividing by zero when
    // maxDelta is negative.
    if (len <= maxDelta || len == 0) return target;
    return current + d / len * maxDelta;
}

Vector3 Project(Vector3 v, Vector3 n) {
    const float s = SqrMagnitude(n);
    if (s < Epsilon) return Vector3{0};
    // Dividing by the squared length lets n have any length. A zero n projects to zero, so
    // ProjectOnPlane then returns v unchanged.
    return n * (Dot(v, n) / s);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }

float Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0;
    return std::acos(Clamp(Dot(from, to) / denom, -1.f, 1.f)) * Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float a = Angle(from, to);
    // From +X to +Y is +90 about +Z and -90 about -Z; an axis perpendicular to the cross product
    // gives the positive angle.
    return Dot(axis, Cross(from, to)) < 0 ? -a : a;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
    const float lc = Magnitude(current), lt = Magnitude(target);
    // A near-zero vector has no direction to turn from or towards, so this moves in a straight
    // line instead.
    if (lc < 1e-6f || lt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 a = current / lc, b = target / lt;
    const float angle = std::acos(Clamp(Dot(a, b), -1.f, 1.f));
    const float len = MoveTowards(lc, lt, maxMagnitudeDelta);
    if (angle < 1e-6f) return b * len;
    const float step = std::min(angle, maxRadians);
    Vector3 axis = Cross(a, b);
    // Opposite directions leave no cross product to use as an axis, so any perpendicular to a
    // serves for the half turn.
    if (SqrMagnitude(axis) < 1e-12f) {
        axis = Cross(a, std::abs(a.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0});
    }
    const Vector3 dir = glm::angleAxis(step, glm::normalize(axis)) * a;
    return dir * len;
}

bool IsApproximatelyZero(Vector3 v) { return SqrMagnitude(v) < kVectorZeroSqr; }
bool IsApproximatelyZero(float x) { return std::abs(x) < kScalarZero; }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works with a above b: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
float MoveTowards(float c, float t, float d) {
    if (std::abs(t - c) <= d) return t;
    return c + Sign(t - c) * d;
}
float Repeat(float t, float length) {
    if (length <= 0) return 0;
    // Floor, unlike truncation, wraps negatives upward: t = -30, length = 360 gives 330. The clamp
    // absorbs rounding, so the result can equal length.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
float PingPong(float t, float length) {
    if (length <= 0) return 0;
    t = Repeat(t, length * 2.f);
    // Folds the second half of a double-length cycle back down: length 2, t = 3 gives 2 - |3 - 2|
    // = 1.
    return length - std::abs(t - length);
}
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    // Picks the shorter way, in (-180, 180]: 350 to 10 gives 20, while 10 to 350 gives 340 and
    // then -20.
    if (d > 180.f) d -= 360.f;
    return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000. The Epsilon term keeps it above
    // zero, so 0 equals 0 despite the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}
int FloorToInt(float v) { return int(std::floor(v)); }
int CeilToInt(float v) { return int(std::ceil(v)); }
int RoundToInt(float v) { return int(std::nearbyint(v)); }
float Sign(float v) { return v >= 0 ? 1.f : -1.f; }

Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Matrix4 TRS(Vector3 p, const Quaternion& r, Vector3 s) {
    Matrix4 m = glm::mat4_cast(glm::normalize(Sanitize(r)));
    // Scaling the rotation's columns gives R * S, so a point is scaled, then rotated, then moved
    // by p.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.f);
    return m;
}

}  // namespace Math
}  // namespace eng
