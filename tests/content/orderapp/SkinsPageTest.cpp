// The skin pages over the fixture's skin rows: which skins are listed, buying for money or by
// ads, and applying, through taps on the real cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "OrderAppPagesFixture.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkin.h"

// The tag gives this test its own specialisation of eng::Designer, so the staff test can
// specialise the same template for its card without a clash. Naming the tag here also declares it
// in the global namespace, where the alias further down finds it.
template <>
struct eng::Designer<struct SkinProbeTag> {
    using Card = cafe::VQPfUIOrderAppPageServiceSkinItem;
    // A missing root counts as not shown. A root under an inactive parent does too, so these flags
    // hold only while the page itself is open.
    static bool On(const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeInHierarchy(); }
    struct View {
        bool locked, byMoney, byRV, owned, applyEnabled;
        std::string price, rvCount, applyTitle, condition;
    };
    // Copies the card's state at the time of the call. A view does not follow later taps, so read
    // it again after each change. The initialiser is positional: its order must match the fields
    // of View, and two swapped bools would still compile.
    static View Of(const Card& c) {
        return {On(c._rootLocked),
                On(c._rootBuyByMoney),
                On(c._rootBuyByRV),
                On(c._rootOwned),
                c._btnApplySkin->GetEnabled(),
                c._textSkinPrice->text(),
                c._textRVCount->text(),
                c._btnApplySkin->_textMainTitle ? c._btnApplySkin->_textMainTitle->text() : std::string(),
                c._textUnlockCondition->text()};
    }
    static cafe::VQPfUISimpleButton* Buy(const Card& c) { return c._btnBuyByMoney.Get(); }
    static cafe::VQPfUISimpleButton* Watch(const Card& c) { return c._btnBuyByRV.Get(); }
    static cafe::VQPfUISimpleButton* Apply(const Card& c) { return c._btnApplySkin.Get(); }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<SkinProbeTag>;
using Card = VQPfUIOrderAppPageServiceSkinItem;

// Keeps the names of design events in the order they were sent. The level events are swallowed, so
// what a test finds in the list comes from design events alone.
class SkinAnalytics : public AnalyticsWrapper {
public:
    std::vector<std::string> events;
    void AddLogEventLevelStart(VQLogLevelType, int, float, const char*) override {}
    void AddLogEventLevelComplete(VQLogLevelType, int, float, const char*) override {}

protected:
    void _SendDesignEvent(const std::string& name, float) override { events.push_back(name); }
};

class SkinsPage : public OrderAppPagesTest {
protected:
    // scriptedAD is set before the base set-up so that it already holds while the base runs. Cafe
    // level 3 is one short of what Cafe3 asks for, and the fixed UTC time lets the event test
    // count seconds from a known start.
    void SetUp() override {
        scriptedAD = true;
        OrderAppPagesTest::SetUp();
        AnalyticsWrapper::Register(&analytics);
        SetCafeLevel(3);
        eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, eng::DateTimeKind::Utc));
    }
    // The analytics object is a member of this fixture, so it is unregistered first; otherwise the
    // wrapper would keep a pointer to an object that dies with the test.
    void TearDown() override {
        AnalyticsWrapper::Register(nullptr);
        OrderAppPagesTest::TearDown();
    }
    VQPfUIOrderAppPageServiceSkin* Page(Tab tab) const { return SubPage<VQPfUIOrderAppPageServiceSkin>(Tab::Service, tab); }
    // Searches only the rows now shown, so a skin that is unlisted or scrolled out of view gives
    // null. The list recycles its rows: use the card only while its row still shows this skin.
    Card* CardOf(Tab tab, Skin skin) const {
        eng::RecyclingListView* list = Page(tab)->ListView();
        for (int i = 0; i < list->shownRowCount(); ++i) {
            auto* card = list->GetShownRow(i)->GetComponentInChildren<Card>(true);
            if (card && card->SkinType() == skin) return card;
        }
        return nullptr;
    }
    ArchiveCityDataSkin& Record() const { return Cafe()->Skin(); }

    SkinAnalytics analytics;
};

TEST_F(SkinsPage, ASkinForThreeAdsCountsEachWatchedAdAndIsOwnedAtTheThird) {
    Open(Tab::Service, Tab::Service_Skin_CafeFloor);
    Card* card = CardOf(Tab::Service_Skin_CafeFloor, Skin::CafeFloor3);
    ASSERT_NE(card, nullptr);
    auto view = Probe::Of(*card);
    EXPECT_TRUE(view.byRV);
    EXPECT_FALSE(view.byMoney);
    EXPECT_EQ(view.rvCount, "0/3");
    // Two full ads take the count from 0/3 to 2/3. The empty event list shows that a partial count
    // is not announced.
    for (const char* shown : {"1/3", "2/3"}) {
        TapButton(Probe::Watch(*card));
        ASSERT_EQ(AD()->shown, VQRewardElement::VQRewardADType::AcquireSkin);
        AD()->Answer(true, true);
        EXPECT_EQ(Probe::Of(*card).rvCount, shown);
        EXPECT_TRUE(full.empty());
    }
    // An ad closed early, or a reply for another placement, counts nothing.
    TapButton(Probe::Watch(*card));
    AD()->Answer(true, false);
    TapButton(Probe::Watch(*card));
    // The value is the one the pending ad carries, so the placement is the only thing wrong with
    // this reply.
    AD()->Answer(true, true, VQRewardElement::VQRewardADType::HireStaff, AD()->value);
    EXPECT_EQ(Record().GetRVWatchingCount(Skin::CafeFloor3), 2);

    // The count still stands at 2 here, so this one full ad makes the third and brings ownership,
    // the event and the analytics name together.
    TapButton(Probe::Watch(*card));
    AD()->Answer(true, true);
    EXPECT_TRUE(Record().HasSkinType(Skin::CafeFloor3));
    view = Probe::Of(*card);
    EXPECT_TRUE(view.owned);
    EXPECT_FALSE(view.byRV);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].type, Event::Skin_Acquired);
    EXPECT_EQ(full[0].param1.AsEnum<Skin>(), Skin::CafeFloor3);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"skin:CafeFloor3"}));
}

// With one ticket in hand the tap asks for no ad: the ticket goes from 1 to 0 and the count from
// 0/3 to 1/3 without any answer to wait for.
TEST_F(SkinsPage, AVideoTicketCountsAsAWatchedAdAtOnce) {
    Items().SetVideoTicket(1);
    Open(Tab::Service, Tab::Service_Skin_CafeFloor);
    Card* card = CardOf(Tab::Service_Skin_CafeFloor, Skin::CafeFloor3);
    ASSERT_NE(card, nullptr);
    TapButton(Probe::Watch(*card));
    EXPECT_EQ(AD()->requests, 0);
    EXPECT_EQ(Items().VideoTicket(), 0);
    EXPECT_EQ(Probe::Of(*card).rvCount, "1/3");
}

TEST_F(SkinsPage, BuyingForMoneyOwnsTheSkinWithoutAMoneyEventAndAShortfallOnlyTells) {
    // One below the price of 250. The exact price later on must be enough and leave 0, which pins
    // the comparison on both sides.
    SetMoney(249);
    Open(Tab::Service, Tab::Service_Skin_Cafe);
    Card* card = CardOf(Tab::Service_Skin_Cafe, Skin::Cafe2);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Probe::Of(*card).price, "$250");
    TapButton(Probe::Buy(*card));
    EXPECT_FALSE(Record().HasSkinType(Skin::Cafe2));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough money"}));

    SetMoney(250);
    TapButton(Probe::Buy(*card));
    EXPECT_TRUE(Record().HasSkinType(Skin::Cafe2));
    EXPECT_FLOAT_EQ(Money(), 0);
    ASSERT_EQ(full.size(), 1u) << "no money-earning event";
    EXPECT_EQ(full[0].type, Event::Skin_Acquired);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"skin:Cafe2"}));
    const auto view = Probe::Of(*card);
    EXPECT_TRUE(view.owned);
    EXPECT_EQ(view.applyTitle, "Apply skin");
    EXPECT_TRUE(view.applyEnabled);
}

TEST_F(SkinsPage, AboveTheCafeLevelASkinShowsTheLevelItNeeds) {
    Open(Tab::Service, Tab::Service_Skin_Cafe);
    const auto view = Probe::Of(*CardOf(Tab::Service_Skin_Cafe, Skin::Cafe3));
    EXPECT_TRUE(view.locked);
    EXPECT_EQ(view.condition, "Requires cafe Lv. 4");
}

TEST_F(SkinsPage, AnEventSkinStaysOffTheListWhileItsEventRunsAndComesOnOnceItRanOut) {
    const eng::DateTime start = eng::Clock::UtcNow();
    Record().SpecialSkinEvent_RegisterNewEvent(Skin::Cafe6, 30, 0, start, 3600, false);
    // Reads the page's list afresh at each call, and looks at the skin types rather than the
    // cards, so a skin scrolled out of view still counts as listed.
    auto listed = [this] {
        const auto& skins = Page(Tab::Service_Skin_Cafe)->AllSkinTypes();
        return std::find(skins.begin(), skins.end(), Skin::Cafe6) != skins.end();
    };
    Open(Tab::Service, Tab::Service_Skin_Cafe);
    EXPECT_FALSE(listed());
    EXPECT_EQ(Page(Tab::Service_Skin_Cafe)->AllSkinTypes().front(), Skin::Cafe1);

    // One second before the 3600-second event ends. Leaving the tab and coming back gives the page
    // the occasion to draw up its list again under the new time.
    eng::Clock::SetUtcNow(start.AddSeconds(3599));
    director.app->SetActiveTabMenu(Tab::Service, Tab::Service_Skin_CafeFloor);
    director.app->SetActiveTabMenu(Tab::Service, Tab::Service_Skin_Cafe);
    Frames(30);
    EXPECT_FALSE(listed());

    eng::Clock::SetUtcNow(start.AddSeconds(3601));
    director.app->SetActiveTabMenu(Tab::Service, Tab::Service_Skin_CafeFloor);
    director.app->SetActiveTabMenu(Tab::Service, Tab::Service_Skin_Cafe);
    Frames(30);
    EXPECT_TRUE(listed());
    // The new skin must have reached the list view as well, not just the page's own vector.
    EXPECT_EQ(Page(Tab::Service_Skin_Cafe)->ListView()->rowCount(),
              int(Page(Tab::Service_Skin_Cafe)->AllSkinTypes().size()));
}

TEST_F(SkinsPage, ApplyingMakesTheSkinCurrentAndTheSkinInUseIgnoresTaps) {
    Record().AddRetainedSkinType(Skin::Cafe1, false);
    Record().AddRetainedSkinType(Skin::Cafe2, false);
    Open(Tab::Service, Tab::Service_Skin_Cafe);
    Card* first = CardOf(Tab::Service_Skin_Cafe, Skin::Cafe1);
    Card* second = CardOf(Tab::Service_Skin_Cafe, Skin::Cafe2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The current skin is set behind the open page, so both cards are redrawn by hand before their
    // buttons are read.
    Record().SetCurrentSkin(Kind::Cafe, Skin::Cafe1, false);
    first->RefreshUI();
    second->RefreshUI();
    EXPECT_FALSE(Probe::Of(*first).applyEnabled);
    EXPECT_EQ(Probe::Of(*first).applyTitle, "In use");
    EXPECT_TRUE(Probe::Of(*second).applyEnabled);

    TapButton(Probe::Apply(*second));
    EXPECT_EQ(Record().GetCurrentSkin(Kind::Cafe), Skin::Cafe2);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].type, Event::Skin_Applied);
    EXPECT_EQ(full[0].param1.AsEnum<Skin>(), Skin::Cafe2);
    EXPECT_EQ(Probe::Of(*second).applyTitle, "In use");
    EXPECT_FALSE(Probe::Of(*second).applyEnabled);
    EXPECT_TRUE(Probe::Of(*first).applyEnabled);

    // Calls the handler directly, past the disabled button, to show that the page itself turns
    // down the skin in use: the event count stays at 1.
    Page(Tab::Service_Skin_Cafe)->_OnButtonApplySkin(second, Probe::Apply(*second));
    EXPECT_EQ(full.size(), 1u);
}

}  // namespace
}  // namespace cafe::test
