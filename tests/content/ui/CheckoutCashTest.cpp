/*
 * Plays the cash drawer through its real buttons and checks the change it builds, what it reports,
 * where its pieces go and how its tutorial hand moves. A test calls Open, which pops the screen
 * from the pool, hooks both callbacks, sets price and payment and then starts the checkout from
 * one point to another. Give then presses piece buttons, and the outcome is read from the recorded
 * totals, the screen's own piece list, the pool's idle counts and the audio log. Time moves
 * through Frame, Frames and Seconds, so a check placed before one of them covers what happens at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "game/ui/checkout/VQPfUICheckoutCash.h"
#include "game/ui/widgets/VQPfUIHandClick.h"

namespace cafe::test {
namespace {

using Cash = DescriptorElement::VQCashType;
using Pay = DescriptorElement::VQPaymentType;

class CheckoutCash : public ScreenTest {
protected:
    // The two points differ on all three axes, so a piece still at the drawer cannot be mistaken
    // for one that has landed.
    void SetUp() override {
        ScreenTest::SetUp();
        from = eng::GameObject::Create("CashFrom")->transform();
        from->SetPosition({0, 1.2f, 0.5f});
        to = eng::GameObject::Create("CashTo")->transform();
        to->SetPosition({2, 0.9f, 1});
    }
    // The ASSERT macros need a void function, so a failed pop is recorded with EXPECT and handed
    // back as null for the caller to assert on. The sound log is emptied last, which leaves a test
    // only the sounds made after opening.
    VQPfUICheckoutCash* Open(float total = 0, float submitted = 0) {
        VQPfUICheckoutCash* cash = Pop<VQPfUICheckoutCash>(VQObjectPoolItemType::VQPfUICheckoutCash);
        EXPECT_NE(cash, nullptr);
        if (!cash) return nullptr;
        cash->OnCheckoutChanged() = [this](Pay t, float v) {
            EXPECT_EQ(t, Pay::Cash);
            changes.push_back(v);
        };
        cash->OnCheckoutComplete() = [this](Pay t, float v) {
            EXPECT_EQ(t, Pay::Cash);
            completes.push_back(v);
        };
        cash->SetTotalPrice(total);
        cash->SetSubmittedCash(submitted);
        Frame();
        cash->StartCheckout(from, to, {0.2f, 0.1f, 0});
        audio->log.clear();
        return cash;
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on with the pieces
    // pressed so far.
    static void Give(VQPfUICheckoutCash* cash, std::initializer_list<Cash> pieces) {
        for (Cash c : pieces) {
            VQPfUICheckoutCashItem* b = cash->ButtonOf(c);
            ASSERT_NE(b, nullptr) << int(c);
            Press(b->Button());
        }
    }
    // Where the hand's fingertip rests on a key: under its label.
    static eng::Transform* PointOf(VQPfUICheckoutCash* cash, Cash c) {
        return VQPfUIHandClick::PointUnderLabel(cash->ButtonOf(c)->Button());
    }
    static eng::Transform* CentreOf(VQPfUICheckoutCash* cash, Cash c) {
        return cash->ButtonOf(c)->Button()->GetCenterPoint();
    }

    eng::Transform* from = nullptr;
    // Placed pieces become children of this transform.
    eng::Transform* to = nullptr;
    // Each entry is the whole amount at that moment, not the value of one piece. The lists last
    // for the whole test, so one that opens the screen several times clears them or looks only at
    // the last entry.
    std::vector<float> changes, completes;
};

TEST_F(CheckoutCash, TheGreedyChangeTakesTheLargestPiecesFirst) {
    struct Case {
        float paid, total;
        std::vector<Cash> pieces;
    };
    // 20 for 7.35 leaves 12.65: a ten, two ones, then 50, 10 and 5 cents. 1 for 0.30 leaves 0.70,
    // where 50 is followed by two tens because 25 no longer fits into the remaining 20. Most of
    // these prices have no exact float form, so a remainder cut down instead of rounded could lose
    // a cent. An exact payment and a short one both give an empty list.
    const std::vector<Case> cases = {
        {20, 7.35f, {Cash::Bill_10, Cash::Bill_1, Cash::Bill_1, Cash::Cent_50, Cash::Cent_10, Cash::Cent_5}},
        {10, 7.35f, {Cash::Bill_1, Cash::Bill_1, Cash::Cent_50, Cash::Cent_10, Cash::Cent_5}},
        {5, 4.10f, {Cash::Cent_50, Cash::Cent_25, Cash::Cent_10, Cash::Cent_5}},
        {50,
         0.01f,
         {Cash::Bill_20, Cash::Bill_20, Cash::Bill_5, Cash::Bill_1, Cash::Bill_1, Cash::Bill_1, Cash::Bill_1,
          Cash::Cent_50, Cash::Cent_25, Cash::Cent_10, Cash::Cent_10, Cash::Cent_1, Cash::Cent_1,
          Cash::Cent_1, Cash::Cent_1}},
        {1, 0.30f, {Cash::Cent_50, Cash::Cent_10, Cash::Cent_10}},
        {7.35f, 7.35f, {}},
        {5, 7.35f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paid) + " for " + std::to_string(c.total));
        EXPECT_EQ(VQPfUICheckoutCash::ChangeOrderOf(c.paid, c.total), c.pieces);
    }
}

TEST_F(CheckoutCash, PiecesAddUpInCentsAndBackAndResetTakeThemAway) {
    VQPfUICheckoutCash* cash = Open();
    ASSERT_NE(cash, nullptr);
    Press(cash->BackButton());
    EXPECT_TRUE(changes.empty()) << "Back with nothing placed reports nothing";
    // Keeps any sound of the empty Back press out of the piece sounds compared below.
    audio->log.clear();
    Give(cash, {Cash::Bill_1, Cash::Cent_25, Cash::Cent_10});
    // The totals are compared exactly, so an amount that drifted while adding would fail here.
    EXPECT_EQ(changes, (std::vector<float>{1.f, 1.25f, 1.35f}));
    EXPECT_EQ(audio->log, (std::vector<std::string>{"bill", "coin", "coin"}));
    Press(cash->BackButton());
    EXPECT_FLOAT_EQ(changes.back(), 1.25f);
    EXPECT_EQ(cash->CurrentCashItems().size(), 2u);
    Press(cash->ConfirmButton());
    EXPECT_EQ(completes, (std::vector<float>{1.25f}));
    Press(cash->ResetButton());
    EXPECT_EQ(changes.back(), 0.f);
    EXPECT_TRUE(cash->CurrentCashItems().empty());
    // Back returned the 10 cent piece and Reset the other two, which makes three idle.
    EXPECT_EQ(pool()->IdleCount(VQObjectPoolItemType::VQPfCashItem), 3u);
    Press(cash->ResetButton());
    EXPECT_EQ(changes.back(), 0.f) << "Reset with nothing placed still reports";
}

// The screen has to notice a loss it did not cause. Of 1.35, losing the last piece leaves 1.25 and
// losing the first leaves 0.35, and Confirm must report that new amount.
TEST_F(CheckoutCash, APieceTakenAwayByAnythingButTheDrawerLeavesTheChange) {
    struct Case {
        const char* what;
        bool destroy;  // destroyed outright, else sent back to the pool
        size_t gone;   // which of the three pieces
    };
    const Case cases[] = {{"the last piece back in the pool", false, 2},
                          {"the last piece destroyed", true, 2},
                          {"an earlier piece back in the pool", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changes.clear();
        VQPfUICheckoutCash* cash = Open();
        ASSERT_NE(cash, nullptr);
        Give(cash, {Cash::Bill_1, Cash::Cent_25, Cash::Cent_10});
        ASSERT_EQ(cash->CurrentCashItems().size(), 3u);
        VQPfCashItem* piece = cash->CurrentCashItems()[c.gone].Get();
        // Worked out before the removal, because the piece may be gone afterwards and its type can
        // no longer be read.
        const float left = 1.35f - DescriptorElement::CashAmountOf(piece->CashType());
        if (c.destroy) {
            eng::Object::Destroy(piece->gameObject());
        } else {
            piece->DestroySelf(0, 0);
        }
        // Back on a last piece that is no longer there takes nothing else away.
        if (c.gone == 2) Press(cash->BackButton());
        Frame();
        EXPECT_NEAR(cash->CurrentCashAmount(), left, 0.001f);
        EXPECT_EQ(cash->CurrentCashItems().size(), 2u);
        ASSERT_FALSE(changes.empty());
        EXPECT_NEAR(changes.back(), left, 0.001f) << "the new change is shown";
        Press(cash->ConfirmButton());
        ASSERT_FALSE(completes.empty());
        EXPECT_NEAR(completes.back(), left, 0.001f);
        // The sixty frames let the screen slide out and return to the pool before the next case
        // opens one.
        cash->StopCheckout();
        Frames(60);
    }
}

TEST_F(CheckoutCash, PiecesFlyFromTheDrawerOntoTheTrayWithinTheHalfRange) {
    VQPfUICheckoutCash* cash = Open();
    ASSERT_NE(cash, nullptr);
    for (int i = 0; i < 12; ++i)
        Give(cash, {i % 2 ? Cash::Bill_5 : Cash::Cent_25});
    // A reference to the screen's own list, so it stays current while the pieces fly.
    const auto& pieces = cash->CurrentCashItems();
    ASSERT_EQ(pieces.size(), 12u);
    // Read before Seconds lets the flight play out.
    EXPECT_EQ(pieces[0]->transform()->position(), from->position()) << "a piece starts at the drawer";
    EXPECT_EQ(pieces[0]->transform()->parent(), to);
    EXPECT_EQ(pieces[1]->CashType(), Cash::Bill_5);
    Seconds(0.8f);
    for (const auto& ref : pieces) {
        const eng::Vector3 p = ref->transform()->position();
        // The spread given in Open is a half range around the tray point: x may end between 1.8
        // and 2.2 and z between 0.9 and 1.1. Its second number spreads depth, not height, so every
        // piece rests at 0.9.
        EXPECT_NEAR(p.y, 0.9f, 1e-4f);
        EXPECT_LE(std::abs(p.x - 2.f), 0.2f + 1e-4f);
        EXPECT_LE(std::abs(p.z - 1.f), 0.1f + 1e-4f);
    }
}

// One hundred pieces is the limit. The last press still plays its sound but adds no piece and
// reports no change, so 101 sounds stand against 100 reports and an amount of 1.00.
TEST_F(CheckoutCash, TheHundredAndFirstPieceIsHeardButRefused) {
    VQPfUICheckoutCash* cash = Open();
    ASSERT_NE(cash, nullptr);
    for (int i = 0; i < 101; ++i)
        Give(cash, {Cash::Cent_1});
    EXPECT_EQ(cash->CurrentCashItems().size(), 100u);
    EXPECT_EQ(audio->Count("coin"), 101);
    EXPECT_EQ(changes.size(), 100u);
    EXPECT_FLOAT_EQ(cash->CurrentCashAmount(), 1.f);
}

TEST_F(CheckoutCash, SlidingOutReturnsThePiecesAndTheScreenToThePool) {
    VQPfUICheckoutCash* cash = Open();
    ASSERT_NE(cash, nullptr);
    Give(cash, {Cash::Bill_20, Cash::Cent_5, Cash::Cent_5});
    Seconds(0.4f);
    cash->StopCheckout();
    // Checked before any time passes: the pieces go back as soon as the checkout stops, while the
    // screen itself returns only after its slide.
    EXPECT_EQ(pool()->IdleCount(VQObjectPoolItemType::VQPfCashItem), 3u);
    Seconds(0.8f);
    EXPECT_TRUE(cash->IsObjectPooled());
    // The callback captures the test, so a pooled screen must not keep it for its next user.
    EXPECT_FALSE(bool(cash->OnCheckoutChanged()));
    for (Cash c : {Cash::Bill_20, Cash::Cent_5})
        EXPECT_EQ(cash->ButtonOf(c)->CopiesInFlight(), 0u);
    EXPECT_GE(cash->ButtonOf(Cash::Cent_5)->SpareCopyCount(), 1u) << "icon copies are kept for reuse";
}

// Two quick presses need two copies at once, and both become spares after landing. The third press
// takes one spare, leaving one, and its landing brings the count back to two; a freshly made copy
// would have made it three.
TEST_F(CheckoutCash, ClickCopiesAreRecycledThroughTheButtonsSpareList) {
    VQPfUICheckoutCash* cash = Open();
    ASSERT_NE(cash, nullptr);
    VQPfUICheckoutCashItem* coin = cash->ButtonOf(Cash::Cent_10);
    Give(cash, {Cash::Cent_10, Cash::Cent_10});
    EXPECT_EQ(coin->CopiesInFlight(), 2u);
    Seconds(0.5f);
    EXPECT_EQ(coin->CopiesInFlight(), 0u);
    EXPECT_EQ(coin->SpareCopyCount(), 2u);
    Give(cash, {Cash::Cent_10});
    EXPECT_EQ(coin->SpareCopyCount(), 1u) << "a spare copy flies again";
    Seconds(0.5f);
    EXPECT_EQ(coin->SpareCopyCount(), 2u) << "nothing new was made";
}

// 5 for 4.10 means 0.90, so the hand asks for 50, 25, 10 and 5 cents and then for Confirm. While
// it leads, only the piece it points at is accepted, and after the last one no piece is. Back and
// Reset move it to whichever piece is due again.
TEST_F(CheckoutCash, TheTutorialWalksThroughTheChangePieceByPiece) {
    VQPfUICheckoutCash* cash = Open(4.10f, 5);
    ASSERT_NE(cash, nullptr);
    cash->StartCheckoutTutorial();
    ASSERT_TRUE(cash->IsCheckoutTutorialStarted());
    // Fetched after the start, since the screen has no hand until a tutorial runs.
    VQPfUIHandClick* hand = cash->HandClick();
    EXPECT_EQ(hand->Target(), PointOf(cash, Cash::Cent_50));
    Give(cash, {Cash::Bill_1});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(audio->log.empty()) << "a wrong piece is ignored silently";
    Give(cash, {Cash::Cent_50, Cash::Cent_25});
    EXPECT_EQ(hand->Target(), PointOf(cash, Cash::Cent_10));
    Give(cash, {Cash::Cent_10, Cash::Cent_5});
    EXPECT_EQ(hand->Target(), VQPfUIHandClick::PointUnderLabel(cash->ConfirmButton()));
    Give(cash, {Cash::Cent_5, Cash::Cent_1});
    EXPECT_EQ(cash->CurrentCashItems().size(), 4u) << "the change is complete";
    Press(cash->BackButton());
    EXPECT_EQ(hand->Target(), PointOf(cash, Cash::Cent_5));
    EXPECT_TRUE(cash->IsCheckoutTutorialStarted());
    Press(cash->ResetButton());
    EXPECT_EQ(hand->Target(), PointOf(cash, Cash::Cent_50));
}

// The glove hangs below the piece it points at: the piece's amount stays in sight.
TEST_F(CheckoutCash, TheTutorialHandLeavesTheAmountOfItsPieceInSight) {
    VQPfUICheckoutCash* cash = Open(4.10f, 5);
    ASSERT_NE(cash, nullptr);
    cash->StartCheckoutTutorial();
    for (Cash c : {Cash::Cent_50, Cash::Cent_25, Cash::Cent_10, Cash::Cent_5}) {
        // Lets the hand reach the next piece before its place is measured.
        Frames(2);
        SCOPED_TRACE(int(c));
        VQPfUICheckoutCashItem* item = cash->ButtonOf(c);
        ASSERT_NE(item, nullptr);
        ExpectGloveUnderLabel(cash->HandClick(), item,
                              item->gameObject()->GetComponentInChildren<eng::Text>());
        Give(cash, {c});
    }
}

// With no change due the hand goes straight to Confirm. Here a piece is not ignored as a wrong
// one: it is placed, reported as 0.01, and ends the tutorial.
TEST_F(CheckoutCash, AnExactPaymentPointsAtConfirmAndTheFirstPieceStopsTheTutorial) {
    VQPfUICheckoutCash* cash = Open(7.35f, 7.35f);
    ASSERT_NE(cash, nullptr);
    cash->StartCheckoutTutorial();
    ASSERT_TRUE(cash->IsCheckoutTutorialStarted());
    VQPfUIHandClick* hand = cash->HandClick();
    EXPECT_EQ(hand->Target(), VQPfUIHandClick::PointUnderLabel(cash->ConfirmButton()));
    Give(cash, {Cash::Cent_1});
    EXPECT_FALSE(cash->IsCheckoutTutorialStarted());
    EXPECT_TRUE(hand->IsObjectPooled());
    EXPECT_EQ(changes, (std::vector<float>{0.01f}));
}

// A short payment gives the same empty change list as an exact one, so the start must compare the
// amounts and not just look for an empty list.
TEST_F(CheckoutCash, AShortPaymentStartsNoTutorial) {
    VQPfUICheckoutCash* cash = Open(7.35f, 5);
    ASSERT_NE(cash, nullptr);
    cash->StartCheckoutTutorial();
    EXPECT_FALSE(cash->IsCheckoutTutorialStarted());
    EXPECT_EQ(cash->HandClick(), nullptr);
}

}  // namespace
}  // namespace cafe::test
