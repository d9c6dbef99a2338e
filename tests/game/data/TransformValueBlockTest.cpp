/*
 * Writes a transform value to bytes and reads it back, to check that negative angles are stored as
 * their positive equivalent, that position, scale and orientation survive, and that a short block
 * is refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/core/util/VQTransformValue.h"

namespace cafe {
namespace {

eng::Vector3 StoredAngles(const VQTransformValue& v) {
    eng::BinaryWriter w;
    v.OnSave(w);
    EXPECT_EQ(w.Size(), VQTransformValue::kStoredSize);
    eng::BinaryReader r(w.Bytes());
    // The angles follow three other floats, which are read only to get past them.
    for (int i = 0; i < 3; ++i)
        r.ReadFloat();
    const float x = r.ReadFloat(), y = r.ReadFloat(), z = r.ReadFloat();
    return {x, y, z};
}

TEST(TransformValueBlock, AnglesAreStoredInDegreesWrappedOnce) {
    struct Case {
        eng::Vector3 euler;
        eng::Vector3 stored;
    };
    // A negative angle gets 360 added: -90 is stored as 270 and -45 as 315.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{0, -90, 0}, {0, 270, 0}}, {{0, 90, 0}, {0, 90, 0}},
        {{30, 0, 0}, {30, 0, 0}}, {{0, 0, -45}, {0, 0, 315}},
    };
    for (const Case& c : cases) {
        VQTransformValue v;
        v.OriginalRotation = eng::Math::Euler(c.euler);
        const eng::Vector3 s = StoredAngles(v);
        EXPECT_NEAR(s.x, c.stored.x, 1e-3f) << c.euler.y;
        EXPECT_NEAR(s.y, c.stored.y, 1e-3f) << c.euler.y;
        EXPECT_NEAR(s.z, c.stored.z, 1e-3f) << c.euler.y;
    }
}

TEST(TransformValueBlock, RoundTripKeepsPositionScaleAndOrientation) {
    VQTransformValue v;
    v.OriginalPosition = {1.25f, -3.5f, 1e-7f};
    v.OriginalRotation = eng::Math::Euler(10, 200, 350);
    v.OriginalScale = {1, 2, 0.5f};
    eng::BinaryWriter w;
    v.OnSave(w);
    eng::BinaryReader r(w.Bytes());
    VQTransformValue back;
    ASSERT_TRUE(back.OnLoad(r));
    EXPECT_EQ(back.OriginalPosition, v.OriginalPosition);
    EXPECT_EQ(back.OriginalScale, v.OriginalScale);
    // A quaternion and its negative describe the same orientation, so the sign of the dot product
    // is dropped before comparing with 1.
    EXPECT_NEAR(std::abs(eng::Math::Dot(back.OriginalRotation, v.OriginalRotation)), 1.f, 1e-5f);
}

TEST(TransformValueBlock, ShortBlockLeavesTheValueUntouched) {
    eng::BinaryWriter w;
    // Eight floats are too few for a block, so the load fails and the scale keeps its 4s instead
    // of taking the 1s written here.
    for (int i = 0; i < 8; ++i)
        w.WriteFloat(1);
    eng::BinaryReader r(w.Bytes());
    VQTransformValue v;
    v.OriginalScale = {4, 4, 4};
    EXPECT_FALSE(v.OnLoad(r));
    EXPECT_EQ(v.OriginalScale, eng::Vector3(4, 4, 4));
}

}  // namespace
}  // namespace cafe
