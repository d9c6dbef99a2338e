/*
 * Tests the areas that decide where furniture may stand: which items an area accepts, where the
 * chosen spot and rotation lie in the world, when guides and outlines are visible, and how a
 * no-install volume treats rays and characters. Areas are built inactive, given their values
 * through a Designer specialisation and then activated, so their creation callbacks already see
 * those values. The physics tests sync the transforms before they cast a ray, because the
 * colliders were moved after they were made.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/mechanics/VQPfInstallArea.h"
#include "game/world/mechanics/VQPfUnInstallableArea.h"
#include "support/EngineFixture.h"

// Lets the tests fill in the underscore fields of the areas directly, as a template's stored
// values would. The tag type only keeps this specialisation apart from others of the same
// template.
template <>
struct eng::Designer<struct AreaTestTag> {
    using T = cafe::VQInteractableType;
    static void Accept(cafe::VQPfFurnitureInstallableArea& a, std::vector<T::VQInteractableKind> kinds,
                       std::vector<T::VQType> types) {
        a._acceptableKinds = std::move(kinds);
        a._accetableTypes = std::move(types);
    }
    static void Parts(cafe::VQPfFurnitureInstallableArea& a, eng::GameObject* dummy, eng::GameObject* guide) {
        a._rootDummy = dummy;
        a._rootGuide = guide;
    }
    static void Outline(cafe::VQPfInstallArea& a, eng::Canvas* canvas, std::vector<eng::Transform*> edges) {
        a._canvas = canvas;
        a._areaEdges.assign(edges.begin(), edges.end());
    }
};

namespace cafe {
namespace {

using T = VQInteractableType::VQType;
using K = VQInteractableType::VQInteractableKind;
using R = VQInteractableType::VQRotationType;
using AreaDesigner = eng::Designer<AreaTestTag>;

class PlacementAreasTest : public eng::test::EngineTest {
protected:
    // An area built the way a template is: values first, creation callbacks after.
    VQPfFurnitureInstallableArea* MakeArea(std::vector<K> kinds, std::vector<T> types,
                                           eng::Transform* parent = nullptr) {
        auto* go = eng::GameObject::Create("Area", parent);
        go->SetActive(false);
        auto* area = go->AddComponent<VQPfFurnitureInstallableArea>();
        AreaDesigner::Accept(*area, std::move(kinds), std::move(types));
        dummy = eng::GameObject::Create("Dummy", go->transform());
        guide = eng::GameObject::Create("Guide", go->transform());
        AreaDesigner::Parts(*area, dummy, guide);
        go->SetActive(true);
        return area;
    }
    // Both belong to the area made last, since each MakeArea call overwrites them.
    eng::GameObject* dummy = nullptr;
    eng::GameObject* guide = nullptr;
};

TEST_F(PlacementAreasTest, AreasAcceptByTypeElseByKindAndKindlessTypesOnlyByType) {
    struct Case {
        std::vector<K> kinds;
        std::vector<T> types;
        T asked;
        bool accepted;
    };
    // A type passes if it is listed itself or if its kind is listed, so a Juicer passes through
    // InventoryBeverageMachine. A kind of None never matches, even when None is in the list:
    // CashierDesk_Delivery1 is refused by kind and accepted only once its type is listed. The type
    // None is refused even when listed.
    const Case cases[] = {
        {{K::InventoryBeverageMachine}, {}, T::CoffeeMachine_CoffeeMachine, true},
        {{K::InventoryBeverageMachine}, {}, T::Juicer_Juicer, true},
        {{K::InventoryBeverageMachine}, {}, T::Blender_Blender, true},
        {{K::InventoryBeverageMachine}, {}, T::Table_TableAnd2Chair, false},
        {{}, {T::Juicer_Juicer}, T::Juicer_Juicer, true},
        {{}, {T::Juicer_Juicer}, T::CoffeeMachine_CoffeeMachine, false},
        {{K::None, K::InventoryTable}, {}, T::CashierDesk_Delivery1, false},  // its kind is None
        {{K::CashierDesk}, {T::CashierDesk_Delivery1}, T::CashierDesk_Delivery1, true},
        {{K::None}, {T::None}, T::None, false},
        {{}, {T::SignBoard_Open}, T::SignBoard_Open, true},
    };
    for (const Case& c : cases) {
        VQPfFurnitureInstallableArea* area = MakeArea(c.kinds, c.types);
        EXPECT_EQ(area->CanInteractableTypeBeInstalled(c.asked), c.accepted) << int(c.asked);
    }
}

TEST_F(PlacementAreasTest, TheSpotIsKeptInTheAreasOwnSpaceSoItMovesWithTheArea) {
    auto* section = eng::GameObject::Create("Section")->transform();
    VQPfFurnitureInstallableArea* area = MakeArea({K::InventoryTable}, {}, section);
    area->transform()->SetLocalPosition({2, 0, 1});
    // The area is both offset and turned, so a conversion that ignored either of them would miss
    // the point.
    area->transform()->SetLocalEulerAngles({0, 90, 0});
    const eng::Vector3 world{3, 0, 4};
    area->SetInstallableSpot(world, eng::Space::World);
    EXPECT_NEAR(glm::distance(area->GetInstallablePointInWorld(), world), 0.f, 1e-5f);
    const eng::Vector3 local = area->WorldPositionToLocalPosition(world);
    EXPECT_NEAR(glm::distance(area->LocalPositionToWorld(local), world), 0.f, 1e-5f);

    // Nothing sets the spot again after this move. The section goes from the origin to (10, 0,
    // -5), so the spot at (3, 0, 4) has to read as (13, 0, -1).
    section->SetPosition({10, 0, -5});
    EXPECT_NEAR(glm::distance(area->GetInstallablePointInWorld(), world + eng::Vector3{10, 0, -5}), 0.f,
                1e-4f);
    // With Space::Self the point is taken as already local, so it must match a direct conversion
    // of (1, 0, 0) to the world.
    area->SetInstallableSpot({1, 0, 0}, eng::Space::Self);
    EXPECT_NEAR(glm::distance(area->GetInstallablePointInWorld(), area->LocalPositionToWorld({1, 0, 0})), 0.f,
                1e-6f);
}

TEST_F(PlacementAreasTest, PlacedRotationTurnsTheAreasOwnRotationByQuarterTurns) {
    VQPfFurnitureInstallableArea* area = MakeArea({}, {});
    // The area starts with a turn of its own of 30 degrees, so a result that ignored the area and
    // gave only the quarter turn would fail.
    area->transform()->SetEulerAngles({0, 30, 0});
    const eng::Quaternion own = area->transform()->rotation();
    for (R r : {R::None, R::Rotation0}) {
        // For two unit quaternions a dot product of 1 means the same rotation, so None and
        // Rotation0 both add no turn.
        EXPECT_NEAR(glm::dot(area->GetInstallableRotationWith(r), own), 1.f, 1e-5f);
    }
    const eng::Quaternion turned = area->GetInstallableRotationWith(R::Rotation90);
    const eng::Vector3 forward = turned * eng::Vector3{0, 0, 1};
    const eng::Vector3 ownRight = own * eng::Vector3{1, 0, 0};
    // The absolute value accepts a quarter turn to either side, since forward may end up along the
    // area's right or directly against it.
    EXPECT_NEAR(std::fabs(glm::dot(forward, ownRight)), 1.f, 1e-4f);  // a quarter turn about the vertical
    EXPECT_NEAR(forward.y, 0.f, 1e-5f);
}

TEST_F(PlacementAreasTest, GuidesAndDummiesStartHiddenAndTheGuideToggles) {
    VQPfFurnitureInstallableArea* area = MakeArea({}, {});
    // activeSelf reads the object's own flag, so these checks show that the area switched off each
    // part itself when it woke.
    EXPECT_FALSE(dummy->activeSelf());
    EXPECT_FALSE(guide->activeSelf());
    area->ShowGuide(true);
    EXPECT_TRUE(area->IsGuideShowing());
    // Showing twice leaves the guide on: the argument sets the state and does not flip it.
    area->ShowGuide(true);
    EXPECT_TRUE(guide->activeSelf());
    area->ShowGuide(false);
    EXPECT_FALSE(guide->activeSelf());
}

TEST_F(PlacementAreasTest, AnOutlineHidesItselfOnlyWhenItsCanvasAndEveryEdgeAreThere) {
    auto make = [](bool withCanvas, bool missingEdge) {
        auto* go = eng::GameObject::Create("Outline");
        go->SetActive(false);
        auto* outline = go->AddComponent<VQPfInstallArea>();
        auto* canvas = withCanvas ? go->AddComponent<eng::Canvas>() : nullptr;
        std::vector<eng::Transform*> edges = {eng::GameObject::Create("E0", go->transform())->transform(),
                                              missingEdge ? nullptr : go->transform()};
        AreaDesigner::Outline(*outline, canvas, edges);
        go->SetActive(true);
        return outline;
    };
    // Only the first outline, with its canvas and both edges, switches itself off on waking.
    // Without the canvas, or with one edge missing, the object stays active.
    EXPECT_FALSE(make(true, false)->gameObject()->activeSelf());
    EXPECT_TRUE(make(false, false)->gameObject()->activeSelf());
    VQPfInstallArea* broken = make(true, true);
    EXPECT_TRUE(broken->gameObject()->activeSelf());
    // The missing edge keeps its place in the list as null, so code that walks the edges has to
    // check each entry.
    EXPECT_EQ(broken->GetAreaEdges().size(), 2u);
    EXPECT_EQ(broken->GetAreaEdges()[1], nullptr);
    // An explicit call hides the outline even with an edge missing; only the hiding on waking
    // depends on the parts.
    broken->ShowObject(false, false);
    EXPECT_FALSE(broken->gameObject()->activeSelf());
}

TEST_F(PlacementAreasTest, ANoInstallVolumeIsATriggerRaysFindWhileACharacterWalksThroughIt) {
    auto* volumeGo = eng::GameObject::Create("Doorway");
    volumeGo->SetActive(false);
    auto* box = volumeGo->AddComponent<eng::BoxCollider>();
    // Two units high and centred at y = 1, the volume spans y from 0 to 2, and x from -1 to 1
    // across the walker's path.
    box->SetSize({2, 2, 2});
    auto* volume = volumeGo->AddComponent<VQPfUnInstallableArea>();
    volumeGo->transform()->SetPosition({0, 1, 0});
    volumeGo->SetActive(true);
    // The test never sets the trigger flag itself, so the volume must have set it on the collider
    // it found on its object.
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(volume->GetCollider(), box);

    auto* floor = eng::GameObject::Create("Floor");
    floor->AddComponent<eng::BoxCollider>()->SetSize({20, 0.2f, 20});
    // The floor is 0.2 thick, so centring it at -0.1 puts its top at y = 0.
    floor->transform()->SetPosition({0, -0.1f, 0});

    auto* walker = eng::GameObject::Create("Walker");
    walker->transform()->SetPosition({-4, 1.05f, 0});
    auto* controller = walker->AddComponent<eng::CharacterController>();
    eng::Physics::SyncTransforms();
    // Eighty steps of 0.1 lead from x = -4 to about 4 if nothing blocks the way, and a walker
    // stopped by the volume would stay near x = -1. The small downward part of each step keeps the
    // character on the floor.
    for (int i = 0; i < 80; ++i) {
        controller->Move({0.1f, -0.05f, 0});
        Frame();
    }
    EXPECT_GT(walker->transform()->position().x, 3.5f);  // nothing stopped it in the doorway

    eng::RaycastHit hit;
    // The ray starts at y = 5 and meets the top of the volume at y = 2 before the floor. The
    // second cast ignores triggers, so it passes through and reaches the floor at y = 0, still
    // within its length of 10.
    ASSERT_TRUE(eng::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.f, eng::LayerMask::kAll,
                                      eng::QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider(), box);
    ASSERT_TRUE(eng::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.f, eng::LayerMask::kAll,
                                      eng::QueryTriggerInteraction::Ignore));
    EXPECT_NE(hit.collider(), box);
}

TEST_F(PlacementAreasTest, ARealRayHitOnAFloorAreaComesBackAfterTheAreasParentMoved) {
    auto* section = eng::GameObject::Create("Section");
    VQPfFurnitureInstallableArea* area = MakeArea({K::InventoryTable}, {}, section->transform());
    auto* floor = area->gameObject()->AddComponent<eng::BoxCollider>();
    floor->SetSize({6, 0.1f, 6});
    section->transform()->SetPosition({1, 0, 2});
    // The collider was sized and its parent moved just before, and the ray sees the new place only
    // after this sync. The floor then covers x from -2 to 4 and z from -1 to 5, which includes the
    // ray at (2.5, 3).
    eng::Physics::SyncTransforms();

    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({2.5f, 3, 3}, {0, -1, 0}, hit, 5.f));
    ASSERT_EQ(hit.collider(), floor);
    area->SetInstallableSpot(hit.point, eng::Space::World);
    const eng::Vector3 before = area->GetInstallablePointInWorld();
    EXPECT_NEAR(glm::distance(before, hit.point), 0.f, 1e-4f);

    // The section moves from (1, 0, 2) to (-3, 0.5, 2), a shift of (-4, 0.5, 0), and the stored
    // spot must shift by the same amount. No sync is needed here because no further ray is cast.
    section->transform()->SetPosition({-3, 0.5f, 2});
    EXPECT_NEAR(glm::distance(area->GetInstallablePointInWorld(), hit.point + eng::Vector3{-4, 0.5f, 0}), 0.f,
                1e-4f);
}

}  // namespace
}  // namespace cafe
