// Every rewarded offer of the cafe on the desktop's test network, tapped on its real screen: an ad
// watched to its end grants once, an ad closed early grants nothing, with no network the offer
// says so and grants nothing (the tip box pays its tips at once instead), a video ticket grants
// without an ad, and the offer's button always comes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/orderapp/OrderAppPagesFixture.h"
#include "content/ui/hud/HudFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/TestAdNetwork.h"
#include "engine/ui/RectTransform.h"
#include "game/orderapp/bank/VQPfUIOrderAppPageBankBank.h"
#include "game/orderapp/bank/VQPfUIStoreADItemButton.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkin.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffBase.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffItem.h"
#include "game/services/ads/ADManagerMediation.h"
#include "game/ui/dialogs/VQPfUIQueryCollectTipBox.h"
#include "game/ui/dialogs/VQPfUIQueryHireStaff.h"
#include "game/world/desks/VQPfTipBox.h"

// Opens two button fields of the card classes to the tests. It stands outside cafe because a
// specialisation must be declared in a namespace that encloses the primary template's, and cafe
// does not enclose eng. The struct keyword in the argument also declares the tag itself, in the
// global namespace.
template <>
struct eng::Designer<struct TestNetworkPlacementsTag> {
    static cafe::VQPfUISimpleButton* ByAD(const cafe::VQPfUIOrderAppPageStaffItem& c) {
        return c._btnHireTemporarilyByAD.Get();
    }
    static cafe::VQPfUISimpleButton* Watch(const cafe::VQPfUIOrderAppPageServiceSkinItem& c) {
        return c._btnBuyByRV.Get();
    }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<TestNetworkPlacementsTag>;
using AD = VQRewardElement::VQRewardADType;

// The way decides the setup as well as the expected result: NoNetwork changes how the hub is
// built, and Ticket puts one video ticket in the player's items before the tap.
enum class Way { Watched, ClosedEarly, NoNetwork, Ticket };

// The results become part of test names, so they must stay distinct and hold just letters, digits
// or underscores.
const char* NameOf(Way w) {
    switch (w) {
        case Way::Watched:
            return "Watched";
        case Way::ClosedEarly:
            return "ClosedEarly";
        case Way::NoNetwork:
            return "NoNetwork";
        case Way::Ticket:
            return "Ticket";
    }
    return "?";
}

// The mediation client as the start-up builds it; without a network when `none`.
template <class Audio>
Managers* BuildTestNetworkHub(eng::TestAdNetwork*& network, bool none) {
    Managers* hub = BuildTestHub<Audio, ADManagerMediation>();
    // Cleared first so that the caller's pointer stays null when there is no network; PlayOffer
    // tests it for null before asking whether an ad is showing.
    network = nullptr;
    if (!none) {
        network = eng::GameObject::Create("TestAdNetwork")->AddComponent<eng::TestAdNetwork>();
        network->Configure(1.f, 5.f);
        static_cast<ADManagerMediation*>(hub->AD())->SetNetworkComponent(network);
    }
    // Initialisation runs with or without a network, and after the component has been set, so both
    // hubs go through the same start.
    static_cast<ADManagerMediation*>(hub->AD())->InitializeAdvertizing();
    return hub;
}

// Takes the midpoint of corners 0 and 2, which lie diagonally opposite, as the place to tap.
eng::Vector2 CloseButtonPoint(const eng::TestAdNetwork& network) {
    eng::Vector3 c[4];
    static_cast<eng::RectTransform*>(network.CloseButton()->transform())->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// One rewarded offer: how to reach it, its button, and a count that grows by one per grant.
template <class Fixture>
struct Offer {
    // Ends up in the test's name with its spaces turned into underscores, so it must be unique in
    // its table and hold no other punctuation.
    const char* name;
    AD placement;
    // Has to leave the screen ready for a tap: PlayOffer runs no frames of its own between this
    // call and the button lookup.
    std::function<void(Fixture&)> open;
    // May return null when the screen did not come up; PlayOffer reports that as a failure before
    // it touches the button.
    std::function<VQPfUISimpleButton*(Fixture&)> button;
    std::function<int(Fixture&)> grants;
    bool paysWithoutAnAd = false;    // the tip box never locks its tips behind a missing ad
    bool restsWhileGranted = false;  // a hired barista's offers wait for the spell to end
};

// Plays one way through an offer on a fixture whose hub runs the test network (or none).
template <class Fixture>
void PlayOffer(Fixture& f, const Offer<Fixture>& offer, Way way) {
    // The count is set outright before the screen opens, so the other three ways start with no
    // ticket that could replace the ad.
    f.Items().SetVideoTicket(way == Way::Ticket ? 1 : 0);
    f.Seconds(1.2f);  // the first ad has loaded
    offer.open(f);
    // Looked up after opening, because the cards and dialogs are not there before. The pointer is
    // read again at the end, so the button object has to survive its dialog being closed.
    VQPfUISimpleButton* button = offer.button(f);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetEnabled());
    // Grants are compared with this reading rather than with zero, so an offer may start from any
    // count.
    const int before = offer.grants(f);
    f.TapButton(button);
    eng::TestAdNetwork* network = f.network;
    switch (way) {
        case Way::Watched:
            ASSERT_TRUE(network && network->IsShowing()) << "the test ad plays";
            f.Seconds(5.2f);  // no window here, so the watched ad closes itself
            f.Frames(2);
            EXPECT_FALSE(network->IsShowing());
            EXPECT_EQ(offer.grants(f), before + 1);
            break;
        case Way::ClosedEarly:
            ASSERT_TRUE(network && network->IsShowing());
            // Two seconds is well inside the five-second ad, so the tap on the close button ends
            // it early.
            f.Seconds(2.f);
            f.Tap(CloseButtonPoint(*network));
            f.Frames(2);
            EXPECT_FALSE(network->IsShowing());
            EXPECT_EQ(offer.grants(f), before);
            break;
        case Way::NoNetwork:
            f.Frames(2);
            // The two outcomes exclude each other: an offer that pays anyway must stay silent,
            // while the others must explain themselves and pay nothing.
            if (offer.paysWithoutAnAd) {
                EXPECT_EQ(offer.grants(f), before + 1);
                EXPECT_TRUE(f.Toasts().empty());
            } else {
                EXPECT_EQ(offer.grants(f), before);
                // Comparing the whole list also fails when the message appears twice or another
                // toast stands beside it.
                EXPECT_EQ(f.Toasts(), (std::vector<std::string>{f.Term("TextMsgFailedToShowVideoAD")}));
            }
            break;
        case Way::Ticket:
            // The hub does have a network in this way, so an ad could play; the check shows that
            // the ticket took its place.
            EXPECT_FALSE(network && network->IsShowing()) << "a ticket plays no ad";
            f.Frames(2);
            EXPECT_EQ(offer.grants(f), before + 1);
            // The one ticket given at the start must be spent by the grant.
            EXPECT_EQ(f.Items().VideoTicket(), 0);
            break;
    }
    // Nothing more comes later: one grant at most.
    const int after = offer.grants(f);
    // Another 60 frames give a delayed or repeated reward time to show up as a changed count.
    f.Seconds(1.f);
    EXPECT_EQ(offer.grants(f), after);
    // The offer is ready for another try (a dialog that paid has gone; its screen's offer stays).
    if (button->gameObject()->activeInHierarchy() && !(offer.restsWhileGranted && after > before)) {
        // Not checked for a button that is hidden, nor for a resting offer that has just granted;
        // a resting offer that granted nothing is still checked.
        EXPECT_TRUE(button->GetEnabled());
    }
}

// ---- The phone's offers and the dialogs they open, over the order-app fixture.

class PhoneOffers : public OrderAppPagesTest, public testing::WithParamInterface<std::tuple<int, Way>> {
public:
    using OrderAppPagesTest::Frames;
    using OrderAppPagesTest::Items;
    using OrderAppPagesTest::Tap;
    using OrderAppPagesTest::TapButton;
    using OrderAppPagesTest::Term;
    using OrderAppPagesTest::Toasts;
    // Adding a half before the cast rounds to the nearest frame: 5.2 seconds become 312 frames.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

    // The way is the second member of the parameter tuple. The hub goes without a network for
    // NoNetwork alone.
    Managers* BuildServices() override {
        return BuildTestNetworkHub<PageAudio>(network, std::get<1>(GetParam()) == Way::NoNetwork);
    }
    // Brings the cafe to a state where the offers in the table can be reached. The money set here
    // is also the threshold in the bank money row, so the two values must change together.
    void SetUp() override {
        OrderAppPagesTest::SetUp();
        SetCafeLevel(5);
        SetMoney(5);
        Cafe()->ExpansionPack().PurchaseExpansionPack(Service::StaffPack, false);
        // A free counter for the barista to work at.
        Cafe()->GlobalData().CashierDesk_SetOpened(VQType::CashierDesk_FrontDesk1, false);
        Cafe()->GlobalData().CashierDesk_SetOpened(VQType::CashierDesk_FrontDesk2, false);
        // The barista's free trial is used up, so the card offers the ad.
        Cafe()->Staff().HireStaffTemporariy(Staff::Barista1, 43200, true, false);
        // Removing the barista again leaves the trial spent but nobody hired, so Hires() starts at
        // 0 and a granted hire can raise it to 1.
        Cafe()->Staff().RemoveStaff(Staff::Barista1, false);
    }

    VQPfUIOrderAppPageBankBank* Bank() const {
        return SubPage<VQPfUIOrderAppPageBankBank>(Tab::Bank, Tab::Bank_Bank);
    }
    // Searches the rows the list currently shows, hidden children included, and matches by staff
    // type rather than by position. A recycling list can reuse its rows, so the card is looked up
    // anew on each call. The result is null when the page is not open or the card is not among the
    // shown rows.
    VQPfUIOrderAppPageStaffItem* StaffCard() const {
        auto* page = SubPage<VQPfUIOrderAppPageStaffBase>(Tab::Staff, Tab::Staff_Barista);
        if (!page) return nullptr;
        eng::RecyclingListView* list = page->ListView();
        for (int i = 0; i < list->shownRowCount(); ++i) {
            auto* card = list->GetShownRow(i)->GetComponentInChildren<VQPfUIOrderAppPageStaffItem>(true);
            if (card && card->StaffType() == Staff::Barista1) return card;
        }
        return nullptr;
    }
    // Same search as StaffCard, for the one floor skin whose watch count the skins row reads.
    VQPfUIOrderAppPageServiceSkinItem* SkinCard() const {
        auto* page = SubPage<VQPfUIOrderAppPageServiceSkin>(Tab::Service, Tab::Service_Skin_CafeFloor);
        if (!page) return nullptr;
        eng::RecyclingListView* list = page->ListView();
        for (int i = 0; i < list->shownRowCount(); ++i) {
            auto* card =
                list->GetShownRow(i)->GetComponentInChildren<VQPfUIOrderAppPageServiceSkinItem>(true);
            if (card && card->SkinType() == Skin::CafeFloor3) return card;
        }
        return nullptr;
    }
    // Turns the hired state into 0 or 1, so that a hire reads as a count that grew by one.
    int Hires() const { return Cafe()->Staff().IsStaffHiredTemporarily(Staff::Barista1) ? 1 : 0; }

    // The lambdas take the fixture as an argument instead of capturing one, because the table is
    // also built while the tests are being registered and named, when no fixture exists. The row
    // order gives the index used as test parameter.
    static std::vector<Offer<PhoneOffers>> Table() {
        using F = PhoneOffers;
        // The rows turn different rewards into a count. For bank money, 5 is not above 5 and gives
        // 0, while 25 after the payout gives 1. Energy works the same way from zero, and the skins
        // row uses the game's own watch count.
        return {
            {"bank money", AD::FreeMoneyInBank, [](F& f) { f.Open(Tab::Bank, Tab::Bank_Bank); },
             [](F& f) { return f.Bank() ? f.Bank()->FreeCashButton()->Button() : nullptr; },
             [](F& f) { return int(f.Money() > 5.f); }},
            {"bank energy", AD::FreeEnergyInBank, [](F& f) { f.Open(Tab::Bank, Tab::Bank_Bank); },
             [](F& f) { return f.Bank() ? f.Bank()->FreeEnergyButton()->Button() : nullptr; },
             [](F& f) { return int(f.Energy() > 0); }},
            {"staff page", AD::HireStaff, [](F& f) { f.Open(Tab::Staff, Tab::Staff_Barista); },
             [](F& f) { return f.StaffCard() ? Probe::ByAD(*f.StaffCard()) : nullptr; },
             [](F& f) { return f.Hires(); }, false, true},
            {"hire dialog", AD::HireStaff,
             [](F& f) {
                 f.hireDialog = f.services->ObjectPool()->template PopupObject<VQPfUIQueryHireStaff>(
                     VQObjectPoolItemType::VQPfUIQueryHireStaff, nullptr);
                 // A fatal assertion inside this lambda leaves just the lambda. PlayOffer carries
                 // on, and the button lookup then returns null for the missing dialog and stops
                 // the test there.
                 ASSERT_NE(f.hireDialog, nullptr);
                 f.hireDialog->ShowDialogBox(Staff::Barista1, false, true, [](bool, bool) {});
                 // Gives the dialog forty frames to come up before its button is looked up and
                 // tapped.
                 f.Frames(40);
             },
             [](F& f) {
                 auto* card = f.hireDialog
                                  ? dynamic_cast<VQPfUIOrderAppPageStaffItem*>(f.hireDialog->StaffItem())
                                  : nullptr;
                 return card ? Probe::ByAD(*card) : nullptr;
             },
             [](F& f) { return f.Hires(); }},
            {"skins page", AD::AcquireSkin, [](F& f) { f.Open(Tab::Service, Tab::Service_Skin_CafeFloor); },
             [](F& f) { return f.SkinCard() ? Probe::Watch(*f.SkinCard()) : nullptr; },
             [](F& f) { return f.Cafe()->Skin().GetRVWatchingCount(Skin::CafeFloor3); }},
            {"tip box", AD::CollectTipBox,
             [](F& f) {
                 // The dialog is given a tip box created for this row, so no desk has to be set up
                 // in the cafe.
                 auto* box = eng::GameObject::Create("TipBox")->AddComponent<VQPfTipBox>();
                 f.tipDialog = f.services->ObjectPool()->template PopupObject<VQPfUIQueryCollectTipBox>(
                     VQObjectPoolItemType::VQPfUIQueryCollectTipBox, nullptr);
                 ASSERT_NE(f.tipDialog, nullptr);
                 // The callback holds the fixture by reference, so the fixture must outlive the
                 // dialog's use. Its collected flag is what counts as a grant here; a dialog
                 // closed without collecting adds nothing.
                 f.tipDialog->ShowDialogBox(4.5f, 20, box, false, true, [&f](bool collected, VQPfTipBox*) {
                     f.tipsCollected += collected ? 1 : 0;
                 });
                 f.Frames(40);
             },
             [](F& f) { return f.tipDialog ? f.tipDialog->ButtonCollectByAD() : nullptr; },
             [](F& f) { return f.tipsCollected; }, true},
        };
    }

    // Stays null in the NoNetwork way. The component belongs to its game object, and the fixture
    // just observes it.
    eng::TestAdNetwork* network = nullptr;
    // Filled by the open step of the matching row and null for the other offers.
    VQPfUIQueryHireStaff* hireDialog = nullptr;
    VQPfUIQueryCollectTipBox* tipDialog = nullptr;
    int tipsCollected = 0;
};

// The parameter holds an index rather than an offer, so the table is built again here and the row
// copied out of it.
TEST_P(PhoneOffers, GrantOnlyForAWatchedAdOrATicket) {
    const Offer<PhoneOffers> offer = PhoneOffers::Table().at(size_t(std::get<0>(GetParam())));
    SCOPED_TRACE(offer.name);
    PlayOffer<PhoneOffers>(*this, offer, std::get<1>(GetParam()));
}

// Six rows times four ways make 24 tests. The range follows the table's size, so a new row is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(EveryWay, PhoneOffers,
                         testing::Combine(testing::Range(0, int(PhoneOffers::Table().size())),
                                          testing::Values(Way::Watched, Way::ClosedEarly, Way::NoNetwork,
                                                          Way::Ticket)),
                         [](const testing::TestParamInfo<std::tuple<int, Way>>& info) {
                             // Test names must not contain spaces: "bank money" with Watched
                             // becomes bank_money_Watched.
                             std::string name = PhoneOffers::Table().at(size_t(std::get<0>(info.param))).name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name + "_" + NameOf(std::get<1>(info.param));
                         });

// ---- The HUD's order speed-up.

class HudOffers : public HudTest, public testing::WithParamInterface<Way> {
public:
    using HudTest::Frames;
    using HudTest::Items;
    using HudTest::Tap;
    // PlayOffer calls this and the helpers below by the same names as on PhoneOffers, so the two
    // fixtures have to keep them alike and public.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    // The button's centre is converted to screen coordinates first, since Tap works on the screen.
    void TapButton(VQPfUISimpleButton* b) { Tap(ScreenPoint(b->GetCenterPoint())); }
    // Messages that exist but are not showing are left out, so an empty result means no toast is
    // visible.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* m : eng::FindObjectsOfType<VQPfUIEffectInformMessage>())
            if (m->IsShowing()) out.push_back(m->Message());
        return out;
    }
    static std::string Term(const char* key) { return VQLocaleHandler::Instance()->GetLocalizedString(key); }

    Managers* BuildServices() override {
        return BuildTestNetworkHub<AudioManager>(network, GetParam() == Way::NoNetwork);
    }

    // Here the HUD is built in the open step, after the ticket count is set and the first ad has
    // loaded. An order is added and 66 frames run before the button is asked for. A grant is one
    // more order handed over.
    static Offer<HudOffers> SpeedUp() {
        return {"order speed-up", AD::SpeedUpDelivery,
                [](HudOffers& f) {
                    f.BuildHud();
                    f.hud->ShowAllUI(true);
                    f.AddOrder(65.2);
                    f.Seconds(1.1f);
                },
                [](HudOffers& f) { return f.hud->UICurrentOrder()->ButtonSpeedUpByAD(); },
                [](HudOffers& f) { return int(f.Handed().size()); }};
    }

    eng::TestAdNetwork* network = nullptr;
};

TEST_P(HudOffers, TheOrderSpeedUpGrantsOnlyForAWatchedAdOrATicket) {
    PlayOffer<HudOffers>(*this, SpeedUp(), GetParam());
}

// This suite has a single offer, so the way alone is the parameter and its name the whole suffix.
INSTANTIATE_TEST_SUITE_P(EveryWay, HudOffers,
                         testing::Values(Way::Watched, Way::ClosedEarly, Way::NoNetwork, Way::Ticket),
                         [](const testing::TestParamInfo<Way>& info) {
                             return std::string(NameOf(info.param));
                         });

}  // namespace
}  // namespace cafe::test
