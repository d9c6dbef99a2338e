/*
 * Exercises the object pool with a counting item, checking reuse order, parenting, the effect of
 * repeated returns, leftover tweens and the mapping from game values to item types and paths. The
 * fixture registers a template for a single item type, so a request for that type builds a real
 * object, while others show what happens without a template. The pooling tests pop an item, hand
 * it back and then read its counters, its place in the hierarchy or the idle count. The mapping
 * tests call static functions and need no objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

// Counts the pool's calls, so a test can tell a first use from a reuse. The active flag is sampled
// inside the call, because checking it afterwards could not show that activation came before
// initialisation.
class CountingItem : public VQObjectPoolItemBase {
public:
    int inits = 0, cleanups = 0;
    bool activeAtInit = false;
    void InitializeObjectPool() override {
        ++inits;
        activeAtInit = gameObject()->activeSelf();
    }
    void CleanupObjectPool() override { ++cleanups; }
    void DestroySelf(float, float) override {}
};

// The template does not add this component, so asking for it makes the lookup fail on an object
// that was built correctly.
class OtherComponent : public eng::Component {};

class ObjectPoolTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp runs once per test, but the static flag lets only the first run register the
        // template. Later tests rely on that registration still being there.
        static bool registered = false;
        if (!registered) {
            registered = true;
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCashItem),
                                     [](eng::Transform* parent) {
                                         auto* go = eng::GameObject::Create("VQPfCashItem", parent);
                                         go->AddComponent<CountingItem>();
                                         // Gives the tween test something to animate below the
                                         // item's root.
                                         eng::GameObject::Create("Part", go->transform());
                                         return go;
                                     });
        }
        auto* go = eng::GameObject::Create("Pool");
        pool = go->AddComponent<ObjectPoolManager>();
        pool->Initialize();
        parent = eng::GameObject::Create("Parent")->transform();
        // Placed off the origin so that world position and local position differ: an object at
        // world zero under this parent has a local x of -5.
        parent->SetPosition({5, 0, 0});
    }
    ObjectPoolManager* pool = nullptr;
    eng::Transform* parent = nullptr;
    static constexpr auto kCash = VQObjectPoolItemType::VQPfCashItem;
};

TEST_F(ObjectPoolTest, PoolHandsOutIdleObjectsOldestFirst) {
    auto* a = pool->PopupObject<CountingItem>(kCash, parent);
    // Nothing has been returned yet, so this pop has to build a second object.
    auto* b = pool->PopupObject<CountingItem>(kCash, parent);
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(a->ObjectItemType(), kCash);
    // The return order a, b is also the order expected from the next two pops.
    pool->ReturnObject(a);
    pool->ReturnObject(b);
    EXPECT_TRUE(a->IsObjectPooled());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->PopupObject<CountingItem>(kCash, parent), a);
    EXPECT_EQ(pool->PopupObject<CountingItem>(kCash, parent), b);
    // Reused: active, under the parent and at the world origin before its initialisation.
    EXPECT_TRUE(a->activeAtInit);
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_EQ(a->transform()->position(), eng::Vector3(0));
    // Two initialisations are the first pop and the reuse; the one cleanup belongs to the single
    // return between them.
    EXPECT_EQ(a->inits, 2);
    EXPECT_EQ(a->cleanups, 1);
}

TEST_F(ObjectPoolTest, SecondReturnOfAnIdleObjectIsIgnored) {
    auto* a = pool->PopupObject<CountingItem>(kCash, nullptr);
    pool->ReturnObject(a);
    // If this queued the object again, two later pops could hand the same object to two users.
    pool->ReturnObject(a);
    EXPECT_EQ(pool->IdleCount(kCash), 1u);
    EXPECT_EQ(a->cleanups, 1);
    pool->ReturnObject(nullptr);
}

TEST_F(ObjectPoolTest, MissingTemplatesAndUnmappedValuesGiveNull) {
    // The fixture registers no template for this type, so there is nothing to build from.
    EXPECT_EQ(pool->PopupObject<CountingItem>(VQObjectPoolItemType::VQPfUIGoal, nullptr), nullptr);
    EXPECT_EQ(pool->CreateObject<CountingItem>(VQObjectPoolItemType::None, nullptr), nullptr);
    EXPECT_EQ(ObjectPoolManager::_PathOf(VQObjectPoolItemType::None), "Prefabs/None");
    // 12345 has no name to use, so the path is built from the number itself.
    EXPECT_EQ(ObjectPoolManager::_PathOf(VQObjectPoolItemType(12345)), "Prefabs/Element/12345");
    EXPECT_EQ(ObjectPoolManager::_PathOf(VQObjectPoolItemType::VQPfUIHandClick),
              "Prefabs/UI/VQPfUIHandClick");
    EXPECT_EQ(pool->PopupStaff<CountingItem>(DescriptorElement::VQStaffType(304), nullptr), nullptr);
    EXPECT_EQ(pool->PopupCustomerCup<CountingItem>(VQInteractableType::VQRecipeType(3001), false, nullptr),
              nullptr);
}

TEST_F(ObjectPoolTest, FrontDoorsMapGameValuesToItemTypes) {
    using P = VQObjectPoolItemType;
    EXPECT_EQ(ObjectPoolManager::ItemTypeOfCity(DescriptorElement::VQCityType(101)), P::VQPfCity1);
    // In these samples the last digit picks the variant: customer 106 gives Customer6, 204 gives
    // CustomerCar4 and staff 403 gives Busser3.
    EXPECT_EQ(ObjectPoolManager::ItemTypeOfCustomer(DescriptorElement::VQCustomerType(106)),
              P::VQPfNPCCustomer6);
    EXPECT_EQ(ObjectPoolManager::ItemTypeOfCustomer(DescriptorElement::VQCustomerType(204)),
              P::VQPfNPCCustomerCar4);
    EXPECT_EQ(ObjectPoolManager::ItemTypeOfStaff(DescriptorElement::VQStaffType(403)),
              P::VQPfNPCStaffBusser3);
    EXPECT_EQ(ObjectPoolManager::ItemTypeOfPaymentMethod(DescriptorElement::VQPaymentType(101)),
              P::VQPfUICheckoutCard);
    // The true flag selects the to-go version of the cup.
    EXPECT_EQ(ObjectPoolManager::ItemTypeOfCustomerCup(VQInteractableType::VQRecipeType(2101), true),
              P::VQPfCustomerCupSmoothieToGo);
    EXPECT_EQ(ObjectPoolManager::ItemTypeOfBlenderIngredient(VQInteractableType::VQType(6002)),
              P::VQPfBlenderMachineIngredientIce);
    // The last two rows guard the edges: 10108 is mapped but the next number, 10109, is not, so
    // the mapping must answer None rather than extend a range.
    struct Case {
        int type;
        P item;
    } cases[] = {{5021, P::VQPfBlenderMachine},
                 {10108, P::VQPfInventoryItemIngredientMango},
                 {10306, P::VQPfInventoryItemFoodCakeCupCake2},
                 {11201, P::VQPfInventoryItemFoodSandChoco},
                 {30302, P::VQPfPlateContainerFridgeMedium},
                 {50206, P::VQPfDecoratorPictureSmall6},
                 {50306, P::VQPfDecoratorPlantSmall6},
                 {60102, P::VQPfContainerBoxFurnitureSmall},
                 {10109, P::None},
                 {41, P::None}};
    for (auto c : cases) {
        EXPECT_EQ(ObjectPoolManager::ItemTypeOfInteractableItem(VQInteractableType::VQType(c.type)), c.item)
            << c.type;
    }
}

TEST_F(ObjectPoolTest, AReusedObjectIsNotDraggedAwayByAMoveFromItsLastUse) {
    auto* a = pool->PopupObject<CountingItem>(kCash, parent);
    ASSERT_NE(a, nullptr);
    eng::Transform* part = a->transform()->Find("Part");
    ASSERT_NE(part, nullptr);
    // Three tweens belong to the item in different ways: one moves its root, one moves its child
    // and one is tied to the component.
    eng::Tweens::Move(a->transform(), eng::Vector3{0}, 1.f);
    eng::Tweens::LocalMove(part, {0, 2, 0}, 1.f);
    eng::Tweens::Float(a, 0.f, 1.f, 1.f, [](float) {});
    // Someone else's tween is not the pool's business.
    eng::Tweens::Move(parent, {5, 1, 0}, 1.f);
    Frames(10);
    pool->ReturnObject(a);
    // Four tweens were running. The return must stop the item's three and leave the parent's.
    EXPECT_EQ(eng::Tweens::ActiveCount(), 1);

    auto* again = pool->PopupObject<CountingItem>(kCash, nullptr);
    ASSERT_EQ(again, a);
    // Root and child are placed by hand, so a tween surviving from the last use would show up as
    // drift.
    again->transform()->SetPosition({-5, 0, -5});
    part->SetLocalPosition(eng::Vector3{0});
    // Long enough for the one-second moves to finish. The parent reaching its target below shows
    // that tweens really ran during this time.
    Frames(90);
    EXPECT_EQ(again->transform()->position(), (eng::Vector3{-5, 0, -5}));
    EXPECT_EQ(part->localPosition(), eng::Vector3(0));
    EXPECT_EQ(parent->position(), (eng::Vector3{5, 1, 0}));
}

TEST_F(ObjectPoolTest, StampedObjectWithoutWantedComponentGoesIdle) {
    // The object is built and stamped before the component lookup fails. The caller gets null, and
    // the object is kept idle for later use instead of being lost.
    EXPECT_EQ(pool->PopupObject<OtherComponent>(kCash, parent), nullptr);
    EXPECT_EQ(pool->IdleCount(kCash), 1u);
}

TEST_F(ObjectPoolTest, CreateObjectIsUnpooledAndUnstamped) {
    // This route bypasses the pool, so no initialise call arrives and the item type stays None
    // although a type was requested.
    auto* c = pool->CreateObject<CountingItem>(kCash, parent);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->inits, 0);
    EXPECT_EQ(c->ObjectItemType(), VQObjectPoolItemType::None);
}

}  // namespace
}  // namespace cafe
