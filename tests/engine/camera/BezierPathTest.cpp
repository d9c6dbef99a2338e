/*
 * Checks the way from a few anchors to a path that can be sampled. A BezierPath puts a smooth
 * curve through the anchors, and a VertexPath flattens that curve into vertices, limited by an
 * angle error and a minimum spacing. The vertices are kept in local space and go through a
 * transform on each read, so a path follows its object. BezierPathComponent holds both forms and
 * must rebuild the vertices when its anchors or settings change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/camera/BezierPath.h"
#include "engine/camera/BezierPathComponent.h"
#include "engine/camera/VertexPath.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Distance from p to the nearest edge of a polyline.
float DistanceToPolyline(const std::vector<Vector3>& line, Vector3 p) {
    // With fewer than two points there is no edge to measure and this huge value is returned, so
    // an empty path fails a closeness check instead of passing it.
    float best = std::numeric_limits<float>::max();
    for (size_t i = 1; i < line.size(); ++i) {
        const Vector3 a = line[i - 1], ab = line[i] - a;
        const float len2 = glm::dot(ab, ab);
        // Projects p onto the edge and clamps to its ends. For the edge (0,0,0) to (10,0,0) and p
        // = (12,3,0), t is 1.2, clamped to 1, and the distance is taken to the end point, about
        // 3.6. The length test avoids dividing by zero when two vertices coincide.
        const float t = len2 > 0.f ? Math::Clamp01(glm::dot(p - a, ab) / len2) : 0.f;
        best = std::min(best, Math::Distance(p, a + ab * t));
    }
    return best;
}

const std::vector<Vector3> kZigZag = {{0, 0, 0}, {5, 1, 5}, {10, 0, 0}, {15, -1, 5}, {20, 0, 4}};

TEST(BezierPath, PassesEveryAnchorWithoutAKink) {
    const BezierPath path(kZigZag);
    ASSERT_EQ(path.numSegments(), 4);
    EXPECT_EQ(path.numAnchorPoints(), 5);
    // Neighbouring segments share an anchor, so four segments need 3 * 4 + 1 = 13 points. Anchor a
    // therefore sits at index 3a, with its handles on either side.
    EXPECT_EQ(path.numPoints(), 13);
    for (int s = 0; s < path.numSegments(); ++s) {
        EXPECT_EQ(path.EvaluateSegment(s, 0), kZigZag[size_t(s)]);
        EXPECT_NEAR(Math::Distance(path.EvaluateSegment(s, 1), kZigZag[size_t(s) + 1]), 0.f, 1e-5f);
    }
    // At each inner anchor the incoming and outgoing handles lie on one line through it.
    for (int a = 1; a + 1 < path.numAnchorPoints(); ++a) {
        const Vector3 anchor = path.points()[size_t(3 * a)];
        const Vector3 in = path.points()[size_t(3 * a - 1)] - anchor,
                      out = path.points()[size_t(3 * a + 1)] - anchor;
        // A handle of no length has no direction, and the angle check after it would mean nothing.
        EXPECT_GT(glm::length(in), 0.1f);
        EXPECT_NEAR(Math::Angle(-in, out), 0.f, 0.05f);
    }
}

TEST(BezierPath, FewAnchorsAndBadAnchors) {
    const BezierPath line({{0, 0, 0}, {6, 0, 0}});
    ASSERT_EQ(line.numSegments(), 1);
    EXPECT_NEAR(line.EvaluateSegment(0, 0.5f).x, 3.f, 1e-5f);
    EXPECT_NEAR(line.EvaluateSegment(0, 0.25f).x, 1.5f, 1e-5f);  // evenly paced along a line
    EXPECT_EQ(BezierPath({{1, 2, 3}}).numSegments(), 0);
    EXPECT_EQ(BezierPath({{1, 2, 3}}).numAnchorPoints(), 1);
    EXPECT_EQ(BezierPath(std::vector<Vector3>{}).numPoints(), 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The anchor with a NaN is left out, which leaves one segment from 0 to 4.
    const BezierPath skipped({{0, 0, 0}, {nan, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(skipped.numAnchorPoints(), 2);
    EXPECT_EQ(skipped.EvaluateSegment(7, 0.5f), Vector3(0));  // no such segment
    // The parameter is clamped: 3 is read as 1, the end of the segment.
    EXPECT_EQ(skipped.EvaluateSegment(0, 3.f), Vector3(4, 0, 0));
}

TEST(VertexPath, StraightRunsKeepTheirEndsAndBendsStayCloseToTheCurve) {
    // The anchor at x = 5 lies on the straight run and adds no bend, so only the two ends remain
    // as vertices.
    const VertexPath straight(BezierPath({{0, 0, 0}, {5, 0, 0}, {12, 0, 0}}), nullptr, 0.3f, 0.f);
    ASSERT_EQ(straight.numPoints(), 2);
    EXPECT_EQ(straight.GetPoint(1), Vector3(12, 0, 0));
    EXPECT_NEAR(straight.length(), 12.f, 1e-4f);

    const BezierPath bezier(kZigZag);
    const VertexPath fine(bezier, nullptr, 0.3f, 0.f);
    const VertexPath coarse(bezier, nullptr, 5.f, 0.f);
    EXPECT_GT(fine.numPoints(), coarse.numPoints());
    EXPECT_GT(coarse.numPoints(), 5);
    EXPECT_EQ(fine.GetPoint(0), kZigZag.front());
    EXPECT_NEAR(Math::Distance(fine.GetPoint(fine.numPoints() - 1), kZigZag.back()), 0.f, 1e-5f);
    // Walks along the curve and measures to the polyline, not the other way round. The vertices
    // may lie on the curve, so measuring from them would miss corners cut between them.
    float worst = 0.f;
    for (int s = 0; s < bezier.numSegments(); ++s)
        for (int i = 0; i <= 200; ++i)
            worst =
                std::max(worst, DistanceToPolyline(fine.localPoints(), bezier.EvaluateSegment(s, i / 200.f)));
    EXPECT_LT(worst, 0.01f);
}

TEST(VertexPath, MinimumSpacingThinsTheVertices) {
    const BezierPath bezier(kZigZag);
    const VertexPath spaced(bezier, nullptr, 0.3f, 1.5f);
    const auto& pts = spaced.localPoints();
    // The loop below leaves out the last gap, so it checks nothing unless there are at least three
    // vertices.
    ASSERT_GE(pts.size(), 3u);
    EXPECT_LT(spaced.numPoints(), VertexPath(bezier, nullptr, 0.3f, 0.f).numPoints());
    // Straight-line gaps are at most the distance along the curve; the last one may be short.
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        EXPECT_GT(Math::Distance(pts[i - 1], pts[i]), 1.4f);
}

using VertexPathSpaceTest = EngineTest;

TEST_F(VertexPathSpaceTest, PointsFollowTheTransformTheyWereBuiltIn) {
    auto* go = GameObject::Create("road");
    go->transform()->SetPosition({0, 0, 100});
    const VertexPath path(BezierPath({{0, 0, 0}, {0, 0, 8}}), go->transform());
    ASSERT_EQ(path.numPoints(), 2);
    EXPECT_EQ(path.GetPoint(1), Vector3(0, 0, 108));
    EXPECT_EQ(path.GetPoint(99), Vector3(0, 0, 108));  // index clamps
    EXPECT_EQ(path.GetPoint(-1), Vector3(0, 0, 100));
    // The path is not rebuilt here; the new position shows up because the transform is applied on
    // reading.
    go->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(path.GetPoint(0), Vector3(3, 0, 0));
    Object::Destroy(go);
    // The path outlives the object it was built in, and must cope with the transform being gone.
    Frame();
    EXPECT_EQ(path.GetPoint(1), Vector3(0, 0, 8));  // a dead space reads as local
    EXPECT_EQ(VertexPath().numPoints(), 0);
    EXPECT_EQ(VertexPath().GetPoint(0), Vector3(0));
}

TEST_F(VertexPathSpaceTest, ComponentRebuildsOnChangeAndClonesSampleTheirOwnPath) {
    auto* go = GameObject::Create("lane");
    auto* comp = go->AddComponent<BezierPathComponent>();
    EXPECT_EQ(comp->path().numPoints(), 0);
    comp->SetAnchors(kZigZag);
    const int fine = comp->path().numPoints();
    EXPECT_GT(fine, 5);
    comp->SetMaxAngleError(5.f);
    EXPECT_LT(comp->path().numPoints(), fine);
    comp->SetMaxAngleError(-1.f);  // refused
    EXPECT_FLOAT_EQ(comp->maxAngleError(), 5.f);
    comp->SetAnchors({{0, 0, 0}, {0, 0, 8}});
    EXPECT_EQ(comp->path().numPoints(), 2);
    EXPECT_EQ(comp->bezierPath().numSegments(), 1);

    // The clone needs vertices tied to its own transform. With the original's path it would read
    // (0,0,8) here instead of (10,0,8).
    GameObject* clone = Instantiate(go);
    ASSERT_NE(clone, nullptr);
    clone->transform()->SetPosition({10, 0, 0});
    const auto* cloned = clone->GetComponent<BezierPathComponent>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->path().GetPoint(1), Vector3(10, 0, 8));
    EXPECT_EQ(comp->path().GetPoint(1), Vector3(0, 0, 8));
}

}  // namespace
}  // namespace eng::test
