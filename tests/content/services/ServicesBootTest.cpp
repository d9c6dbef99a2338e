// The shipped game's services, booted from the splash: the bank's free-money offer plays the test
// network's ad and the day's events reach the event log in the data folder; with no network the
// offer grants nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "PlayBootTest.h"
#include "ServiceFiles.h"
#include "engine/device/EventLogAnalytics.h"
#include "engine/device/TestAdNetwork.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/orderapp/bank/VQPfUIOrderAppPageBankBank.h"
#include "game/orderapp/bank/VQPfUIStoreADItemButton.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe::test {
namespace {

using Tab = VQPfUIOrderAppPageBase::VQTabMenuItemType;

class ServicesBootTest : public PlayBootTest {
protected:
    void WriteServices() override { WriteTestAdServices(dir.Path()); }
    float Money() const { return Managers::Instance()->Archive()->Items().Money(); }
    VQPfUIStoreADItemButton* OpenBank() {
        auto* director = eng::FindObjectOfType<VQTaskMyGameMain>();
        if (!director) return nullptr;
        director->LaunchOrderApp(Tab::Bank, Tab::Bank_Bank, nullptr);
        Frames(60);
        auto* bank = eng::FindObjectOfType<VQPfUIOrderAppPageBankBank>();
        return bank ? bank->FreeCashButton() : nullptr;
    }
    // The first run's intro cards sit over the phone, so the offer's own button is clicked.
    void Click(VQPfUISimpleButton* b) {
        b->OnButtonClicked(b);
        Frame();
    }
    std::vector<nlohmann::json> Events() const {
        AnalyticsGameService::Instance()->Flush();
        std::vector<nlohmann::json> out;
        std::ifstream in(dir.Path() / eng::EventLogAnalytics::kFolderName / eng::EventLogAnalytics::kFileName);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(ServicesBootTest, TheBanksFreeMoneyPlaysTheTestAdAndTheLogHoldsItTwice) {
    auto* network = eng::FindObjectOfType<eng::TestAdNetwork>();
    ASSERT_NE(network, nullptr);
    VQPfUIStoreADItemButton* cash = OpenBank();
    ASSERT_NE(cash, nullptr);
    ASSERT_TRUE(Managers::Instance()->AD()->IsRewardLoaded());
    const float before = Money();
    Click(cash->Button());
    ASSERT_TRUE(network->IsShowing());
    Frames(6 * 60);  // headless, the watched ad closes itself
    EXPECT_FALSE(network->IsShowing());
    EXPECT_FLOAT_EQ(Money(), before + 20);
    int adEvents = 0;
    std::set<std::string> levelEvents;
    for (const auto& e : Events()) {
        if (e["kind"] == "ad") {
            EXPECT_EQ(e["placement"], "FreeMoneyInBank");
            ++adEvents;
        }
        if (e["kind"] == "progression") {
            const std::string key = e["status"].get<std::string>() + " " + e["progression"][0].get<std::string>();
            EXPECT_TRUE(levelEvents.insert(key).second) << key << " sent twice";
        }
    }
    EXPECT_EQ(adEvents, 2);
}

class NoAdBootTest : public PlayBootTest {};

TEST_F(NoAdBootTest, WithNoNetworkTheOfferGrantsNothingAndComesBackAtOnce) {
    EXPECT_EQ(eng::FindObjectOfType<eng::TestAdNetwork>(), nullptr);
    auto* director = eng::FindObjectOfType<VQTaskMyGameMain>();
    ASSERT_NE(director, nullptr);
    director->LaunchOrderApp(Tab::Bank, Tab::Bank_Bank, nullptr);
    Frames(60);
    auto* bank = eng::FindObjectOfType<VQPfUIOrderAppPageBankBank>();
    ASSERT_NE(bank, nullptr);
    const float before = Managers::Instance()->Archive()->Items().Money();
    // The first run's intro cards sit over the phone, so the offer's own button is clicked.
    bank->FreeCashButton()->Button()->OnButtonClicked(bank->FreeCashButton()->Button());
    Frames(3);
    EXPECT_FLOAT_EQ(Managers::Instance()->Archive()->Items().Money(), before);
    // (The toast itself is the bank's own test: here the boot's first toasts are still on screen.)
    EXPECT_FALSE(Managers::Instance()->AD()->IsRewardLoaded());
    EXPECT_TRUE(bank->FreeCashButton()->Button()->GetEnabled());
}

}  // namespace
}  // namespace cafe::test
