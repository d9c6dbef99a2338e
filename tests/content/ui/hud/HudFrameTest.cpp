/*
 * Drives a built play HUD through its set-up chain, its enable and disable cycle, its counters,
 * the buttons that need a controller and the floating gain texts. A test builds the HUD, usually
 * lets a frame pass, then acts through broadcasts, taps or the HUD's own calls and reads the
 * result back from the widgets. Widgets are reached through the eng::Designer specialization,
 * which can also clear a reference before the HUD wakes. Money, gems and energy are written to the
 * saved record first, and the events merely tell the HUD to read it again.
 */
#include <functional>
#include <string>

#include "HudFixture.h"
#include "engine/core/Templates.h"
#include "engine/events/EventBus.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/IVQUISettingDialog.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/ui/hud/VQHudEvents.h"

// The tag type is declared in place and differs from those of the other test sources, so each can
// specialize the same template without clashing.
template <>
struct eng::Designer<struct HudFrameTestTag> {
    using Hud = cafe::VQPfUIMenuPlaying;
    // Removes one designer reference of the set-up chain by name.
    static void Remove(Hud& h, const std::string& what) {
        // A name that matches none of these lines clears nothing and leaves the HUD as it was
        // built.
        if (what == "left") h._layoutLeft = nullptr;
        if (what == "settings") h._btnSettings = nullptr;
        if (what == "phone") h._btnPhoneForOrder = nullptr;
        if (what == "skin") h._btnSpecialSkinEvent = nullptr;
        if (what == "order") h._uiCurrentOrder = nullptr;
        if (what == "task") h._uiNextTask = nullptr;
        if (what == "gem") h._uiGem = nullptr;
        if (what == "level") h._textLevel = nullptr;
    }
    // These getters follow the HUD's current reference, so a widget whose reference is about to be
    // cleared has to be fetched beforehand.
    static cafe::VQPfUISimpleButton* Settings(Hud& h) { return h._btnSettings.Get(); }
    static cafe::VQPfUISimpleButton* Phone(Hud& h) { return h._btnPhoneForOrder.Get(); }
    static cafe::VQPfUIButtonSpecialSkinEvent* Skin(Hud& h) { return h._btnSpecialSkinEvent.Get(); }
    static cafe::VQPfUIMoney* Money(Hud& h) { return h._uiMoney.Get(); }
    static cafe::VQPfUIMoney* Energy(Hud& h) { return h._uiEnergy.Get(); }
    static cafe::VQPfUICurrentOrder* Order(Hud& h) { return h._uiCurrentOrder.Get(); }
    static eng::Text* Level(Hud& h) { return h._textLevel.Get(); }
    // Writes the pool type straight into an item that a test made itself; the fake settings dialog
    // gets its type this way when its template runs.
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
};

namespace cafe::test {
namespace {

using T = eng::Designer<HudFrameTestTag>;

// A settings dialog that only notes that it was opened.
class FakeSettings : public VQObjectPoolItemBase, public IVQUISettingDialog {
public:
    // The overrides do nothing and drop the callbacks they are given. Whether the dialog opened is
    // therefore read from the controller's SettingDialogOpen and not from this class.
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float, float) override {}
    void SetOnButtonClickHome(std::function<void()>) override {}
    void SetModeMain() override {}
    void ShowUI(bool, bool, std::function<void()>) override {}
};

class HudFrame : public HudTest {};

// Each row clears one reference before the HUD wakes and lists what must be wired afterwards.
// Without "order", for instance, settings, phone and skin event work, but the guide, both add
// buttons and the level text are missing. The settings button is the exception: when it is absent,
// just its own callback is lost and the chain goes on.
TEST_F(HudFrame, TheSetUpChainStopsAtTheFirstMissingReference) {
    // What is wired: settings, phone, skin event, the order guide, money add, energy add, level.
    struct Case {
        const char* removed;
        bool settings, phone, skin, guide, moneyAdd, energyAdd, level;
    };
    const Case cases[] = {
        {"", true, true, true, true, true, true, true},
        {"left", false, false, false, false, false, false, false},
        {"settings", false, true, true, true, true, true, true},
        {"phone", true, false, false, false, false, false, false},
        {"skin", true, true, false, false, false, false, false},
        {"order", true, true, true, false, false, false, false},
        {"task", true, true, true, true, false, false, false},
        {"gem", true, true, true, true, true, false, false},
        {"level", true, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        VQPfUIMenuPlaying* h = nullptr;
        VQPfUISimpleButton *settings = nullptr, *phone = nullptr;
        VQPfUIButtonSpecialSkinEvent* skin = nullptr;
        VQPfUICurrentOrder* order = nullptr;
        {
            eng::BuildScope scope;  // the HUD wakes once the reference is gone
            h = BuildHud();
            // The pointers are taken before Remove clears the reference. The widget itself still
            // exists afterwards, so its callback can be checked even though the HUD no longer
            // refers to it.
            settings = T::Settings(*h);
            phone = T::Phone(*h);
            skin = T::Skin(*h);
            order = T::Order(*h);
            T::Remove(*h, c.removed);
        }
        EXPECT_EQ(bool(settings->OnButtonClicked), c.settings);
        EXPECT_EQ(bool(phone->OnButtonClicked), c.phone);
        EXPECT_EQ(bool(skin->OnButtonClicked), c.skin);
        EXPECT_EQ(bool(skin->OnRemainedTimeComplete), c.skin);
        EXPECT_EQ(bool(order->OnShowGuideForNotEnoughEnergy), c.guide);
        // No case clears the money or energy reference, so these two can still be read through the
        // HUD after it woke.
        EXPECT_EQ(bool(T::Money(*h)->OnButtonAdd), c.moneyAdd);
        EXPECT_EQ(bool(T::Energy(*h)->OnButtonAdd), c.energyAdd);
        // The "level" case leaves no label to read, hence the null check. In the other cases the
        // text tells whether the chain got as far as its level step.
        if (eng::Text* level = T::Level(*h)) {
            EXPECT_EQ(level->text() == "LEVEL 1", c.level);
        }
        // The HUD of this case is destroyed and a frame passes before the next one is built.
        eng::Object::Destroy(h->gameObject());
        Frame();
    }
}

// The four layout groups start hidden, appear with ShowAllUI(true), and must be hidden again by a
// disable and enable, even though nobody asked for that.
TEST_F(HudFrame, EveryEnableHidesTheGroupsAndTheListenersLiveWhileEnabled) {
    BuildHud();
    Frame();
    eng::RectTransform* groups[] = {hud->LayoutLeft(), hud->LayoutTop(), hud->LayoutRight(),
                                    hud->LayoutBottom()};
    for (auto* g : groups)
        EXPECT_FALSE(g->gameObject()->activeSelf());
    hud->ShowAllUI(true);
    for (auto* g : groups)
        EXPECT_TRUE(g->gameObject()->activeSelf());
    for (const char* e : {VQHudEvents::kMoneyChanged, VQHudEvents::kGemChanged, VQHudEvents::kEnergyChanged,
                          VQHudEvents::kMoneyEarningEffect, VQHudEvents::kEnergyEarningEffect}) {
        // Exactly one listener is expected: with none the HUD would miss the event, and with two
        // it would handle each broadcast twice.
        EXPECT_EQ(eng::EventBus::ListenerCount(e), 1u) << e;
    }
    // Disabling has to drop the listener and enabling has to add it once. A listener left over
    // from the first enable would make the final count 2.
    hud->gameObject()->SetActive(false);
    EXPECT_EQ(eng::EventBus::ListenerCount(VQHudEvents::kMoneyChanged), 0u);
    hud->gameObject()->SetActive(true);
    for (auto* g : groups)
        EXPECT_FALSE(g->gameObject()->activeSelf()) << g->gameObject()->name();
    EXPECT_EQ(eng::EventBus::ListenerCount(VQHudEvents::kMoneyChanged), 1u);
}

TEST_F(HudFrame, CountersShowTheSavedRecordWhateverTheEventCarries) {
    BuildHud();
    Frame();
    Items().SetMoney(321.5f);
    Items().SetGem(5);
    Items().SetEnergy(42);
    // The payloads 999, -1 and 7 differ from the record on purpose. The counters must read 5,
    // 321.5 and 42, which shows that the event is just a signal to look at the record.
    eng::EventBus::Broadcast(VQHudEvents::kGemChanged, 999.f);
    EXPECT_FLOAT_EQ(hud->UIGem()->Money(), 5.f);
    eng::EventBus::Broadcast(VQHudEvents::kMoneyChanged, -1.f);
    EXPECT_FLOAT_EQ(hud->UIMoney()->Money(), 321.5f);
    // The energy event is sent with an int, whereas the money and gem events are sent with a
    // float.
    eng::EventBus::Broadcast(VQHudEvents::kEnergyChanged, 7);
    EXPECT_FLOAT_EQ(hud->UIEnergy()->Money(), 42.f);
    // The controller's arrival refreshes all three from the record too.
    Items().SetGem(9);
    // The object is switched off before the component is added, so the controller sits on an
    // inactive object and serves as little more than a reference for the HUD.
    auto* go = eng::GameObject::Create("Controller");
    go->SetActive(false);
    hud->SetController(go->AddComponent<ControllerGame>());
    EXPECT_FLOAT_EQ(hud->UIGem()->Money(), 9.f);
}

// Both buttons are visible from the start, yet tapping them must have no effect until a controller
// is set: 0 launches and no dialog before, 1 launch and an open dialog after.
TEST_F(HudFrame, SettingsAndPhoneWaitForAController) {
    // Registers a builder under the path of the settings item, so that opening the dialog yields
    // the fake one.
    eng::Templates::Register(
        ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfUISetting), [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("VQPfUISetting", parent);
            T::Stamp(*go->AddComponent<FakeSettings>(), VQObjectPoolItemType::VQPfUISetting);
            return go;
        });
    BuildHud();
    Frame();
    hud->ShowAllUI(true);
    int launches = 0;
    hud->OnButtonLaunchOrderApp() = [&launches] { ++launches; };
    auto* go = eng::GameObject::Create("Controller");
    go->SetActive(false);
    auto* game = go->AddComponent<ControllerGame>();
    hud->SetController(nullptr);  // ignored
    Frame();
    Tap(ScreenPoint(T::Phone(*hud)->GetCenterPoint()));
    Tap(ScreenPoint(T::Settings(*hud)->GetCenterPoint()));
    EXPECT_EQ(launches, 0);
    EXPECT_FALSE(game->SettingDialogOpen());
    hud->SetController(game);
    Tap(ScreenPoint(T::Phone(*hud)->GetCenterPoint()));
    Tap(ScreenPoint(T::Settings(*hud)->GetCenterPoint()));
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(game->SettingDialogOpen());
}

// Finds a gain text that is out at the moment, or returns null. The IsShowing test matters because
// a finished text goes back to the pool instead of being destroyed.
VQPfUIEffectMoneyEarningText* ShownGainText() {
    for (auto* t : eng::FindObjectsOfType<VQPfUIEffectMoneyEarningText>())
        if (t->IsShowing()) return t;
    return nullptr;
}

// The sign stands before the currency, so 12.5 reads "+$12.5" and -3 reads "-$3". Zero is treated
// differently by the two events: zero money still shows "$0.0" in the gain colour, while zero
// energy shows no text.
TEST_F(HudFrame, GainTextsReadTheAmountInItsColourAndMoveItsWay) {
    BuildHud();
    hud->ShowAllUI(true);
    Frame();
    struct Case {
        const char* event;
        bool isMoney;
        float money;
        int energy;
        const char* text;  // null: no text
        bool gain;
    };
    const Case cases[] = {
        {VQHudEvents::kMoneyEarningEffect, true, 12.5f, 0, "+$12.5", true},
        {VQHudEvents::kMoneyEarningEffect, true, -3.f, 0, "-$3", false},
        {VQHudEvents::kMoneyEarningEffect, true, 0.f, 0, "$0.0", true},
        {VQHudEvents::kEnergyEarningEffect, false, 0, 0, nullptr, true},
        {VQHudEvents::kEnergyEarningEffect, false, 0, 5, "+5", true},
        {VQHudEvents::kEnergyEarningEffect, false, 0, -2, "-2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "none");
        if (c.isMoney)
            eng::EventBus::Broadcast(c.event, c.money);
        else
            eng::EventBus::Broadcast(c.event, c.energy);
        // The text must be out as soon as the broadcast returns, with no frame in between.
        VQPfUIEffectMoneyEarningText* t = ShownGainText();
        if (!c.text) {
            // This check relies on the case before having waited until its own text was pooled; a
            // text still out would be found here.
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text(), c.text);
        EXPECT_EQ(t->TextColor(), c.gain ? eng::Color::Green() : eng::Color::Red());
        EXPECT_EQ(t->MovesDown(), !c.gain);
        const VQPfUIMoney* counter = c.isMoney ? hud->UIMoney() : hud->UIEnergy();
        // A gain starts 8 units above the counter and rises, a loss starts 8 below and sinks, each
        // by 54. With a counter at y 1000, a gain runs from 1008 to 1062 and a loss from 992 to
        // 938.
        const float start = counter->GetMoneyTextPosition().y + (c.gain ? 8.f : -8.f);
        // The text is placed on a later frame and may already have moved a little when it is read,
        // which is why the start has a tolerance of 2 units and the end just half a unit.
        Frames(2);
        // The label's parent is the part that travels, so its position is measured and not that of
        // the pooled item.
        const eng::Transform* mover = t->GetComponentInChildren<eng::Text>(true)->transform()->parent();
        EXPECT_NEAR(mover->position().y, start, 2.f);
        Seconds(1.05f);
        EXPECT_NEAR(mover->position().y, start + (c.gain ? 54.f : -54.f), 0.5f);
        // Brings the total to about 1.45 s, past the 1.3 s after which the text leaves and must be
        // back in the pool.
        Seconds(0.4f);
        EXPECT_FALSE(t->IsShowing());
        EXPECT_TRUE(t->IsObjectPooled());
    }
}

TEST_F(HudFrame, AGainTextAppearsOnTheNextFrameAndFadesBeforeItGoesBack) {
    BuildHud();
    hud->ShowAllUI(true);
    Frame();
    eng::EventBus::Broadcast(VQHudEvents::kMoneyEarningEffect, 4.f);
    VQPfUIEffectMoneyEarningText* t = ShownGainText();
    ASSERT_NE(t, nullptr);
    // Passing true includes inactive children, which is needed because the label is still hidden
    // at this point.
    eng::Text* label = t->GetComponentInChildren<eng::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->gameObject()->activeInHierarchy()) << "hidden until it is placed";
    Frames(2);
    EXPECT_TRUE(label->gameObject()->activeInHierarchy());
    EXPECT_EQ(label->alpha(), 1.f);
    // With the two frames before, about 1.13 s have passed. The fade is then under way but not
    // finished, so the opacity must lie strictly between 0 and 1.
    Seconds(1.1f);
    EXPECT_LT(label->alpha(), 1.f);
    EXPECT_GT(label->alpha(), 0.f);
    // Comes to about 1.28 s, just short of the limit; the 0.1 s that follows crosses it.
    Seconds(0.15f);
    EXPECT_TRUE(t->IsShowing()) << "still out until 1.3 s";
    Seconds(0.1f);
    EXPECT_FALSE(t->IsShowing());
}

}  // namespace
}  // namespace cafe::test
