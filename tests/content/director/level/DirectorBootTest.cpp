// The real game booted headless into the play scene: the director rebuilds the shipped cafe, and
// a day's reload brings back what was saved, exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PlayBootTest.h"
#include "engine/core/LiveObjects.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataTipBoxInfo.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/objects/VQPfContainerBox.h"

namespace cafe {
namespace {

// Adds to the booted play scene a director pointer that follows each reload, and two views of the
// container boxes, as saved and as standing in the world, that can be compared directly.
class DirectorBootTest : public test::PlayBootTest {
protected:
    // Each reload brings a new director, so the pointer is looked up again every time play is
    // reached; one kept from before would belong to the scene that is gone.
    void WaitForPlay() override {
        PlayBootTest::WaitForPlay();
        director = eng::FindObjectOfType<VQTaskMyGameMain>();
    }

    // Saved box IDs, and the IDs of the boxes standing in the world.
    static std::multiset<uint64_t> SavedBoxes() {
        // A multiset keeps repeats: a box built twice from one record appears as the same ID twice
        // and no longer equals the saved side.
        std::multiset<uint64_t> out;
        for (const auto& [id, info] : Cafe()->StockContainerBox().GetAllStocks())
            out.insert(id);
        return out;
    }
    static std::multiset<uint64_t> WorldBoxes() {
        std::multiset<uint64_t> out;
        for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>())
            out.insert(box->ID());
        return out;
    }

    // The day's end as the game does it: the world lets go of the day's objects, the scene reloads.
    void Reload() {
        // Cleanup comes first, while the objects of the old scene still exist. The frame after the
        // load request lets the change of scene get under way before the wait for play begins.
        VQGameManager::Instance()->Cleanup();
        VQSceneManager::LoadPlay();
        Frame();
        WaitForPlay();
    }

    // Not owned; null until play has been reached, and stale between a load request and the end of
    // the next wait.
    VQTaskMyGameMain* director = nullptr;
};

// What the engine's registries hold once a reloaded cafe has settled.
struct RegistryCounts {
    size_t navInstances = 0;
    size_t colliders = 0;
    int tweens = 0;
    // Materials are run-time assets: nothing destroys them with the objects that use them.
    size_t materials = 0;
};

RegistryCounts Counts() {
    RegistryCounts c;
    // The worlds are only asked for if they exist, and a count stays at zero when there is none,
    // so taking the counts works at any moment.
    if (eng::NavWorld* nav = eng::NavWorld::Existing()) c.navInstances = nav->instanceCount();
    if (eng::PhysicsWorld* physics = eng::PhysicsWorld::Existing()) c.colliders = physics->colliders().size();
    c.tweens = eng::Tweens::ActiveCount();
    // Materials have no registry of their own to ask, so every live object is visited and those
    // that cast to a material are counted.
    eng::ForEachLiveObject([&c](eng::Object* o) {
        if (dynamic_cast<eng::Material*>(o)) ++c.materials;
    });
    return c;
}

TEST_F(DirectorBootTest, TheDirectorRebuildsTheShippedCafeAndAReloadBringsItBackOnce) {
    ASSERT_EQ(ActiveScene(), "scene_play");
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsCafePrepared());
    VQPfCity* city = director->City();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(director->MainCharacter(), nullptr);
    // Standing on the floor: the body's skin lifts it a little above the start point.
    const eng::Vector3 at = director->MainCharacter()->transform()->position();
    const eng::Vector3 start = city->GetStartingPosition();
    // The floor position must agree to a millimetre, while the height may differ by up to 0.1 for
    // the lift of the skin.
    EXPECT_NEAR(at.x, start.x, 1e-3f);
    EXPECT_NEAR(at.z, start.z, 1e-3f);
    EXPECT_NEAR(at.y, start.y, 0.1f);
    EXPECT_TRUE(GameState::IsGamePlaying());
    EXPECT_EQ(SavedBoxes().size(), 1u);  // the free bean box
    EXPECT_EQ(WorldBoxes(), SavedBoxes());

    // The day's end cleans the world up and reloads the scene.
    VQGameManager::Instance()->Cleanup();
    VQSceneManager::LoadPlay();
    Frame();
    WaitForPlay();
    // This is the new scene's director: the wait above has looked it up again.
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsCafePrepared());
    EXPECT_EQ(SavedBoxes().size(), 1u);
    EXPECT_EQ(WorldBoxes(), SavedBoxes());
    // One city and one player: neither may survive from the old scene beside the rebuilt one.
    EXPECT_EQ(eng::FindObjectsOfType<VQPfCity>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<VQPfCharacterPlayer>().size(), 1u);
}

TEST_F(DirectorBootTest, TwelveReloadsHoldTheEngineRegistriesAtTheCountsOfTheSecond) {
    ASSERT_EQ(Counts().navInstances, 1u) << "the cafe's one navigation mesh";
    // Filled at the second reload and compared from the third on, which gives ten comparisons. The
    // first reload is held only to the single navigation mesh.
    RegistryCounts second;
    for (int reload = 1; reload <= 12; ++reload) {
        SCOPED_TRACE("reload " + std::to_string(reload));
        Reload();
        ASSERT_NE(director, nullptr);
        ASSERT_TRUE(director->IsCafePrepared());
        const RegistryCounts now = Counts();
        EXPECT_EQ(now.navInstances, 1u);
        if (reload == 2) second = now;
        if (reload <= 2) continue;
        EXPECT_EQ(now.navInstances, second.navInstances);
        EXPECT_EQ(now.colliders, second.colliders);
        EXPECT_EQ(now.tweens, second.tweens);
        // Anything created per reload and never let go adds up: a single extra material each time
        // would already show at the third reload as one more than the second.
        EXPECT_EQ(now.materials, second.materials);
    }
}

TEST_F(DirectorBootTest, AReloadWithoutTheTextsFrontDoorMakesNone) {
    ASSERT_TRUE(VQLocaleHandler::HasInstance()) << "the start-up makes it";
    // Destruction takes effect with the next frame, so a frame runs before the handler is checked
    // to be gone; without that check, the test could pass with the old one still alive.
    eng::Object::Destroy(VQLocaleHandler::Instance()->gameObject());
    Frame();
    ASSERT_FALSE(VQLocaleHandler::HasInstance());
    Reload();
    ASSERT_TRUE(director && director->IsCafePrepared());
    // Some time of normal play is covered as well as the cleanup and the rebuild, so code that
    // brings the handler back a little later is also caught.
    Frames(120);
    EXPECT_FALSE(VQLocaleHandler::HasInstance());
}

TEST_F(DirectorBootTest, StockPlacedOnAShelfEndsOnItsSlots) {
    using T = VQInteractableType::VQType;
    VQPfPlateBase* shelf = nullptr;
    for (VQPfPlateBase* plate : eng::FindObjectsOfType<VQPfPlateBase>())
        if (plate->CanPushItemInSpace(T::FoodIngredient_CoffeeBean) && plate->ContainerSpace()->IsEmpty()) {
            shelf = plate;
            break;
        }
    ASSERT_NE(shelf, nullptr) << "the cafe has a bean shelf";
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    eng::Transform* hand = director->MainCharacter()->transform();
    std::vector<VQPfInteractableObjectBase*> beans;
    // Fills the shelf until it refuses more, so the last slot is tried as well as the first.
    while (shelf->CanPushItemInSpace(T::FoodIngredient_CoffeeBean)) {
        auto* bean = pool->PopupInteractableItem<VQPfInteractableObjectBase>(T::FoodIngredient_CoffeeBean, hand);
        ASSERT_NE(bean, nullptr);
        // Starts each bean well away from its parent's origin. Were it at zero already, the
        // closing checks on the local position would pass even if the bean never settled on its
        // slot.
        bean->transform()->SetLocalPosition({0, 1.2f, 0.5f});
        ASSERT_TRUE(shelf->PushInventoryItemInContainerSpace(bean, true, true));
        beans.push_back(bean);
    }
    ASSERT_FALSE(beans.empty());
    Frames(60);
    // Push order is slot order: bean i must hang under slot i, at its origin to within 0.0001. The
    // length covers x and z as well as the height.
    for (size_t i = 0; i < beans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(beans[i]->transform()->parent(), shelf->ContainerSpace()->SlotAt(int(i)));
        EXPECT_NEAR(beans[i]->transform()->localPosition().y, 0.f, 1e-4f);
        EXPECT_NEAR(eng::Math::Magnitude(beans[i]->transform()->localPosition()), 0.f, 1e-4f);
    }
}

TEST_F(DirectorBootTest, AShelfWhoseSavedPlateIsGoneComesBackMovableAndItsRecordMended) {
    std::shared_ptr<VQDataTypeInteractableInfo> shelf;
    // A shelf with at least one plate is needed, because the forged plate below takes its type
    // from the first.
    for (const auto& [id, info] : Cafe()->StockEtc().GetAllStocks())
        if (info && VQInteractableType::IsInteractableKindInventoryPlateContainer(info->SelfType) &&
            info->GetPlateCount() > 0) {
            shelf = info;
            break;
        }
    ASSERT_NE(shelf, nullptr) << "the cafe has a shelf";
    // Only the ID is carried across the reload; records and objects are looked up again by it, as
    // the old ones may no longer be those in use.
    const uint64_t shelfID = shelf->ItemID;
    // Describes a plate the cafe does not have, holding one bean: it has the type of a real plate,
    // but sits under index 99, where the shelf has none. The child's ID is drawn from the cafe's
    // own counter so that it does not clash with an existing item.
    auto lost = std::make_shared<VQDataTypeInteractableInfo>();
    lost->SelfType = shelf->GetPlateSelfType(shelf->PlateData().begin()->first);
    lost->StockInPlate = VQInteractableType::VQType::FoodIngredient_CoffeeBean;
    lost->PushChildID(Cafe()->ID().GetNextInteractableID());
    ASSERT_TRUE(shelf->AddNewPlateItemInfo(99, lost));
    // Has to be saved before the reload, so that the rebuild meets the forged plate in the stored
    // record.
    Cafe()->StockEtc().Save();

    Reload();
    VQPfInteractableObjectBase* built = VQGameManager::Instance()->Stock()->GetInteractableOf(shelfID);
    ASSERT_NE(built, nullptr) << "registered: the player can move it";
    EXPECT_TRUE(built->IsValid());
    const VQDataTypeInteractableInfo* record = Cafe()->StockEtc().StockOf(shelfID);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetPlateStockItemCount(99), 0) << "no stock is counted on a plate that is not there";
    EXPECT_EQ(record->GetPlateStockType(99), VQInteractableType::VQType::None);
    // Saved: the next load finds the mended record too.
    Reload();
    // Fetched anew after the second reload; the pointer from the first one is not used again.
    record = Cafe()->StockEtc().StockOf(shelfID);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetPlateStockItemCount(99), 0);
}

TEST_F(DirectorBootTest, EveryDeskShowsItsTipBoxByTheOneCafeLevelRule) {
    ASSERT_NE(director, nullptr);
    VQPfCafe* cafe = director->City() ? director->City()->Cafe() : nullptr;
    ASSERT_NE(cafe, nullptr);
    const VQStaticDataTipBoxInfo* tips = VQStaticData::Instance()->TipBox();
    ASSERT_NE(tips, nullptr);
    const int level = Cafe()->GlobalData().CafeLevel_GetCurrentLevel();
    // The rule itself: tip boxes appear from the unlock level upwards, that level included. A
    // fresh cafe is below it, so this test proves that no desk shows its box too early.
    const bool shown = level >= tips->TipBoxUnlockCafeLevel;
    ASSERT_FALSE(shown) << "a fresh cafe is below the tip boxes' level";
    struct Desk {
        const char* name;
        VQPfCashierDeskBase* desk;
    };
    // The three desks are different types brought to their common base, so one loop can put the
    // same questions to each.
    const Desk desks[] = {{"front", cafe->FrontDesk()},
                          {"drive-through", cafe->DriveThruDesk()},
                          {"delivery", cafe->DeliveryDesk()}};
    for (const Desk& d : desks) {
        SCOPED_TRACE(d.name);
        ASSERT_NE(d.desk, nullptr);
        ASSERT_NE(d.desk->TipBox(), nullptr) << "every desk carries one";
        // The box is present on every desk from the start; what the level decides is whether it
        // counts as valid, not whether it exists.
        EXPECT_EQ(d.desk->TipBox_IsValid(), shown);
    }
}

}  // namespace
}  // namespace cafe
