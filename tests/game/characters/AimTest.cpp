/*
 * Tests what the crosshair picks out of the physics scene. The fixture builds a canvas with a
 * crosshair, takes the aim ray from it once, and places thin boxes at chosen distances along that
 * ray, so each test is a row of colliders with known depths. The queries then have to filter those
 * hits by layer, range, type and ownership, and rank what is left. Colliders that are moved or
 * change layer need a physics sync before the next query.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CharacterTestKit.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/input/VQPfUIAim.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/TagName.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/mechanics/VQPfUnInstallableArea.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "support/EngineFixture.h"

// Fills in component fields that are otherwise set up outside code. The tag type makes this
// specialization belong to these tests, so other tests can specialize the same template with a tag
// of their own.
template <>
struct eng::Designer<struct AimTestTag> {
    static void Aim(cafe::VQPfUIAim& a, eng::RectTransform* pivot, eng::Image* crosshair) {
        a._pivot = pivot;
        a._imgAim = crosshair;
    }
    static void Type(cafe::VQPfInteractableObjectBase& o, cafe::VQInteractableType::VQType t) {
        o._interactableType = t;
    }
    static void Accepts(cafe::VQPfFurnitureInstallableArea& area, cafe::VQInteractableType::VQType t) {
        area._accetableTypes = {t};
    }
    static void Delegate(cafe::UtilComponentFinder& f, eng::GameObject* to) { f._delegator = to; }
    static void AreaMask(cafe::VQPfUIAim& a, int mask) { a._layerMaskForPlaceFurture = mask; }
};

namespace cafe {
namespace {

using VQType = VQInteractableType::VQType;
using Designer = eng::Designer<AimTestTag>;
constexpr int kObstacleLayer = 10;

class AimTest : public test::CharacterInputTest {
protected:
    void SetUp() override {
        CharacterInputTest::SetUp();
        // The layer is named before the cache is reset, so lookups made from here on find the new
        // name.
        eng::LayerMask::SetLayerName(kObstacleLayer, TagName::LayerObstacle);
        TagName::ResetCache();
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Overlay");
        eng::RectTransform* pivot =
            eng::UIFactory::CreateRect("Aim", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        aim = canvas->gameObject()->AddComponent<VQPfUIAim>();
        eng::Image* crosshair = eng::UIFactory::CreateImage("Crosshair", pivot, {0, 0}, {40, 40});
        crosshair->SetRaycastTarget(false);
        Designer::Aim(*aim, pivot, crosshair);
        // The ray comes from the crosshair's place on screen, so the layout has to be up to date
        // before it is read.
        eng::Canvas::ForceUpdateCanvases();
        ASSERT_TRUE(aim->GetRay(ray));
    }
    // A thin box across the crosshair's ray whose front face lies `distance` from the ray's origin.
    eng::BoxCollider* Slab(const char* name, float distance, int layer = 0) {
        auto* box = eng::GameObject::Create(name)->AddComponent<eng::BoxCollider>();
        box->SetSize({1, 1, 0.2f});
        // The box is 0.2 deep and positioned by its centre, hence the extra 0.1: a distance of 3
        // puts the centre at 3.1 and the front face at 3.
        box->transform()->SetPosition(ray.origin + ray.direction * (distance + 0.1f));
        box->gameObject()->SetLayer(layer);
        eng::Physics::SyncTransforms();
        return box;
    }
    // A slab that can be aimed at: the interactable sits on the collider's own object, so a hit
    // needs no delegator to find it.
    test::TestInteractable* Object(const char* name, float distance, VQType type) {
        eng::BoxCollider* box = Slab(name, distance);
        auto* o = box->gameObject()->AddComponent<test::TestInteractable>();
        Designer::Type(*o, type);
        return o;
    }
    void PriorityTable(std::vector<VQType> order) {
        VQStaticDataAssets assets;
        assets.RaycastPriority->SetPriorityOrders(std::move(order));
        auto* go = eng::GameObject::Create("StaticData");
        go->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
        // The object is switched off while the static data is added and given its assets, so that
        // the component comes alive with the table already in place.
        go->SetActive(false);
        go->AddComponent<VQStaticData>()->SetAssets(std::move(assets));
        go->SetActive(true);
    }
    VQPfUIAim* aim = nullptr;
    eng::Ray ray;
};

TEST_F(AimTest, ObstacleLayerBlocksButOtherCollidersInFrontDoNot) {
    test::TestInteractable* target = Object("Target", 3.f, VQType::PriceTag_PriceTag);
    eng::BoxCollider* glass = Slab("Glass", 2.f);
    EXPECT_EQ(aim->GetInteractableObject(), target);
    // The same box at the same distance now blocks, so the layer alone decides. A type filter does
    // not get round it, as the last check shows.
    glass->gameObject()->SetLayer(kObstacleLayer);
    eng::Physics::SyncTransforms();
    EXPECT_EQ(aim->GetInteractableObject(), nullptr);
    const std::vector<VQType> types{VQType::PriceTag_PriceTag};
    EXPECT_EQ(aim->GetInteractableObject(&types), nullptr);
}

TEST_F(AimTest, OnlyObjectsWithinFiveMetresCount) {
    // The limit applies to the hit on the front face: 4.9 is found, while at 5.1 the result must
    // differ from the object.
    for (float d : {4.9f, 5.1f}) {
        test::TestInteractable* o = Object("Far", d, VQType::PriceTag_PriceTag);
        EXPECT_EQ(aim->GetInteractableObject() == o, d < 5.f) << d;
        eng::Object::Destroy(o->gameObject());
        eng::Physics::SyncTransforms();
    }
}

TEST_F(AimTest, PriorityTableChoosesAndEqualPrioritiesGoByDistance) {
    test::TestInteractable* tag = Object("PriceTag", 1.f, VQType::PriceTag_PriceTag);
    test::TestInteractable* shelf = Object("Shelf", 2.f, VQType::PlateContainerProductShelf_Shelf);
    // No table: every type is unlisted, so the nearer wins.
    EXPECT_EQ(aim->GetInteractableObject(), tag);
    // The first entry ranks highest, so the shelf at 2 m beats the price tag at 1 m.
    PriorityTable({VQType::PlateContainerProductShelf_Shelf, VQType::PriceTag_PriceTag});
    EXPECT_EQ(aim->GetInteractableObject(), shelf);
    // A type set picks the nearest of its types, whatever the table says.
    const std::vector<VQType> both{VQType::PriceTag_PriceTag, VQType::PlateContainerProductShelf_Shelf};
    EXPECT_EQ(aim->GetInteractableObject(&both), tag);
    const std::vector<VQType> none{VQType::PlateContainerBeanShelf_BeanShelf};
    EXPECT_EQ(aim->GetInteractableObject(&none), nullptr);
    // Hits of objects that ignore aiming, or of colliders owned by nothing, are skipped.
    tag->SetIgnoreInteractableTarget(true);
    shelf->SetIgnoreInteractableTarget(true);
    EXPECT_EQ(aim->GetInteractableObject(), nullptr);
}

TEST_F(AimTest, ColliderOfAChildCountsForItsDelegator) {
    test::TestInteractable* owner = Object("Owner", 4.f, VQType::PriceTag_PriceTag);
    eng::BoxCollider* part = Slab("Part", 1.f);
    // A hit on the part now resolves to the owner, although the part is not its child in the
    // hierarchy.
    Designer::Delegate(*part->gameObject()->AddComponent<UtilComponentFinder>(), owner->gameObject());
    const std::vector<VQPfUIAim::Candidate> c = aim->CollectCandidates(nullptr);
    ASSERT_EQ(c.size(), 2u);  // one candidate per hit collider
    // Candidates come nearest first: the part's hit at 1 m, then the owner's own collider at 4 m,
    // both naming the same owner.
    EXPECT_EQ(c[0].object, owner);
    EXPECT_NEAR(c[0].distance, 1.f, 1e-3f);
    EXPECT_NEAR(c[1].distance, 4.f, 1e-3f);
}

TEST_F(AimTest, AreaThatRefusesTheTypeKeepsItsSpot) {
    eng::BoxCollider* floor = Slab("Area", 3.f);
    VQPfFurnitureInstallableArea* area = nullptr;
    {
        eng::BuildScope scope;  // the accepted types are read when the area wakes
        area = floor->gameObject()->AddComponent<VQPfFurnitureInstallableArea>();
        Designer::Accepts(*area, VQType::PlateContainerProductShelf_Shelf);
    }
    // The world origin serves as a marker. A refused query must leave the spot there, and an
    // accepted one moves it to the point where the ray meets the floor, 3 m along.
    area->SetInstallableSpot({0, 0, 0}, eng::Space::World);
    EXPECT_EQ(aim->GetFurnitureInstallableArea(VQType::PlateContainerBeanShelf_BeanShelf), nullptr);
    EXPECT_NEAR(eng::Math::Magnitude(area->GetInstallablePointInWorld()), 0.f, 1e-4f);
    EXPECT_EQ(aim->GetFurnitureInstallableArea(VQType::PlateContainerProductShelf_Shelf), area);
    const eng::Vector3 expected = ray.origin + ray.direction * 3.f;
    EXPECT_NEAR(eng::Math::Distance(area->GetInstallablePointInWorld(), expected), 0.f, 1e-3f);
}

TEST_F(AimTest, AnAreaTriggerOnItsLayerIsFoundThroughANoInstallVolumeAndUnderTheFloor) {
    constexpr int kAreaLayer = 11;
    // Only layer 11 is in the mask, so the solid floor at 2 m on layer 0 is never hit.
    Designer::AreaMask(*aim, 1 << kAreaLayer);
    // The cafe's way: the area is a trigger on its own layer, under a solid floor on the default
    // layer and behind a no-install trigger on the area layer.
    Slab("Floor", 2.f);
    eng::BoxCollider* blocked = Slab("NoInstall", 1.f, kAreaLayer);
    blocked->SetIsTrigger(true);
    blocked->gameObject()->AddComponent<VQPfUnInstallableArea>();
    eng::BoxCollider* surface = Slab("Area", 3.f, kAreaLayer);
    surface->SetIsTrigger(true);
    VQPfFurnitureInstallableArea* area = nullptr;
    {
        eng::BuildScope scope;
        area = surface->gameObject()->AddComponent<VQPfFurnitureInstallableArea>();
        Designer::Accepts(*area, VQType::Table_TableAnd2Chair);
    }
    eng::Physics::SyncTransforms();
    // The no-install volume at 1 m is on the searched layer but does not stop the search, unlike
    // the refusing area added below.
    ASSERT_EQ(aim->GetFurnitureInstallableArea(VQType::Table_TableAnd2Chair), area);
    EXPECT_NEAR(eng::Math::Distance(area->GetInstallablePointInWorld(), ray.origin + ray.direction * 3.f), 0.f,
                1e-3f);
    // A nearer area that refuses the type hides the farther one.
    eng::BoxCollider* counter = Slab("CounterArea", 2.5f, kAreaLayer);
    counter->SetIsTrigger(true);
    {
        eng::BuildScope scope;
        Designer::Accepts(*counter->gameObject()->AddComponent<VQPfFurnitureInstallableArea>(),
                          VQType::Juicer_Juicer);
    }
    eng::Physics::SyncTransforms();
    EXPECT_EQ(aim->GetFurnitureInstallableArea(VQType::Table_TableAnd2Chair), nullptr);
    // On every layer the solid floor in front is the first hit, and it is no area.
    eng::Object::Destroy(counter->gameObject());
    // Runs a frame after the destroy, so that the counter area plays no part in the last query.
    Frame();
    Designer::AreaMask(*aim, VQPfUIAim::kDefaultLayerMask);
    eng::Physics::SyncTransforms();
    EXPECT_EQ(aim->GetFurnitureInstallableArea(VQType::Table_TableAnd2Chair), nullptr);
}

TEST_F(AimTest, ExcludeHitRanksByTheCollidersObjectPosition) {
    auto* furniture = eng::GameObject::Create("Furniture")->transform();
    eng::BoxCollider* own = Slab("OwnPart", 0.5f);
    // Being under the excluded transform is what rules this part out; at 0.5 m it would otherwise
    // rank first.
    own->transform()->SetParent(furniture);
    // The wall's face is nearer, but its object stands farther back than the table's.
    eng::BoxCollider* wall = Slab("Wall", 2.f);
    wall->SetSize({1, 1, 6.f});
    // A depth of 6 centred at 5 puts the wall's face at 2, ahead of the table's at 3. Ranked by
    // object position the order flips: the table stands at 3.1, the wall at 5.
    wall->transform()->SetPosition(ray.origin + ray.direction * 5.f);
    eng::BoxCollider* table = Slab("Table", 3.f);
    eng::Physics::SyncTransforms();
    eng::RaycastHit hit;
    ASSERT_TRUE(aim->GetRaycastHitExclude(furniture, hit, eng::LayerMask::kDefaultRaycastLayers));
    EXPECT_EQ(hit.collider(), table);
    // With no transform to exclude the query reports no hit, even though the same colliders are
    // still there.
    EXPECT_FALSE(aim->GetRaycastHitExclude(nullptr, hit, eng::LayerMask::kDefaultRaycastLayers));
    (void)wall;
}

TEST_F(AimTest, WithoutTheCrosshairNothingIsAimed) {
    // Something to aim at is present, so the null results below come from the missing crosshair
    // and not from an empty scene.
    Object("Target", 2.f, VQType::PriceTag_PriceTag);
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<VQPfUIAim>();
    eng::Ray r;
    EXPECT_FALSE(bare->GetRay(r));
    EXPECT_EQ(bare->GetInteractableObject(), nullptr);
    EXPECT_EQ(bare->GetInteractableStaff(), nullptr);
    bare->ShowAimUI(false);  // no pivot: nothing to do
}

}  // namespace
}  // namespace cafe
