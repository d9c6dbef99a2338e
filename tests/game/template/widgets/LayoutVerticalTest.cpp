/*
 * Checks the vertical stacking of child rects by placing children of known height under one
 * parent, calling RefreshLayout by hand and comparing local positions. SetUp builds the parent and
 * its layout component, and Child adds rects that start off centre, so a child that was not moved
 * is easy to tell from one that was. No frames are run here.
 */
#include <gtest/gtest.h>

#include "engine/ui/UITestSupport.h"
#include "game/template/widgets/VQUILayoutVertical.h"

namespace cafe::test {
namespace {

class LayoutVertical : public eng::test::UITest {
protected:
    eng::RectTransform* Child(const char* name, float height) {
        // The start at (40, 40) matters: a later x of 0 can only come from the layout.
        return eng::UIFactory::CreateRect(name, stack, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {200, height});
    }
    void SetUp() override {
        UITest::SetUp();
        stack = eng::UIFactory::CreateRect("Stack", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
        layout = stack->gameObject()->AddComponent<VQUILayoutVertical>();
    }
    eng::RectTransform* stack = nullptr;
    VQUILayoutVertical* layout = nullptr;
};

TEST_F(LayoutVertical, StacksFromTheTopCentredOnTheOrigin) {
    eng::RectTransform* a = Child("A", 100);
    eng::RectTransform* b = Child("B", 50);
    eng::RectTransform* c = Child("C", 100);
    EXPECT_FLOAT_EQ(layout->HeightGap(), 32);
    layout->RefreshLayout();
    // 100 + 50 + 100 + 2 x 32 = 314: the first centre 157 - 50 below the top.
    EXPECT_FLOAT_EQ(a->localPosition().y, 107);
    // From A's centre, 107 - 50 - 32 - 25 = 0: half of A, the gap, then half of B.
    EXPECT_FLOAT_EQ(b->localPosition().y, 0);
    EXPECT_FLOAT_EQ(c->localPosition().y, -107);
    for (auto* rt : {a, b, c}) {
        EXPECT_FLOAT_EQ(rt->localPosition().x, 0);
        EXPECT_FLOAT_EQ(rt->localPosition().z, 0);
    }
}

TEST_F(LayoutVertical, InactiveChildrenAndPlainObjectsTakeNoSpace) {
    eng::RectTransform* a = Child("A", 100);
    eng::RectTransform* hidden = Child("Hidden", 400);
    hidden->gameObject()->SetActive(false);
    const eng::Vector3 hiddenBefore = hidden->localPosition();
    eng::GameObject::Create("Plain", stack);
    eng::RectTransform* c = Child("C", 100);
    layout->RefreshLayout();
    // Two heights and one gap make 232, so A sits at 116 - 50 = 66. If the plain object took even
    // a slot of no height, a second gap would move A to 82.
    EXPECT_FLOAT_EQ(a->localPosition().y, 66);
    EXPECT_FLOAT_EQ(c->localPosition().y, -66);
    EXPECT_EQ(hidden->localPosition(), hiddenBefore);
}

TEST_F(LayoutVertical, WithNoChildNothingMoves) {
    eng::RectTransform* hidden = Child("Hidden", 80);
    hidden->gameObject()->SetActive(false);
    const eng::Vector3 before = hidden->localPosition();
    layout->RefreshLayout();
    EXPECT_EQ(hidden->localPosition(), before);
}

}  // namespace
}  // namespace cafe::test
