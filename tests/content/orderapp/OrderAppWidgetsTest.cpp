// The staff cards' two small widgets: the dot level display and the cashier-desk choice.
#include <gtest/gtest.h>

#include "OrderAppFixture.h"
#include "content/orderapp/OrderAppDesigner.h"
#include "content/orderapp/widgets/OrderAppWidgetBuilders.h"
#include "engine/ui/Canvas.h"

namespace cafe::test {
namespace {

class OrderAppWidgets : public OrderAppTest {
protected:
    // Creates the canvas on first use and shares it between the widgets of a test. It must be
    // called after SetUp, which provides the screen size and the event system.
    eng::Transform* Parent() {
        if (!_canvas) _canvas = eng::UIFactory::CreateCanvas("Canvas");
        return _canvas->transform();
    }
    eng::Canvas* _canvas = nullptr;
};

TEST_F(OrderAppWidgets, DotsLightTheFirstLevelsAndAreReusedBeforeNewOnes) {
    VQPfUIDotImageLevelProgress* dots = content::OrderAppWidgetBuilders::LevelDots(Parent(), {0, 0});
    Frame();
    struct Case {
        int level, total, lit;
    };
    int made = 0;
    // The cases run in this order on one widget, so each starts from the dots the last one left.
    // Level 5 of 3 checks that the lit count stops at the total.
    for (const Case c : {Case{0, 3, 0}, Case{3, 3, 3}, Case{5, 3, 3}, Case{2, 4, 2}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.total));
        dots->SetLevel(c.level, c.total);
        ASSERT_EQ(int(dots->ShownDots().size()), c.total);
        int lit = 0;
        for (const auto& d : dots->ShownDots()) {
            EXPECT_TRUE(d->gameObject()->activeSelf());
            // Red and green are enough to tell the active colour from the inactive one.
            const bool on = d->color().r == dots->ActiveColor().r && d->color().g == dots->ActiveColor().g;
            lit += on ? 1 : 0;
        }
        EXPECT_EQ(lit, c.lit);
        for (int i = 0; i < c.total; ++i) {
            // Checks the position as well as the number: at 2 of 4, dots 0 and 1 are lit and 2 and
            // 3 are not.
            EXPECT_EQ(i < c.lit, dots->ShownDots()[size_t(i)]->color().g == dots->ActiveColor().g);
        }
        // The dots in existence, shown or idle, must equal the largest total so far. That stays 3
        // through the first three cases and becomes 4 in the last, where just one new dot is made.
        made = std::max(made, c.total);
        EXPECT_EQ(int(dots->ShownDots().size()) + dots->IdleDotCount(), made) << "no copy while an idle dot waits";
    }
}

TEST_F(OrderAppWidgets, DeskItemBindsOnlyForACashierDeskAndTicksWithItsImage) {
    VQPfUICashierDeskItem* desk =
        content::OrderAppWidgetBuilders::CashierDesk(Parent(), {0, 0}, VQType::CashierDesk_FrontDesk1);
    VQPfUICashierDeskItem* other =
        content::OrderAppWidgetBuilders::CashierDesk(Parent(), {0, 300}, VQType::FoodIngredient_CoffeeBean);
    // The binding is checked only after a frame has run on both new widgets.
    Frame();
    EXPECT_TRUE(desk->IsBound());
    EXPECT_FALSE(other->IsBound());
    int confirmed = 0;
    desk->OnButtonConfirm = [&confirmed](VQPfUICashierDeskItem*) { ++confirmed; };
    desk->SetCheck(true);
    EXPECT_TRUE(desk->IsChecked());
    // The tap goes through the event system and must confirm exactly once, even on a desk that is
    // already ticked.
    Tap(eng::Vector2(desk->GetCenterPosition()));
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace cafe::test
