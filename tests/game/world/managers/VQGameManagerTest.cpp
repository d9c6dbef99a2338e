#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "world/WorldFixture.h"

namespace cafe {
namespace {

// Sub-managers that note each hook in one shared log.
std::vector<std::string>* gHookLog = nullptr;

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
        if (gHookLog) gHookLog->push_back(_name + ":" + what);
    }
};

class VQGameManagerTest : public test::WorldTest {
protected:
    void SetUp() override {
        buildWorldHub = false;
        WorldTest::SetUp();
        gHookLog = &log;
    }
    void TearDown() override {
        gHookLog = nullptr;
        WorldTest::TearDown();
    }
    // A hub whose sub-managers record their hooks; added in scrambled order on purpose.
    VQGameManager* BuildRecordingHub() {
        auto* go = eng::GameObject::Create("World");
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
    EXPECT_FALSE(eng::IsAlive(second));
    Frame();
    ASSERT_TRUE(VQGameManager::HasInstance());
    EXPECT_EQ(VQGameManager::Instance(), first);
    EXPECT_EQ(VQGameManager::Instance()->Stock(), first->Stock());
}

TEST_F(VQGameManagerTest, InstanceBeforeAnyHubIsNullAndStoresNothing) {
    EXPECT_EQ(VQGameManager::Instance(), nullptr);
    EXPECT_FALSE(VQGameManager::HasInstance());
    VQGameManager* hub = test::BuildTestWorldHub();
    EXPECT_EQ(VQGameManager::Instance(), hub);
    EXPECT_TRUE(VQGameManager::HasInstance());
}

}  // namespace
}  // namespace cafe
