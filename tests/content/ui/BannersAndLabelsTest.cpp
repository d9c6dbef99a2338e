/*
 * Drives the play banners and the pooled box and tip labels and checks what a player would see:
 * texts, active roots, icon and frame opacity. Banner tests load a small registered scene and step
 * frames, since showing, holding and fading depend on time. Label tests first install a tiny
 * language and one milk row, then pop a label, fill it and return it to the pool. Language data
 * and static data are shared state, so the fixture and the cases clear them before the next use.
 */
#include <gtest/gtest.h>

#include "UIKitFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "game/ui/banners/VQPfUIContainerBoxContents.h"
#include "game/ui/banners/VQPfUIContainerBoxItemCount.h"
#include "game/ui/banners/VQPfUIPaymentErrorMessage.h"
#include "game/ui/banners/VQPfUITipBoxContents.h"
#include "game/ui/banners/VQPfUIWhatToDo.h"

// Reaches the widgets' underscore fields on behalf of these tests. The tag is only named, never
// defined: it exists to make this specialization distinct. Apart from Hold, which writes a
// banner's hold time, the functions only read a reference.
template <>
struct eng::Designer<struct BannersTestTag> {
    static eng::Image* Frame(cafe::VQPfUIWhatToDo& b) { return b._imgFrameBackground.Get(); }
    static void Hold(cafe::VQPfUIWhatToDo& b, float s) { b._durationShowing = s; }
    // Reads the first of the label's content texts; the tests take it as the label's wording.
    static eng::Text* Count(cafe::VQPfUIContainerBoxItemCount& l) { return l._textContents[0].Get(); }
    static eng::Text* Storage(cafe::VQPfUIContainerBoxItemCount& l) { return l._textStorage.Get(); }
    static eng::GameObject* Food(cafe::VQPfUIContainerBoxItemCount& l) { return l._rootFoodAndItem.Get(); }
    static eng::GameObject* Others(cafe::VQPfUIContainerBoxItemCount& l) { return l._rootOthers.Get(); }
    static eng::Image* Icon(cafe::VQPfUIContainerBoxItemCount& l) { return l._imageIcons[0].Get(); }
    static eng::Text* Name(cafe::VQPfUIContainerBoxContents& l) { return l._textItemName.Get(); }
    static eng::Text* CountOf(cafe::VQPfUIContainerBoxContents& l) { return l._textItemCount.Get(); }
    static eng::Text* Tip(cafe::VQPfUITipBoxContents& l) { return l._textTipAmount.Get(); }
};

namespace cafe::test {
namespace {

using D = eng::Designer<BannersTestTag>;
using T = VQInteractableType::VQType;

// Adds the banner scene, the fixture language and typed pops to the UI kit fixture. Tests that
// need terms or food data call UseFixtureData themselves before filling a label.
class BannersAndLabels : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Only registers the builder under a name; the banners are built when a test calls
        // LoadBannerScene, and again on each later call.
        eng::SceneManager::Register("banner_scene", [](eng::Scene&) { content::BuildPlayBanners(); });
    }
    void TearDown() override {
        // The terms are held statically, so without this reset they would carry over into the next
        // test.
        eng::Localization::Reset();
        UIKitTest::TearDown();
    }
    // Ends with one frame, so a test looks at the scene after an update has run on it, second
    // copies of the banners included.
    void LoadBannerScene() {
        eng::SceneManager::LoadScene("banner_scene");
        Frame();
    }
    // Terms of a small fixture language and one food row with a plate.
    void UseFixtureData(const std::string& itemCountFormat) {
        // The item count format is the caller's, so a case can pass one without {0} and see the
        // label's built-in wording instead.
        eng::Localization::SetData({{"English", "en", true}}, {{"en",
                                                                {{"TextNoItemInBox", "Empty box"},
                                                                 {"TextItemCountFormat", itemCountFormat},
                                                                 {"TextCountFormat", "x{0}"},
                                                                 {"TextPlaceInFormat", "Goes on: {0}"},
                                                                 {"FoodMilk", "Milk"},
                                                                 {"PlateFridge", "Fridge"}}}});
        // The returned handler is dropped; the call is made for its effect, after the terms are in
        // place.
        VQLocaleHandler::Instance();
        VQStaticDataAssets assets;
        VQStaticDataReport report;
        // A failed ASSERT leaves only this helper, not the calling test, so a bad row shows up
        // here first and then again in the label checks.
        ASSERT_TRUE(VQStaticDataLoader::LoadTable(assets, VQStaticDataLoader::kInventoryFoodFile,
                                                  R"({"_inventoryItems": [
            {"Inventory": "FoodIngredient_Milk", "PlateTypes": "Plate_Fridge",
             "InventoryIcon": "Sprites/Icons/Inventory/FoodIngredient_Milk"}]})",
                                                  report));
        // The scope spans the wrapper, the static data component and its assets, so the object is
        // complete by the time the scope closes.
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("StaticData");
        go->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
        go->AddComponent<VQStaticData>()->SetAssets(std::move(assets));
    }
    template <class L>
    L* Pop(VQObjectPoolItemType type) {
        return hub->ObjectPool()->PopupObject<L>(type, root());
    }
};

// Loading the scene again builds further banners, yet the instance from the first load must stay
// the only live one. The text shown before the last load proves that the visible state survives,
// not just the pointer.
TEST_F(BannersAndLabels, TheFirstBannerWinsAndOutlivesSceneLoads) {
    LoadBannerScene();
    ASSERT_TRUE(VQPfUIWhatToDo::HasInstance());
    ASSERT_TRUE(VQPfUIPaymentErrorMessage::HasInstance());
    VQPfUIWhatToDo* first = VQPfUIWhatToDo::Instance();
    EXPECT_FALSE(first->IsShowing());
    // The cast turns the pointer into the interface's view of the object, so both sides of the
    // comparison have the same type.
    EXPECT_EQ(IVQPfUIWhatToDo::Instance(), static_cast<IVQPfUIWhatToDo*>(first))
        << "the world's slot is filled";
    LoadBannerScene();
    LoadBannerScene();
    EXPECT_EQ(VQPfUIWhatToDo::Instance(), first);
    int live = 0;
    // Found objects are counted only while alive, so a duplicate that is already destroyed does
    // not spoil the count of one.
    for (auto* b : eng::FindObjectsOfType<VQPfUIWhatToDo>(true))
        live += eng::IsAlive(b) ? 1 : 0;
    EXPECT_EQ(live, 1);
    first->ShowWhatToDo("Carry the box to the shelf");
    LoadBannerScene();
    EXPECT_TRUE(first->IsShowing()) << "its canvas came along";
}

// Times are frames at 60 per second. The second text comes 2.3 s in, so at 6.3 s a hold that had
// not restarted would be over, while the restarted one has run only 4 s.
TEST_F(BannersAndLabels, ABannerHoldsFiveSecondsOfGameTimeAndANewTextRestartsTheHold) {
    LoadBannerScene();
    VQPfUIWhatToDo* b = VQPfUIWhatToDo::Instance();
    eng::Image* frame = D::Frame(*b);
    b->ShowWhatToDo("First");
    Frames(18);  // past the 0.25 s fade-in
    // The frame rests at 0.75, not at full opacity, so this is the end value of the fade-in.
    EXPECT_NEAR(frame->alpha(), 0.75f, 1e-4f);
    Frames(120);  // 2.3 s in
    b->ShowWhatToDo("Second");
    EXPECT_EQ(b->ShownText(), "Second");
    Frames(60 * 4);  // 4 s after the second text, 6.3 s after the first
    EXPECT_TRUE(b->IsShowing());
    EXPECT_NEAR(frame->alpha(), 0.75f, 1e-4f);
    eng::Time::SetTimeScale(0);
    // 600 frames are 10 s of real time, twice the whole hold, and none of it may count while the
    // time scale is 0.
    Frames(600);
    EXPECT_TRUE(b->IsShowing()) << "the hold counts game time";
    eng::Time::SetTimeScale(1);
    // 4 s were used before the pause. 96 frames add 1.6 s, making 5.6 s against 5 s of hold plus
    // 0.5 s of fade, so about 0.1 s is left as slack.
    Frames(60 + 36);  // the rest of the hold, then the 0.5 s fade-out
    EXPECT_FALSE(b->IsShowing());
    EXPECT_NEAR(frame->alpha(), 0.f, 1e-4f);
}

// Zero means two different things: as a hide time it skips the fade, as a hold time it switches
// the automatic hiding off.
TEST_F(BannersAndLabels, HidingWithZeroIsImmediateAndAZeroHoldStaysUp) {
    LoadBannerScene();
    VQPfUIPaymentErrorMessage* pay = VQPfUIPaymentErrorMessage::Instance();
    pay->ShowErrorMessage("Wrong change");
    Frame();
    // No frame runs between this call and the check, so the banner must be gone within the call
    // itself.
    pay->HideErrorMessage(0);
    EXPECT_FALSE(pay->IsShowing());
    VQPfUIWhatToDo* b = VQPfUIWhatToDo::Instance();
    // Set before the text is shown, so the zero is in place when the hold begins. The 12 s that
    // follow are well past the usual five.
    D::Hold(*b, 0);
    b->ShowWhatToDo("Stays");
    Frames(60 * 12);
    EXPECT_TRUE(b->IsShowing());
}

// Each case builds its own language and static data, fills one label and takes everything down
// again, because the count format differs from case to case.
TEST_F(BannersAndLabels, TheBoxLabelNamesCountAndPlace) {
    struct Case {
        const char* itemCountFormat;
        T type;
        int count;
        std::string text;
        std::string hint;  // empty: the other root is shown
        bool iconShown;
    };
    // A count of 0 gives the empty text even for milk, with no icon or hint. In the third row the
    // format lacks {0}, so the whole line becomes "Box: 3 items", while icon and hint still come
    // from the milk row.
    const std::vector<Case> cases = {
        {"{0} left", T::FoodIngredient_Milk, 3, "Milk: 3 left", "Goes on: Fridge", true},
        {"{0} left", T::FoodIngredient_Milk, 0, "Empty box", "", false},
        {"left", T::FoodIngredient_Milk, 3, "Box: 3 items", "Goes on: Fridge", true},
        {"{0} left", T::None, 0, "Empty box", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.itemCountFormat) + " " + std::to_string(c.count));
        UseFixtureData(c.itemCountFormat);
        auto* label = Pop<VQPfUIContainerBoxItemCount>(VQObjectPoolItemType::VQPfUIContainerBoxItemCount);
        ASSERT_NE(label, nullptr);
        label->SetContentCount(c.type, c.count);
        EXPECT_EQ(D::Count(*label)->text(), c.text);
        EXPECT_EQ(D::Icon(*label)->gameObject()->activeSelf(), c.iconShown);
        // The hint doubles as the choice of root: with a hint the food root is active and the
        // other one is not, without it the reverse, so exactly one of them shows.
        EXPECT_EQ(D::Food(*label)->activeSelf(), !c.hint.empty());
        EXPECT_EQ(D::Others(*label)->activeSelf(), c.hint.empty());
        if (!c.hint.empty()) {
            EXPECT_EQ(D::Storage(*label)->text(), c.hint);
        }
        // The label is read again without a frame in between, so the return to the pool and the
        // cleaning both happen inside this call.
        label->DestroySelf(0, 0);
        EXPECT_EQ(D::Count(*label)->text(), "Empty box") << "cleaned on return";
        // The next case creates its own static data object, so this one is destroyed first and a
        // frame is run before the loop goes on.
        eng::Object::Destroy(VQStaticData::Instance()->gameObject());
        Frame();
    }
}

TEST_F(BannersAndLabels, TheContentsAndTipLabelsFallBackAndReset) {
    UseFixtureData("{0} left");
    auto* contents = Pop<VQPfUIContainerBoxContents>(VQObjectPoolItemType::VQPfUIContainerBoxContents);
    contents->SetItemContents(T::FoodIngredient_Milk, 4);
    EXPECT_EQ(D::Name(*contents)->text(), "Milk");
    EXPECT_EQ(D::CountOf(*contents)->text(), "x4");
    // The new count format has no {0}, so the label must fall back to "Count: 4". The new terms do
    // not list the milk name, which is why only the count is checked afterwards.
    eng::Localization::SetData({{"English", "en", true}}, {{"en", {{"TextCountFormat", "count"}}}});
    contents->SetItemContents(T::FoodIngredient_Milk, 4);
    EXPECT_EQ(D::CountOf(*contents)->text(), "Count: 4");
    contents->DestroySelf(0, 0);
    EXPECT_EQ(D::CountOf(*contents)->text(), "");

    auto* tip = Pop<VQPfUITipBoxContents>(VQObjectPoolItemType::VQPfUITipBoxContents);
    tip->ShowDialog(12.5f);
    // Checks only that the amount replaced the idle text, without fixing how 12.5 is written; the
    // return to the pool must bring "$0.0" back.
    EXPECT_NE(D::Tip(*tip)->text(), "$0.0");
    tip->DestroySelf(0, 0);
    EXPECT_EQ(D::Tip(*tip)->text(), "$0.0");
}

}  // namespace
}  // namespace cafe::test
