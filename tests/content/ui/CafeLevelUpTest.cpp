/*
 * Opens the cafe level-up screen over a small set of unlock tables and checks what it lists,
 * writes, plays and hands back. ShowDialogBox gathers the entries whose unlock level matches the
 * new level, and the tests read them both as data and through the list row. The other tests follow
 * the way out: the OK button, the exit callback, the end of the screen and the return of the time
 * scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"
#include "game/ui/report/VQPfUICafeLevelUpgraded.h"
#include "game/ui/report/VQPfUILevelUpUnlockItem.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using Screen = VQPfUICafeLevelUpgraded;
using Kind = Screen::_VQUnlockItemType;
using Staff = DescriptorElement::VQStaffType;
using Service = DescriptorElement::VQCafeServiceType;

// Supplies terms and unlock levels for the screen and counts exit callbacks in one counter, which
// the tests read after pressing OK.
class CafeLevelUp : public ArchiveScreenTest {
protected:
    void BeforeHub() override {
        ArchiveScreenTest::BeforeHub();
        eng::Localization::SetData({{"English", "en", true}},
                                   {{"en",
                                     {{"TextCafeLevel", "Cafe Lv."},
                                      {"TextNewItemsUnlockedFormat", "{0} new items unlocked!"},
                                      {"TextTipBox", "Tip box"}}}});
        VQLocaleHandler::Instance();
        // Level 3 opens the tip box, two staff roles and the delivery; every staff role without a
        // row opens at level 1.
        VQStaticDataAssets assets;
        // Default assets already hold their tables, so only the tip box level is changed here.
        assets.TipBox->TipBoxUnlockCafeLevel = 3;
        std::vector<std::optional<VQStaticDataStaffInfo::Row>> staff;
        for (Staff s : DescriptorElement::GetAllStaffTypes()) {
            VQStaticDataStaffInfo::Row row;
            row.StaffType = s;
            // The conditional covers the whole "or": both named roles get 3, the others 9. No test
            // opens level 9, so those roles stay out of the lists; with no row they would count as
            // level 1.
            row.UnlockCafeLevel = s == Staff::Busser1 || s == Staff::Barista1 ? 3 : 9;
            staff.push_back(row);
        }
        // Listed in reverse: the screen keeps the type order, not the table's.
        std::reverse(staff.begin(), staff.end());
        assets.StaffInfo->SetRows(staff);
        VQStaticDataCafeService::Row delivery;
        delivery.CafeServiceType = Service::Delivery;
        delivery.UnlockCafeLevel = 3;
        // A service for another level, so that the level 3 list has something to leave out.
        VQStaticDataCafeService::Row driveThru;
        driveThru.CafeServiceType = Service::DriveThru;
        driveThru.UnlockCafeLevel = 5;
        assets.CafeService->SetRows({delivery, driveThru});
        BuildTestStaticData(std::move(assets));
    }
    void TearDown() override {
        eng::Localization::Reset();
        ArchiveScreenTest::TearDown();
    }
    // Returns a value, so gtest's ASSERT macros cannot be used here; hence the expectation
    // followed by a manual return. The first flag, false here, is the one that stops game time.
    Screen* Open(int level, float reward) {
        auto* s = Pop<Screen>(VQObjectPoolItemType::VQPfUICafeLevelUpgraded);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        EXPECT_TRUE(s->IsWired());
        s->ShowDialogBox(level, reward, false, true, [this](IVQPfUICafeLevelUpgraded*) { ++exits; });
        return s;
    }
    int exits = 0;
};

TEST_F(CafeLevelUp, TheTipBoxComesFirstThenStaffInTypeOrderThenServicesAndEachRowIsFilled) {
    Screen* s = Open(3, 60);
    ASSERT_NE(s, nullptr);
    const auto& items = s->AllUnlockItems();
    // One tip box, two staff roles and one service make four. It is an ASSERT because the lines
    // below index the list.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].UnlockType, Kind::UnlockTipBox);
    EXPECT_EQ(items[1].UnlockType, Kind::UnlockStaff);
    EXPECT_EQ(items[1].UnlockStaffType, Staff::Barista1);
    // Barista1 comes ahead of Busser1 although the rows were handed over in reverse type order.
    EXPECT_EQ(items[2].UnlockStaffType, Staff::Busser1);
    EXPECT_EQ(items[3].UnlockType, Kind::UnlockCafeService);
    EXPECT_EQ(items[3].UnlockCafeService, Service::Delivery);
    EXPECT_EQ(items[3].UnlockStaffType, Staff::None) << "only the entry's own field is set";

    EXPECT_TRUE(s->RootUnlockService()->activeSelf());
    EXPECT_FALSE(s->RootNoUnlockService()->activeSelf());
    EXPECT_EQ(s->TextNewUnlockItemTitle()->text(), "4 new items unlocked!");
    EXPECT_EQ(s->TextCafeLevel()->text(), "Cafe Lv. <#ffff00>3</color>");
    EXPECT_EQ(s->TextRewardMoney()->text(), "$60");
    // The entries and texts above are ready as soon as the screen is opened; the list's rows are
    // looked up only after two frames.
    Frames(2);
    eng::GameObject* first = s->ListView()->GetShownRow(0);
    ASSERT_NE(first, nullptr);
    auto* row = first->GetComponent<VQPfUILevelUpUnlockItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TextTitle()->text(), "Tip box");
    EXPECT_EQ(row->TextName()->text(), "Tip box");
    // Compares the whole log, so a second sound or a different one would fail as well.
    EXPECT_EQ(audio->log, std::vector<std::string>{"upgraded-sound"});
    EXPECT_NE(eng::FindObjectOfType<VQPfUIEffectUIParticleAutoDestroy>(), nullptr) << "the confetti plays";
}

// Level 7 lies above the tip box, the delivery and the drive-through, yet none is listed: an entry
// belongs to the level that opens it, not to all later ones. A zero reward reads "$0.0", while 60
// reads "$60".
TEST_F(CafeLevelUp, ALevelThatOpensNothingSaysSoAndOkHandsBackOnceThenTheScreenGoes) {
    Screen* s = Open(7, 0);
    ASSERT_NE(s, nullptr);
    // Turns false once the screen is destroyed, so the end can be checked without touching the raw
    // pointer again.
    eng::Ref<Screen> ref(s);
    EXPECT_TRUE(s->AllUnlockItems().empty());
    EXPECT_FALSE(s->RootUnlockService()->activeSelf());
    EXPECT_TRUE(s->RootNoUnlockService()->activeSelf());
    EXPECT_EQ(s->TextNewUnlockItemTitle()->text(), "0 new items unlocked!");
    EXPECT_EQ(s->TextRewardMoney()->text(), "$0.0");
    EXPECT_EQ(s->ListView()->rowCount(), 0);

    Press(s->ButtonOK());
    Frame();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref);
}

// With no callback to hand back to, the screen is gone after one frame without OK being pressed.
// The second half opens a pausing screen and checks that OK restores the time scale.
TEST_F(CafeLevelUp, WithoutAnExitCallbackItIsDestroyedAndAPausedScreenGivesTimeBack) {
    auto* s = Pop<Screen>(VQObjectPoolItemType::VQPfUICafeLevelUpgraded);
    ASSERT_NE(s, nullptr);
    eng::Ref<Screen> ref(s);
    s->ShowDialogBox(3, 60, false, true, nullptr);
    Frame();
    EXPECT_FALSE(ref);

    // Sets a known value before the pause, as the check after OK expects exactly 1 to come back.
    eng::Time::SetTimeScale(1);
    Screen* paused = Pop<Screen>(VQObjectPoolItemType::VQPfUICafeLevelUpgraded);
    ASSERT_NE(paused, nullptr);
    paused->ShowDialogBox(4, 70, true, true, [this](IVQPfUICafeLevelUpgraded*) { ++exits; });
    EXPECT_EQ(eng::Time::timeScale(), 0);
    // No frame follows, so time and callback must both be handled within the press.
    Press(paused->ButtonOK());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace cafe::test
