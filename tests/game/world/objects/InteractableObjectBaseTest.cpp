/*
 * Checks the behaviour that interactable objects inherit from their base: creation, start and
 * destruction hooks, authored physics state, cleanup, pooling, outline, highlight materials,
 * bounds, obstacles and the tap hint. Most tests build a small item while it is inactive, stamp
 * its settings and activate it, because activation is when creation reads them. Others take stock
 * from the pool, so that a returned object can be popped again and checked for leftovers. Frames
 * are stepped by hand wherever a start hook or an animation needs time.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/MaterialManager.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/objects/ObjectsTestKit.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;

// Counts its hooks and opens the protected tap hint.
class HookedItem : public VQPfInventoryItemBase {
public:
    void _OnAwake() override { ++awakeHooks; }
    void _OnStart() override { ++startHooks; }
    void _OnDestroy() override { ++destroyHooks; }
    void ShowHint(eng::Transform* target, int id, int max) {
        _TryToShowTutorialHandForClick(target, id, max);
    }
    // These counters live in the item, so they can be read only while it exists. The destruction
    // test therefore counts in a static variable instead.
    int awakeHooks = 0, startHooks = 0, destroyHooks = 0;
};

class InteractableObjectBaseTest : public ObjectsTest {
protected:
    // The defaults describe a complete item with its collider on and gravity off. Tests override
    // just the members they care about, in declaration order as aggregate initialization requires.
    struct Parts {
        bool collider = true;
        bool body = true;
        T type = T::FoodCake_Chocolate;
        bool interactable = true;
        bool gravity = false;
    };
    // Designer values are set while the object is inactive, as a template builder does.
    HookedItem* Make(const Parts& p, eng::Transform* parent = nullptr) {
        auto* go = eng::GameObject::Create("Item", parent);
        go->SetActive(false);
        // The bounds test depends on this size: it expects about 0.4 along x and 0.6 along z.
        if (p.collider) go->AddComponent<eng::BoxCollider>()->SetSize({0.4f, 0.2f, 0.6f});
        if (p.body) go->AddComponent<eng::Rigidbody>();
        go->AddComponent<eng::OutlineHighlight>();
        auto* item = go->AddComponent<HookedItem>();
        ObjectsTestDesigner::Stamp(*item, VQObjectPoolItemType::None, p.type, p.interactable, p.gravity);
        go->SetActive(true);
        return item;
    }
    static eng::Material* Mat(const char* name) { return eng::Material::Create(nullptr, name); }
};

// An object is inert when its type is None or when it lacks a collider or a body. It then misses
// the awake hook but still gets its start hook.
TEST_F(InteractableObjectBaseTest, AnInertObjectSkipsItsCreationHookButNotItsOtherHooks) {
    struct Case {
        const char* what;
        Parts parts;
    };
    // The inner braces fill Parts in order: collider, body, type. The last case, for example,
    // keeps the collider and drops the body, leaving the type at its chocolate cake default.
    for (const Case& c : {Case{"type None", {true, true, T::None}}, Case{"no collider", {false, true}},
                          Case{"no body", {true, false}}}) {
        SCOPED_TRACE(c.what);
        HookedItem* item = Make(c.parts);
        Frame();
        EXPECT_EQ(item->awakeHooks, 0);
        EXPECT_EQ(item->startHooks, 1);
    }
    HookedItem* whole = Make({});
    Frame();
    EXPECT_EQ(whole->awakeHooks, 1);
    EXPECT_EQ(whole->startHooks, 1);
    EXPECT_FALSE(whole->GetComponent<eng::OutlineHighlight>()->enabled());
}

TEST_F(InteractableObjectBaseTest, TheDestructionHookRunsEvenForAnInertObject) {
    // A local class can neither have static data members nor use the function's automatic
    // variables, so the counter is a static local. It also outlives the object whose destruction
    // it counts.
    static int destroyedHooks;
    struct Counting : VQPfInventoryItemBase {
        void _OnDestroy() override { ++destroyedHooks; }
    };
    // A static keeps its value if the test is repeated in the same process, so it is reset here.
    destroyedHooks = 0;
    auto* go = eng::GameObject::Create("Inert");
    // No collider or body is added, which is enough to make the object inert.
    go->AddComponent<Counting>();
    eng::Object::Destroy(go);
    EXPECT_EQ(destroyedHooks, 1);
}

// The interactable flag decides whether the collider is enabled. The gravity flag works inversely
// on the body: with gravity it is not kinematic, without gravity it is.
TEST_F(InteractableObjectBaseTest, CreationAppliesTheAuthoredColliderAndGravityState) {
    HookedItem* falling = Make({.interactable = true, .gravity = true});
    EXPECT_TRUE(IsInteractable(*falling));
    EXPECT_FALSE(IsKinematic(*falling));
    HookedItem* still = Make({.interactable = false, .gravity = false});
    EXPECT_FALSE(IsInteractable(*still));
    EXPECT_TRUE(IsKinematic(*still));
}

TEST_F(InteractableObjectBaseTest, CleanupRestoresAFreshObject) {
    eng::Material* wood = Mat("Wood");
    // The model has one material, so the highlight takes the one-element array.
    services->Materials()->FurnitureInstallable1 = {Mat("Green")};
    auto* go = eng::GameObject::Create("Item");
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>();
    go->AddComponent<eng::OutlineHighlight>();
    eng::GameObject::Create("Model", go->transform())
        ->AddComponent<eng::MeshRenderer>()
        ->SetSharedMaterials({wood});
    auto* fresh = go->AddComponent<HookedItem>();
    ObjectsTestDesigner::Stamp(*fresh, VQObjectPoolItemType::None, T::FoodCake_Chocolate, true, true);
    go->SetActive(true);
    auto* r = fresh->GetComponentInChildren<eng::MeshRenderer>();
    // From here to the material swap, the state that Cleanup has to undo is changed step by step,
    // so the checks at the end cannot pass on untouched values.
    fresh->SetIsValid(true);
    fresh->SetIsRelocating(true);
    fresh->ShowOutline(true, true);
    fresh->SetInteractable(false);
    fresh->EnableGravity(true);
    fresh->GetComponent<eng::Rigidbody>()->SetVelocity({3, 0, 0});
    fresh->transform()->SetLocalScale({2, 2, 2});
    fresh->SetRendererMaterialInstallable();
    // If the highlight had not replaced the wood, the final material check would prove nothing, so
    // the test stops here in that case.
    ASSERT_NE(r->sharedMaterial(), wood);

    fresh->Cleanup();
    EXPECT_FALSE(fresh->IsValid());
    EXPECT_FALSE(fresh->IsRelocating());
    EXPECT_FALSE(fresh->IsOutlingShowing());
    // The collider was switched off above; Cleanup returns it to the interactable flag stamped at
    // creation.
    EXPECT_TRUE(IsInteractable(*fresh));
    EXPECT_FALSE(IsKinematic(*fresh));
    EXPECT_EQ(fresh->GetComponent<eng::Rigidbody>()->velocity(), eng::Vector3{0});
    EXPECT_EQ(fresh->transform()->localScale(), eng::Vector3{1});
    EXPECT_EQ(r->sharedMaterial(), wood);
}

// The first argument, 5, has no effect in either call. With an effect time of 0 the item is pooled
// before the call returns; with 0.5 it is still shrinking after 15 frames and pooled by frame 40.
TEST_F(InteractableObjectBaseTest, DestroySelfIgnoresTheDelayAndShrinksOnlyWithAnEffect) {
    auto* now = StockItem(T::FoodCake_Chocolate);
    now->DestroySelf(5.f, 0.f);
    EXPECT_TRUE(now->IsObjectPooled());

    auto* shrinking = StockItem(T::FoodCake_Chocolate);
    shrinking->DestroySelf(5.f, 0.5f);
    Frames(15);
    EXPECT_FALSE(shrinking->IsObjectPooled());
    EXPECT_LT(shrinking->transform()->localScale().x, 1.f);
    Frames(25);
    EXPECT_TRUE(shrinking->IsObjectPooled());

    // Unpooled objects are destroyed outright.
    HookedItem* loose = Make({});
    ObjectsTestDesigner::SetPooling(*loose, false);
    // The reference turns false once its object is destroyed, so it can be tested where the raw
    // pointer could no longer be used.
    eng::Ref<HookedItem> ref(loose);
    loose->DestroySelf(0.f, 0.f);
    EXPECT_FALSE(ref);
}

// A move still running when an item is cleaned up or pooled must end there. Otherwise it would go
// on writing the position of an item that has since been placed elsewhere.
TEST_F(InteractableObjectBaseTest, AnItemReturnedMidMoveIsNotDraggedAwayWhenReused) {
    for (const bool byCleanup : {false, true}) {
        SCOPED_TRACE(byCleanup ? "cleaned up" : "destroyed without effect");
        auto* item = StockItem(T::FoodCake_Chocolate);
        auto* holder = eng::GameObject::Create("Holder");
        item->transform()->SetParent(holder->transform(), false);
        item->transform()->SetLocalPosition({2, 1, 2});
        item->DOLocalReset(0.f, true, true, true, nullptr);
        // A few frames put the item in the middle of its move, the state in which a leftover
        // animation could do harm.
        Frames(5);
        if (byCleanup) {
            item->Cleanup();
            item->transform()->SetParent(nullptr, true);
            item->gameObject()->SetActive(false);
            item->gameObject()->SetActive(true);
        } else {
            item->DestroySelf(0.f, 0.f);
            ASSERT_TRUE(item->IsObjectPooled());
            // The pool has to hand back the very same object; with a different one the position
            // check below would say nothing about the interrupted move.
            ASSERT_EQ(StockItem(T::FoodCake_Chocolate), item);
        }
        item->transform()->SetPosition({-5, 0, -5});
        // Sixty frames give a surviving move time to show itself as a drift from the new position.
        Frames(60);
        EXPECT_EQ(item->transform()->position(), (eng::Vector3{-5, 0, -5}));
        item->DestroySelf(0.f, 0.f);
    }
}

// Showing succeeds when the item allows it at aiming or when it is forced, and hiding succeeds in
// either case. For example, not allowed but forced gives a visible outline, while allowed and
// forced with show false gives none.
TEST_F(InteractableObjectBaseTest, OutlineShowsWhenAimedOnlyIfAllowedAndAlwaysHides) {
    struct Case {
        bool allowedAtAiming, show, force, expected;
    };
    for (const Case c :
         {Case{true, true, false, true}, Case{false, true, false, false}, Case{false, true, true, true},
          Case{true, false, true, false}, Case{false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.allowedAtAiming << c.show << c.force);
        HookedItem* item = Make({});
        ObjectsTestDesigner::SetShowOutlineAtAiming(*item, c.allowedAtAiming);
        // The highlight starts in the opposite state to the one requested, so a hide that did
        // nothing would leave it on and fail.
        item->GetComponent<eng::OutlineHighlight>()->SetEnabled(!c.show);
        item->ShowOutline(c.show, c.force);
        EXPECT_EQ(item->IsOutlingShowing(), c.expected);
    }
}

// The array is picked by the renderer's material count: one material gets the one-element array,
// three get the two-element array, and a renderer without materials stays empty.
TEST_F(InteractableObjectBaseTest, HighlightGivesOneOrTwoMaterialArraysAndRestoresTheAuthoredOnes) {
    eng::Material *wood = Mat("Wood"), *metal = Mat("Metal"), *glass = Mat("Glass");
    eng::Material *green = Mat("Green"), *red = Mat("Red");
    MaterialManager* materials = services->Materials();
    materials->FurnitureInstallable1 = {green};
    materials->FurnitureInstallable2 = {green, green};
    materials->FurnitureNotInstallable1 = {red};
    materials->FurnitureNotInstallable2 = {red, red};

    auto* go = eng::GameObject::Create("Shelf");
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>();
    auto renderer = [go](const char* name, std::vector<eng::Material*> list) {
        auto* r = eng::GameObject::Create(name, go->transform())->AddComponent<eng::MeshRenderer>();
        r->SetSharedMaterials(list);
        return r;
    };
    // The renderers are created before the item is added and activated, so they are already in the
    // hierarchy when it is created.
    auto* one = renderer("One", {wood});
    auto* three = renderer("Three", {wood, metal, glass});
    auto* none = renderer("None", {});
    auto* item = go->AddComponent<HookedItem>();
    ObjectsTestDesigner::Stamp(*item, VQObjectPoolItemType::None, T::PlateContainerPastryCase_PastryCase,
                               true, false);
    go->SetActive(true);

    item->SetRendererMaterialInstallable();
    EXPECT_EQ(one->sharedMaterials(), (std::vector<eng::Material*>{green}));
    EXPECT_EQ(three->sharedMaterials(), (std::vector<eng::Material*>{green, green}));
    EXPECT_TRUE(none->sharedMaterials().empty());
    item->SetRendererMaterialNotInstallable();
    EXPECT_EQ(one->sharedMaterials(), (std::vector<eng::Material*>{red}));
    EXPECT_EQ(three->sharedMaterials(), (std::vector<eng::Material*>{red, red}));
    // Two highlights have been applied in a row, so the originals must come from before the first.
    // Saving them again at the second swap would bring back green instead of wood.
    item->RevertRendererMaterialToOriginal();
    EXPECT_EQ(one->sharedMaterials(), (std::vector<eng::Material*>{wood}));
    EXPECT_EQ(three->sharedMaterials(), (std::vector<eng::Material*>{wood, metal, glass}));
    EXPECT_TRUE(none->sharedMaterials().empty());
}

// The bounds must be real even though the collider is disabled, and asking for them must not leave
// the collider enabled.
TEST_F(InteractableObjectBaseTest, BoundsOfASwitchedOffColliderLeaveItOff) {
    HookedItem* item = Make({.interactable = false});
    item->transform()->SetPosition({2, 0, 1});
    Frame();
    ASSERT_FALSE(IsInteractable(*item));
    const eng::Bounds bounds = item->GetInstallAreaBounds();
    EXPECT_NEAR(bounds.center.x, 2.f, 1e-4f);
    EXPECT_NEAR(bounds.size().x, 0.4f, 0.05f);
    EXPECT_NEAR(bounds.size().z, 0.6f, 0.05f);
    EXPECT_FALSE(IsInteractable(*item));
    // Without a collider there is nothing to measure, so the bounds have zero size and no edge
    // points are returned.
    HookedItem* bare = Make({.collider = false});
    EXPECT_EQ(bare->GetInstallAreaBounds().size(), eng::Vector3{0});
    // Starting from a nonzero direction shows that the call writes zero into its argument even
    // when it finds no edge.
    eng::Vector3 direction{1};
    EXPECT_TRUE(bare->GetRaycastEdgeForAttach(direction, VQInteractableType::VQAttachAreaType::Wall).empty());
    EXPECT_EQ(direction, eng::Vector3{0});
}

TEST_F(InteractableObjectBaseTest, RelocatingSwitchesTheObstaclesAndCleanupLeavesThemAlone) {
    auto* go = eng::GameObject::Create("Table");
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>();
    auto* obstacles = eng::GameObject::Create("Obstacles", go->transform());
    // One obstacle is on the root itself and the other on a child of it, so switching has to cover
    // both levels.
    auto* a = obstacles->AddComponent<eng::NavMeshObstacle>();
    auto* b = eng::GameObject::Create("Chair", obstacles->transform())->AddComponent<eng::NavMeshObstacle>();
    auto* item = go->AddComponent<HookedItem>();
    ObjectsTestDesigner::Stamp(*item, VQObjectPoolItemType::None, T::Table_TableAnd2Chair, true, false);
    ObjectsTestDesigner::SetObstacles(*item, obstacles->transform());
    go->SetActive(true);

    item->SetIsRelocating(true);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    // Cleanup clears the relocating flag but does not touch the obstacles, which stay disabled.
    item->Cleanup();
    EXPECT_FALSE(item->IsRelocating());
    EXPECT_FALSE(a->enabled());
    // The flag is already false at this point, yet the obstacles must come back on. A shortcut
    // that returns early when the value is unchanged would leave them off.
    item->SetIsRelocating(false);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
}

TEST_F(InteractableObjectBaseTest, TheTapHintIsCountedInTheTutorialRecordAndStopsAtItsLimit) {
    HookedItem* item = Make({});
    ArchiveTutorial& record = services->Archive()->Tutorial();
    const int id = 132;
    // The limit is compared with the total in the record, so it is set relative to the starting
    // count. With before + 2, four attempts produce two hints and raise the count by two.
    const int before = record.GetTutorialShowCountForTutorialID(id);
    for (int i = 0; i < 4; ++i)
        item->ShowHint(item->transform(), id, before + 2);
    EXPECT_EQ(record.GetTutorialShowCountForTutorialID(id), before + 2);
    const auto hands = eng::FindObjectsOfType<RecordingTutorialTap>();
    ASSERT_EQ(hands.size(), 2u);
    // The hand must vanish on a touch, treat its target as a world object and have been started
    // exactly once, with no delay.
    EXPECT_TRUE(hands[0]->destroyOnMouseTouch);
    EXPECT_TRUE(hands[0]->isTargetInWorld);
    EXPECT_EQ(hands[0]->tapTarget.Get(), item->transform());
    EXPECT_EQ(hands[0]->startDelays, std::vector<float>{0.f});
    // No ID or no target: nothing.
    item->ShowHint(item->transform(), 0, 10);
    item->ShowHint(nullptr, 7, 10);
    EXPECT_EQ(record.GetTutorialShowCountForTutorialID(7), 0);
}

}  // namespace
}  // namespace cafe::test
