/*
 * Exercises the question dialogs from opening to exit: what they report, what they charge and
 * whether they return to the pool. The fixture loads small static data, registers fake cards that
 * the dialogs build into their slots, and logs energy events in order. A test opens a dialog,
 * finds its fake card or a button, triggers it and compares the exit callback's arguments with the
 * city data and the energy balance. Ads are answered by hand through a scripted object, so a test
 * decides when and how an answer arrives. Dialogs are reused through the pool, so several tests
 * check that nothing leaks into the next use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "content/ui/dialogs/QueryDialogCards.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/events/EventBus.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"
#include "game/ui/dialogs/VQPfUIQueryApplySkinInstantly.h"
#include "game/ui/dialogs/VQPfUIQueryBaristaWorkstation.h"
#include "game/ui/dialogs/VQPfUIQueryCollectTipBox.h"
#include "game/ui/dialogs/VQPfUIQueryHireStaff.h"
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"
#include "support/TempDir.h"
#include "ui/FakeOrderAppCards.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using P = VQObjectPoolItemType;
using Staff = DescriptorElement::VQStaffType;
using Desk = VQInteractableType::VQType;
using Recipe = VQInteractableType::VQRecipeType;
using Method = DescriptorElement::VQItemPurchaseMethod;
using AD = VQRewardElement::VQRewardADType;
using content::QueryDialogCards;

class QueryDialogs : public ArchiveScreenTest {
protected:
    // Static data and card factories must be in place before the hub is built and before a dialog
    // opens.
    void BeforeHub() override {
        ArchiveScreenTest::BeforeHub();
        VQStaticDataAssets assets;
        VQStaticDataStaffInfo::Row barista;
        barista.StaffType = Staff::Barista1;
        // Later tests rely on these prices: a permanent hire takes 200 energy down to 80, and a
        // temporary one takes 50 down to 20.
        barista.PermanantHireEnergyPrice = 120;
        barista.TemporaryHireEnergyPrice = 30;
        assets.StaffInfo->SetRows({barista});
        BuildTestStaticData(std::move(assets));
        // The factory parents the fake to the slot the dialog passes in, which is what lets CardOf
        // find it again below the dialog's root.
        QueryDialogCards::Register(QueryDialogCards::Card::StaffItem, [](eng::Transform* slot) {
            return eng::GameObject::Create("StaffCard", slot)->AddComponent<FakeStaffCard>();
        });
        QueryDialogCards::Register(QueryDialogCards::Card::ManageMenuPriceItem, [](eng::Transform* slot) {
            return eng::GameObject::Create("PriceCard", slot)->AddComponent<FakeMenuPriceCard>();
        });
        QueryDialogCards::Register(
            QueryDialogCards::Card::StaffQueryBaristaWorkstationItem, [](eng::Transform* slot) {
                return eng::GameObject::Create("BaristaCard", slot)->AddComponent<FakeBaristaCard>();
            });
    }
    void SetUp() override {
        ArchiveScreenTest::SetUp();
        ASSERT_NE(City(), nullptr);
        // Both listeners append to one list, so a test can compare the order of events as well as
        // their values. They capture the fixture and therefore must be removed in TearDown.
        listeners.push_back(eng::EventBus::AddListener(
            "EVENT_ENERGY_CHANGED",
            std::function<void(int)>([this](int v) { events.push_back("energy " + std::to_string(v)); })));
        listeners.push_back(eng::EventBus::AddListener(
            "EVENT_ENERGY_EARNING_EFFECT",
            std::function<void(int)>([this](int v) { events.push_back("earning " + std::to_string(v)); })));
    }
    void TearDown() override {
        // A test may end early with a dialog still pausing the game; setting the scale back keeps
        // later tests from running in frozen time.
        eng::Time::SetTimeScale(1);
        // The list does not record which event an id belongs to, so each id is removed under both
        // names.
        for (auto id : listeners) {
            eng::EventBus::RemoveListener("EVENT_ENERGY_CHANGED", id);
            eng::EventBus::RemoveListener("EVENT_ENERGY_EARNING_EFFECT", id);
        }
        // The card factories are registered statically and would otherwise stay in place for tests
        // outside this fixture.
        QueryDialogCards::Clear();
        ArchiveScreenTest::TearDown();
    }
    ArchiveCityDataWrapper* City() const { return hub->Archive()->CurrentCityData(); }
    ArchiveItems& Items() const { return hub->Archive()->Items(); }
    void SetEnergy(int e) const { Items().SetEnergy(e); }
    // Searches below the dialog's root and yields null when no card of that type was built, so
    // callers should assert before using it. The extra template keyword is needed because the type
    // of d depends on a template parameter.
    template <class Card, class Dialog>
    static Card* CardOf(Dialog* d) {
        return dynamic_cast<Card*>(d->RootScale()->gameObject()->template GetComponentInChildren<Card>(true));
    }
    // Accepts null, which counts as not shown.
    static bool Shown(VQPfUIDialogBase* d) { return d && d->IsShown(); }

    std::vector<std::string> events;
    std::vector<eng::EventBus::ListenerId> listeners;
};

// A dialog without an exit callback could never tell its owner that it closed, so it must go
// straight back without pausing the game or firing any event.
TEST_F(QueryDialogs, WithoutAnExitCallbackADialogGoesBackUnseenAndCallsNothing) {
    // Each dialog takes different arguments, so a case wraps its own opening call and returns only
    // the common base pointer.
    struct Case {
        const char* name;
        std::function<VQPfUIDialogBase*()> openWithoutCallback;
    };
    auto* self = this;
    const std::vector<Case> cases = {
        {"barista",
         [self] {
             auto* d = self->Pop<VQPfUIQueryBaristaWorkstation>(P::VQPfUIQueryBaristaWorkstation);
             d->ShowDialogBox(Staff::Barista1, false, true, nullptr);
             return d;
         }},
        {"tip box",
         [self] {
             auto* d = self->Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
             d->ShowDialogBox(3, 10, nullptr, true, true, nullptr);
             return d;
         }},
        {"hire",
         [self] {
             auto* d = self->Pop<VQPfUIQueryHireStaff>(P::VQPfUIQueryHireStaff);
             // If the dialog hired someone despite the missing exit callback, this would put an
             // entry into the list that the loop expects to be empty.
             d->OnStaffHiredPermanantly() = [self](Staff) { self->events.push_back("hired"); };
             d->ShowDialogBox(Staff::Barista1, true, true, nullptr);
             return d;
         }},
        {"price",
         [self] {
             auto* d = self->Pop<VQPfUIQueryRecipePrice>(P::VQPfUIQueryRecipePrice);
             d->ShowDialogBox(Recipe(101), true, true, nullptr);
             return d;
         }},
        {"energy guide",
         [self] {
             auto* d = self->Pop<VQPfUIGuideNotEnoughEnergy>(P::VQPfUIGuideNotEnoughEnergy);
             d->ShowDialogBox(true, true, nullptr);
             return d;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQPfUIDialogBase* d = c.openWithoutCallback();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->IsObjectPooled());
        EXPECT_FALSE(Shown(d));
        EXPECT_EQ(eng::Time::timeScale(), 1.f) << "nothing was paused";
        EXPECT_TRUE(events.empty());
    }
    auto* skin = hub->ObjectPool()->CreateObject<VQPfUIQueryApplySkinInstantly>(
        P::VQPfUIQueryApplySkinInstantly, nullptr);
    ASSERT_NE(skin, nullptr);
    // The object may be gone after the next call, so it is checked through this reference and not
    // through the raw pointer.
    eng::Ref<VQPfUIQueryApplySkinInstantly> ref(skin);
    skin->ShowDialogBox(DescriptorElement::VQSkinType(0), true, nullptr);
    EXPECT_FALSE(ref) << "the skin dialog is destroyed, never pooled";
}

// The saved time scale must come back whether the dialog closes through its button or is simply
// returned to the pool by other code.
TEST_F(QueryDialogs, ThePauseFlagFreezesTimeUntilTheDialogLeavesByAnyWay) {
    struct Case {
        const char* name;
        bool bareReturn;
    };
    for (const Case& c : {Case{"exit button", false}, Case{"returned without an exit", true}}) {
        SCOPED_TRACE(c.name);
        // Starting from 0.5 and not from 1 shows that the dialog restores the earlier scale; a
        // plain reset to 1 would fail.
        eng::Time::SetTimeScale(0.5f);
        auto* d = Pop<VQPfUIQueryBaristaWorkstation>(P::VQPfUIQueryBaristaWorkstation);
        int exits = 0;
        d->ShowDialogBox(Staff::Barista1, true, true, [&exits](Desk) { ++exits; });
        EXPECT_TRUE(Shown(d));
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
        if (c.bareReturn)
            d->DestroySelf(0, 0);
        else
            Press(d->ButtonExit());
        EXPECT_EQ(eng::Time::timeScale(), 0.5f);
        // A bare return undoes the pause but is not an answer from the player, so the callback
        // must stay silent.
        EXPECT_EQ(exits, c.bareReturn ? 0 : 1);
        EXPECT_TRUE(d->IsObjectPooled());
    }
}

// The opening animation has to run on time that ignores the time scale. Driven by game time, it
// would stay at size zero behind its own pause.
TEST_F(QueryDialogs, ThePopInEndsAtFullSizeWhileGameTimeIsFrozen) {
    auto* d = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
    d->ShowDialogBox(2.5f, 10, nullptr, true, true, [](bool, VQPfTipBox*) {});
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_NEAR(d->RootScale()->localScale().x, 0.f, 1e-5f) << "it starts from nothing";
    Seconds(0.6f);
    EXPECT_NEAR(d->RootScale()->localScale().x, 1.f, 1e-5f);
    Press(d->ButtonExitForBorder());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(QueryDialogs, TheBaristaDialogReportsOnlyCashierDesks) {
    // The act function receives both the dialog and its card, because an answer can come from the
    // card or from one of the dialog's own buttons.
    struct Case {
        const char* name;
        std::function<void(VQPfUIQueryBaristaWorkstation*, FakeBaristaCard*)> act;
        Desk expected;
    };
    // Desks 31 and 12 pass through unchanged. Value 5001 is not a cashier desk and is reported as
    // None, the same answer that closing the dialog gives.
    const std::vector<Case> cases = {
        {"drive-through desk", [](auto*, FakeBaristaCard* card) { card->onConfirm(Desk(31)); }, Desk(31)},
        {"front desk", [](auto*, FakeBaristaCard* card) { card->onConfirm(Desk(12)); }, Desk(12)},
        {"not a desk", [](auto*, FakeBaristaCard* card) { card->onConfirm(Desk(5001)); }, Desk::None},
        {"close", [](auto* d, FakeBaristaCard*) { Press(d->ButtonExit()); }, Desk::None},
        {"border", [](auto* d, FakeBaristaCard*) { Press(d->ButtonExitForBorder()); }, Desk::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* d = Pop<VQPfUIQueryBaristaWorkstation>(P::VQPfUIQueryBaristaWorkstation);
        std::vector<Desk> got;
        d->ShowDialogBox(Staff::Barista2, false, true, [&got](Desk desk) { got.push_back(desk); });
        auto* card = CardOf<FakeBaristaCard>(d);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->staffType, Staff::Barista2);
        c.act(d, card);
        // Comparing the whole list checks the value and also that the callback ran exactly once.
        EXPECT_EQ(got, std::vector<Desk>{c.expected});
        EXPECT_TRUE(d->IsObjectPooled());
    }
}

// An attempt that does not count must leave the dialog open with a working button, so the same
// dialog goes through several ads here before one succeeds.
TEST_F(QueryDialogs, TheTipBoxEmptiesOnlyAfterAFullyWatchedAd) {
    auto* box = eng::GameObject::Create("TipBox")->AddComponent<VQPfTipBox>();
    auto* d = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
    std::vector<std::pair<bool, VQPfTipBox*>> exits;
    d->ShowDialogBox(4.5f, 20, box, false, true,
                     [&exits](bool c, VQPfTipBox* b) { exits.emplace_back(c, b); });
    // Success without completion, and neither of the two, must both count as not watched. Each
    // round presses the button again, which also proves that a failed answer does not block the
    // next request.
    for (auto [success, complete] : {std::pair{true, false}, std::pair{false, false}}) {
        Press(d->ButtonCollectByAD());
        EXPECT_EQ(ad->shown, AD::CollectTipBox);
        ad->Answer(success, complete);
        EXPECT_TRUE(exits.empty());
        EXPECT_TRUE(Shown(d)) << "the dialog stays for another try";
    }
    Press(d->ButtonCollectByAD());
    // The answer is a full success but carries the placement for hiring staff, so the tip dialog
    // has to ignore it and wait for its own.
    ad->Answer(true, true, AD::HireStaff, {});
    EXPECT_TRUE(exits.empty()) << "an answer for another placement is not this one";
    Press(d->ButtonCollectByAD());
    ad->Answer(true, true);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(exits[0].first);
    EXPECT_EQ(exits[0].second, box);
    EXPECT_TRUE(d->IsObjectPooled());

    // The second opening covers the other way out: closing reports false, yet still passes the box
    // along so that the owner knows which one was meant.
    exits.clear();
    d = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
    d->ShowDialogBox(1, 20, box, false, true, [&exits](bool c, VQPfTipBox* b) { exits.emplace_back(c, b); });
    Press(d->ButtonExit());
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_FALSE(exits[0].first);
    EXPECT_EQ(exits[0].second, box) << "the exit always hands the tip box back";
}

// A ticket replaces the ad. The checks follow the press without running a frame, so the exit, the
// return to the pool and the end of the pause must all happen inside the click.
TEST_F(QueryDialogs, AVideoTicketCollectsAtOnceInsideTheClick) {
    Items().SetVideoTicket(1);
    auto* d = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
    std::vector<bool> exits;
    d->ShowDialogBox(4.5f, 20, nullptr, true, true, [&exits](bool c, VQPfTipBox*) { exits.push_back(c); });
    Press(d->ButtonCollectByAD());
    EXPECT_EQ(exits, std::vector<bool>{true});
    EXPECT_TRUE(d->IsObjectPooled());
    // One ticket is spent, from 1 to 0, and the ad object is never asked.
    EXPECT_EQ(Items().VideoTicket(), 0);
    EXPECT_EQ(ad->requests, 0);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    // Runs on for two frames after the dialog has gone back, so that work left over from the click
    // would surface inside this test.
    Frames(2);
}

// With no ticket and no ad loaded, the button collects directly, and the request count of 0 shows
// that no ad was attempted.
TEST_F(QueryDialogs, WithNoTicketAndNoAdToPlayTheTipsAreCollectedAtOnce) {
    ad->loaded = false;
    auto* box = eng::GameObject::Create("TipBox")->AddComponent<VQPfTipBox>();
    auto* d = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
    std::vector<std::pair<bool, VQPfTipBox*>> exits;
    d->ShowDialogBox(6.25f, 20, box, true, true,
                     [&exits](bool c, VQPfTipBox* b) { exits.emplace_back(c, b); });
    Press(d->ButtonCollectByAD());
    ASSERT_EQ(exits.size(), 1u) << "the tips are never locked behind an ad that cannot play";
    EXPECT_TRUE(exits[0].first);
    EXPECT_EQ(exits[0].second, box);
    EXPECT_EQ(ad->requests, 0);
    EXPECT_TRUE(d->IsObjectPooled());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

// The ad is requested by the first opening but answered during the second, when the same object
// already carries another owner's callback.
TEST_F(QueryDialogs, ALateAdAnswerDoesNotReachTheNextOwner) {
    auto* d = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
    std::vector<std::string> got;
    d->ShowDialogBox(1, 20, nullptr, false, true,
                     [&got](bool c, VQPfTipBox*) { got.push_back(c ? "first collected" : "first closed"); });
    Press(d->ButtonCollectByAD());
    Press(d->ButtonExit());
    auto* again = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox);
    // The case only means something if the pool hands back the same instance, so this is asserted
    // before going on.
    ASSERT_EQ(again, d);
    again->ShowDialogBox(2, 20, nullptr, false, true, [&got](bool c, VQPfTipBox*) {
        got.push_back(c ? "second collected" : "second closed");
    });
    ad->Answer(true, true);
    // Had the stale answer been accepted, the list would also hold "second collected" and the
    // dialog would have closed.
    EXPECT_EQ(got, std::vector<std::string>{"first closed"});
    EXPECT_TRUE(Shown(again));
}

// One press on the card must change the staff record, energy, events, sound and exit result
// together, or leave all but the exit result untouched.
TEST_F(QueryDialogs, APermanentHirePaysInEnergyOrReportsTheShortage) {
    struct Case {
        int energy;
        bool hired;
        int energyAfter;
        std::vector<std::string> events;
    };
    // The price is 120. With 50 energy nothing is charged and no event fires; with 200 the balance
    // becomes 80, and the earning event carries the cost as -120. The order is fixed: energy
    // first, then the effect, then the hire, whose 101 is the numeric value of Barista1.
    const std::vector<Case> cases = {
        {50, false, 50, {}},
        {200, true, 80, {"energy 80", "earning -120", "hired 101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        events.clear();
        // The cases share one city, so the hire is undone first; otherwise a case could find the
        // barista already employed.
        City()->Staff().RemoveStaff(Staff::Barista1, false);
        SetEnergy(c.energy);
        auto* d = Pop<VQPfUIQueryHireStaff>(P::VQPfUIQueryHireStaff);
        d->OnStaffHiredPermanantly() = [this](Staff s) {
            events.push_back("hired " + std::to_string(int(s)));
        };
        std::vector<std::pair<bool, bool>> exits;
        d->ShowDialogBox(Staff::Barista1, false, true,
                         [&exits](bool h, bool f) { exits.emplace_back(h, f); });
        auto* card = CardOf<FakeStaffCard>(d);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->staffType, Staff::Barista1);
        // Clears sounds logged while the dialog opened, so the count below belongs to the hire.
        audio->log.clear();
        card->onPermanent(card);
        ASSERT_EQ(exits.size(), 1u);
        // The first flag says hired and the second says that energy was short. Here they are
        // opposites, but a plain close reports false for both.
        EXPECT_EQ(exits[0], std::make_pair(c.hired, !c.hired));
        EXPECT_EQ(City()->Staff().IsStaffHiredPermanantly(Staff::Barista1), c.hired);
        EXPECT_EQ(Items().Energy(), c.energyAfter);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(audio->Count("upgraded-sound"), c.hired ? 1 : 0);
        EXPECT_EQ(card->refreshes, c.hired ? 1 : 0);
        EXPECT_TRUE(d->IsObjectPooled());
    }
}

// The ways to pay share one table; only the ad cases have an answer function, because the others
// finish inside the press.
TEST_F(QueryDialogs, ATemporaryHireIsPaidInEnergyOrFreeAfterAnAd) {
    struct Case {
        const char* name;
        int energy;
        Method method;
        std::function<void(ScriptedAD*)> answer;
        bool hired;
        bool failed;
        bool free;
        int energyAfter;
    };
    // The temporary price is 30, so 50 energy leaves 20 and 10 is too little. A free trial or an
    // ad leaves the 10 untouched. In the last case the answer says complete without success, and
    // that is enough for the hire.
    const std::vector<Case> cases = {
        {"by energy", 50, Method::ByEnergy, nullptr, true, false, false, 20},
        {"energy short", 10, Method::ByEnergy, nullptr, false, true, false, 10},
        {"free trial", 10, Method::Free, nullptr, true, false, true, 10},
        {"by ad", 10, Method::ByAD, [](ScriptedAD* a) { a->Answer(true, true); }, true, false, true, 10},
        {"ad reported complete only", 10, Method::ByAD, [](ScriptedAD* a) { a->Answer(false, true); }, true,
         false, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        City()->Staff().RemoveStaff(Staff::Barista1, false);
        SetEnergy(c.energy);
        auto* d = Pop<VQPfUIQueryHireStaff>(P::VQPfUIQueryHireStaff);
        std::vector<std::pair<Staff, bool>> byAd;
        d->OnStaffHiredByAD() = [&byAd](Staff s, bool f) { byAd.emplace_back(s, f); };
        std::vector<std::pair<bool, bool>> exits;
        d->ShowDialogBox(Staff::Barista1, false, true,
                         [&exits](bool h, bool f) { exits.emplace_back(h, f); });
        auto* card = CardOf<FakeStaffCard>(d);
        ASSERT_NE(card, nullptr);
        card->onTemporary(card, c.method);
        if (c.answer) {
            EXPECT_TRUE(exits.empty()) << "waiting for the video";
            EXPECT_EQ(ad->shown, AD::HireStaff);
            // The request carries the staff type as an integer, which ties the ad to the person
            // being hired.
            EXPECT_EQ(std::get<int>(ad->value), int(Staff::Barista1));
            c.answer(ad);
        }
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits[0], std::make_pair(c.hired, c.failed));
        // Without a running cafe clock the record holds the hire without judging its time left.
        EXPECT_FLOAT_EQ(City()->Staff().GetTemporarilyStaffHiredDuration(Staff::Barista1),
                        c.hired ? 43200.f : 0.f);
        // The callback fires for a hire paid with energy too; its flag then is false, and true for
        // the free trial and the ads.
        if (c.hired) {
            EXPECT_EQ(byAd, (std::vector<std::pair<Staff, bool>>{{Staff::Barista1, c.free}}));
        }
        EXPECT_EQ(Items().Energy(), c.energyAfter);
    }
}

// A failed ad is not a shortage: no exit is reported, nobody is hired and the player can still
// choose another way.
TEST_F(QueryDialogs, AnAdThatFailsLeavesTheHireDialogOpen) {
    auto* d = Pop<VQPfUIQueryHireStaff>(P::VQPfUIQueryHireStaff);
    std::vector<std::pair<bool, bool>> exits;
    d->ShowDialogBox(Staff::Barista1, false, true, [&exits](bool h, bool f) { exits.emplace_back(h, f); });
    auto* card = CardOf<FakeStaffCard>(d);
    card->onTemporary(card, Method::ByAD);
    ad->Answer(false, false);
    EXPECT_TRUE(exits.empty());
    EXPECT_TRUE(Shown(d));
    EXPECT_FALSE(City()->Staff().IsStaffHired(Staff::Barista1));
    Press(d->ButtonExit());
    // Closing by hand gives false for both flags, unlike the energy shortage, which sets the
    // second one.
    EXPECT_EQ(exits, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

// Some prices cost energy to set. The new price may be stored only when it is above zero and that
// energy can be paid.
TEST_F(QueryDialogs, AMenuPriceIsSavedAndPaidOrRefused) {
    struct Case {
        const char* name;
        float price;
        int energyPrice;
        int energy;
        bool changed;
        int energyAfter;
        bool toast;
    };
    // Setting 6 costs 30 energy, so 100 becomes 70, while 10 is too little and brings up the
    // message. A price of zero is refused quietly, although it would cost nothing.
    const std::vector<Case> cases = {
        {"zero price", 0, 0, 100, false, 100, false},
        {"market price", 4.5f, 0, 100, true, 100, false},
        {"above the market", 6, 30, 100, true, 70, false},
        {"energy short", 6, 30, 10, false, 10, true},
    };
    const Recipe recipe = Recipe(101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        SetEnergy(c.energy);
        // Toasts closer than half a second of real time apart are dropped; start clear of that.
        VQPfUIEffectInformMessage::LastShownRealTime = -1000.0;
        // Read before the dialog opens, because a refused change must leave this value in place,
        // and earlier cases may already have altered the stored price.
        const float before = City()->MenuPrice().GetPriceOf(recipe);
        auto* d = Pop<VQPfUIQueryRecipePrice>(P::VQPfUIQueryRecipePrice);
        std::vector<std::tuple<bool, Recipe, float>> exits;
        d->ShowDialogBox(recipe, false, true,
                         [&exits](bool ch, Recipe r, float p) { exits.emplace_back(ch, r, p); });
        auto* card = CardOf<FakeMenuPriceCard>(d);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->recipeType, recipe);
        card->price = c.price;
        card->energyPrice = c.energyPrice;
        card->PressConfirm();
        ASSERT_EQ(exits.size(), 1u);
        // The callback gets the price that was asked for even when it was refused: the short case
        // reports false together with 6.
        EXPECT_EQ(exits[0], std::make_tuple(c.changed, recipe, c.price));
        EXPECT_EQ(Items().Energy(), c.energyAfter);
        EXPECT_FLOAT_EQ(City()->MenuPrice().GetPriceOf(recipe), c.changed ? c.price : before);
        auto* toast = eng::FindObjectOfType<VQPfUIEffectInformMessage>();
        EXPECT_EQ(toast != nullptr, c.toast);
        if (toast) {
            EXPECT_EQ(toast->Message(),
                      VQLocaleHandler::Instance()->GetLocalizedString("TextNotEnoughEnergy"));
            // Removed at once, so that the search in a later case cannot find this message and
            // take it for its own.
            eng::Object::Destroy(toast->gameObject());
        }
        // Only the case above the market price both pays and succeeds, so 70 is the one balance to
        // expect. A permanent hire, by contrast, also raises the earning event.
        if (c.energyPrice > 0 && c.changed) {
            EXPECT_EQ(events, std::vector<std::string>{"energy 70"}) << "no earning effect on this path";
        }
    }
}

// Only the bank button reports true; the close button and the border both report false. The guide
// is opened without a pause, so the time scale stays at 1 throughout.
TEST_F(QueryDialogs, TheEnergyGuideReportsTheBankOrAClose) {
    struct Case {
        const char* name;
        std::function<VQPfUISimpleButton*(VQPfUIGuideNotEnoughEnergy*)> button;
        bool bank;
    };
    const std::vector<Case> cases = {
        {"bank", [](auto* g) { return g->ButtonMoveToBank(); }, true},
        {"close", [](auto* g) { return g->ButtonExit(); }, false},
        {"border", [](auto* g) { return g->ButtonExitForBorder(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* g = Pop<VQPfUIGuideNotEnoughEnergy>(P::VQPfUIGuideNotEnoughEnergy);
        g->SetReasonText("You need energy to hire staff.");
        EXPECT_EQ(g->TextReason()->text(), "You need energy to hire staff.");
        std::vector<bool> exits;
        g->ShowDialogBox(false, true, [&exits](bool b) { exits.push_back(b); });
        EXPECT_TRUE(Shown(g));
        Press(c.button(g));
        EXPECT_EQ(exits, std::vector<bool>{c.bank});
        EXPECT_TRUE(g->IsObjectPooled());
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
    }
}

// The dialog is created anew for each answer, because answering destroys it and nothing is left to
// reuse.
TEST_F(QueryDialogs, TheSkinDialogAnswersOnceAndIsDestroyed) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        auto* d = hub->ObjectPool()->CreateObject<VQPfUIQueryApplySkinInstantly>(
            P::VQPfUIQueryApplySkinInstantly, nullptr);
        ASSERT_NE(d, nullptr);
        eng::Ref<VQPfUIQueryApplySkinInstantly> ref(d);
        std::vector<bool> got;
        d->ShowDialogBox(DescriptorElement::VQSkinType(0), true, [&got](bool b) { got.push_back(b); });
        EXPECT_TRUE(Shown(d));
        Press(ok ? d->ButtonOK() : d->ButtonCancel());
        // The answers are collected in a local list, so they can still be read after the press has
        // destroyed the dialog.
        EXPECT_EQ(got, std::vector<bool>{ok});
        EXPECT_FALSE(ref);
    }
}

}  // namespace
}  // namespace cafe::test
