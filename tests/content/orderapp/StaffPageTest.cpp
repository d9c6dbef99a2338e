// The staff tab over the fixture's barista rows: who may be hired, the hire offers and their
// costs, training, the counter dialog and rewarded-ad hires, all through taps on the real cards.
#include <gtest/gtest.h>

#include "OrderAppPagesFixture.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffBase.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffItem.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem.h"
#include "game/ui/dialogs/VQPfUIQueryBaristaWorkstation.h"
#include "game/ui/dialogs/VQPfUIQueryHireStaff.h"

// Reads the staff card's members for the tests and hands out its buttons for tapping. Its own tag
// keeps it apart from the probe of the skin test.
template <>
struct eng::Designer<struct StaffProbeTag> {
    using Card = cafe::VQPfUIOrderAppPageStaffItem;
    static bool On(const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeInHierarchy(); }
    static bool On(const eng::Ref<cafe::VQPfUISimpleButton>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // A missing text reads as an empty string, so an expected "" cannot tell an absent label from
    // a blank one.
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); }
    struct View {
        bool locked, notPurchased, purchased, temporaryButtons, free, workPlace;
        bool adEnabled, energyEnabled, upgradeEnabled;
        std::string condition, permanentCost, temporaryCost, partTime, fullTime, level, speed, nextSpeed, upgradeCost,
            upgradeTitle, workPlaceText;
    };
    // Takes a snapshot, to be read again after each tap or redraw. The values go in by position,
    // nine flags and then the strings, so a new field must be added at the same place in both
    // lists. The three buttons asked for GetEnabled are used without a null check and must be
    // present on the card.
    static View Of(const Card& c) {
        return {On(c._rootLocked),
                On(c._rootNotPurchased),
                On(c._rootPurchased),
                On(c._rootButtonHireTemporiry),
                On(c._btnHireForFree),
                On(c._rootWorkPlace),
                c._btnHireTemporarilyByAD->GetEnabled(),
                c._btnHireTemporarilyByEnergy->GetEnabled(),
                c._btnUpgrade->GetEnabled(),
                Text(c._textUnlockCondition),
                Text(c._textPermanantHiringCost),
                Text(c._textTemopraryHiringCost),
                Text(c._textPartTimeWorking),
                Text(c._textFullTimeWorking),
                Text(c._textStaffLevel),
                Text(c._textCurrentSpeed),
                Text(c._textAdditionalSpeedOnUpgrade),
                Text(c._textUpgradeCost),
                c._btnUpgrade->_textMainTitle ? c._btnUpgrade->_textMainTitle->text() : std::string(),
                Text(c._textWorkPlace)};
    }
    static cafe::VQPfUISimpleButton* Permanent(const Card& c) { return c._btnHirePermanantly.Get(); }
    static cafe::VQPfUISimpleButton* Free(const Card& c) { return c._btnHireForFree.Get(); }
    static cafe::VQPfUISimpleButton* ByAD(const Card& c) { return c._btnHireTemporarilyByAD.Get(); }
    static cafe::VQPfUISimpleButton* ByEnergy(const Card& c) { return c._btnHireTemporarilyByEnergy.Get(); }
    static cafe::VQPfUISimpleButton* Train(const Card& c) { return c._btnUpgrade.Get(); }
    static cafe::VQPfUISimpleButton* ChangeWorkPlace(const Card& c) { return c._btnChangeWorkPlace.Get(); }
    static cafe::VQPfUISimpleButton* ForLocked(const Card& c) { return c._btnForLocked.Get(); }
    static int DotCount(const Card& c) { return int(c._levelProgress->ShownDots().size()); }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<StaffProbeTag>;
using Card = VQPfUIOrderAppPageStaffItem;
using Desk = VQInteractableType::VQType;
using Method = DescriptorElement::VQItemPurchaseMethod;

// Starts with everything Barista1 needs: level 5, the staff pack and two open desks. A test about
// a locked card therefore has to take something away first.
class StaffPage : public OrderAppPagesTest {
protected:
    void SetUp() override {
        OrderAppPagesTest::SetUp();
        SetCafeLevel(5);
        Cafe()->ExpansionPack().PurchaseExpansionPack(Service::StaffPack, false);
        Cafe()->GlobalData().CashierDesk_SetOpened(Desk::CashierDesk_FrontDesk1, false);
        Cafe()->GlobalData().CashierDesk_SetOpened(Desk::CashierDesk_FrontDesk2, false);
    }
    VQPfUIOrderAppPageStaffBase* Baristas() const {
        return SubPage<VQPfUIOrderAppPageStaffBase>(Tab::Staff, Tab::Staff_Barista);
    }
    // Looks through the rows on screen only and gives null for a staff member without one. Rows
    // are recycled, so look the card up again after the page has been reopened.
    Card* CardOf(Staff staff) const {
        eng::RecyclingListView* list = Baristas()->ListView();
        for (int i = 0; i < list->shownRowCount(); ++i) {
            auto* card = list->GetShownRow(i)->GetComponentInChildren<Card>(true);
            if (card && card->StaffType() == staff) return card;
        }
        return nullptr;
    }
    // Uses EXPECT because the fatal ASSERT macros return without a value and do not compile in a
    // function that returns a pointer. The test goes on after a failure here, so callers assert on
    // the result before using it.
    Card* OpenOn(Staff staff) {
        Open(Tab::Staff, Tab::Staff_Barista);
        Card* card = CardOf(staff);
        EXPECT_NE(card, nullptr);
        return card;
    }
    ArchiveCityDataStaff& Record() const { return Cafe()->Staff(); }
};

// Asks the static rule directly, without opening the phone. Level, pack and a free counter must
// all be met, unless the barista is already hired for a spell, which unlocks the card on its own.
TEST_F(StaffPage, ACardUnlocksWithLevelPackAndAFreeCounterOrWhileHired) {
    struct Case {
        const char* what;
        int level;
        bool pack;
        int baristasHired;  // Barista2 hired for good before Barista1 is drawn
        int openDesks;
        bool temporarilyHired;
        bool unlocked;
    };
    // Level 3 passes and 2 fails, so 3 is the threshold. With one barista hired, one open desk
    // leaves no counter free, while two desks leave one.
    const Case cases[] = {
        {"all met", 3, true, 0, 1, false, true},
        {"level short", 2, true, 0, 1, false, false},
        {"no staff pack", 5, false, 0, 1, false, false},
        {"every counter has a barista", 5, true, 1, 1, false, false},
        {"a second counter", 5, true, 1, 2, false, true},
        {"hired for a spell, nothing else met", 1, false, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes what SetUp or the previous row left behind, the opened desks included, before the
        // row builds its own state. Without this, the row with no staff pack would still find the
        // one bought in SetUp.
        Cafe()->Staff().Cleanup();
        Cafe()->ExpansionPack().Cleanup();
        Cafe()->GlobalData().Cleanup();
        SetCafeLevel(c.level);
        if (c.pack) Cafe()->ExpansionPack().PurchaseExpansionPack(Service::StaffPack, false);
        const Desk desks[] = {Desk::CashierDesk_FrontDesk1, Desk::CashierDesk_FrontDesk2};
        for (int i = 0; i < c.openDesks; ++i)
            Cafe()->GlobalData().CashierDesk_SetOpened(desks[i], false);
        if (c.baristasHired) Record().HireStaffPermanantly(Staff::Barista2, false);
        // 43200 seconds are 12 hours. The true marks the spell as a free one, which raises the
        // free-hire count; the last false keeps the set-up out of the recorded events.
        if (c.temporarilyHired) Record().HireStaffTemporariy(Staff::Barista1, 43200, true, false);
        EXPECT_EQ(Card::IsUnlocked(Staff::Barista1, *Cafe()), c.unlocked);
    }
}

// Met conditions are green and missing ones red, and the counter condition appears only in the row
// where it is the one missing. The tap on the lock names a single condition: at level 2 with the
// pack in hand, that is the level.
TEST_F(StaffPage, TheLockedTextColoursEachConditionAndTheLockButtonNamesTheFirstMissing) {
    struct Case {
        const char* what;
        int level;
        bool pack;
        bool countersFull;
        std::string text;
        std::string toast;
    };
    const std::string g = "<#00ff00>", r = "<#ff0000>", e = "</color>";
    const std::vector<Case> cases = {
        {"level short", 2, true, false, g + "Staff Pack" + e + ", Cafe Lv. " + r + "3" + e,
         "Reach cafe Lv. 3 to unlock."},
        {"pack missing", 4, false, false, r + "Staff Pack" + e + ", Cafe Lv. " + g + "3" + e, "Buy the Staff Pack."},
        {"counters full", 4, true, true,
         g + "Staff Pack" + e + ", Cafe Lv. " + g + "3" + e + ", " + r + "Unlock additional counter" + e,
         "Open another cashier desk."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Global data is left alone here, so the two desks opened in SetUp carry over from row to
        // row.
        Cafe()->ExpansionPack().Cleanup();
        Cafe()->Staff().Cleanup();
        SetCafeLevel(c.level);
        if (c.pack) Cafe()->ExpansionPack().PurchaseExpansionPack(Service::StaffPack, false);
        // Barista2 takes the one desk left once FrontDesk2 is closed, so Barista1 has no counter.
        // The desk stays closed for the rest of the loop: a row added after this one would start
        // with a single open desk.
        if (c.countersFull) {
            Record().HireStaffPermanantly(Staff::Barista2, false);
            Record().HireStaffTemporariy(Staff::Busser1, 43200, true, false);
            Cafe()->GlobalData().CashierDesk_SetNotOpened(Desk::CashierDesk_FrontDesk2, false);
        }
        Card* card = OpenOn(Staff::Barista1);
        ASSERT_NE(card, nullptr);
        const auto view = Probe::Of(*card);
        EXPECT_TRUE(view.locked);
        EXPECT_FALSE(view.notPurchased);
        EXPECT_FALSE(view.purchased);
        EXPECT_EQ(view.condition, c.text);
        // Puts the last message far in the past, so the time since the previous row's toast has no
        // bearing on this one.
        VQPfUIEffectInformMessage::LastShownRealTime = -1000.0;
        TapButton(Probe::ForLocked(*card));
        EXPECT_EQ(Toasts(), (std::vector<std::string>{c.toast}));
        director.app->HideDialog();
        // An inform message is up for a frame, its pop, its hold and its rise: 2.75 s.
        Frames(60 * 3);
    }
}

// While the free trial is unused, it stands in place of the ad and energy buttons. Using it swaps
// the two, and the paid offers stay visible but disabled until the spell is over.
TEST_F(StaffPage, TheFreeTrialComesFirstThenTheAdAndEnergyOffersDisabledWhileTheSpellRuns) {
    Card* card = OpenOn(Staff::Barista1);
    ASSERT_NE(card, nullptr);
    auto view = Probe::Of(*card);
    EXPECT_FALSE(view.locked);
    EXPECT_TRUE(view.notPurchased);
    EXPECT_TRUE(view.free);
    EXPECT_FALSE(view.temporaryButtons);
    // The energy prices that the later hire tests count on: 150 for good, 15 for a spell.
    EXPECT_EQ(view.permanentCost, "150");
    EXPECT_EQ(view.temporaryCost, "15");
    EXPECT_EQ(view.partTime, "Part-time (12 h)");
    EXPECT_EQ(view.fullTime, "Full-time (08:00–21:00)");
    EXPECT_TRUE(view.workPlace);

    TapButton(Probe::Free(*card));
    EXPECT_TRUE(Record().IsStaffHiredTemporarily(Staff::Barista1));
    EXPECT_FLOAT_EQ(Record().GetTemporarilyStaffHiredDuration(Staff::Barista1), 43200.f);
    EXPECT_EQ(Record().GetTemporaryHireFreeCount(Staff::Barista1), 1);
    // A single event and no energy event: the trial costs nothing, which the unchanged energy of 0
    // confirms.
    EXPECT_EQ(Heard(), (std::vector<Event>{Event::Cafe_StaffHiredTemporarily}));
    EXPECT_EQ(Energy(), 0);
    view = Probe::Of(*card);
    EXPECT_FALSE(view.free);
    EXPECT_TRUE(view.temporaryButtons);
    EXPECT_FALSE(view.adEnabled);
    EXPECT_FALSE(view.energyEnabled);
    EXPECT_TRUE(view.notPurchased) << "the permanent hire stays on offer";

    // The spell ends: the trial is used up, so the paid offers come back.
    Record().RemoveStaff(Staff::Barista1, false);
    // The record was changed without an event, so the card is redrawn by hand. Removing the
    // barista does not reset the free-hire count, which is why the trial does not come back.
    card->RefreshUI();
    view = Probe::Of(*card);
    EXPECT_FALSE(view.free);
    EXPECT_TRUE(view.temporaryButtons);
    EXPECT_TRUE(view.adEnabled);
    EXPECT_TRUE(view.energyEnabled);
}

TEST_F(StaffPage, AnEnergyHireChargesFifteenThenHiresForTwelveOpeningHours) {
    // Hiring and removing once uses up the free trial, so that the energy button is on the card
    // when it opens.
    Record().HireStaffTemporariy(Staff::Barista1, 43200, true, false);
    Record().RemoveStaff(Staff::Barista1, false);
    Items().SetEnergy(20);
    Card* card = OpenOn(Staff::Barista1);
    ASSERT_NE(card, nullptr);
    TapButton(Probe::ByEnergy(*card));
    EXPECT_EQ(Energy(), 5);
    // The charge of -15 is reported before the hire, and 20 - 15 leaves 5. A listener to the hire
    // event can thus count on the energy having been paid.
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0].type, Event::OrderApp_EnergyEarning);
    EXPECT_EQ(full[0].param1.AsInt(), -15);
    EXPECT_EQ(full[1].type, Event::Cafe_StaffHiredTemporarily);
    EXPECT_EQ(full[1].param1.AsEnum<Staff>(), Staff::Barista1);
    EXPECT_TRUE(Record().IsStaffHiredTemporarily(Staff::Barista1));
    EXPECT_EQ(Record().GetTemporaryHireFreeCount(Staff::Barista1), 1) << "a paid spell is no free one";
    EXPECT_EQ(Audio()->log, (std::vector<std::string>{"click-sound", "upgraded-sound"}));

    // A second tap while the spell runs changes nothing.
    TapButton(Probe::ByEnergy(*card));
    EXPECT_EQ(Energy(), 5);
    EXPECT_EQ(full.size(), 2u);
}

// 100 is short of the 150 asked, so nobody is hired and nothing is charged. A guide dialog gives
// the reason and offers the way to the bank.
TEST_F(StaffPage, APermanentHireShortOfEnergyOpensTheGuideWhoseBankButtonSwitchesTabs) {
    Items().SetEnergy(100);
    Card* card = OpenOn(Staff::Barista1);
    ASSERT_NE(card, nullptr);
    TapButton(Probe::Permanent(*card));
    EXPECT_FALSE(Record().IsStaffHired(Staff::Barista1));
    EXPECT_EQ(Energy(), 100);
    auto guides = Guides();
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0]->TextReason()->text(), Term("MessageNoEnergyReasonHire"));
    // Gives the guide time to finish opening before its button is tapped.
    Frames(40);
    TapButton(guides[0]->ButtonMoveToBank());
    Frames(2);
    // The tab move is the only event on record, so the refused hire sent none of its own.
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].type, Event::OrderApp_MoveMainTab);
    EXPECT_EQ(full[0].param1.AsEnum<Tab>(), Tab::Bank);
}

// Exactly the price is enough and leaves 0. Both desks are free, and the barista is given the
// first of them, which the card then names as the work place.
TEST_F(StaffPage, APermanentHireChargesItsEnergyAndGivesTheBaristaAFreeCounter) {
    Items().SetEnergy(150);
    Card* card = OpenOn(Staff::Barista1);
    ASSERT_NE(card, nullptr);
    TapButton(Probe::Permanent(*card));
    EXPECT_TRUE(Record().IsStaffHiredPermanantly(Staff::Barista1));
    EXPECT_EQ(Energy(), 0);
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0].type, Event::OrderApp_EnergyEarning);
    EXPECT_EQ(full[0].param1.AsInt(), -150);
    EXPECT_EQ(full[1].type, Event::Cafe_StaffHiredPermantly);
    EXPECT_EQ(Record().Barista_GetWorkingCashierDesk(Staff::Barista1), Desk::CashierDesk_FrontDesk1);
    const auto view = Probe::Of(*card);
    EXPECT_TRUE(view.purchased);
    EXPECT_FALSE(view.notPurchased);
    EXPECT_EQ(view.workPlaceText, "Work place: Front Desk 1");
}

TEST_F(StaffPage, TrainingTextsFollowTheLadderUpToTheLastLevel) {
    struct Case {
        int level;
        std::string cost, speed, next, title;
        bool enabled;
    };
    // Each level adds 20 points of speed to the 100 of level 1, so level 4 shows 100 + 3 * 20 =
    // 160. At the last level there is nothing to buy: the cost reads $0, the next step is blank
    // and the button is off.
    const Case cases[] = {
        {1, "$100", "+100%", "+20%", "TRAIN", true},
        {2, "$250", "+120%", "+20%", "TRAIN", true},
        {4, "$1,000", "+160%", "+20%", "TRAIN", true},
        {5, "$0", "+180%", "", "MAX", false},
    };
    Record().HireStaffPermanantly(Staff::Barista1, false);
    Card* card = OpenOn(Staff::Barista1);
    ASSERT_NE(card, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Climbs to the level of the row, so the rows must be in ascending order. From 2 to 4 it
        // trains twice and passes level 3 unchecked.
        while (Record().GetStaffLevel(Staff::Barista1) < c.level)
            Record().UpgradeStaffLevelOf(Staff::Barista1, false);
        card->RefreshUI();
        const auto view = Probe::Of(*card);
        EXPECT_EQ(view.level, "Level " + std::to_string(c.level));
        // The number of dots is the length of the ladder, not the level reached, so it is 5 in
        // each row.
        EXPECT_EQ(Probe::DotCount(*card), 5);
        EXPECT_EQ(view.upgradeCost, c.cost);
        EXPECT_EQ(view.speed, c.speed);
        EXPECT_EQ(view.nextSpeed, c.next);
        EXPECT_EQ(view.upgradeTitle, c.title);
        EXPECT_EQ(view.upgradeEnabled, c.enabled);
    }
}

TEST_F(StaffPage, TrainingSpendsMoneyWithoutAMoneyEventAndAShortfallOnlyTells) {
    Record().HireStaffPermanantly(Staff::Barista1, false);
    // Half a unit short of the first training's cost of 100. The refusal must leave level, money
    // and events as they were; the exact sum then buys level 2 and leaves 0.
    SetMoney(99.5f);
    Card* card = OpenOn(Staff::Barista1);
    ASSERT_NE(card, nullptr);
    TapButton(Probe::Train(*card));
    EXPECT_EQ(Record().GetStaffLevel(Staff::Barista1), 1);
    EXPECT_FLOAT_EQ(Money(), 99.5f);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough money"}));
    EXPECT_TRUE(full.empty());

    SetMoney(100);
    TapButton(Probe::Train(*card));
    EXPECT_EQ(Record().GetStaffLevel(Staff::Barista1), 2);
    EXPECT_FLOAT_EQ(Money(), 0);
    ASSERT_EQ(full.size(), 1u) << "no money-earning event for training";
    EXPECT_EQ(full[0].type, Event::Cafe_StaffUpgraded);
    EXPECT_EQ(full[0].param1.AsEnum<Staff>(), Staff::Barista1);
    // The second parameter carries the level reached, not the one trained from.
    EXPECT_EQ(full[0].param2.AsInt(), 2);
    EXPECT_EQ(Probe::Of(*card).level, "Level 2");
}

// Runs the same choice twice, once confirmed and once closed with the exit button. Picking a desk
// changes only the dialog's own selection; the event goes out on confirming.
TEST_F(StaffPage, TheCounterDialogOffersOpenDesksAndOnlyAConfirmedChoiceIsReported) {
    Record().HireStaffPermanantly(Staff::Barista1, false);
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "closed");
        // Drops the event of the confirmed round, which would otherwise spoil the empty check of
        // the closed one.
        full.clear();
        Card* card = OpenOn(Staff::Barista1);
        ASSERT_NE(card, nullptr);
        TapButton(Probe::ChangeWorkPlace(*card));
        Frames(40);
        auto dialogs = eng::FindObjectsOfType<VQPfUIQueryBaristaWorkstation>();
        VQPfUIQueryBaristaWorkstation* dialog = nullptr;
        // A dialog from the earlier round may still exist while closed, so the one that is shown
        // is picked.
        for (auto* d : dialogs)
            if (d->IsShown()) dialog = d;
        ASSERT_NE(dialog, nullptr);
        auto* barista = dynamic_cast<VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem*>(dialog->BaristaItem());
        ASSERT_NE(barista, nullptr);
        EXPECT_EQ(barista->CashierDeskToWork(), Desk::CashierDesk_FrontDesk1);
        for (const auto& item : barista->CashierDeskItems()) {
            const bool open = item->CashierDeskType() == Desk::CashierDesk_FrontDesk1 ||
                              item->CashierDeskType() == Desk::CashierDesk_FrontDesk2;
            // The dialog opens with the barista's present desk ticked and no other.
            EXPECT_EQ(item->IsChecked(), item->CashierDeskType() == Desk::CashierDesk_FrontDesk1);
            VQPfUICashierDeskItem* desk = item.Get();
            if (desk->CashierDeskType() == Desk::CashierDesk_FrontDesk3) {
                // Tapping a closed desk must leave the selection on FrontDesk1.
                Tap(ScreenPointOf(desk->transform()));
                EXPECT_EQ(barista->CashierDeskToWork(), Desk::CashierDesk_FrontDesk1) << "a closed desk";
            }
            (void)open;
        }
        // Kept apart from the loop above: choosing FrontDesk2 there would move the tick while
        // later items were still being checked against FrontDesk1.
        for (const auto& item : barista->CashierDeskItems()) {
            if (item->CashierDeskType() == Desk::CashierDesk_FrontDesk2) Tap(ScreenPointOf(item->transform()));
        }
        EXPECT_EQ(barista->CashierDeskToWork(), Desk::CashierDesk_FrontDesk2);
        if (confirm) {
            TapButton(barista->ConfirmButton());
            ASSERT_EQ(full.size(), 1u);
            EXPECT_EQ(full[0].type, Event::Barista_ChangeWorkPlace);
            EXPECT_EQ(full[0].param1.AsEnum<Staff>(), Staff::Barista1);
            EXPECT_EQ(full[0].param2.AsEnum<Desk>(), Desk::CashierDesk_FrontDesk2);
        } else {
            TapButton(dialog->ButtonExit());
            EXPECT_TRUE(full.empty());
        }
        // The record keeps FrontDesk1 even after confirming. The second round depends on that too,
        // as it expects the dialog to open on FrontDesk1 again.
        EXPECT_EQ(Record().Barista_GetWorkingCashierDesk(Staff::Barista1), Desk::CashierDesk_FrontDesk1)
            << "the director moves the barista, not the page";
        director.app->HideDialog();
        Frames(60);
    }
}

// This fixture does not turn on scriptedAD, and no ad comes up for the tap. The trial is used up
// beforehand so that the ad button is offered, and the button stays enabled afterwards for another
// try.
TEST_F(StaffPage, WithoutAnAdTheHireByAdTellsSoAndHiresNobody) {
    Record().HireStaffTemporariy(Staff::Barista1, 43200, true, false);
    Record().RemoveStaff(Staff::Barista1, false);
    Card* card = OpenOn(Staff::Barista1);
    ASSERT_NE(card, nullptr);
    TapButton(Probe::ByAD(*card));
    EXPECT_FALSE(Record().IsStaffHired(Staff::Barista1));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Term("TextMsgFailedToShowVideoAD")}));
    EXPECT_TRUE(full.empty());
    EXPECT_TRUE(Probe::Of(*card).adEnabled) << "the offer stays";
}

// The staff fixture with ads a test can answer. scriptedAD has to be set before the base set-up
// runs, and the spent trial brings the ad button onto the card from the start.
class StaffPageWithAds : public StaffPage {
protected:
    void SetUp() override {
        scriptedAD = true;
        StaffPage::SetUp();
        Record().HireStaffTemporariy(Staff::Barista1, 43200, true, false);
        Record().RemoveStaff(Staff::Barista1, false);
    }
};

TEST_F(StaffPageWithAds, AWatchedAdHiresAsAFreeSpellAndAFailedOneHiresNothing) {
    struct Case {
        bool success, complete, hired;
    };
    // In these rows the second flag decides: an ad watched to the end hires even when success is
    // false. An answer with both flags false leaves the barista unhired.
    for (const Case c : {Case{true, true, true}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.success) + "," + std::to_string(c.complete));
        // Ends the spell won in an earlier round, since a running spell would keep the ad button
        // disabled.
        Record().RemoveStaff(Staff::Barista1, false);
        full.clear();
        Card* card = OpenOn(Staff::Barista1);
        ASSERT_NE(card, nullptr);
        TapButton(Probe::ByAD(*card));
        ASSERT_EQ(AD()->shown, VQRewardElement::VQRewardADType::HireStaff);
        // The ad carries the staff member as an int, which lets the reply be matched to the right
        // barista.
        EXPECT_EQ(std::get<int>(AD()->value), int(Staff::Barista1));
        // Read anew in each round because removing staff does not reset the count. It starts at 1
        // from the set-up and goes to 2, stays at 2 after the failed ad, then reaches 3.
        const int freeBefore = Record().GetTemporaryHireFreeCount(Staff::Barista1);
        AD()->Answer(c.success, c.complete);
        EXPECT_EQ(Record().IsStaffHiredTemporarily(Staff::Barista1), c.hired);
        EXPECT_EQ(Record().GetTemporaryHireFreeCount(Staff::Barista1), freeBefore + (c.hired ? 1 : 0));
        EXPECT_EQ(Energy(), 0);
        EXPECT_EQ(full.size(), c.hired ? 1u : 0u);
        director.app->HideDialog();
        Frames(60);
    }
}

// The dialog holds the same card type as the page, bound to the staff member it was shown for. A
// hire made on that card also closes the dialog, which the page's own tests cannot show.
TEST_F(StaffPage, TheHireDialogCarriesTheSameCard) {
    auto* dialog = services->ObjectPool()->PopupObject<VQPfUIQueryHireStaff>(VQObjectPoolItemType::VQPfUIQueryHireStaff,
                                                                             nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->ShowDialogBox(Staff::Barista1, false, true, [](bool, bool) {});
    Frames(40);
    auto* card = dynamic_cast<Card*>(dialog->StaffItem());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsBound());
    EXPECT_EQ(card->StaffType(), Staff::Barista1);
    EXPECT_TRUE(Probe::Of(*card).free);
    TapButton(Probe::Free(*card));
    EXPECT_TRUE(Record().IsStaffHiredTemporarily(Staff::Barista1));
    EXPECT_FALSE(dialog->IsShown());
}

}  // namespace
}  // namespace cafe::test

namespace cafe::test {
namespace {

// The table holds a single task, a temporary hire of Barista1, so it is the current one from the
// start. SetRows comes after the base call so that these rows are the ones that remain.
class StaffPageWithTask : public StaffPage {
protected:
    void AdjustTables(VQStaticDataAssets& assets) override {
        StaffPage::AdjustTables(assets);
        VQStaticTaskInfoData hire;
        hire.TaskType = VQTaskType::VQTask::Task_HireStaffTemporarily;
        hire.TargetStaffType = Staff::Barista1;
        hire.ShowIndicator = true;
        assets.TaskInfo->SetRows({hire});
    }
};

// Only the card of the task's staff member gets a hand. The tap on the free offer removes it,
// although the hire has its own effect on the record.
TEST_F(StaffPageWithTask, TheHandPointsAtTheTaskStaffUntilAnOfferIsTapped) {
    Open(Tab::Staff, Tab::Staff_Barista);
    Card* target = CardOf(Staff::Barista1);
    Card* other = CardOf(Staff::Barista2);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(target->HintHand(), nullptr);
    EXPECT_EQ(other->HintHand(), nullptr);
    TapButton(Probe::Free(*target));
    EXPECT_EQ(target->HintHand(), nullptr);
    EXPECT_TRUE(Record().IsStaffHiredTemporarily(Staff::Barista1));
    // With the free spell used, the task no longer points here.
    target->SetStaffType(Staff::Barista1);
    // Setting the staff type again binds the card afresh, and the hand must not return with it.
    EXPECT_EQ(target->HintHand(), nullptr);
}

// With the busser page open, the barista card cannot carry the hint, so the tab strip does: it
// targets the barista tab and shows a hand there.
TEST_F(StaffPageWithTask, FromAnotherTabTheStripPointsAtTheTaskStaffKind) {
    Open(Tab::Staff, Tab::Staff_Busser);
    Frames(2);
    VQPfUIOrderAppPageBase* router = director.app->SubPageOf(Tab::Staff);
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->TutorialTargetTab(), Tab::Staff_Barista);
    EXPECT_NE(router->TabHintHand(), nullptr);
}


// The phone opened before the hire task comes up: its cards exist already when the task does.
class StaffPageBeforeTheTask : public StaffPage {
protected:
    // The order of the rows matters: the furniture task is current first and the hire follows once
    // it is completed, so the cards are first drawn with no hire to point at.
    void AdjustTables(VQStaticDataAssets& assets) override {
        StaffPage::AdjustTables(assets);
        VQStaticTaskInfoData earlier;
        earlier.TaskType = VQTaskType::VQTask::Task_PlaceFurniture;
        earlier.ShowIndicator = true;
        VQStaticTaskInfoData hire;
        hire.TaskType = VQTaskType::VQTask::Task_HireStaffPermanantly;
        hire.TargetStaffType = Staff::Barista1;
        hire.ShowIndicator = true;
        assets.TaskInfo->SetRows({earlier, hire});
    }
};

TEST_F(StaffPageBeforeTheTask, TheCardShowsItsHandWhenTheHireTaskComesUpAfterThePhoneWasOpened) {
    Open(Tab::Staff, Tab::Staff_Barista);
    Card* target = CardOf(Staff::Barista1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->HintHand(), nullptr);
    director.app->HideDialog();
    Frames(30);
    // Completing the furniture task makes the hire the current one. The phone is closed at this
    // point, so the hand has to come from opening it again.
    ASSERT_TRUE(Cafe()->Task().SetCurrentTaskComplete(true));
    Open(Tab::Staff, Tab::Staff_Barista);
    // Looked up again rather than reused, since reopening may have put Barista1 on another
    // recycled row.
    target = CardOf(Staff::Barista1);
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->HintHand(), nullptr);
    EXPECT_EQ(CardOf(Staff::Barista2)->HintHand(), nullptr);
    // Once the task is done, the next redraw takes the hand away.
    ASSERT_TRUE(Cafe()->Task().SetCurrentTaskComplete(true));
    // Completing the task is not expected to touch the card by itself; the redraw is what checks
    // the task again and drops the hand.
    target->RefreshUI();
    EXPECT_EQ(target->HintHand(), nullptr);
}

}  // namespace
}  // namespace cafe::test
