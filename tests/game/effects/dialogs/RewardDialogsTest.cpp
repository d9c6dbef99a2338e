/*
 * Checks a bubble that lists rewards, the rows inside it, and a popup that waits for a tap on its
 * button. The scenes are built in code, and the eng::Designer specialization fills the widgets'
 * underscore fields by hand before the widgets are used. The bubble and its row are placed
 * straight into a canvas, while the popup is taken from the hub's object pool, which reaches a
 * builder the fixture registers under the popup's path. That builder has to be registered before
 * the first take, and it is cleared again before the engine is torn down.
 */
#include <gtest/gtest.h>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/hub/SpriteManager.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/effects/dialogs/VQPfUIConfirmCollect.h"
#include "game/effects/dialogs/VQPfUIDialogRewardInfo.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// The tag makes this a specialization of its own, so the helpers here do not collide with those
// that other tests define for eng::Designer under other tags.
template <>
struct eng::Designer<struct RewardDialogsTestTag> {
    static void Bubble(cafe::VQPfUIDialogRewardInfo& d, eng::RectTransform* pivot, eng::Image* frame,
                       eng::Image* arrow, cafe::VQUILayoutGrid* grid) {
        d._pivotMove = pivot;
        d._imageChatFrame = frame;
        d._imageChatFrameArrow = arrow;
        d._layout = grid;
    }
    // The sizes expected in the bubble test follow from these numbers: a full line is three cells
    // of 100 with two gaps of 10, so 320 wide.
    static void Grid(cafe::VQUILayoutGrid& g) {
        g._countPerLine = 3;
        g._sizeOfItem = {100, 120};
        g._gapX = 10;
        g._gapY = 10;
    }
    static void AddRow(cafe::VQPfUIDialogRewardInfo& d, cafe::VQPfUIDialogRewardInfoItem* row) {
        d._rewardItems.emplace_back(row);
    }
    static void Row(cafe::VQPfUIDialogRewardInfoItem& r, eng::Image* icon, eng::Text* text) {
        r._imgIcon = icon;
        r._textValue = text;
    }
    // The item type must be the one TakePopup asks for and the one whose path the builder is
    // registered under; the three belong together when a type changes.
    static void Popup(cafe::VQPfUIConfirmCollect& p, eng::Transform* pivot, eng::Text* title, eng::Text* desc,
                      cafe::VQPfUISimpleButton* button, eng::GameObject* coin, eng::GameObject* gold) {
        p._pivot = pivot;
        p._textTitle = title;
        p._textDescription = desc;
        p._btnCollect = button;
        p._rootCoinIcon = coin;
        p._rootGoldIcon = gold;
        p._objectItemType = cafe::VQObjectPoolItemType::VQPfUIConfirmCollect;
    }
    static void Sprites(cafe::SpriteManager& s, eng::Sprite* money, eng::Sprite* energy, eng::Sprite* gem) {
        s.SpriteResourceIconMoney = money;
        s.SpriteResourceIconEnergy = energy;
        s.SpriteResourceIconGem = gem;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<RewardDialogsTestTag>;
using R = DescriptorElement::VQRewardItemType;
using P = VQObjectPoolItemType;
const eng::Vector2 kMid{0.5f, 0.5f};

class RewardDialogsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root is moved before the hub is built, so paths that get resolved through
        // ArchivePaths during the build already point into the temp directory.
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        // The wiring is done before the BuildScope closes and before the object is returned, so
        // the pool is handed a popup whose fields are already set. The lambda captures nothing and
        // so keeps no pointer to the fixture.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIConfirmCollect), [](eng::Transform* parent) {
            eng::BuildScope scope;
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Popup", parent);
            eng::RectTransform* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), kMid, kMid, {0, 0}, {0, 0});
            eng::Text* title = eng::UIFactory::CreateText("Title", pivot, "", 40, {0, 100}, {400, 60});
            eng::Text* desc = eng::UIFactory::CreateText("Desc", pivot, "", 30, {0, 40}, {400, 60});
            auto* coin = eng::GameObject::Create("Coin", pivot);
            auto* gold = eng::GameObject::Create("Gold", pivot);
            eng::Button* face = eng::UIFactory::CreateButton("Face", pivot, "Collect", {0, -100}, {300, 100});
            auto* button = face->gameObject()->AddComponent<VQPfUISimpleButton>();
            auto* p = canvas->gameObject()->AddComponent<VQPfUIConfirmCollect>();
            D::Popup(*p, pivot, title, desc, button, coin, gold);
            return canvas->gameObject();
        });
    }
    void TearDown() override {
        // An empty builder replaces the test's own one while the engine is still up, so a later
        // test does not get this popup by accident.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIConfirmCollect), {});
        EngineTest::TearDown();
    }
    // May return a newly built popup or one that went back earlier, which is why the popup test
    // compares pointers between takes.
    VQPfUIConfirmCollect* TakePopup() {
        return hub->ObjectPool()->PopupObject<VQPfUIConfirmCollect>(P::VQPfUIConfirmCollect, nullptr);
    }
    test::TempDir dir;
    Managers* hub = nullptr;
};

// The chance picks the form of the text. Below 1 it is shown as a green percentage, so 0.25 gives
// 25% and 0.333 gives 33.3%, with a decimal where there is one. At 1 the count is shown in yellow:
// 3 to 3 gives "3", while 3 to 5 gives the minimum with a plus, "3+".
TEST_F(RewardDialogsTest, ARowShowsAChanceInGreenOrACountInYellowWithItsIcon) {
    eng::Sprite money, energy, gem;
    D::Sprites(*hub->Sprites(), &money, &energy, &gem);
    struct Case {
        R type;
        int min, max;
        float chance;
        const char* text;
        eng::Sprite* icon;
    } cases[] = {
        {R::Money, 1, 1, 0.25f, "<#00ff00>25%</color>", &money},
        {R::Gem, 1, 1, 0.333f, "<#00ff00>33.3%</color>", &gem},
        {R::Energy, 3, 3, 1.f, "<#ffff00>3</color>", &energy},
        {R::Money, 3, 5, 1.f, "<#ffff00>3+</color>", &money},
        {R::None, 2, 2, 1.f, "<#ffff00>2</color>", nullptr},
    };
    auto* canvas = eng::UIFactory::CreateCanvas("C");
    eng::Image* icon = eng::UIFactory::CreateImage("Icon", canvas->transform(), {0, 0}, {80, 80});
    eng::Text* text = eng::UIFactory::CreateText("Text", canvas->transform(), "", 30, {0, 0}, {200, 40});
    auto* row = canvas->gameObject()->AddComponent<VQPfUIDialogRewardInfoItem>();
    D::Row(*row, icon, text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One row serves all the cases, so an icon is put in first. The None case then passes just
        // when the row takes the old icon away, not when it leaves it alone.
        icon->SetSprite(&gem);
        row->SetRewardInfo(VQDialogRewardDataInfo(c.type, DescriptorElement::VQRarityType::None, c.min, c.max, c.chance));
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(icon->sprite(), c.icon);
    }
}

// Four things are checked in order: the size of the frame, full visibility, the release of the
// rows while the frame is still partly visible, and the callback at the end of the fade.
TEST_F(RewardDialogsTest, TheBubbleWrapsItsGridFadesAndLetsItsRowsGoAsTheFadeStarts) {
    eng::RectTransform* pivot = nullptr;
    eng::Image* frame = nullptr;
    VQUILayoutGrid* grid = nullptr;
    VQPfUIDialogRewardInfo* bubble = nullptr;
    std::vector<VQPfUIDialogRewardInfoItem*> made;
    {
        eng::BuildScope scope;
        auto* canvas = eng::UIFactory::CreateCanvas("Bubble");
        pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), kMid, kMid, {0, 0}, {0, 0});
        frame = eng::UIFactory::CreateImage("Frame", pivot, {0, 0}, {10, 10});
        eng::Image* arrow = eng::UIFactory::CreateImage("Arrow", frame->transform(), {0, -20}, {20, 20});
        eng::RectTransform* rows = eng::UIFactory::CreateRect("Rows", frame->transform(), kMid, kMid, {0, 0}, {0, 0});
        grid = rows->gameObject()->AddComponent<VQUILayoutGrid>();
        D::Grid(*grid);
        bubble = canvas->gameObject()->AddComponent<VQPfUIDialogRewardInfo>();
        D::Bubble(*bubble, pivot, frame, arrow, grid);
        // Four cells at three to a line need a second line, so the height is 2 * 120 + 10 = 250
        // and the frame comes to 368 by 298.
        for (int i = 0; i < 4; ++i) {
            auto* row = eng::UIFactory::CreateRect("Row", rows, kMid, kMid, {0, 0}, {100, 120});
            made.push_back(row->gameObject()->AddComponent<VQPfUIDialogRewardInfoItem>());
        }
    }
    Frame();
    // Rows laid out three to a line: two lines of cells, the frame 48 larger every way.
    const std::vector<VQDialogRewardDataInfo> infos(1, VQDialogRewardDataInfo(R::Money, {}, 1, 1, 1));
    // The list goes in by address and holds one entry, yet the measured size is that of the four
    // cells under the grid. No rows are recorded by this call here, so the test adds them itself
    // further down.
    bubble->SetRewardInfo(&infos);
    EXPECT_TRUE(bubble->RewardItems().empty());
    const eng::Vector2 size = grid->GetLayoutSize();
    EXPECT_FLOAT_EQ(size.x, 3 * 100 + 2 * 10);
    EXPECT_FLOAT_EQ(size.y, 2 * 120 + 10);
    EXPECT_FLOAT_EQ(bubble->GetDialogFrameSize().x, size.x + 48);
    EXPECT_FLOAT_EQ(bubble->GetDialogFrameSize().y, size.y + 48);
    for (auto* row : made) D::AddRow(*bubble, row);
    bool done = false;
    // The callback writes to a local by reference, so the flag has to outlive the effect; it does,
    // as the effect ends within this test.
    bubble->StartEffect(0, [&] { done = true; });
    Frames(9);
    EXPECT_TRUE(pivot->gameObject()->activeSelf());
    EXPECT_NEAR(frame->alpha(), 1.f, 1e-3f);
    Frames(58);  // 1 s shown: the fade has begun
    EXPECT_LT(frame->alpha(), 1.f);
    EXPECT_GT(frame->alpha(), 0.f);
    // After 67 frames the list is empty and the row objects are inactive, but the callback has not
    // run. It comes by frame 107, so code that needs the rows cannot wait for it.
    EXPECT_TRUE(bubble->RewardItems().empty());
    for (auto* row : made) EXPECT_FALSE(row->gameObject()->activeSelf()) << "rows go at the fade's start";
    EXPECT_FALSE(done);
    Frames(40);
    EXPECT_TRUE(done);
}

TEST_F(RewardDialogsTest, ThePopupWithoutACallbackGoesBackAtOnceAndComesBackEmpty) {
    VQPfUIConfirmCollect* popup = TakePopup();
    ASSERT_NE(popup, nullptr);
    // An empty function is passed, not one that does nothing. The popup goes back to the pool
    // inside this call, without waiting for a tap.
    popup->ShowUI(std::function<void()>{});
    EXPECT_TRUE(popup->IsObjectPooled());
    EXPECT_FALSE(popup->Pivot()->gameObject()->activeSelf());

    popup = TakePopup();
    popup->SetTitle("1,000 GOLDS");
    popup->SetDescription("well done");
    popup->SetCollectItemGold();
    std::string seen;
    // The title is copied inside the callback, so if the popup were cleared before the callback
    // ran, the copy would be empty.
    popup->ShowUI([&] { seen = popup->Title()->text(); });
    EXPECT_TRUE(popup->Pivot()->gameObject()->activeSelf());
    popup->CollectButton()->OnButtonClicked(popup->CollectButton());
    EXPECT_EQ(seen, "1,000 GOLDS") << "the callback runs before the popup leaves";
    EXPECT_TRUE(popup->IsObjectPooled());

    VQPfUIConfirmCollect* again = TakePopup();
    // Getting the same object back is what gives the next checks their worth: it carried a title,
    // a description and the gold icon, and now shows empty texts and the coin icon.
    EXPECT_EQ(again, popup);
    EXPECT_EQ(again->Title()->text(), "");
    EXPECT_EQ(again->Description()->text(), "");
    EXPECT_TRUE(again->CoinIcon()->activeSelf());
    EXPECT_FALSE(again->GoldIcon()->activeSelf());
    // ShowUI has not been called since this take. Had the earlier callback been kept, this tap
    // would run it and send the popup back to the pool.
    again->CollectButton()->OnButtonClicked(again->CollectButton());
    EXPECT_FALSE(again->IsObjectPooled()) << "without a callback a tap does nothing";
}

}  // namespace
}  // namespace cafe
