// The director's rebuild of the saved cafe, driven from records written before the scene loads.
#include "DirectorTestKit.h"
#include "PreparedSave.h"
#include "engine/core/Log.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/managers/VQGameManagerOrder.h"

namespace cafe::test {
namespace {

// Writes records into the archive, builds and starts a level, and checks how the director turns
// them into a standing cafe with its boxes, filled plates, staff, player and pending orders.
// Records must go in before the level is started, because the prepare step reads them on the way.
// The archive outlives a level, which is what makes the reload and the repeated cases possible.
// Other tests check the ties to the running scene, such as the order handler and the pause signal,
// and a start without a city.
class DirectorPrepareTest : public DirectorTest {};

// Returns plain pointers into records the archive owns, so they hold only while those stocks
// remain. The tests ask again after a reload instead of keeping them.
std::vector<VQDataTypeInteractableInfo*> Boxes(ArchiveCityDataWrapper* cafe) {
    std::vector<VQDataTypeInteractableInfo*> out;
    for (const auto& [id, info] : cafe->StockContainerBox().GetAllStocks())
        out.push_back(info.get());
    return out;
}

TEST_F(DirectorPrepareTest, AFreshCafeGetsOneFullBeanBoxAndAReloadAddsNone) {
    BuildLevel();
    StartLevel();
    ASSERT_TRUE(director->IsCafePrepared());
    auto boxes = Boxes(Cafe());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->SelfType, T::ContainerBox_BoxItemSmall);
    EXPECT_EQ(boxes[0]->ChildType, T::FoodIngredient_CoffeeBean);
    EXPECT_EQ(boxes[0]->ContainerBoxSpaceType, S::Space3x3Narrow);
    EXPECT_EQ(boxes[0]->childCount(), kBeansPerBox);
    EXPECT_EQ(boxes[0]->LocalScale(), eng::Vector3{1});
    // The gift is recorded in the save, so the reload below can tell that the free box was already
    // given.
    EXPECT_EQ(Cafe()->GlobalData().GetProvidedDefaultStockCount(T::FoodIngredient_CoffeeBean), 1);

    Reload();
    ASSERT_TRUE(director->IsCafePrepared());
    EXPECT_EQ(Boxes(Cafe()).size(), 1u);
}

TEST_F(DirectorPrepareTest, UnpaidStockGoesBackOnPlatesAndWhatFitsNoPlateStaysRecorded) {
    struct Case {
        const char* name;
        int held;
        int onPlate;
        int stillHeld;
    };
    // One bean plate takes a box's worth: nine. A damaged count draws no more IDs, and does no
    // more work, than the plate has slots.
    const Case cases[] = {{"fits", 5, 5, 0}, {"overflows", 12, 9, 3}, {"a damaged count", 0x7FFFFFFF, 9, 0x7FFFFFFF - 9}};
    // The cases share one archive, so each first drops the shelf 2001 left by the one before and
    // finally clears the customer's stock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveCityDataWrapper* cafe = Cafe();
        cafe->StockEtc().RemoveStockItem(2001, true);
        auto shelf = std::make_shared<VQDataTypeInteractableInfo>();
        shelf->ItemID = 2001;
        shelf->SelfType = T::PlateContainerBeanShelf_BeanShelf;
        auto plate = std::make_shared<VQDataTypeInteractableInfo>();
        plate->SelfType = T::Plate_BeanShelf;
        shelf->AddNewPlateItemInfo(0, plate);
        cafe->StockEtc().AddNewStock(shelf, true);
        // The plate starts empty, so what it holds later came from customer 77. Of 12 beans nine
        // fit and 3 stay recorded; of 2147483647 again nine fit and 2147483638 stay.
        cafe->StockInCustomer().AddStockOfCustomer(77, T::FoodIngredient_CoffeeBean, c.held, true);
        // Peeking before the level is built gives a base, and the difference afterwards is the
        // number of IDs drawn. One ID for each held bean would be over two billion in the last
        // case, far past the limit of 64.
        const uint64_t nextID = cafe->ID().PeekNextID(ArchiveCityDataID::_VQIDType::InteractableObject);

        BuildLevel();
        StartLevel();
        ASSERT_TRUE(director->IsCafePrepared());
        // The plate's nine, and the few the prepare draws for itself (the free box and its beans).
        EXPECT_LT(cafe->ID().PeekNextID(ArchiveCityDataID::_VQIDType::InteractableObject) - nextID, 64u);
        VQDataTypeInteractableInfo* saved = cafe->StockEtc().StockOf(2001);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->GetPlateStockItemCount(0), c.onPlate);
        const auto* left = cafe->StockInCustomer().GetPendingStocksOf(77);
        // The customer's record may be gone once everything is back on the plate, so null counts
        // as zero.
        EXPECT_EQ(left ? left->GetOr(T::FoodIngredient_CoffeeBean, 0) : 0, c.stillHeld);
        // A frame is run after the destroy, so this level is out of the way before the next case
        // builds its own.
        eng::Object::Destroy(level->gameObject());
        Frame();
        cafe->StockInCustomer().RemoveStockOfCustomer(77, true);
    }
}

TEST_F(DirectorPrepareTest, ThePlayerStandsAtTheStartFacingTheStartAngleAndIsTheDirectorsOwn) {
    BuildLevel();
    StartLevel();
    VQPfCharacterPlayer* player = director->MainCharacter();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->TargetRotateH(), 180.f);
    // The player keeps an interface pointer, so the director is cast to that interface to compare
    // like with like.
    EXPECT_EQ(player->ParentTask(), static_cast<IVQTaskMyGameMain*>(director));
    EXPECT_EQ(player->transform()->parent(), level->MapRoot());
}

TEST_F(DirectorPrepareTest, TheOrderQueueHandsItsOrdersToTheDirectorOnlyWhileItIsEnabled) {
    BuildLevel();
    StartLevel();
    VQGameManagerOrder* orders = world->Order();
    ASSERT_TRUE(static_cast<bool>(orders->OnHandleOrder));
    // Taking the handler away keeps the queue from calling a director that is switched off.
    // Enabling has to put it back, or later orders would reach nobody.
    director->SetEnabled(false);
    EXPECT_FALSE(static_cast<bool>(orders->OnHandleOrder));
    director->SetEnabled(true);
    EXPECT_TRUE(static_cast<bool>(orders->OnHandleOrder));
}

TEST_F(DirectorPrepareTest, PausingOrQuittingStoresTheLastActiveTimeAtOnce) {
    BuildLevel();
    StartLevel();
    ArchiveMapStatus* status = services->Archive()->MapStatus();
    ASSERT_NE(status, nullptr);
    const eng::DateTime later = eng::Clock::UtcNow().AddHours(3);
    eng::Clock::SetUtcNow(later);
    eng::Application::SendPause(true);
    EXPECT_EQ(status->LastActiveTime(), later);
    // The clock moves on another hour before resuming, so a store made on resume would show up as
    // a different time.
    eng::Clock::SetUtcNow(later.AddHours(1));
    eng::Application::SendPause(false);
    EXPECT_EQ(status->LastActiveTime(), later);  // resuming stores nothing
}

class DirectorWithoutCityTest : public DirectorTest {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so the flag is already false there. The template that
        // yields no city is registered after it.
        withCity = false;
        DirectorTest::SetUp();
        // A template without the city component stands where the city would be.
        eng::Templates::Register(
            ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1),
            [](eng::Transform* parent) { return eng::GameObject::Create("NotACity", parent); });
    }
};

TEST_F(DirectorWithoutCityTest, NoCityLogsAnErrorAndTheDayStillStarts) {
    BuildController();
    BuildLevel();
    // Capturing starts just before StartLevel, so the error found below was logged during the
    // start.
    eng::Log::Capture log(eng::LogLevel::Error);
    StartLevel();
    EXPECT_FALSE(director->IsCafePrepared());
    EXPECT_EQ(director->City(), nullptr);
    EXPECT_TRUE(log.Contains("[ VQTaskMyGameMain ] the city could not be created; the cafe stays unbuilt"));
    // A missing city leaves the cafe unbuilt, but it neither stops play from starting nor keeps
    // the HUD hidden.
    EXPECT_TRUE(GameState::IsGamePlaying());
    EXPECT_TRUE(hud->shownAll);
}

}  // namespace
}  // namespace cafe::test

namespace cafe::test {
namespace {

TEST_F(DirectorPrepareTest, APreparedSaveIsRebuiltAndItsPendingOrderArrivesBoxByBox) {
    // The clock is brought to the saved time before the records are written, so the temporary hire
    // among them is timed from the moment the cafe resumes.
    Clock()->ResetElapsedSecondsWith(Cafe()->DayAndNight().GetElapsedSeconds());
    PreparedSave::Write(*Cafe());
    BuildLevel();
    StartLevel();
    ArchiveCityDataWrapper* cafe = Cafe();
    // The free box was given on an earlier day; the saved box is still the only one.
    EXPECT_EQ(Boxes(cafe).size(), 1u);
    // The unpaid beans join those saved on the shelf. They fit completely, so the customer has no
    // record left and the next lookup gives null.
    EXPECT_EQ(cafe->StockEtc().StockOf(PreparedSave::kShelfID)->GetPlateStockItemCount(0),
              PreparedSave::kBeansOnShelf + PreparedSave::kBeansHeldUnpaid);
    EXPECT_EQ(cafe->StockInCustomer().GetPendingStocksOf(PreparedSave::kCustomerID), nullptr);
    EXPECT_TRUE(cafe->Staff().IsStaffHiredTemporarily(PreparedSave::kTemporary));
    EXPECT_TRUE(cafe->Staff().IsStaffHiredPermanantly(PreparedSave::kBarista));

    // The queue hands one box per interval to the director.
    Frames(60 * 4);
    EXPECT_EQ(Boxes(cafe).size(), 1u + PreparedSave::kBoxesOrdered);
    // The count matches the boxes that were delivered; the saved box, which was there from the
    // start, adds nothing to it.
    EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_WaitOrderOrUseEnergy), PreparedSave::kBoxesOrdered);
    EXPECT_TRUE(cafe->Order().GetAllPendingOrders().empty());
}

}  // namespace
}  // namespace cafe::test
