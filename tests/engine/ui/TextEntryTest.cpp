/*
 * Tests typing into an input field and choosing from a dropdown, mostly through injected keys and
 * taps and partly through direct calls. Listeners append each notification to a local list or
 * counter, so the tests can check when a change is reported as well as the resulting text or
 * value. Input goes to the field only while it has focus: a tap or ActivateInputField gives it,
 * Return or a press elsewhere takes it away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace eng::test {
namespace {

class TextEntryTests : public UITest {
protected:
    void Type(std::initializer_list<Key> keys) {
        // Press and release each get a frame of their own, so a key listed twice counts as two
        // presses.
        for (Key k : keys) {
            Input::InjectKey(k, true);
            Frame();
            Input::InjectKey(k, false);
            Frame();
        }
    }
    static Vector2 Centre(const Component* c) {
        // The local origin is the pivot, which is the centre only while the pivot is (0.5, 0.5).
        // The result is in screen pixels and can go straight to Tap.
        return Vector2(RectTransform::Of(c->transform())->TransformPoint({0, 0, 0}));
    }
};

TEST_F(TextEntryTests, ClickFocusesAndKeysEditAtTheCaret) {
    InputField* f = UIFactory::CreateInputField("Name", root(), {0, 0}, {400, 60});
    std::vector<std::string> changes, ends;
    f->onValueChanged().AddListener([&](const std::string& s) { changes.push_back(s); });
    f->onEndEdit().AddListener([&](const std::string& s) { ends.push_back(s); });
    Frame();
    Type({Key::A});  // not focused yet: ignored
    EXPECT_EQ(f->text(), "");
    Tap(Centre(f));
    ASSERT_TRUE(f->isFocused());

    // Shift is held around a separate Type call, so only the H comes out as a capital.
    Input::InjectKey(Key::LeftShift, true);
    Type({Key::H});
    Input::InjectKey(Key::LeftShift, false);
    Type({Key::I, Key::Space, Key::Alpha7, Key::Backspace, Key::Alpha8});
    EXPECT_EQ(f->text(), "Hi 8");
    EXPECT_EQ(f->textComponent()->text(), "Hi 8");
    // Two steps left take the caret from 4 to 2, just before the space. X goes in there and moves
    // the caret to 3, then Delete removes the space after it and leaves the caret alone.
    Type({Key::LeftArrow, Key::LeftArrow, Key::X, Key::Delete});
    EXPECT_EQ(f->text(), "Hix8");
    EXPECT_EQ(f->caretPosition(), 3);
    // Each edit reports once, and the two arrow keys report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"H", "Hi", "Hi ", "Hi 7", "Hi ", "Hi 8", "Hix 8", "Hix8"}));

    Type({Key::Return});
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Hix8"}));
    Type({Key::B});
    EXPECT_EQ(f->text(), "Hix8");
}

TEST_F(TextEntryTests, TextFromCodeNotifiesOnlyOnChangeAndKeepsToTheLimit) {
    InputField* f = UIFactory::CreateInputField("Code", root(), {0, 0}, {400, 60});
    int notices = 0;
    f->onValueChanged().AddListener([&](const std::string&) { ++notices; });
    f->SetCharacterLimit(4);
    // The first four code points are kept, which take five bytes because the last letter needs
    // two.
    f->SetText("caf\xC3\xA9 au lait");  // the limit counts code points, not bytes
    EXPECT_EQ(f->text(), "caf\xC3\xA9");
    f->SetText("caf\xC3\xA9");
    EXPECT_EQ(notices, 1);
    f->ActivateInputField();
    EXPECT_TRUE(f->ProcessKey(Key::Backspace, false));  // removes the whole two-byte letter
    EXPECT_EQ(f->text(), "caf");
    EXPECT_TRUE(f->ProcessKey(Key::E, false));
    EXPECT_FALSE(f->ProcessKey(Key::E, false));  // full: nothing typed
    EXPECT_EQ(f->text(), "cafe");
    // The three notices are the first SetText, the Backspace and the first E; the repeated text
    // and the refused key add none.
    EXPECT_EQ(notices, 3);
    f->SetTextWithoutNotify("tea");
    EXPECT_EQ(notices, 3);
    // The caret was at 4 after typing, past the end of the new text, so it has to come back to 3.
    EXPECT_EQ(f->caretPosition(), 3);
}

TEST_F(TextEntryTests, CaretBlinksAtTheEndOfTheTextWhileFocused) {
    InputField* f = UIFactory::CreateInputField("Name", root(), {0, 0}, {400, 60});
    f->SetText("abc");
    Graphic* caret = f->caretGraphic();
    Frame();
    EXPECT_FALSE(caret->enabled());
    f->ActivateInputField();
    Frame();
    EXPECT_TRUE(caret->enabled());
    const float end = f->CaretLocalX();
    f->SetCaretPosition(0);
    EXPECT_LT(f->CaretLocalX(), end);
    EXPECT_NEAR(f->CaretLocalX(), f->textComponent()->rectTransform()->rect().xMin(), 1e-3f);
    // Runs just over one blink interval, counted at 60 frames a second. The 2 extra frames make up
    // for the fraction that int() cuts off.
    Frames(int(InputField::kCaretBlinkSeconds * 60) + 2);
    EXPECT_FALSE(caret->enabled());
    // A press elsewhere ends the edit.
    Tap({50, 50});
    EXPECT_FALSE(f->isFocused());
    EXPECT_FALSE(caret->enabled());
}

TEST_F(TextEntryTests, DropdownOpensAListAndPickingSetsTheValueOnce) {
    Dropdown* d = UIFactory::CreateDropdown("Variant", root(), {0, 200}, {300, 60});
    d->AddOptions({"A", "B", "C"});
    std::vector<int> picks;
    d->onValueChanged().AddListener([&](int v) { picks.push_back(v); });
    EXPECT_EQ(d->captionText()->text(), "A");
    Frame();
    Tap(Centre(d));
    ASSERT_TRUE(d->isExpanded());
    ASSERT_EQ(d->list()->transform()->childCount(), 3);
    // The list opens below the dropdown: option 1 is the second row under its bottom edge.
    const Vector2 c = Centre(d);
    // From the centre, 30 reaches the bottom edge, 60 passes option 0 and 30 more reaches the
    // middle of option 1.
    Tap({c.x, c.y - 30.f - 60.f - 30.f});
    Frame();
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(d->captionText()->text(), "B");
    EXPECT_EQ(picks, (std::vector<int>{1}));

    // A press outside the list closes it without a change.
    Tap(c);
    ASSERT_TRUE(d->isExpanded());
    Tap({1800, 1000});
    Frame();
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(picks.size(), 1u);

    // 1 is already the value, so this call adds no entry to picks.
    d->SetValue(1);
    d->SetValue(9);  // clamped to the last option
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(picks, (std::vector<int>{1, 2}));
    // Clearing drops the value back to 0 and empties the caption, but does not notify.
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(d->captionText()->text(), "");
    EXPECT_EQ(picks.size(), 2u);
}

}  // namespace
}  // namespace eng::test
