// The services page over the fixture's service rows: the empty-box clean-up and the two packs,
// bought for energy by taps on the real cards.
#include <gtest/gtest.h>

#include <memory>

#include "OrderAppPagesFixture.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceService.h"

// Reads what a service card shows through the card's underscore-named members. The tag type is
// declared in place and serves only to give this specialisation a name of its own.
template <>
struct eng::Designer<struct ServiceProbeTag> {
    using Card = cafe::VQPfUIOrderAppPageServiceServiceItemBase;
    // Uses the state in the hierarchy, so a root under a hidden parent counts as off, as does an
    // empty reference.
    static bool On(const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeInHierarchy(); }
    struct View {
        bool locked, purchased, notPurchased;
        std::string price, condition, name;
    };
    // Copies the state at this moment. Call it again after a tap or a refresh, because an earlier
    // View does not follow the card.
    static View Of(const Card& c) {
        return {On(c._rootLocked), On(c._rootPurchased), On(c._rootNotPurchased), c._textEnergyPrice->text(),
                c._textUnlockCondition->text(), c._textServiceName->text()};
    }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<ServiceProbeTag>;
using Card = VQPfUIOrderAppPageServiceServiceItemBase;

class ServicesPage : public OrderAppPagesTest {
protected:
    void SetUp() override {
        OrderAppPagesTest::SetUp();
        // Level 5 is the highest unlock level among the service rows, so all three cards start
        // unlocked.
        SetCafeLevel(5);
    }
    VQPfUIOrderAppPageServiceService* Page() const {
        return SubPage<VQPfUIOrderAppPageServiceService>(Tab::Service, Tab::Service_Service);
    }
    // Adds one box and returns its id. A filled box gets the child id 9000 plus its own, so box
    // 504 holds 9504, well apart from the box ids themselves.
    uint64_t AddBox(bool withItem) const {
        auto box = std::make_shared<VQDataTypeInteractableInfo>();
        box->ItemID = nextId++;
        box->SelfType = VQType::ContainerBox_BoxItemSmall;
        if (withItem) box->PushChildID(9000 + box->ItemID);
        Cafe()->StockContainerBox().AddNewStock(box, false);
        return box->ItemID;
    }
    // Creates the boxes in argument order, so ids can be worked out beforehand: Boxes(2, 1, 1)
    // makes 501 and 502 empty, 503 carried and 504 full.
    void Boxes(int empty, int carried, int full) {
        for (int i = 0; i < empty; ++i)
            AddBox(false);
        for (int i = 0; i < carried; ++i)
            world->ContainerBox_SetHeldByStaff(AddBox(false));
        for (int i = 0; i < full; ++i)
            AddBox(true);
    }
    // Mutable because AddBox is const. It keeps counting over repeated calls, so ids stay unique
    // within a test.
    mutable uint64_t nextId = 501;
};

TEST_F(ServicesPage, TheCleanUpChargesPerUncarriedEmptyBoxAndReportsTheBoxesItRemoved) {
    Boxes(2, 1, 1);
    Items().SetEnergy(450);
    Open(Tab::Service, Tab::Service_Service);
    Card* cleanup = Page()->CleanupEmptyBoxCard();
    ASSERT_TRUE(cleanup->IsBound());
    // Two of the four boxes can be removed, so the price is 2 x 200 = 400, which leaves 50 of the
    // 450 energy.
    EXPECT_EQ(Probe::Of(*cleanup).price, "400");
    TapButton(cleanup->Button());
    EXPECT_EQ(Energy(), 50);
    // The energy change is reported first and the removal second, with the ids of the removed
    // boxes in order of creation.
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0].type, Event::OrderApp_EnergyEarning);
    EXPECT_EQ(full[0].param1.AsInt(), -400);
    EXPECT_EQ(full[1].type, Event::Archive_ContainerBoxRemoved);
    EXPECT_EQ(full[1].param1.AsIds(), (std::vector<uint64_t>{501, 502}));
    const auto left = Cafe()->StockContainerBox().GetContainerBoxes(true, true);
    EXPECT_EQ(left, (std::vector<uint64_t>{503, 504})) << "the carried and the full box stay";
    // The card refreshes itself after the purchase and has nothing left to charge for.
    EXPECT_EQ(Probe::Of(*cleanup).price, "0");
    EXPECT_EQ(Audio()->log, (std::vector<std::string>{"click-sound", "upgraded-sound"}));

    // The record on disk lost the two boxes as well.
    ArchiveCityDataStocks reread;
    // Loads the saved file into a separate archive, so the comparison covers what was written and
    // not what is held in memory.
    ASSERT_TRUE(reread.Load(Cafe()->StockContainerBox().FilePath()));
    EXPECT_EQ(reread.GetContainerBoxes(true, true), left);
}

TEST_F(ServicesPage, WithNothingToRemoveTheCleanUpShowsZeroAndATapDoesNothing) {
    // Both passes share one cafe, so the second adds two carried boxes and another full one to the
    // full box of the first. No empty box is free to be removed in either.
    for (const int carried : {0, 2}) {
        SCOPED_TRACE(carried);
        Boxes(0, carried, 1);
        // Plenty of energy, so a tap without effect cannot be put down to a shortage.
        Items().SetEnergy(1000);
        full.clear();
        Open(Tab::Service, Tab::Service_Service);
        Card* cleanup = Page()->CleanupEmptyBoxCard();
        EXPECT_EQ(Probe::Of(*cleanup).price, "0");
        TapButton(cleanup->Button());
        EXPECT_EQ(Energy(), 1000);
        EXPECT_TRUE(full.empty());
        EXPECT_TRUE(Guides().empty());
        // Closes the app and waits, so the next pass starts from a fresh launch. With director.app
        // still set, Launch would only switch the main tab.
        director.app->HideDialog();
        Frames(60);
    }
}

TEST_F(ServicesPage, APackIsBoughtOnceForItsEnergy) {
    Items().SetEnergy(100);
    Open(Tab::Service, Tab::Service_Service);
    Card* pack = Page()->StaffPackCard();
    EXPECT_EQ(Probe::Of(*pack).price, "80");
    EXPECT_EQ(Probe::Of(*pack).name, "Staff Pack");
    TapButton(pack->Button());
    EXPECT_TRUE(Cafe()->ExpansionPack().IsExpansionPackPurchased(Service::StaffPack));
    EXPECT_EQ(Energy(), 20);
    // As with the clean-up, the energy change comes before the unlock event, here -80 out of 100.
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0].type, Event::OrderApp_EnergyEarning);
    EXPECT_EQ(full[0].param1.AsInt(), -80);
    EXPECT_EQ(full[1].type, Event::ExpansionPack_Unlocked);
    EXPECT_EQ(full[1].param1.AsEnum<Service>(), Service::StaffPack);
    const auto view = Probe::Of(*pack);
    EXPECT_TRUE(view.purchased);
    EXPECT_FALSE(view.notPurchased);

    // The energy is refilled above the price, so only the earlier purchase can stop a second
    // charge. The handler is called directly because the not-purchased side of the card is now
    // hidden and a tap might not reach it.
    Items().SetEnergy(100);
    pack->RefreshUI();
    Page()->_OnButtonOrderAppService(pack);
    EXPECT_EQ(Energy(), 100) << "no second charge";
    EXPECT_EQ(full.size(), 2u);
}

TEST_F(ServicesPage, AnEnergyShortageOpensTheGuideForServicesAndChangesNothing) {
    Boxes(1, 0, 0);
    // One short of the pack's 80 and far below the 200 for the single empty box, so both cards are
    // refused.
    Items().SetEnergy(79);
    Open(Tab::Service, Tab::Service_Service);
    for (Card* card : {Page()->StaffPackCard(), Page()->CleanupEmptyBoxCard()}) {
        SCOPED_TRACE(int(card->OrderAppServieType()));
        // A shortage does not lock a card or change its price; the guide opens only on the tap.
        EXPECT_FALSE(Probe::Of(*card).locked);
        EXPECT_EQ(Probe::Of(*card).price, card == Page()->StaffPackCard() ? "80" : "200");
        TapButton(card->Button());
        auto guides = Guides();
        ASSERT_EQ(guides.size(), 1u);
        EXPECT_EQ(guides[0]->TextReason()->text(), Term("MessageNoEnergyReasonService"));
        Frames(40);  // the guide pops in before it takes taps
        TapButton(guides[0]->ButtonExit());
        // Lets the guide close completely, as the next card's check expects exactly one open
        // guide.
        Frames(40);
    }
    EXPECT_EQ(Energy(), 79);
    EXPECT_FALSE(Cafe()->ExpansionPack().IsExpansionPackPurchased(Service::StaffPack));
    EXPECT_EQ(Cafe()->StockContainerBox().GetContainerBoxes(false, true).size(), 1u);
    EXPECT_TRUE(full.empty());
}

TEST_F(ServicesPage, AServiceAboveTheCafeLevelShowsItsRequiredLevel) {
    // One level below the growth pack's 5 but above the staff pack's 2, so one card is locked and
    // the other is not.
    SetCafeLevel(4);
    Items().SetEnergy(500);
    Open(Tab::Service, Tab::Service_Service);
    const auto growth = Probe::Of(*Page()->GrowthPackCard());
    EXPECT_TRUE(growth.locked);
    EXPECT_EQ(growth.condition, "Requires cafe Lv. 5");
    EXPECT_FALSE(Probe::Of(*Page()->StaffPackCard()).locked);
}

}  // namespace
}  // namespace cafe::test

namespace cafe::test {
namespace {

class ServicesPageWithTask : public ServicesPage {
protected:
    // Calls the base first and then sets its own task row. In the other order the base's chocolate
    // cake task would be set last.
    void AdjustTables(VQStaticDataAssets& assets) override {
        ServicesPage::AdjustTables(assets);
        VQStaticTaskInfoData pack;
        pack.TaskType = VQTaskType::VQTask::Task_UnlockServicePack;
        pack.TargetOrderAppServiceType = Service::StaffPack;
        pack.ShowIndicator = true;
        assets.TaskInfo->SetRows({pack});
    }
};

TEST_F(ServicesPageWithTask, TheHandPointsAtThePackOfTheTaskUntilItIsTapped) {
    // Exactly the pack's price, so the tap both takes the hand away and completes the purchase.
    Items().SetEnergy(80);
    Open(Tab::Service, Tab::Service_Service);
    EXPECT_NE(Page()->StaffPackCard()->HintHand(), nullptr);
    // The hint belongs to the service the task names, so the other two cards must stay without a
    // hand.
    EXPECT_EQ(Page()->GrowthPackCard()->HintHand(), nullptr);
    EXPECT_EQ(Page()->CleanupEmptyBoxCard()->HintHand(), nullptr);
    TapButton(Page()->StaffPackCard()->Button());
    EXPECT_EQ(Page()->StaffPackCard()->HintHand(), nullptr);
    EXPECT_TRUE(Cafe()->ExpansionPack().IsExpansionPackPurchased(Service::StaffPack));
}

}  // namespace
}  // namespace cafe::test
