#pragma once
// A snapshot of one transform (position, rotation, scale), stored in records as 9 floats with
// the rotation as Euler degrees.
#include "engine/core/Math.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace eng {
class Transform;
}

namespace cafe {

struct VQTransformValue {
    static constexpr size_t kStoredSize = 36;

    eng::Vector3 OriginalPosition{0};
    // Zero by default, not the identity.
    eng::Quaternion OriginalRotation{0, 0, 0, 0};
    eng::Vector3 OriginalScale{0};

    // Position and rotation in world space or relative to the parent; always the local scale.
    void GetValueFrom(const eng::Transform* t, bool bWorldSpace);
    void SetValueTo(eng::Transform* t, bool bWorldSpace) const;

    bool OnSave(eng::BinaryWriter& writer) const;
    // Leaves the value untouched when the block does not read whole.
    bool OnLoad(eng::BinaryReader& reader);

    // Degrees per axis brought once into [-0.005729578, 359.99426].
    static eng::Vector3 StoredEulerOf(const eng::Quaternion& rotation);
    static eng::Quaternion RotationFromStoredEuler(eng::Vector3 degrees);
};

}  // namespace cafe
