/*
 * Builds a tab bar of a known size and checks its layout, its answer to real taps and its handling
 * of locked and duplicate tabs. Taps go through the pointer at a tab's centre, so they depend on
 * the layout being in place; Bar runs a frame before returning for that reason. An active index of
 * -1 means no tab is active.
 */
#include <gtest/gtest.h>

#include "UIKitFixture.h"
#include "content/ui/tabs/TabBar.h"
#include "engine/core/Scene.h"
#include "game/ui/tabs/VQPfUIMyGameTabMenuHandler.h"

namespace cafe::test {
namespace {

using Type = VQPfUITabMenuControl::VQTabMenuItemType;
// The order is the index order the tests rely on: Store is 0, Staff is 2 and Bank is 4.
const std::vector<Type> kFive = {Type::Store, Type::Manage, Type::Staff, Type::Service, Type::Bank};

class TabMenus : public UIKitTest {
protected:
    VQPfUITabMenuControl* Bar(eng::Vector2 size = {1000, 160}) {
        VQPfUITabMenuControl* bar = content::TabBar::Build("Tabs", root(), {0, 0}, size, kFive);
        Frame();
        return bar;
    }
    static eng::Vector2 Pos(VQPfUITabMenuItem* t) { return t->MovePivot()->anchoredPosition(); }
    static eng::Vector2 Size(VQPfUITabMenuItem* t) { return t->MovePivot()->sizeDelta(); }
    void TapTab(VQPfUITabMenuItem* t) {
        const eng::Vector3 c = t->GetCenterPosition();
        Tap({c.x, c.y});
    }
};

// A width of 1000 over five tabs gives 200 each, with left edges at 0, 200, 400, 600 and 800.
TEST_F(TabMenus, WithoutAnActiveTabEveryTabHasAnEqualShare) {
    VQPfUITabMenuControl* bar = Bar();
    ASSERT_TRUE(bar->IsRegistered());
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), -1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Size(bar->GetTabMenuItem(i)).x, 200.f, 1e-3f);
        EXPECT_NEAR(Pos(bar->GetTabMenuItem(i)).x, 200.f * i, 1e-3f);
        EXPECT_NEAR(Size(bar->GetTabMenuItem(i)).y, 160.f, 1e-3f);
    }
}

// The active tab weighs 1.2 and the other four 1 each, so w = 1000 / 5.2, about 192.3. Tab 2 is
// then about 230.8 wide, tab 3 starts at 3.2w, about 615.4, and the raise is 0.2w, about 38.5,
// taken from the width and not from the height of 160.
TEST_F(TabMenus, TheActiveTabTakesItsShareFromTheOthersAndIsRaisedByAWidthTerm) {
    VQPfUITabMenuControl* bar = Bar();
    bar->SetActiveMenuItem(2, false);
    const float w = 1000.f / 5.2f;
    const float expectedX[] = {0, w, 2 * w, 2 * w + 1.2f * w, 3 * w + 1.2f * w};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        VQPfUITabMenuItem* t = bar->GetTabMenuItem(i);
        EXPECT_NEAR(Size(t).x, i == 2 ? 1.2f * w : w, 1e-3f);
        EXPECT_NEAR(Pos(t).x, expectedX[i], 1e-3f);
        EXPECT_NEAR(Pos(t).y, i == 2 ? 0.2f * w : 0.f, 1e-3f);
        EXPECT_EQ(t->IsActiveItem(), i == 2);
    }
    // None does not clear the selection; tab 2 stays active.
    bar->SetActiveMenuItem(Type::None, true);
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), 2);
    bar->SetActiveMenuItem(Type::Bank, true);
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), 4);
    Frames(20);  // past the 0.2 s transition
    EXPECT_NEAR(Size(bar->GetTabMenuItem(4)).x, 1.2f * w, 1e-2f);
    EXPECT_NEAR(Size(bar->GetTabMenuItem(2)).x, w, 1e-2f);
}

TEST_F(TabMenus, PressesActivateAndRelayThroughTheHandler) {
    VQPfUITabMenuControl* bar = Bar();
    std::vector<Type> clicked;
    bar->OnTabMenuClicked = [&](VQPfUITabMenuItem* t) { clicked.push_back(t->TabMenuItemType()); };
    TapTab(bar->GetTabMenuItem(Type::Staff));
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), 2);
    Frames(20);
    // Taken after the transition has ended, so any later difference comes from the second tap.
    // Tapping the active tab reports the click again but must not move its neighbours.
    const eng::Vector2 before = Pos(bar->GetTabMenuItem(3));
    TapTab(bar->GetTabMenuItem(Type::Staff));
    EXPECT_EQ(clicked, (std::vector<Type>{Type::Staff, Type::Staff}));
    EXPECT_EQ(Pos(bar->GetTabMenuItem(3)), before);
    EXPECT_EQ(bar->GetTabMenuItemSize(Type::Bank), bar->GetTabMenuItem(4)->GetItemSize());
    // A type that is not on this bar has a zero size.
    EXPECT_EQ(bar->GetTabMenuItemSize(Type::OrderAppMain), (eng::Vector2{0, 0}));
}

// A locked tab answers a tap with a bubble alone: no click callback and no change of the active
// index. A second tap may replace the bubble but must not leave two showing.
TEST_F(TabMenus, ALockedTabShowsOneComingSoonBubbleAndStaysInactive) {
    VQPfUITabMenuControl* bar = Bar();
    int clicks = 0;
    bar->OnTabMenuClicked = [&](VQPfUITabMenuItem*) { ++clicks; };
    bar->LockTabMenuItem(Type::Service, true);
    VQPfUITabMenuItem* locked = bar->GetTabMenuItem(Type::Service);
    TapTab(locked);
    VQPfUIEffectChatDialog* first = bar->ComingSoonBubble();
    ASSERT_NE(first, nullptr);
    TapTab(locked);
    VQPfUIEffectChatDialog* second = bar->ComingSoonBubble();
    ASSERT_NE(second, nullptr);
    int showing = 0;
    for (auto* b : eng::FindObjectsOfType<VQPfUIEffectChatDialog>())
        showing += b->IsShowing() ? 1 : 0;
    EXPECT_EQ(showing, 1);
    EXPECT_EQ(second->Message(), VQLocaleHandler::Instance()->GetLocalizedString("TextCOMINGSOON"));
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    Frames(2);
    // The bubble points 64 units above the centre of the tab that was tapped.
    EXPECT_NEAR(second->SpeakingPoint().y, locked->GetCenterPosition().y + 64, 0.5f);
    Frames(60 * 2);
    EXPECT_EQ(bar->ComingSoonBubble(), nullptr) << "forgotten when its run ends";
}

// The second Store is a duplicate, and registration ends there. Manage, placed before it, can be
// found; Bank, placed after it, cannot, so activating Bank leaves the index at -1.
TEST_F(TabMenus, ATemplateErrorStopsRegistrationAtThatPair) {
    VQPfUITabMenuControl* bar = content::TabBar::Build("Tabs", root(), {0, 0}, {1000, 160},
                                                       {Type::Store, Type::Manage, Type::Store, Type::Bank});
    Frame();
    EXPECT_FALSE(bar->IsRegistered());
    EXPECT_NE(bar->GetTabMenuItem(Type::Manage), nullptr);
    EXPECT_EQ(bar->GetTabMenuItem(Type::Bank), nullptr);
    bar->SetActiveMenuItem(Type::Bank, false);
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), -1);
}

}  // namespace
}  // namespace cafe::test
