/*
 * Checks how a road is laid out of pieces, how a piece fits its floor material to its stretch, and
 * how path segments become one path. VQPfRoadMap makes its pieces from a template under a root and
 * clears that root first, even when the build then fails. VQPfRoadBase derives the texture repeat
 * from its scaling root, while VQRoadPath joins the Bezier segments that the path elements hold.
 * The template registry is shared, so the fixture fills it before a test and empties it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "EngineFixture.h"
#include "engine/camera/BezierPathComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/template/map/VQPfRoadBase.h"
#include "game/template/map/VQPfRoadMap.h"
#include "game/template/map/VQPfRoadPathElement.h"
#include "game/template/map/VQRoadPath.h"

// Sets the fields of the road classes directly, so that a test can also leave parts out or pass
// counts and indices that cannot work.
template <>
struct eng::Designer<struct RoadKitTestTag> {
    static void Map(cafe::VQPfRoadMap& m, const eng::Template* piece, eng::Transform* root, int count, float length) {
        m._prefabRoad = piece;
        m._rootRoad = root;
        m._roadPieceCount = count;
        m._roadPieceLength = length;
    }
    static void Piece(cafe::VQPfRoadBase& r, eng::Transform* scaling, eng::MeshRenderer* floor, int materialIndex) {
        r._scalingRoot = scaling;
        r._meshFloorTexture = floor;
        r._materialIndex = materialIndex;
    }
    static void Element(cafe::VQPfRoadPathElement& e, eng::BezierPathComponent* p) { e._roadPath = p; }
};

namespace cafe::test {
namespace {

using D = eng::Designer<RoadKitTestTag>;

class RoadKit : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template makes one empty object under the parent it is given, which is enough to
        // check number, place and name.
        eng::Templates::Register("Test/RoadPiece", [](eng::Transform* parent) {
            return eng::GameObject::Create("Piece", parent);
        });
        root = eng::GameObject::Create("Road")->transform();
        map = root->gameObject()->AddComponent<VQPfRoadMap>();
    }
    void TearDown() override {
        // Templates are registered by name outside the fixture, so they are cleared here;
        // "Test/Flaky" even captures a local of its test.
        eng::Templates::Clear();
        EngineTest::TearDown();
    }
    // A piece stretched to `zScale` whose floor has `materials` materials.
    VQPfRoadBase* Piece(float zScale, int materials = 1, int materialIndex = 0) {
        // The piece sets its texture up when the scope closes, so the stretch, the materials and
        // the wiring all have to be in place before that.
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Piece");
        auto* scaling = eng::GameObject::Create("ScalingRoot", go->transform())->transform();
        scaling->SetLocalScale({1, 1, zScale});
        eng::GameObject* floor = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cube, "Floor", scaling);
        auto* renderer = floor->GetComponent<eng::MeshRenderer>();
        std::vector<eng::Material*> list;
        for (int i = 0; i < materials; ++i)
            list.push_back(eng::Material::Create("Cafe/ToonLit", "Floor" + std::to_string(i)));
        renderer->SetSharedMaterials(list);
        auto* piece = go->AddComponent<VQPfRoadBase>();
        D::Piece(*piece, scaling, renderer, materialIndex);
        return piece;
    }
    static eng::Vector2 Scale(VQPfRoadBase* piece) {
        return piece->MeshFloorTexture()->sharedMaterial()->GetTextureScale("_BaseMap");
    }
    // The angle error decides how many points a curve is cut into, so the point counts expected in
    // the joining test depend on this 10.
    eng::BezierPathComponent* Segment(std::vector<eng::Vector3> anchors) {
        auto* p = eng::GameObject::Create("Segment")->AddComponent<eng::BezierPathComponent>();
        p->SetAnchors(std::move(anchors));
        p->SetMaxAngleError(10);
        return p;
    }
    eng::Transform* root = nullptr;
    VQPfRoadMap* map = nullptr;
};

TEST_F(RoadKit, PiecesAreLaidAlongZAndNumberedFromOne) {
    // A leftover child under the root, which the build has to remove before it lays the new
    // pieces.
    eng::GameObject::Create("Old", root);
    D::Map(*map, eng::Templates::Find("Test/RoadPiece"), root, 3, 8);
    EXPECT_EQ(map->RoadPieceCount(), 3);
    EXPECT_FLOAT_EQ(map->RoadPieceLength(), 8);
    ASSERT_TRUE(map->BuildRoad());
    ASSERT_EQ(root->childCount(), 3) << "the old child is gone";
    for (int i = 0; i < 3; ++i) {
        eng::Transform* c = root->GetChild(i);
        // Positions are local to the root and start at 0, giving z = 0, 8 and 16, while the names
        // start at 1.
        EXPECT_EQ(c->localPosition(), eng::Vector3(0, 0, 8.f * float(i)));
        EXPECT_EQ(c->gameObject()->name(), "Piece[" + std::to_string(i + 1) + "]");
    }
    ASSERT_TRUE(map->BuildRoad());
    EXPECT_EQ(root->childCount(), 3) << "building again replaces the pieces";
    map->SetRoadPieceCount(10);
    EXPECT_EQ(map->RoadPieceCount(), 3) << "the setter changes nothing";
}

TEST_F(RoadKit, ARoadThatCannotBeBuiltStillLosesItsOldPieces) {
    struct Case {
        const char* name;
        bool withTemplate;
        int count;
    };
    for (const Case& c : {Case{"count 0", true, 0}, Case{"negative count", true, -2},
                          Case{"no template", false, 3}}) {
        SCOPED_TRACE(c.name);
        // Put back for every case, so an empty root afterwards shows that the old pieces go before
        // the count or the template is refused.
        eng::GameObject::Create("Old", root);
        D::Map(*map, c.withTemplate ? eng::Templates::Find("Test/RoadPiece") : nullptr, root, c.count, 8);
        EXPECT_FALSE(map->BuildRoad());
        EXPECT_EQ(root->childCount(), 0);
    }
    D::Map(*map, eng::Templates::Find("Test/RoadPiece"), nullptr, 3, 8);
    EXPECT_FALSE(map->BuildRoad()) << "no root";
}

TEST_F(RoadKit, AFailedPieceStopsTheBuildAndKeepsThePiecesBefore) {
    int made = 0;
    eng::Templates::Register("Test/Flaky", [&made](eng::Transform* parent) -> eng::GameObject* {
        // The first two calls give a piece and later ones give null, so piece 3 of 4 fails.
        return ++made <= 2 ? eng::GameObject::Create("Piece", parent) : nullptr;
    });
    D::Map(*map, eng::Templates::Find("Test/Flaky"), root, 4, 8);
    EXPECT_FALSE(map->BuildRoad());
    // The pieces already laid are not taken back, so a caller that gets false may be left with
    // part of a road.
    EXPECT_EQ(root->childCount(), 2);
}

TEST_F(RoadKit, TheFloorTextureRepeatsWithTheStretch) {
    VQPfRoadBase* piece = Piece(3);
    // The texture repeats five times per unit of stretch along z: 3 gives 15, and the 2 set below
    // gives 10. Across the road it stays at 1.
    EXPECT_EQ(Scale(piece), eng::Vector2(1, 15)) << "at creation";
    // Changed after the first set-up, so the new value can only come from the refresh in the frame
    // that follows.
    piece->ScalingRoot()->SetLocalScale({1, 1, 2});
    Frame();
    EXPECT_EQ(Scale(piece), eng::Vector2(1, 10)) << "again at the first frame";
    // Stretched by 3 like the first piece, so a set-up that ran anyway would show 15 and not 1.
    VQPfRoadBase* off = Piece(3, 1, -1);
    EXPECT_EQ(Scale(off), eng::Vector2(1, 1)) << "a negative material index skips the set-up";
}

TEST_F(RoadKit, TheRoadColourGoesOnEveryMaterial) {
    // The material index is 0, yet all three materials must take the colour: the index does not
    // limit it.
    VQPfRoadBase* piece = Piece(1, 3);
    piece->SetRoadColor({0.2f, 0.3f, 0.4f, 1});
    const auto materials = piece->MeshFloorTexture()->sharedMaterials();
    ASSERT_EQ(materials.size(), 3u);
    for (eng::Material* m : materials)
        EXPECT_EQ(m->GetColor(m->mainColorId()), eng::Color(0.2f, 0.3f, 0.4f, 1));
}

TEST_F(RoadKit, APieceWithoutItsPartsStaysQuiet) {
    auto* go = eng::GameObject::Create("Bare");
    // The scaling root and the floor are not wired, so the set-up, the frames and both direct
    // calls have to cope without them.
    auto* piece = go->AddComponent<VQPfRoadBase>();
    Frames(2);
    piece->SetRoadColor({1, 0, 0, 1});
    piece->RefreshTextureScale();
}

TEST_F(RoadKit, SegmentsJoinWithEachSharedEndCountedOnce) {
    eng::BezierPathComponent* a = Segment({{0, 0, 0}, {2, 0, 4}, {0, 0, 8}});
    // Starts at (0, 0, 8), exactly where the first segment ends; this is the shared end that must
    // be counted once.
    eng::BezierPathComponent* b = Segment({{0, 0, 8}, {1, 0, 12}, {0, 0, 16}});
    ASSERT_EQ(a->path().numPoints(), 5);
    ASSERT_EQ(b->path().numPoints(), 4);
    auto* element = eng::GameObject::Create("Piece")->AddComponent<VQPfRoadPathElement>();
    D::Element(*element, a);
    EXPECT_EQ(element->RoadPath(), a);

    VQRoadPath path;
    EXPECT_TRUE(path.Path().empty());
    ASSERT_TRUE(path.BuildPath({element->RoadPath(), b}, nullptr));
    // The points of the segments, not their own anchors, become the anchors of the joined curve: 5
    // + 4 - 1 = 8.
    EXPECT_EQ(path.JoinedBezier().numAnchorPoints(), 8);
    const eng::VertexPath& v = path.Path();
    ASSERT_GE(v.numPoints(), 2);
    EXPECT_LT(glm::distance(v.GetPoint(0), eng::Vector3(0, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(v.GetPoint(v.numPoints() - 1), eng::Vector3(0, 0, 16)), 1e-4f);
    // The ends are 16 apart in a straight line, and the bends to the side make the path longer
    // than that.
    EXPECT_GT(v.length(), 16.f);

    // Laid out in the space of the transform given.
    auto* space = eng::GameObject::Create("Space")->transform();
    // Moved by 10 along x, so the first point is expected at (10, 0, 0) instead of the origin.
    space->SetPosition({10, 0, 0});
    // Building again on the same object replaces the earlier path, with no need to clear it first.
    ASSERT_TRUE(path.BuildPath({a, b}, space));
    EXPECT_LT(glm::distance(path.Path().GetPoint(0), eng::Vector3(10, 0, 0)), 1e-4f);

    path.Clear();
    EXPECT_TRUE(path.Path().empty());
    // With nothing to join, the build reports false instead of giving an empty path as a success;
    // a null source is treated the same.
    EXPECT_FALSE(path.BuildPath(std::vector<eng::BezierPathComponent*>{}, nullptr));
    EXPECT_FALSE(path.BuildPath(nullptr, nullptr));
}

}  // namespace
}  // namespace cafe::test
