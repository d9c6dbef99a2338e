/*
 * Tests the hub that ties seven sub-managers together. On waking it collects the sub-managers on
 * its object and initialises them, then passes start, stop and clean-up on to them in one fixed
 * order; if the set is incomplete it passes nothing on. Further tests cover the single shared
 * instance across duplicate hubs and scene loads, and the hub's helpers for prices, money and held
 * boxes. The hook tests write to one shared log, so the call order can be compared as a list of
 * strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/events/EventBus.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/managers/VQGameManager.h"
#include "world/WorldFixture.h"

namespace cafe {
namespace {

// Sub-managers that note each hook in one shared log.
std::vector<std::string>* gHookLog = nullptr;

// Replaces four hooks of a real sub-manager with log entries such as Stock:start. The overrides do
// not call the base versions, so the sub-manager's own work in these hooks does not happen.
template <class Base>
class Recording : public Base {
public:
    explicit Recording(std::string name = {}) : _name(std::move(name)) {}
    void _OnStartGame() override { Note("start"); }
    void _OnStopGame() override { Note("stop"); }
    void Cleanup() override { Note("cleanup"); }
    void Initialize() override { Note("init"); }
    std::string _name;

private:
    void Note(const char* what) {
        // The pointer is null outside the span of a test, so a hook that runs while the world is
        // being taken down is dropped rather than written.
        if (gHookLog) gHookLog->push_back(_name + ":" + what);
    }
};

class VQGameManagerTest : public test::WorldTest {
protected:
    void SetUp() override {
        // Must be set before the base SetUp runs. A hub built there would be the first one, and
        // the hubs the tests build themselves would then be destroyed as duplicates.
        buildWorldHub = false;
        WorldTest::SetUp();
        gHookLog = &log;
    }
    void TearDown() override {
        // The pointer refers to a member of this fixture, and each test gets a new fixture object,
        // so leaving it set would leave it dangling.
        gHookLog = nullptr;
        WorldTest::TearDown();
    }
    // A hub whose sub-managers record their hooks; added in scrambled order on purpose.
    VQGameManager* BuildRecordingHub() {
        auto* go = eng::GameObject::Create("World");
        // While the object is inactive the creation callbacks wait. They run at SetActive(true),
        // when all seven sub-managers are already there for the hub to find.
        go->SetActive(false);
        go->AddComponent<Recording<VQGameManagerDelivery>>("Delivery");
        go->AddComponent<Recording<VQGameManagerStock>>("Stock");
        go->AddComponent<Recording<VQGameManagerLightMap>>("LightMap");
        go->AddComponent<Recording<VQGameManagerStaff>>("Staff");
        go->AddComponent<Recording<VQGameManagerDayAndNight>>("DayAndNight");
        go->AddComponent<Recording<VQGameManagerCustomer>>("Customer");
        go->AddComponent<Recording<VQGameManagerOrder>>("Order");
        auto* hub = go->AddComponent<VQGameManager>();
        go->SetActive(true);
        return hub;
    }
    // Builds the whole log expected from one hook: Expect("stop") begins with LightMap:stop and
    // ends with Delivery:stop.
    static std::vector<std::string> Expect(const std::string& hook) {
        std::vector<std::string> out;
        for (const char* n : {"LightMap", "DayAndNight", "Order", "Stock", "Customer", "Staff", "Delivery"})
            out.push_back(std::string(n) + ":" + hook);
        return out;
    }
    std::vector<std::string> log;
};

TEST_F(VQGameManagerTest, HooksReachTheSevenInTheFixedOrderWhateverTheirComponentOrder) {
    VQGameManager* hub = BuildRecordingHub();
    EXPECT_EQ(log, Expect("init"));
    for (const char* hook : {"start", "stop", "cleanup"}) {
        log.clear();
        if (std::string(hook) == "start") hub->StartGame();
        if (std::string(hook) == "stop") hub->StopGame();
        if (std::string(hook) == "cleanup") hub->Cleanup();
        EXPECT_EQ(log, Expect(hook)) << hook;
    }
    // Clean-up leaves the started flags alone; a start after it runs every start hook again.
    hub->StartGame();
    hub->Cleanup();
    // The recording overrides set no flag, so the started state does not depend on what a
    // sub-manager does in its own start hook.
    EXPECT_TRUE(hub->DayAndNight()->IsGameStarted());
    log.clear();
    hub->StartGame();
    EXPECT_EQ(log, Expect("start"));
}

TEST_F(VQGameManagerTest, AHubMissingASubManagerStaysInert) {
    auto* go = eng::GameObject::Create("World");
    go->SetActive(false);
    go->AddComponent<Recording<VQGameManagerDayAndNight>>("DayAndNight");
    go->AddComponent<Recording<VQGameManagerOrder>>("Order");
    auto* hub = go->AddComponent<VQGameManager>();
    go->SetActive(true);
    // Only two of the seven are present, and even these two get no hook: the empty log below
    // covers initialisation, start and clean-up alike.
    hub->StartGame();
    hub->Cleanup();
    EXPECT_TRUE(log.empty());
    EXPECT_NE(hub->DayAndNight(), nullptr);  // what was found is still reachable
    EXPECT_EQ(hub->Stock(), nullptr);
    EXPECT_TRUE(hub->Sequences().empty());
}

TEST_F(VQGameManagerTest, ASecondHubIsDestroyedAtCreationAndCallsKeepReachingTheFirst) {
    VQGameManager* first = test::BuildTestWorldHub("First");
    VQGameManager* second = test::BuildTestWorldHub("Second");
    // The second hub already counts as dead before a frame has passed. The checks after Frame show
    // that its removal did not clear the instance that belongs to the first.
    EXPECT_FALSE(eng::IsAlive(second));
    Frame();
    ASSERT_TRUE(VQGameManager::HasInstance());
    EXPECT_EQ(VQGameManager::Instance(), first);
    EXPECT_EQ(VQGameManager::Instance()->Stock(), first->Stock());
}

TEST_F(VQGameManagerTest, InstanceBeforeAnyHubIsNullAndStoresNothing) {
    // This call finds nothing and must not remember that result, or the hub built below would
    // never be returned.
    EXPECT_EQ(VQGameManager::Instance(), nullptr);
    EXPECT_FALSE(VQGameManager::HasInstance());
    VQGameManager* hub = test::BuildTestWorldHub();
    EXPECT_EQ(VQGameManager::Instance(), hub);
    EXPECT_TRUE(VQGameManager::HasInstance());
}

TEST_F(VQGameManagerTest, AHubFoundByInstanceBeforeItsCreationStillOutlivesTwoReloads) {
    // Each load of this scene brings its own hub; the scene's own code asks for the hub at once.
    eng::SceneManager::Register("scene_hub_test", [](eng::Scene&) {
        test::BuildTestWorldHub();
        VQGameManager::Instance();
    });
    auto* go = eng::GameObject::Create("Early");
    go->SetActive(false);
    // The braced list adds all seven in one expression. Its elements are evaluated from left to
    // right, so the components are added in the order written.
    for (auto* m : std::initializer_list<eng::Component*>{
             go->AddComponent<VQGameManagerLightMap>(), go->AddComponent<VQGameManagerDayAndNight>(),
             go->AddComponent<VQGameManagerOrder>(), go->AddComponent<VQGameManagerStock>(),
             go->AddComponent<VQGameManagerCustomer>(), go->AddComponent<VQGameManagerStaff>(),
             go->AddComponent<VQGameManagerDelivery>()})
        (void)m;
    auto* early = go->AddComponent<VQGameManager>();
    go->SetActive(true);
    ASSERT_EQ(VQGameManager::Instance(), early);
    // The held box acts as a mark on this hub. If 1234 is still held after the loads, the hub was
    // neither replaced nor cleaned up, since Cleanup empties the set.
    early->ContainerBox_SetHeldByStaff(1234);

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(eng::SceneManager::LoadScene("scene_hub_test"));
        eng::SceneManager::ProcessPendingLoad();
        Frame();
    }
    ASSERT_TRUE(eng::IsAlive(early));
    EXPECT_EQ(VQGameManager::Instance(), early);
    // One hub left means that both hubs brought by the scene are gone, and seven sequences mean
    // that the survivor kept its full set.
    EXPECT_EQ(eng::FindObjectsOfType<VQGameManager>().size(), 1u);
    EXPECT_TRUE(early->ContainerBox_IsHeldByStaff(1234));
    EXPECT_EQ(early->Sequences().size(), 7u);
}

TEST_F(VQGameManagerTest, InstanceFindsAHubThatHasNotWokenYetAndMakesItPersistent) {
    eng::SceneManager::Register("scene_found_early", [](eng::Scene&) {
        // Inside the scene build the creation callbacks wait: Instance is the first to see the hub.
        VQGameManager* hub = test::BuildTestWorldHub("Found");
        EXPECT_EQ(VQGameManager::Instance(), hub);
    });
    eng::SceneManager::Register("scene_empty", [](eng::Scene&) {});
    ASSERT_TRUE(eng::SceneManager::LoadScene("scene_found_early"));
    eng::SceneManager::ProcessPendingLoad();
    // Held through a Ref so that the check after the next load tests whether the hub is still
    // alive, not merely whether a pointer is non-null.
    eng::Ref<VQGameManager> hub = VQGameManager::Instance();
    ASSERT_TRUE(hub);
    // The empty scene builds no hub of its own, so an instance found after it can only be the one
    // carried over.
    ASSERT_TRUE(eng::SceneManager::LoadScene("scene_empty"));
    eng::SceneManager::ProcessPendingLoad();
    Frame();
    EXPECT_TRUE(hub);
    EXPECT_TRUE(VQGameManager::HasInstance());
}

TEST_F(VQGameManagerTest, SellingPricesSumSavedMenuPricesRoundingEachListFirst) {
    using R = VQInteractableType::VQRecipeType;
    VQGameManager* hub = test::BuildTestWorldHub();
    auto& prices = Cafe()->MenuPrice();
    prices.SetPriceOf(R::CoffeeLatte, 3.5f, false);
    prices.SetPriceOf(R::CakeChocolate, 0.006f, false);
    prices.SetPriceOf(R::CroissantCroissant, 0.006f, false);
    struct Case {
        std::vector<R> first;
        std::vector<R> second;
        float expected;
    };
    // The sum of a list is rounded to the cent: 3.5 + 0.006 = 3.506 gives 3.51. Two empty lists
    // give 0.
    const Case cases[] = {
        {{R::CoffeeLatte}, {}, 3.5f},
        {{R::CoffeeLatte, R::CakeChocolate}, {}, 3.51f},
        {{R::CakeChocolate}, {R::CroissantCroissant}, 0.02f},  // 0.01 + 0.01, not round(0.012)
        {{}, {R::CoffeeLatte, R::CroissantCroissant}, 3.51f},
        {{}, {}, 0.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(hub->UtilCalculateRecipeSellingPrice(c.first, c.second), c.expected)
            << c.first.size();
    EXPECT_FLOAT_EQ(hub->UtilCalculateRecipeSellingPrice(R::CoffeeLatte), 3.5f);
    EXPECT_FLOAT_EQ(hub->UtilCalculateRecipeSellingPrice(R::None), 0.f);
    EXPECT_FLOAT_EQ(hub->UtilCalculateRecipeSellingPrice(std::vector<R>{}), 0.f);
}

TEST_F(VQGameManagerTest, MoneyIsAddedToTheCentSavedAndAnnouncedWithTheNewBalance) {
    struct Case {
        float before, amount, after;
    };
    // The new balance is kept to the cent: 10 - 3.456 = 6.544 becomes 6.54. Adding 1.005 to 10
    // gives 11.00 and not 11.01, so this half cent is not rounded up.
    const Case cases[] = {
        {10.f, 2.5f, 12.5f},     {10.f, 0.333f, 10.33f}, {10.f, 1.005f, 11.f},
        {10.f, -3.456f, 6.54f},  {0.1f, 0.2f, 0.3f},     {10.f, 0.f, 10.f},
    };
    ArchiveItems& items = services->Archive()->Items();
    eng::EventBus::SetRecording(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        items.SetMoney(c.before);
        // Cleared after SetMoney, so that the count below covers the announcements of AddMoney
        // alone.
        eng::EventBus::ClearRecorded();
        // Called on the class while this test has built no hub, so adding money must work without
        // one.
        ASSERT_TRUE(VQGameManager::AddMoney(c.amount));
        EXPECT_FLOAT_EQ(items.Money(), c.after);
        // A separate object reads the file back, so the value compared comes from disk and not
        // from the memory of items.
        ArchiveItems reloaded;
        ASSERT_TRUE(reloaded.Load(items.FilePath()));
        EXPECT_FLOAT_EQ(reloaded.Money(), c.after) << "saved at once";
        int announced = 0;
        for (const auto& r : eng::EventBus::Recorded()) {
            if (r.event != "EVENT_MONEY_CHANGED") continue;
            ++announced;
            EXPECT_FLOAT_EQ(r.f, c.after);
        }
        // Exactly one announcement is expected for each call, including the last case, where the
        // amount is 0 and the balance stays at 10.
        EXPECT_EQ(announced, 1);
    }
    eng::EventBus::SetRecording(false);
}

TEST_F(VQGameManagerTest, BoxesHeldTwiceAndReleasedOnceAreNoLongerHeldAndCleanupEmptiesTheSet) {
    VQGameManager* hub = test::BuildTestWorldHub();
    hub->ContainerBox_SetHeldByStaff(7);
    hub->ContainerBox_SetHeldByStaff(7);
    hub->ContainerBox_SetHeldByStaff(8);
    // Held boxes form a set and are not counted, so one release undoes both earlier holds of 7.
    hub->ContainerBox_SetUnheldByStaff(7);
    hub->ContainerBox_SetUnheldByStaff(99);  // never held: nothing
    EXPECT_FALSE(hub->ContainerBox_IsHeldByStaff(7));
    EXPECT_TRUE(hub->ContainerBox_IsHeldByStaff(8));
    hub->Cleanup();
    EXPECT_FALSE(hub->ContainerBox_IsHeldByStaff(8));
}

}  // namespace
}  // namespace cafe
