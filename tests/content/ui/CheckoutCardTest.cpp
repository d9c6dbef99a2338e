/*
 * Exercises the card payment keypad: typing an amount, confirming it, the guiding tutorial hand
 * and the slide in and out of the pool. Open pops a card, records its change and completion
 * reports, starts the checkout and clears the sound log, so tests count only what they cause. Most
 * tests press key buttons directly through Type; the last one sends real taps at two screen sizes.
 * Cards are reused by the pool, so callbacks are set on each opening and the cleaning on return is
 * checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "game/ui/checkout/VQPfUICheckoutCard.h"
#include "game/ui/widgets/VQPfUIHandClick.h"

namespace cafe::test {
namespace {

using Key = VQPfUICheckoutCardItem::ButtonType;
using Pay = DescriptorElement::VQPaymentType;

// The arguments of one callback, stored alike for changes and completions.
struct Report {
    Pay type;
    float amount;
};

// Holds the recorded reports and the helpers that turn a short string into key presses.
class CheckoutCard : public ScreenTest {
protected:
    VQPfUICheckoutCard* Open(float total = 0) {
        VQPfUICheckoutCard* card = Pop<VQPfUICheckoutCard>(VQObjectPoolItemType::VQPfUICheckoutCard);
        EXPECT_NE(card, nullptr);
        if (!card) return nullptr;
        card->OnCheckoutChanged() = [this](Pay t, float v) { changes.push_back({t, v}); };
        card->OnCheckoutComplete() = [this](Pay t, float v) { completes.push_back({t, v}); };
        // The price goes in before the checkout starts and before a test asks for the tutorial,
        // which takes its key order from it. The default of 0 suits tests that only type.
        card->SetTotalPrice(total);
        Frame();
        card->StartCheckout(nullptr, nullptr, {0, 0, 0});
        // Starting the checkout plays a sound of its own, which would otherwise sit in the log of
        // the test.
        audio->log.clear();
        return card;
    }
    // Reads '.' as the dot, '<' as back and the rest as a digit. There is no range check, so key
    // strings may hold only digits and these two signs; Type skips the spaces.
    static Key KeyOfChar(char c) {
        if (c == '.') return Key::Dot;
        if (c == '<') return Key::Back;
        return VQPfUICheckoutCardItem::KeyOfDigit(c - '0');
    }
    // Presses the buttons directly, with no touch and no frame, so it works while the card is
    // still sliding. A failed ASSERT ends only this helper.
    static void Type(VQPfUICheckoutCard* card, const std::string& keys) {
        for (char c : keys) {
            if (c == ' ') continue;
            VQPfUICheckoutCardItem* key = card->KeyOf(KeyOfChar(c));
            ASSERT_NE(key, nullptr) << c;
            Press(key->Button());
        }
    }
    // Where the hand's fingertip rests on a key: under its label.
    static eng::Transform* PointOf(VQPfUICheckoutCard* card, Key k) {
        return VQPfUIHandClick::PointUnderLabel(card->KeyOf(k)->Button());
    }
    // The middle of the key, where a finger taps, as opposed to the hand's resting point.
    static eng::Transform* CentreOf(VQPfUICheckoutCard* card, Key k) {
        return card->KeyOf(k)->Button()->GetCenterPoint();
    }

    std::vector<Report> changes, completes;
};

TEST_F(CheckoutCard, TheTemplateHasExactlyOneKeyOfEveryType) {
    VQPfUICheckoutCard* card = Open();
    ASSERT_NE(card, nullptr);
    for (int d = 0; d <= 9; ++d)
        EXPECT_NE(card->KeyOf(VQPfUICheckoutCardItem::KeyOfDigit(d)), nullptr) << d;
    EXPECT_NE(card->KeyOf(Key::Dot), nullptr);
    EXPECT_NE(card->KeyOf(Key::Back), nullptr);
    // An untouched card reads "0", not an empty text.
    EXPECT_EQ(card->CurrentInputString(), "0");
}

TEST_F(CheckoutCard, KeysBuildTheTextAndTheAmountWithinTheLimits) {
    struct Case {
        const char* keys;
        const char* text;
        float amount;
        size_t reports;
    };
    // A refused key leaves both text and report count alone: in the second row the last 7, the dot
    // and the 8 add nothing to the 7 reports. The first 0 on a fresh card is reported though the
    // text stays "0", the second is not. Back on an empty input reports nothing, so "7 < < 3"
    // makes 3 reports out of four presses.
    const std::vector<Case> cases = {
        {"1 2 3 4 . 5 6", "1234.56", 1234.56f, 7},
        {"1 2 3 4 . 5 6 7 . 8", "1234.56", 1234.56f, 7},
        {"1 2 3 4 5 6 7 .", "1234567", 1234567.f, 7},
        {"0 0", "0", 0, 1},
        {"0 7", "7", 7, 2},
        {". 0 5", "0.05", 0.05f, 3},
        {"1 2 .", "12.", 12, 3},
        {"9 . 9 9 9", "9.99", 9.99f, 4},
        {"9 . 9 9 9 <", "9.9", 9.9f, 5},
        {"5 . <", "5", 5, 3},
        {"<", "0", 0, 0},
        {"7 < < 3", "3", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Emptied before each case, since the report counts below are for one key string alone.
        changes.clear();
        VQPfUICheckoutCard* card = Open();
        ASSERT_NE(card, nullptr);
        Type(card, c.keys);
        EXPECT_EQ(card->CurrentInputString(), c.text);
        EXPECT_FLOAT_EQ(card->CurrentAmount(), c.amount);
        ASSERT_EQ(changes.size(), c.reports);
        if (!changes.empty()) {
            EXPECT_EQ(changes.back().type, Pay::CreditCard);
            EXPECT_FLOAT_EQ(changes.back().amount, c.amount);
        }
        // Puts the card back so the next case starts from a clean input.
        card->DestroySelf(0, 0);
    }
}

// Sound and effect are separate: a refused key is still heard, while reset changes the amount
// without a key sound. Confirm reports whatever amount stands, even when nothing was typed.
TEST_F(CheckoutCard, EveryPressSoundsButResetIsSilentAndConfirmReportsEvenZero) {
    VQPfUICheckoutCard* card = Open();
    ASSERT_NE(card, nullptr);
    Press(card->ConfirmButton());
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0].type, Pay::CreditCard);
    EXPECT_EQ(completes[0].amount, 0.f);
    Type(card, "1 2 3 4 5 6 7 8 <");  // the eighth digit is refused but still heard
    // Eight digits and one back make nine, the refused eighth digit included.
    EXPECT_EQ(audio->Count("card-key"), 9);
    // Both logs are emptied so that the next checks see the reset alone: one report of 0.
    changes.clear();
    audio->log.clear();
    Press(card->ResetButton());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].amount, 0.f);
    EXPECT_EQ(card->CurrentInputString(), "0");
    EXPECT_EQ(audio->Count("card-key"), 0);
    Type(card, "4 . 2");
    Press(card->ConfirmButton());
    ASSERT_EQ(completes.size(), 2u);
    EXPECT_FLOAT_EQ(completes[1].amount, 4.2f);
}

TEST_F(CheckoutCard, TheTutorialOrderTypesTheTotal) {
    struct Case {
        float total;
        std::vector<Key> order;
    };
    // Zeros that add nothing are left out: 12.50 ends after the 5, 0.75 starts with the dot, and
    // 8.00 needs neither dot nor decimals. Zeros inside the number stay, as in 3.05 and 1204.1. A
    // total of 0 gives an empty order.
    const std::vector<Case> cases = {
        {12.50f, {Key::Digit1, Key::Digit2, Key::Dot, Key::Digit5}},
        {3.05f, {Key::Digit3, Key::Dot, Key::Digit0, Key::Digit5}},
        {0.75f, {Key::Dot, Key::Digit7, Key::Digit5}},
        {8.00f, {Key::Digit8}},
        {0.f, {}},
        {1204.1f, {Key::Digit1, Key::Digit2, Key::Digit0, Key::Digit4, Key::Dot, Key::Digit1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(VQPfUICheckoutCard::TutorialOrderOf(c.total), c.order);
    }
}

// The glove hangs below the key it points at: the key's digit stays in sight.
TEST_F(CheckoutCard, TheTutorialHandLeavesTheDigitOfItsKeyInSight) {
    VQPfUICheckoutCard* card = Open(12.50f);
    ASSERT_NE(card, nullptr);
    card->StartCheckoutTutorial();
    ASSERT_NE(card->HandClick(), nullptr);
    for (Key k : {Key::Digit1, Key::Digit2, Key::Dot, Key::Digit5}) {
        // Lets the hand settle on its new key before its place is compared with the label.
        Frames(2);
        SCOPED_TRACE(int(k));
        VQPfUISimpleButton* key = card->KeyOf(k)->Button();
        ExpectGloveUnderLabel(card->HandClick(), key, key->gameObject()->GetComponentInChildren<eng::Text>());
        // Pressing the key moves the hand on to the next one. The conversion relies on a digit
        // key's enum value being the digit itself; the dot needs its own sign.
        Type(card, k == Key::Dot ? "." : std::to_string(int(k)));
    }
    Frames(2);
    ExpectGloveUnderLabel(card->HandClick(), card->ConfirmButton(),
                          card->ConfirmButton()->gameObject()->GetComponentInChildren<eng::Text>());
}

// Follows a total of 12.50 with the order 1, 2, dot, 5. Only the next key in the order is
// accepted, while back and reset stay usable and move the hand back to the key that is now due.
TEST_F(CheckoutCard, TheTutorialHandLeadsKeyByKeyAndGatesEveryOtherKey) {
    VQPfUICheckoutCard* card = Open(12.50f);
    ASSERT_NE(card, nullptr);
    card->StartCheckoutTutorial();
    ASSERT_TRUE(card->IsCheckoutTutorialStarted());
    // Kept because the card gives up its own pointer when the tutorial stops, and the hand must
    // then be found in the pool.
    VQPfUIHandClick* hand = card->HandClick();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Target(), PointOf(card, Key::Digit1));

    Type(card, "2");
    EXPECT_TRUE(changes.empty()) << "a key out of order is ignored";
    EXPECT_EQ(audio->Count("card-key"), 0) << "and silent";
    Type(card, "1");
    EXPECT_EQ(hand->Target(), PointOf(card, Key::Digit2));
    // With "12.5" typed the order is complete, so the hand moves on to the confirm button.
    Type(card, "2 . 5");
    EXPECT_EQ(hand->Target(), VQPfUIHandClick::PointUnderLabel(card->ConfirmButton()));
    const size_t before = changes.size();
    // Once the order is complete, further digits and the dot are refused without a report.
    Type(card, "0 3 .");
    EXPECT_EQ(changes.size(), before) << "the order is complete";
    EXPECT_EQ(card->CurrentInputString(), "12.5");

    // Back takes off the 5, leaving "12.", so the 5 is due again and the hand returns to it.
    Type(card, "<");
    EXPECT_EQ(hand->Target(), PointOf(card, Key::Digit5));
    EXPECT_EQ(card->CurrentInputString(), "12.");
    Press(card->ResetButton());
    EXPECT_EQ(hand->Target(), PointOf(card, Key::Digit1));

    card->StopCheckoutTutorial();
    EXPECT_FALSE(card->IsCheckoutTutorialStarted());
    EXPECT_EQ(card->HandClick(), nullptr);
    EXPECT_TRUE(hand->IsObjectPooled());
    // The 7 was not in the order, so its arrival shows that the gate has gone with the tutorial.
    Type(card, "7");
    EXPECT_EQ(card->CurrentInputString(), "7");
}

// A total of 0 has an empty key order, so the request is ignored and no hand is taken from the
// pool.
TEST_F(CheckoutCard, AZeroTotalStartsNoTutorial) {
    VQPfUICheckoutCard* card = Open(0);
    ASSERT_NE(card, nullptr);
    card->StartCheckoutTutorial();
    EXPECT_FALSE(card->IsCheckoutTutorialStarted());
    EXPECT_EQ(card->HandClick(), nullptr);
}

// Walks one card through its whole life: it starts 1024 below its place, rises, slides back down
// on stop and is pooled only at the end of that slide.
TEST_F(CheckoutCard, ItSlidesUpAndBackDownIntoThePoolClean) {
    VQPfUICheckoutCard* card = Pop<VQPfUICheckoutCard>(VQObjectPoolItemType::VQPfUICheckoutCard);
    ASSERT_NE(card, nullptr);
    Frame();
    // The keys' parent is the part that slides, so its position is measured rather than the
    // card's.
    eng::Transform* panel = card->KeyOf(Key::Digit1)->transform()->parent();
    // Taken before the checkout starts, as the start moves the panel down at once.
    const eng::Vector3 rest = panel->localPosition();
    card->SetTotalPrice(3.05f);
    card->StartCheckout(nullptr, nullptr, {0, 0, 0});
    EXPECT_EQ(audio->Count("card-start"), 1);
    EXPECT_NEAR(panel->localPosition().y, rest.y - 1024, 0.01f) << "the start is applied at once";
    Seconds(0.8f);
    EXPECT_NEAR(panel->localPosition().y, rest.y, 0.01f);

    // Set, along with the tutorial and a typed digit, so that the return has something to clean:
    // callback, hand and text must all be gone afterwards.
    card->OnCheckoutChanged() = [this](Pay t, float v) { changes.push_back({t, v}); };
    card->StartCheckoutTutorial();
    VQPfUIHandClick* hand = card->HandClick();
    Type(card, "3");
    card->StopCheckout();
    // Stopping only begins the slide down; the card is still in use until the 0.8 s below have
    // passed.
    EXPECT_FALSE(card->IsObjectPooled());
    Seconds(0.8f);
    EXPECT_TRUE(card->IsObjectPooled());
    EXPECT_FALSE(card->IsCheckoutTutorialStarted());
    EXPECT_TRUE(hand->IsObjectPooled());
    EXPECT_EQ(card->CurrentInputString(), "0");
    EXPECT_FALSE(bool(card->OnCheckoutChanged()));

    VQPfUICheckoutCard* again = Pop<VQPfUICheckoutCard>(VQObjectPoolItemType::VQPfUICheckoutCard);
    EXPECT_EQ(again, card) << "the pool hands the same screen out again";
}

// Runs with a screen size as parameter and keeps the helpers and recorded reports of CheckoutCard.
class CheckoutCardTaps : public CheckoutCard, public ::testing::WithParamInterface<eng::Vector2> {};

TEST_P(CheckoutCardTaps, TappingTheRealKeysTypesTheTotalAndCompletes) {
    // Set before the card is opened, so it is laid out for this size from the start.
    eng::Screen::SetSize(int(GetParam().x), int(GetParam().y));
    VQPfUICheckoutCard* card = Open(12.50f);
    ASSERT_NE(card, nullptr);
    card->StartCheckoutTutorial();
    // Gives the slide time to end; a key position read earlier would belong to a moving panel.
    Seconds(1);
    auto tapOn = [this](eng::Transform* t) {
        // Read at the moment of the tap, so the touch lands where the target stands now.
        const eng::Vector3 p = t->position();
        Tap({p.x, p.y});
    };
    // These touches pass through hit testing while the hand is on show, so the hand must not catch
    // them. The order matches the tutorial's, else the gate would refuse a key.
    for (Key k : {Key::Digit1, Key::Digit2, Key::Dot, Key::Digit5})
        tapOn(CentreOf(card, k));
    EXPECT_EQ(card->CurrentInputString(), "12.5");
    ASSERT_NE(card->HandClick(), nullptr);
    EXPECT_EQ(card->HandClick()->Target(), VQPfUIHandClick::PointUnderLabel(card->ConfirmButton()));
    tapOn(card->ConfirmButton()->GetCenterPoint());
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0].type, Pay::CreditCard);
    EXPECT_FLOAT_EQ(completes[0].amount, 12.5f);
}

// The second size is half of the first in both directions, so the same layout is tapped at another
// scale.
INSTANTIATE_TEST_SUITE_P(Screens, CheckoutCardTaps,
                         ::testing::Values(eng::Vector2{1920, 1080}, eng::Vector2{960, 540}));

}  // namespace
}  // namespace cafe::test
