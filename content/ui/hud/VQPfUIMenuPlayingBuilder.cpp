// The play HUD for 1920 x 1080 on its own overlay canvas, four groups 40 units from their edges:
// the day, next task and current order stacked at the top left; the money, energy and gem pills at
// the top centre; settings, phone and the skin event at the top right; the tip line at the bottom
// centre. The bottom left and the middle of the screen stay free for the joystick and the aim.
#include <string>

#include "content/ui/hud/HudDesigner.h"
#include "content/ui/hud/HudTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIFactory.h"

namespace cafe::content {

namespace {

using D = eng::Designer<HudDesignerTag>;
using S = UIStyle;

constexpr float kEdge = 40;
constexpr float kGap = 16;
// The three panel sizes feed both the slots and the height of the left group, so a change here
// also moves the panels further down the stack.
constexpr eng::Vector2 kDaySize{512, 150};
constexpr eng::Vector2 kTaskSize{512, 150};
constexpr eng::Vector2 kOrderSize{448, 216};
constexpr eng::Vector2 kCounterSize{300, 88};
constexpr float kTipHeight = 88;
constexpr float kTipMaxWidth = 1000;

// One anchor serves as both minimum and maximum, which gives the rect a fixed size and makes `pos`
// the offset from that point of the parent to the rect's own pivot. Anchor and pivot {0, 1} with
// pos {40, -40} put the top left corner 40 units in from the parent's top left corner.
eng::RectTransform* Rect(std::string name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pivot,
                         eng::Vector2 pos, eng::Vector2 size) {
    eng::RectTransform* rt = eng::UIFactory::CreateRect(std::move(name), parent, anchor, anchor, pos, size);
    rt->SetPivot(pivot);
    return rt;
}

// A place in the left stack, `top` units down. Centred, so a panel at local zero fills it.
eng::RectTransform* Slot(std::string name, eng::Transform* group, float top, eng::Vector2 size) {
    // The centre is worked out from the top edge, with y pointing up. The next-task slot has top
    // 166 and size 512 x 150, so its centre is {256, -241} and it covers 166 to 316 units below
    // the top of the group.
    return Rect(std::move(name), group, {0, 1}, {0.5f, 0.5f}, {size.x * 0.5f, -top - size.y * 0.5f}, size);
}

// Anchors at opposite corners with no offset and no extra size make the rect follow its parent's
// size.
eng::RectTransform* Stretch(std::string name, eng::Transform* parent) {
    return eng::UIFactory::CreateRect(std::move(name), parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// The dark translucent pill every HUD piece sits on, so it reads over any part of the cafe.
eng::Image* Pill(std::string name, eng::Transform* parent) {
    eng::RectTransform* rt = Stretch(std::move(name), parent);
    auto* img = rt->gameObject()->AddComponent<eng::Image>();
    img->SetSprite(S::Sprite("Sprites/UI/Toast"));
    // Slicing keeps the rounded corners undistorted although the same sprite is stretched to 512 x
    // 150 on one panel and 300 x 88 on another.
    img->SetType(eng::Image::Type::Sliced);
    // The backdrop must not catch touches, or it would take them from whatever lies behind the
    // HUD.
    img->SetRaycastTarget(false);
    return img;
}

// Passes through to S::Label with its last flag fixed to true. Mind the order: colour and weight
// come before the anchor there but after it here.
eng::Text* Outlined(std::string name, eng::Transform* parent, std::string_view text, float size,
                    eng::Vector2 pos, eng::Vector2 box, eng::TextAnchor anchor, bool bold = true,
                    eng::Color color = S::kWhite) {
    return S::Label(std::move(name), parent, text, size, pos, box, color, bold, anchor, true);
}

// Builds one currency pill. Without `withAdd` there is no plus button, and the component is handed
// a null pointer for it.
VQPfUIMoney* Counter(std::string name, eng::Transform* parent, const std::string& icon, eng::Vector2 pos,
                     bool withAdd) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    eng::RectTransform* root = Rect(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, kCounterSize);
    Pill("Pill", root);
    eng::Image* iconImg = S::Icon("Icon", root, icon, {-kCounterSize.x * 0.5f + 44, 0}, {80, 80});
    // The value box starts at x = -76 in both cases and only its right end moves. With the button
    // it is 124 wide around -14 and ends at 48, just short of the button's left edge at 54;
    // without it, 196 around 22 runs on to 120.
    const float valueWidth = withAdd ? 124.f : 196.f;
    eng::Text* value = Outlined("Value", root, "0", S::kTextButton, {withAdd ? -14.f : 22.f, 0},
                                {valueWidth, 72}, eng::TextAnchor::MiddleCenter);
    // Amounts grow while the box does not, so the font size may drop from kTextButton to
    // kTextSmall before the text runs out of room.
    value->SetResizeTextForBestFit(true);
    value->SetResizeTextRange(S::kTextSmall, S::kTextButton);
    VQPfUISimpleButton* add = nullptr;
    if (withAdd)
        add = S::Button("Add", root, S::Face::Round, "", {kCounterSize.x * 0.5f - 48, 0}, {96, 96},
                        "Sprites/UI/Symbols/Plus");
    auto* money = root->gameObject()->AddComponent<VQPfUIMoney>();
    D::Money(*money, value, iconImg, add);
    return money;
}

// The slot fixes the place in the stack, while the root and pivot inside it only stretch. The
// component sits on the root and is given the pivot, so the content can be moved without
// disturbing the slot.
VQPfUIDayAndTime* DayAndTime(eng::Transform* group) {
    eng::RectTransform* slot = Slot("DayAndTimeSlot", group, 0, kDaySize);
    eng::BuildScope scope;
    eng::RectTransform* root = Stretch("VQPfUIDayAndTime", slot);
    eng::RectTransform* pivot = Stretch("Pivot", root);
    Pill("Pill", pivot);
    const float w = kDaySize.x;
    // Positions are box centres measured from the middle of the panel, hence half the box width in
    // the sum: -256 + 24 + 110 = -122, which leaves a 24 unit margin at the left. The AM/PM and
    // level labels are placed the same way.
    eng::Text* day = Outlined("Day", pivot, "DAY 01", S::kTextBody, {-w * 0.5f + 24 + 110, 34}, {220, 48},
                              eng::TextAnchor::MiddleLeft, true, S::kAccent);
    eng::Text* time =
        Outlined("Time", pivot, "00:00", S::kTextTitle, {96, 30}, {170, 68}, eng::TextAnchor::MiddleRight);
    eng::Text* ampm = Outlined("AmPm", pivot, "AM", S::kTextSmall, {w * 0.5f - 24 - 30, 22}, {60, 40},
                               eng::TextAnchor::MiddleLeft);
    eng::Text* level = Outlined("CafeLevel", pivot, "Cafe Lv. 1", S::kTextSmall, {-w * 0.5f + 24 + 95, -38},
                                {190, 44}, eng::TextAnchor::MiddleLeft, true);
    VQPfUIProgressBarEx* bar = S::Bar("LevelBar", pivot, {104, -38}, {248, 32});
    // Its box ends at y = -22, exactly where the level bar below begins, so the gained experience
    // reads as belonging to the bar.
    eng::Text* exp = Outlined("AdditionalXP", pivot, "", S::kTextSmall, {104, -2}, {160, 40},
                              eng::TextAnchor::MiddleCenter, true, {1, 0.92f, 0.25f, 1});
    auto* panel = root->gameObject()->AddComponent<VQPfUIDayAndTime>();
    D::Day(*panel, pivot, day, time, ampm, level, exp, bar);
    return panel;
}

// Two layouts lie on top of each other under one pivot: text alone, and a shorter text above a
// progress bar. Both are left active here, and the panel receives the two GameObjects besides the
// texts, so each layout can be switched as a whole.
VQPfUINextTask* NextTask(eng::Transform* group) {
    eng::RectTransform* slot = Slot("NextTaskSlot", group, kDaySize.y + kGap, kTaskSize);
    eng::BuildScope scope;
    eng::RectTransform* root = Stretch("VQPfUINextTask", slot);
    eng::RectTransform* pivot = Stretch("Pivot", root);
    Pill("Pill", pivot);
    const float inner = kTaskSize.x - 48;
    eng::RectTransform* plain = Stretch("NoProgress", pivot);
    eng::Text* plainText = Outlined("Description", plain, "", S::kTextBody, {0, 0}, {inner, 118},
                                    eng::TextAnchor::MiddleLeft, false);
    plainText->SetResizeTextForBestFit(true);
    plainText->SetResizeTextRange(S::kTextSmall, S::kTextBody);
    eng::RectTransform* counted = Stretch("WithProgress", pivot);
    // The text box reaches down to y = -12 and the bar starts at -22, which keeps 10 units between
    // them.
    eng::Text* countedText = Outlined("Description", counted, "", S::kTextBody, {0, 28}, {inner, 80},
                                      eng::TextAnchor::MiddleLeft, false);
    countedText->SetResizeTextForBestFit(true);
    countedText->SetResizeTextRange(S::kTextSmall, S::kTextBody);
    VQPfUIProgressBarEx* bar = S::Bar("Progress", counted, {0, -42}, {inner, 40});
    auto* panel = root->gameObject()->AddComponent<VQPfUINextTask>();
    D::Task(*panel, pivot, plain->gameObject(), plainText, counted->gameObject(), countedText, bar);
    return panel;
}

VQPfUICurrentOrder* CurrentOrder(eng::Transform* group) {
    // This repeats the stacking sum, 150 + 16 + 150 + 16 = 332. A panel inserted above has to be
    // added here and in leftHeight in BuildPlayHud.
    const float top = kDaySize.y + kGap + kTaskSize.y + kGap;
    eng::RectTransform* slot = Slot("CurrentOrderSlot", group, top, kOrderSize);
    eng::BuildScope scope;
    eng::RectTransform* root = Stretch("VQPfUICurrentOrder", slot);
    eng::RectTransform* pivot = Stretch("Pivot", root);
    Pill("Pill", pivot);
    const float w = kOrderSize.x;
    S::Icon("Box", pivot, "Sprites/UI/Symbols/Box", {-w * 0.5f + 64, 52}, {88, 88});
    Outlined("Caption", pivot, "Next delivery", S::kTextSmall, {46, 74}, {260, 40},
             eng::TextAnchor::MiddleLeft, false);
    eng::Text* time = Outlined("RemainedTime", pivot, "00:00", S::kTextTitle, {46, 30}, {260, 60},
                               eng::TextAnchor::MiddleLeft);
    // The two buttons mirror each other around the middle. With w = 448 their centres are at -108
    // and 108, so at 200 wide they leave 16 units between them and 16 to each side of the panel.
    VQPfUISimpleButton* speedUp = S::Button("SpeedUp", pivot, S::Face::Primary, "0", {-w * 0.25f + 4, -52},
                                            {200, 96}, "Sprites/UI/Symbols/Energy");
    VQPfUISimpleButton* byAd = S::Button("SpeedUpByAD", pivot, S::Face::Secondary, "", {w * 0.25f - 4, -52},
                                         {200, 96}, "Sprites/UI/Symbols/Ad");
    auto* panel = root->gameObject()->AddComponent<VQPfUICurrentOrder>();
    D::Order(*panel, pivot, speedUp, byAd, time);
    return panel;
}

VQPfUIButtonSpecialSkinEvent* SkinEventButton(eng::Transform* group, eng::Vector2 pos) {
    eng::BuildScope scope;
    eng::RectTransform* root =
        Rect("VQPfUIButtonSpecialSkinEvent", group, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {160, 160});
    eng::RectTransform* pivot = Stretch("Pivot", root);
    VQPfUISimpleButton* button =
        S::Button("Button", pivot, S::Face::Secondary, "", {0, 0}, {160, 160}, "Sprites/UI/Symbols/Skin");
    // The default icon place would run into the time and the bar, so the icon is shrunk and
    // lifted. It then ends at y = -12, where the time box begins. The check covers a button that
    // has no icon.
    if (eng::Image* icon = button->Icon()) {
        icon->rectTransform()->SetAnchoredPosition({0, 30});
        icon->rectTransform()->SetSizeDelta({84, 84});
    }
    eng::Text* time = Outlined("RemainedTime", pivot, "", S::kTextSmall, {0, -30}, {150, 36},
                               eng::TextAnchor::MiddleCenter);
    VQPfUIProgressBarEx* bar = S::Bar("Progress", pivot, {0, -60}, {128, 20});
    auto* skin = root->gameObject()->AddComponent<VQPfUIButtonSpecialSkinEvent>();
    D::SkinButton(*skin, pivot, button, bar, time);
    return skin;
}

// The pill has a size of its own instead of stretching like the other backdrops, and it doubles as
// the pivot handed to the component. It can therefore be resized without touching the root.
VQPfUIGameTip* GameTip(eng::Transform* group) {
    eng::BuildScope scope;
    eng::RectTransform* root =
        Rect("VQPfUIGameTip", group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kTipMaxWidth, kTipHeight});
    eng::RectTransform* pivot =
        Rect("Pill", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kTipMaxWidth, kTipHeight});
    auto* img = pivot->gameObject()->AddComponent<eng::Image>();
    img->SetSprite(S::Sprite("Sprites/UI/Toast"));
    img->SetType(eng::Image::Type::Sliced);
    img->SetRaycastTarget(false);
    eng::Text* text =
        Outlined("Text", pivot, "", S::kTextBody, {0, 0}, {0, 0}, eng::TextAnchor::MiddleCenter);
    // With stretched anchors the size is relative to the pill: -48 leaves 24 units free at each
    // side, so a 1000 wide pill gives 952 for the text, and the text follows when the pill's width
    // changes.
    text->rectTransform()->SetAnchors({0, 0}, {1, 1});
    text->rectTransform()->SetSizeDelta({-48, 0});
    auto* tip = root->gameObject()->AddComponent<VQPfUIGameTip>();
    D::Tip(*tip, pivot, text);
    return tip;
}

}  // namespace

eng::Canvas* HudCanvas(std::string name, eng::Transform* parent, int sortingOrder) {
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas(std::move(name), parent, sortingOrder);
    // Expand never lets the canvas get smaller than its reference size; it only adds room in one
    // direction. A 4:3 screen thus keeps the full 1920 units of width and gains height, and the
    // groups at the top do not slide into each other.
    if (auto* scaler = canvas->gameObject()->GetComponent<eng::CanvasScaler>())
        scaler->SetScreenMatchMode(eng::CanvasScaler::ScreenMatchMode::Expand);
    // A canvas below another UI rect is made to fill it. The null test comes first, so a canvas
    // without a parent skips the lookup.
    if (parent && eng::RectTransform::Of(parent)) UIStyle::Fill(canvas);
    return canvas;
}

// Creates the four groups first, since the panels are placed relative to them, then the panels,
// and last the HUD component, which is wired while the scope is still open.
VQPfUIMenuPlaying* BuildPlayHud(eng::Transform* parent) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    eng::Canvas* canvas = HudCanvas("VQPfUIMenuPlaying", parent, 10);
    eng::Transform* c = canvas->transform();
    // Must match the tops used in the slots: 150 + 16 + 150 + 16 + 216 = 548.
    const float leftHeight = kDaySize.y + kGap + kTaskSize.y + kGap + kOrderSize.y;
    eng::RectTransform* left =
        Rect("LayoutLeft", c, {0, 1}, {0, 1}, {kEdge, -kEdge}, {kDaySize.x, leftHeight});
    // Three pills and two gaps make 932 units. With the shift of 64 the row starts at 960 + 64 -
    // 466 = 558 on a 1920 wide canvas, 6 units right of the left group's end at 40 + 512 = 552.
    // Wider pills or a smaller shift would use up that gap.
    const float topWidth = 3 * kCounterSize.x + 2 * kGap;
    // Off the exact centre so the pills clear the stacked panels at the left on a 16:9 screen.
    eng::RectTransform* top = Rect("LayoutTop", c, {0.5f, 1}, {0.5f, 1}, {64, -kEdge}, {topWidth, 96});
    eng::RectTransform* right = Rect("LayoutRight", c, {1, 1}, {1, 1}, {-kEdge, -kEdge}, {288, 336});
    eng::RectTransform* bottom =
        Rect("LayoutBottom", c, {0.5f, 0}, {0.5f, 0}, {0, kEdge}, {kTipMaxWidth, kTipHeight});

    VQPfUIDayAndTime* day = DayAndTime(left);
    VQPfUINextTask* task = NextTask(left);
    VQPfUICurrentOrder* order = CurrentOrder(left);

    const float step = kCounterSize.x + kGap;
    VQPfUIMoney* money = Counter("Money", top, "Sprites/Icons/Currency/Money", {-step, 0}, true);
    VQPfUIMoney* energy = Counter("Energy", top, "Sprites/Icons/Currency/Energy", {0, 0}, true);
    VQPfUIMoney* gem = Counter("Gem", top, "Sprites/Icons/Currency/Gem", {step, 0}, false);
    // The level-game template's label: kept, hidden, so the set-up chain runs to its end.
    eng::Text* level =
        Outlined("LevelText", top, "", S::kTextBody, {0, -80}, {300, 48}, eng::TextAnchor::MiddleCenter);
    level->gameObject()->SetActive(false);

    // In the 288 x 336 group the phone and settings buttons share the top edge at y = 168. The
    // phone ends at x = 16 and settings begins at 32; the skin button hangs below the phone, again
    // 16 units away.
    VQPfUISimpleButton* phone = S::Button("ButtonPhoneForOrder", right, S::Face::Secondary, "", {-64, 88},
                                          {160, 160}, "Sprites/UI/Symbols/Phone");
    VQPfUISimpleButton* settings = S::Button("ButtonSettings", right, S::Face::Round, "", {88, 112},
                                             {112, 112}, "Sprites/UI/Symbols/Gear");
    // The HUD plays the click itself, and only with a controller to open the settings.
    settings->SetPlayDefaultClickSfx(false);
    VQPfUIButtonSpecialSkinEvent* skin = SkinEventButton(right, {-64, -88});
    skin->ShowObject(false, false);

    VQPfUIGameTip* tip = GameTip(bottom);

    auto* hud = canvas->gameObject()->AddComponent<VQPfUIMenuPlaying>();
    D::Groups(*hud, left, top, right, bottom);
    D::Buttons(*hud, settings, phone, skin);
    D::Panels(*hud, order, task, day, tip);
    // The gem goes before the energy here, unlike the order on screen. All three have the same
    // type, so the compiler would not notice a swap.
    D::Counters(*hud, money, gem, energy);
    D::Level(*hud, level);
    return hud;
}

// Returns one line for each failed check, such as "play HUD lacks its gem counter", and an empty
// list when they all pass. It only tests that the references are set, not what the panels hold
// inside.
std::vector<std::string> CheckPlayHud(const VQPfUIMenuPlaying& hud) {
    std::vector<std::string> out;
    const auto need = [&out](bool present, const char* what) {
        if (!present) out.push_back(std::string("play HUD lacks its ") + what);
    };
    // The groups share one check, so a single missing group gives the same line as four.
    need(hud.LayoutLeft() && hud.LayoutTop() && hud.LayoutRight() && hud.LayoutBottom(),
         "four layout groups");
    need(hud.ButtonPhoneForOrder(), "phone button");
    need(hud.ButtonSpecialSkinEvent(), "skin-event button");
    need(hud.UICurrentOrder(), "current-order panel");
    need(hud.UINextTask(), "next-task panel");
    need(hud.UIDayAndTime(), "day-and-time panel");
    need(hud.UIMoney(), "money counter");
    need(hud.UIGem(), "gem counter");
    need(hud.UIEnergy(), "energy counter");
    need(hud.LevelLabel(), "level label");
    need(hud.UIGameTip(), "tip line");
    return out;
}

}  // namespace cafe::content
