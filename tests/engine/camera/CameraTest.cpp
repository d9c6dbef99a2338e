/*
 * Checks the mapping between world space, screen pixels and clip space, and which camera counts as
 * the main one. World points are projected to the screen, where z carries the depth, and pixels
 * are turned back into points or rays; the tests compare the two directions with each other and
 * with values worked out by hand. Those values rest on the screen size set by the fixture and on
 * the camera's default settings.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng::test {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pixel numbers in the tests depend on this size: the centre is (960, 540) and the top
        // edge is y = 1080.
        Screen::SetSize(1920, 1080);
    }
    Camera* MakeCamera(const char* tag = "MainCamera", Vector3 pos = {0, 0, 0}) {
        auto* go = GameObject::Create("cam");
        go->SetTag(tag);
        go->transform()->SetPosition(pos);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, MainIsFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = MakeCamera("Untagged");
    auto* first = MakeCamera();
    auto* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    // A disabled camera is passed over even though it keeps its tag.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    Object::Destroy(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_NE(Camera::main(), other);
}

TEST_F(CameraTest, ScreenCentreRayLooksForwardFromTheNearPlane) {
    auto* cam = MakeCamera("MainCamera", {1, 2, 3});
    cam->transform()->SetEulerAngles({0, 90, 0});  // facing +X
    Ray r = cam->ScreenPointToRay(Vector2{960, 540});
    ExpectNear(r.direction, {1, 0, 0});
    // The ray starts on the near plane and not at the camera. Facing +X, that moves its origin
    // along x only.
    ExpectNear(r.origin, {1 + cam->nearClipPlane(), 2, 3});
}

TEST_F(CameraTest, WorldToScreenRoundTripsAndReportsDepthSign) {
    auto* cam = MakeCamera();
    cam->transform()->SetPosition({0, 5, -10});
    cam->transform()->LookAt(Vector3{0, 0, 0});
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{2, 1, 3}, Vector3{-3, 0.5f, -2}}) {
        Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0.f);
        ExpectNear(cam->ScreenToWorldPoint(s), p);
        // The ray through that pixel passes through the point.
        Ray r = cam->ScreenPointToRay(Vector2{s.x, s.y});
        // How far along the ray the point lies. If the ray missed the point, stepping this far
        // would end beside it.
        float along = Math::Dot(p - r.origin, r.direction);
        ExpectNear(r.GetPoint(along), p);
    }
    // Ten units behind the camera, which stands at z = -10.
    Vector3 behind = cam->WorldToScreenPoint(Vector3{0, 5, -20});
    EXPECT_LT(behind.z, 0.f);
}

TEST_F(CameraTest, PointsRightAndAboveLandRightAndAboveTheCentre) {
    auto* cam = MakeCamera();
    Vector3 s = cam->WorldToScreenPoint(Vector3{1, 1, 10});
    EXPECT_GT(s.x, 960.f);
    EXPECT_GT(s.y, 540.f);
    EXPECT_NEAR(s.z, 10.f, 1e-4f);
    // Vertical field of view: the top edge at depth d lies at d * tan(fov / 2).
    float top = 10.f * std::tan(30.f * Math::Deg2Rad);
    // Half of the default 60 degrees is 30, so at depth 10 the top edge is about 5.77 up.
    EXPECT_NEAR(cam->WorldToScreenPoint(Vector3{0, top, 10}).y, 1080.f, 0.05f);
}

TEST_F(CameraTest, ViewportRectOffsetsScreenPixels) {
    auto* cam = MakeCamera();
    cam->SetRect(Rect{0.5f, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(cam->aspect(), 960.f / 1080.f);
    Vector3 s = cam->WorldToScreenPoint(Vector3{0, 0, 5});
    // The right half starts at pixel 960 and is 960 wide, so its centre lies 480 further on, at
    // 1440.
    EXPECT_NEAR(s.x, 960.f + 480.f, 1e-2f);
    EXPECT_NEAR(s.y, 540.f, 1e-2f);
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndSizeIsHalfHeight) {
    auto* cam = MakeCamera();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(4);
    Ray top = cam->ScreenPointToRay(Vector2{960, 1080});
    ExpectNear(top.direction, {0, 0, 1});
    EXPECT_NEAR(top.origin.y, 4.f, 1e-4f);
    // The right edge is the half height of 4 times the aspect ratio, about 7.11. The third number
    // is the depth and comes back as z.
    ExpectNear(cam->ScreenToWorldPoint({1920, 540, 7}), {4.f * 1920 / 1080, 0, 7});
}

TEST_F(CameraTest, ProjectionIsLeftHandedWithForwardDepth) {
    auto* cam = MakeCamera();
    Matrix4 p = cam->ProjectionMatrix(16.f / 9.f);
    Vector4 nearC = p * Vector4(0, 0, cam->nearClipPlane(), 1);
    Vector4 farC = p * Vector4(0, 0, cam->farClipPlane(), 1);
    // After the division by w, depth runs from -1 at the near plane to 1 at the far plane.
    EXPECT_NEAR(nearC.z / nearC.w, -1.f, 1e-4f);
    EXPECT_NEAR(farC.z / farC.w, 1.f, 1e-4f);
    cam->transform()->SetPosition({0, 0, 5});
    Vector4 v = cam->ViewMatrix() * Vector4(0, 0, 8, 1);
    // From z = 5 the point at z = 8 is 3 ahead, and ahead is positive in view space.
    EXPECT_NEAR(v.z, 3.f, 1e-5f);
}

TEST_F(CameraTest, DegenerateInputsAreIgnored) {
    auto* cam = MakeCamera();
    cam->SetNearClipPlane(-1);
    cam->SetFieldOfView(std::nanf(""));
    // Refused values leave the defaults in place.
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 60.f);
    // A point in the camera's own plane still maps to finite numbers.
    Vector3 s = cam->WorldToScreenPoint(Vector3{1, 0, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace
}  // namespace eng::test
