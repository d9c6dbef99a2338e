/*
 * Tests a list that makes row objects only for the part in view and reuses them as it scrolls. The
 * fixture builds a 500-high scroll view, registers an inactive template and hands the list a
 * provider; the list calls it with an index, and it takes a row from NewRow and fills in the text.
 * The tests then move the content or change the count, spacing or view, and read back which
 * indices are shown, how many objects exist and how often the provider ran. A second fixture lays
 * the same list out sideways.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UITestSupport.h"
#include "engine/ui/ListRow.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace eng::test {
namespace {

class RecyclingListViewTests : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        scroll = UIFactory::CreateScrollView("List", root(), {0, 0}, {400, 500});
        // Anchored along the parent's top edge with a width delta of 0, so a row is as wide as its
        // parent and 100 high.
        RectTransform* tmpl =
            UIFactory::CreateRect("Row", scroll->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 100});
        tmpl->gameObject()->AddComponent<Text>();
        // The template is only a pattern to make rows from, so it is switched off and does not
        // show up as a row itself.
        tmpl->gameObject()->SetActive(false);
        list = scroll->gameObject()->AddComponent<RecyclingListView>();
        list->AddRowTemplate(tmpl->gameObject());
    }
    void Init(int count) {
        // provided counts every call, while firstUses goes up only for an object whose flag is not
        // set yet, so a recycled object adds to the first and not to the second. The lambda holds
        // this, so the fixture must outlive the list's use of it.
        list->Initialize(count, [this](RecyclingListView& v, int index) -> GameObject* {
            ++provided;
            GameObject* row = v.NewRow("Row");
            if (!row) return nullptr;
            ListRow* r = row->GetComponent<ListRow>();
            if (!r->IsInitialised()) {
                r->SetInitialised();
                ++firstUses;
            }
            row->GetComponent<Text>()->SetText("Row " + std::to_string(index));
            return row;
        });
    }
    std::set<int> ShownIndices() const {
        std::set<int> out;
        // GetShownRow gives null for an index out of view, so asking for each index in turn finds
        // the shown ones.
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->GetShownRow(i)) out.insert(i);
        return out;
    }

    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
    int provided = 0, firstUses = 0;
};

TEST_F(RecyclingListViewTests, CreatesOnlyTheVisibleRows) {
    Init(1000);
    // 500 units of view over 100-unit rows: rows 0..5 (row 5 touches the bottom edge).
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list->createdRowCount(), 6);
    EXPECT_EQ(scroll->content()->rect().height, 100000.f);
    EXPECT_EQ(list->GetShownRow(2)->GetComponent<Text>()->text(), "Row 2");
}

TEST_F(RecyclingListViewTests, ScrollingRecyclesRowsKeepingTheirFirstUseFlag) {
    Init(100);
    const int made = list->createdRowCount();
    // The view now covers 1250 to 1750 of the content: row 12 ends at 1300 and row 17 starts at
    // 1700.
    scroll->content()->SetAnchoredPosition({0, 1250});
    Frame();
    EXPECT_EQ(ShownIndices(), (std::set<int>{12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(list->createdRowCount(), made);  // every new row came from the pool
    // One first use per created object shows that the flag survives recycling.
    EXPECT_EQ(firstUses, made);
    GameObject* row = list->GetShownRow(13);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<ListRow>()->rowIndex(), 13);
    EXPECT_EQ(row->GetComponent<Text>()->text(), "Row 13");
    Vector3 c[4], v[4];
    RectTransform::Of(row->transform())->GetWorldCorners(c);
    scroll->viewport()->GetWorldCorners(v);
    EXPECT_NEAR(v[1].y - c[1].y, 1300.f - 1250.f, 1e-3f);  // row 13's top is 50 below the view top
}

TEST_F(RecyclingListViewTests, SetRowCountResetsTheScrollAndRecyclesRowsPastTheEnd) {
    Init(100);
    // Row 40 starts at 4000 and is to lie 128 below the view's top, so the content stands at 3872.
    list->MovePanelToItemIndex(40, 128);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 4000.f - 128.f, 1e-3f);
    EXPECT_NE(list->GetShownRow(40), nullptr);
    list->SetRowCount(3, true);
    EXPECT_EQ(scroll->content()->anchoredPosition().y, 0.f);
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2}));
    list->SetRowCount(0, true);
    EXPECT_EQ(list->shownRowCount(), 0);
    // Moving past the end clamps to the last screenful.
    list->SetRowCount(20, true);
    // Row 19 starts at 1900, but with 2000 of content and a view of 500 the scroll can go no
    // further than 1500.
    list->MovePanelToItemIndex(19, 0);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 2000.f - 500.f, 1e-3f);
}

// A still list is left alone from frame to frame; what changes its rows still reaches them on
// the next frame: a taller view, a shown row destroyed by someone else, a new spacing.
TEST_F(RecyclingListViewTests, TheNextFrameFollowsWhatChangedTheShownRows) {
    Init(100);
    Frame();
    const int before = provided;
    Frame();
    EXPECT_EQ(provided, before) << "nothing moved, nothing asked for";
    // The view grows from 500 to 800. Row 8 starts at 800 and counts as shown, since touching the
    // edge is enough.
    scroll->viewport()->SetSizeDelta({0, 300});
    Frame();
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    Object::Destroy(list->GetShownRow(2));
    Frame();
    ASSERT_NE(list->GetShownRow(2), nullptr) << "the destroyed row is made again";
    EXPECT_EQ(list->GetShownRow(2)->GetComponent<Text>()->text(), "Row 2");
    list->SetSpacing(20);
    Frame();
    Vector3 a[4], b[4];
    RectTransform::Of(list->GetShownRow(1)->transform())->GetWorldCorners(a);
    RectTransform::Of(list->GetShownRow(2)->transform())->GetWorldCorners(b);
    // With y pointing up, the gap is row 1's bottom edge less row 2's top edge.
    EXPECT_NEAR(a[0].y - b[1].y, 20.f, 1e-3f) << "the gap between rows 1 and 2";
}

TEST_F(RecyclingListViewTests, RefreshAsksTheProviderAgainForShownRowsOnly) {
    Init(100);
    const int before = provided;
    list->RefreshShownRows();
    EXPECT_EQ(provided - before, 6);
    EXPECT_EQ(list->createdRowCount(), 6);
    // A second Initialize is refused: it returns false and the 100 rows stay.
    EXPECT_FALSE(list->Initialize(5, [](RecyclingListView&, int) { return nullptr; }));
    EXPECT_EQ(list->rowCount(), 100);
    EXPECT_EQ(list->NewRow("Missing"), nullptr);
    EXPECT_NE(list->GetRowTemplate("Row"), nullptr);
}

// A strip of 120-wide cards in a 500-wide view, scrolled by dragging sideways.
class HorizontalListTests : public RecyclingListViewTests {
protected:
    // The base set-up registers the Row template too, but this provider asks only for Card.
    // Direction and spacing are set before Initialize, so the first cards are already laid out
    // with them.
    void SetUp() override {
        RecyclingListViewTests::SetUp();
        RectTransform* card =
            UIFactory::CreateRect("Card", scroll->transform(), {0, 0}, {0, 1}, {0, 0}, {120, 0});
        card->gameObject()->AddComponent<Text>();
        card->gameObject()->SetActive(false);
        list->AddRowTemplate(card->gameObject());
        list->SetDirection(RecyclingListView::Direction::Horizontal);
        list->SetSpacing(10);
        list->Initialize(50, [](RecyclingListView& v, int index) -> GameObject* {
            GameObject* row = v.NewRow("Card");
            if (row) row->GetComponent<Text>()->SetText("Card " + std::to_string(index));
            return row;
        });
    }
    // Left edge of a shown card relative to the view's left edge.
    float LeftInView(int index) const {
        // The index must belong to a shown card, since GetShownRow gives null for the others.
        Vector3 c[4], v[4];
        RectTransform::Of(list->GetShownRow(index)->transform())->GetWorldCorners(c);
        scroll->viewport()->GetWorldCorners(v);
        return c[0].x - v[0].x;
    }
};

TEST_F(HorizontalListTests, LaysCardsOutLeftToRightAndCreatesOnlyTheVisibleOnes) {
    // 500 units over 130-unit steps: cards 0..3 (card 3 starts at 390).
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->createdRowCount(), 4);
    // Gaps lie only between cards, so 50 cards have 49 of them and the width is 6490.
    EXPECT_NEAR(scroll->content()->rect().width, 50 * 120.f + 49 * 10.f, 1e-3f);
    EXPECT_NEAR(LeftInView(2), 260.f, 1e-3f);
    auto* card = RectTransform::Of(list->GetShownRow(1)->transform());
    EXPECT_NEAR(card->rect().width, 120.f, 1e-3f);
    EXPECT_NEAR(card->rect().height, scroll->viewport()->rect().height, 1e-3f);
}

TEST_F(HorizontalListTests, DraggingLeftRecyclesCardsAndMoveToIndexScrollsSideways) {
    const Vector2 mid = Vector2(scroll->viewport()->TransformPoint({0, 0, 0}));
    // Card 0 ends at 120 and leaves the view. Card 5 starts at 650, so a full 300 of travel brings
    // it to 350.
    Drag(mid, mid - Vector2{300, 0}, 6);
    Frames(2);
    EXPECT_FALSE(ShownIndices().count(0));
    EXPECT_TRUE(ShownIndices().count(5));
    EXPECT_LE(list->createdRowCount(), 6);

    list->MovePanelToItemIndex(20, 128);
    // The content moves left to show later cards, hence the minus sign: 2600 - 128 = 2472.
    EXPECT_NEAR(scroll->content()->anchoredPosition().x, -(20 * 130.f - 128.f), 1e-3f);
    EXPECT_NEAR(LeftInView(20), 128.f, 1e-3f);
    EXPECT_EQ(list->GetShownRow(20)->GetComponent<Text>()->text(), "Card 20");
    list->SetRowCount(10, true);
    EXPECT_EQ(scroll->content()->anchoredPosition().x, 0.f);
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace eng::test
