/*
 * Copies a transform's placement out and back, and converts it to and from its stored form. The
 * chosen space is not stored, so SetValueTo needs the same bWorldSpace that GetValueFrom was
 * given. Saving turns the rotation into degrees through StoredEulerOf, and loading reverses that
 * through RotationFromStoredEuler.
 */
#include "game/core/util/VQTransformValue.h"

#include "engine/core/Transform.h"

namespace cafe {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
// The slack below zero keeps a tiny negative rounding error from jumping to almost 360.
constexpr float kLowest = -0.005729578f;
constexpr float kHighest = 359.99426f;

// -90 becomes 270 and 365 becomes 5, while -0.001 stays as it is.
float WrapOnce(float degrees) {
    if (degrees < kLowest) return degrees + 360.f;
    if (degrees > kHighest) return degrees - 360.f;
    return degrees;
}

}  // namespace

void VQTransformValue::GetValueFrom(const eng::Transform* t, bool bWorldSpace) {
    if (!t) return;
    OriginalPosition = bWorldSpace ? t->position() : t->localPosition();
    OriginalRotation = bWorldSpace ? t->rotation() : t->localRotation();
    OriginalScale = t->localScale();
}

void VQTransformValue::SetValueTo(eng::Transform* t, bool bWorldSpace) const {
    if (!t) return;
    if (bWorldSpace) {
        t->SetPositionAndRotation(OriginalPosition, OriginalRotation);
    } else {
        t->SetLocalPositionAndRotation(OriginalPosition, OriginalRotation);
    }
    t->SetLocalScale(OriginalScale);
}

eng::Vector3 VQTransformValue::StoredEulerOf(const eng::Quaternion& rotation) {
    const eng::Vector3 rad = eng::Math::ToEulerRadians(rotation);
    return {WrapOnce(rad.x * kRadToDeg), WrapOnce(rad.y * kRadToDeg), WrapOnce(rad.z * kRadToDeg)};
}

// The wrapping needs no undoing, since angles a full turn apart describe the same orientation.
eng::Quaternion VQTransformValue::RotationFromStoredEuler(eng::Vector3 degrees) {
    return eng::Math::FromEulerRadians({degrees.x * kDegToRad, degrees.y * kDegToRad, degrees.z * kDegToRad});
}

bool VQTransformValue::OnSave(eng::BinaryWriter& w) const {
    const eng::Vector3 euler = StoredEulerOf(OriginalRotation);
    for (float v : {OriginalPosition.x, OriginalPosition.y, OriginalPosition.z, euler.x, euler.y, euler.z,
                    OriginalScale.x, OriginalScale.y, OriginalScale.z}) {
        w.WriteFloat(v);
    }
    return true;
}

bool VQTransformValue::OnLoad(eng::BinaryReader& r) {
    // Read into a buffer first, in the order OnSave writes: position, Euler degrees, scale.
    float f[9];
    for (float& v : f) {
        if (!r.ReadFloat(v)) return false;
    }
    OriginalPosition = {f[0], f[1], f[2]};
    OriginalRotation = RotationFromStoredEuler({f[3], f[4], f[5]});
    OriginalScale = {f[6], f[7], f[8]};
    return true;
}

}  // namespace cafe
