// The game director opening the real phone app from its template, the way the HUD's phone button
// asks it to, and the task the app's events clear.
#include "OrderAppFixture.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/director/main/VQTaskMyGameMain.h"

namespace cafe::test {
namespace {

class DirectorOrderApp : public OrderAppTest {
protected:
    void SetUp() override {
        OrderAppTest::SetUp();
        gameDirector = eng::GameObject::Create("Director")->AddComponent<VQTaskMyGameMain>();
    }
    static std::vector<VQPfUIOrderApp*> ShowingApps() {
        std::vector<VQPfUIOrderApp*> out;
        for (VQPfUIOrderApp* app : eng::FindObjectsOfType<VQPfUIOrderApp>())
            if (app->IsShowing()) out.push_back(app);
        return out;
    }
    VQTaskMyGameMain* gameDirector = nullptr;
};

TEST_F(DirectorOrderApp, ThePhoneOpensTheStoreOnceAndItsExitButtonLetsItOpenAgain) {
    gameDirector->LaunchOrderApp(Tab::Store, Tab::None, nullptr);
    Frames(40);  // slid in
    std::vector<VQPfUIOrderApp*> apps = ShowingApps();
    ASSERT_EQ(apps.size(), 1u);
    VQPfUIOrderApp* app = apps.front();
    EXPECT_NE(app->SubPageOf(Tab::Store), nullptr);

    // The phone again while open: still one app.
    gameDirector->LaunchOrderApp(Tab::Store, Tab::None, nullptr);
    Frames(3);
    EXPECT_EQ(ShowingApps().size(), 1u);

    // An order the store raises clears the order task on the director's chain.
    ASSERT_EQ(Cafe()->Task().GetCurrentWorkingTaskIndex(), 0);
    app->OnEventCityChanged()(nullptr, Event::Cafe_InventoryOrdered, VQCityChangeParam::Enum(VQType::FoodCake_Chocolate),
                              {}, {});
    EXPECT_TRUE(Cafe()->Task().IsAllTaskCleared());

    TapButton(app->ExitButton());
    Frames(40);
    EXPECT_TRUE(app->IsObjectPooled());
    gameDirector->LaunchOrderApp(Tab::Bank, Tab::None, nullptr);
    Frames(3);
    EXPECT_EQ(ShowingApps().size(), 1u);
}

}  // namespace
}  // namespace cafe::test
