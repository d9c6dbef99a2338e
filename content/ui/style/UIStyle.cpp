/*
 * Builds the shared look of the UI from sprites, labels and widget components. The simple builders
 * return a bare image or text, while the widget builders create their parts, add the component to
 * the root object and pass the parts in through the designer functions below. Each widget builder
 * opens a BuildScope first, because the component's creation callbacks must not run before its
 * fields are set. Both kinds of button share one template, and the labels and icons inside the
 * widgets come from the same Label and Icon that screens call directly. Positions are given from
 * the parent's centre unless a builder stretches the part.
 */
#include "content/ui/style/UIStyle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQFXScaleUpDown.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/ui/widgets/VQPfUIBadge.h"
#include "game/ui/widgets/VQPfUIMoney.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"
#include "game/ui/widgets/VQPfUIStarProgress.h"
#include "game/ui/widgets/VQUISimpleToggle.h"
#include "game/ui/widgets/VQUISimpleTrippleToggle.h"

using namespace cafe;

template <>
struct eng::Designer<struct UIStyleTag> {
    static void Badge(VQPfUIBadge& b, eng::Transform* pivot, eng::Text* count) {
        b._pivot = pivot;
        b._textBadgeCount = count;
    }
    // Serves both button kinds: TButton is the widget and TFace the type of its normal face, while
    // the disabled face is a plain button in either case. Title and icon may be null, depending on
    // what the caller asked for.
    template <class TButton, class TFace>
    static void Button(TButton& b, eng::Transform* pivot, TFace* normal, eng::Button* disabled,
                       eng::Text* title, eng::Image* icon, VQPfUIBadge* badge, eng::RectTransform* center) {
        b._pivot = pivot;
        b._btnNormal = normal;
        b._btnDisabled = disabled;
        b._textMainTitle = title;
        b._icon = icon;
        b._badge = badge;
        b._posCenter = center;
    }
    // The value label must exist, because its rect is read here. The add button is null for
    // counters built without one.
    static void Money(VQPfUIMoney& m, eng::Text* value, eng::Image* icon, VQPfUISimpleButton* add) {
        m._textMoney = value;
        m._centerTextMoney = value->rectTransform();
        m._imgMoneyIcon = icon;
        m._btnAdd = add;
    }
    // The icon is null when the bar was built without an icon path; the other parts are always
    // present.
    static void Bar(VQPfUIProgressBarEx& bar, eng::RectTransform* pivot, eng::Image* fill, eng::Image* icon,
                    eng::Text* text) {
        bar._pivot = pivot;
        bar._imageFill = fill;
        bar._customIcon = icon;
        bar._textCustom = text;
        bar._showCustomText1 = true;
    }
    static void Toggle(VQUISimpleToggle& t, eng::Image* bg, eng::Image* frameOn, eng::Image* frameOff,
                       eng::Image* handleOn, eng::Image* handleOff) {
        t._imageBackground = bg;
        t._imageFrameOn = frameOn;
        t._imageFrameOff = frameOff;
        t._imageHandleOn = handleOn;
        t._imageHandleOff = handleOff;
    }
    static void Triple(VQUISimpleTrippleToggle& t, eng::Image* bg, eng::Image* frame, eng::Image* h1,
                       eng::Image* h2, eng::Image* h3, eng::Text* text) {
        t._imageBackground = bg;
        t._imageFrame = frame;
        t._imageHandle1 = h1;
        t._imageHandle2 = h2;
        t._imageHandle3 = h3;
        t._textCustom = text;
    }
    // Takes the list by value and moves it in, so the widget ends up holding it. The images must
    // be in left-to-right order.
    static void Stars(VQPfUIStarProgress& s, std::vector<eng::Ref<eng::Image>> images) {
        s._images = std::move(images);
    }
};

namespace cafe::content {

namespace {

using D = eng::Designer<UIStyleTag>;

// Makes a rect that follows its parent's size, with a margin of inset on each side. An inset of 6
// in a 192 by 96 parent gives 180 by 84, and it stays 6 when the parent is resized.
eng::RectTransform* Stretch(std::string name, eng::Transform* parent, float inset = 0) {
    auto* rt = eng::UIFactory::CreateRect(std::move(name), parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return rt;
}

eng::Image* SlicedImage(std::string name, eng::Transform* parent, const std::string& sprite, eng::Vector2 pos,
                        eng::Vector2 size) {
    eng::Image* img = eng::UIFactory::CreateImage(std::move(name), parent, pos, size);
    img->SetSprite(UIStyle::Sprite(sprite));
    // Slicing keeps the sprite's corners at their own size, so one picture fits panels of
    // different shapes.
    img->SetType(eng::Image::Type::Sliced);
    return img;
}

// The counterpart of SlicedImage for parts that must fill their parent. The image is added by hand
// because Stretch makes a bare rect.
eng::Image* StretchedImage(std::string name, eng::Transform* parent, const std::string& sprite,
                           float inset = 0) {
    eng::RectTransform* rt = Stretch(std::move(name), parent, inset);
    auto* img = rt->gameObject()->AddComponent<eng::Image>();
    img->SetSprite(UIStyle::Sprite(sprite));
    img->SetType(eng::Image::Type::Sliced);
    return img;
}

const char* FaceSprite(UIStyle::Face face) {
    switch (face) {
        case UIStyle::Face::Primary:
            return "Sprites/UI/ButtonPrimary";
        case UIStyle::Face::Secondary:
            return "Sprites/UI/ButtonSecondary";
        case UIStyle::Face::Cancel:
            return "Sprites/UI/ButtonCancel";
        case UIStyle::Face::Round:
            return "Sprites/UI/ButtonRound";
        case UIStyle::Face::Clear:
            // A plain white sprite, which BuildButton then makes fully transparent for this face.
            return "Sprites/UI/White";
    }
    // Reached for a value outside the enumerators, which then looks like a primary button.
    return "Sprites/UI/ButtonPrimary";
}

// Builds root, then Pivot with both faces, icon, title and badge inside it, and Center beside it.
// Scaling Pivot therefore moves all that is visible, while the root and Center keep their size.
// Children are made from back to front, so icon and title are drawn over the faces.
template <class TButton, class TFace>
TButton* BuildButton(std::string name, eng::Transform* parent, UIStyle::Face face, std::string_view title,
                     eng::Vector2 pos, eng::Vector2 size, const std::string& icon) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    eng::RectTransform* root =
        eng::UIFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    eng::RectTransform* pivot = Stretch("Pivot", root);
    eng::Image* normalImg = StretchedImage("Normal", pivot, FaceSprite(face));
    auto* normal = normalImg->gameObject()->AddComponent<TFace>();
    normal->SetTargetGraphic(normalImg);
    // The usual disabled sprite would change the outline of a round button, so that face reuses
    // its own sprite and is greyed by the tint below.
    eng::Image* disabledImg =
        StretchedImage("Disabled", pivot,
                       face == UIStyle::Face::Round ? "Sprites/UI/ButtonRound" : "Sprites/UI/ButtonDisabled");
    if (face == UIStyle::Face::Round) disabledImg->SetColor({0.75f, 0.72f, 0.75f, 1});
    auto* disabled = disabledImg->gameObject()->AddComponent<eng::Button>();
    disabled->SetTargetGraphic(disabledImg);
    // Both faces cover the same area, so the button starts with the normal one showing.
    disabledImg->gameObject()->SetActive(false);
    // The faces stay in place as the buttons' target graphics and are merely made invisible. Title
    // and icon keep their colours.
    if (face == UIStyle::Face::Clear) {
        normalImg->SetColor(eng::Color::Clear());
        disabledImg->SetColor(eng::Color::Clear());
    }

    const bool light = face == UIStyle::Face::Round;
    const bool hasTitle = !title.empty();
    eng::Image* iconImg = nullptr;
    if (!icon.empty()) {
        // The icon is 24 smaller than the button's height and at most 96. On a 340 by 104 button
        // with a title it is 80 wide and centred at -170 + 40 + 20 = -110, so it starts 20 from
        // the left edge; without a title it is centred.
        const float side = std::min(size.y - 24, 96.f);
        const eng::Vector2 at =
            hasTitle ? eng::Vector2{-size.x * 0.5f + side * 0.5f + 20, -4} : eng::Vector2{0, -4};
        iconImg = UIStyle::Icon("Icon", pivot, icon, at, {side, side});
    }
    eng::Text* label = nullptr;
    // A button with neither title nor icon still gets an empty label, so there is something to
    // write into later. An icon without a title leaves the label null.
    if (hasTitle || icon.empty()) {
        // Room kept for the icon, using the same side as above. For the 340 by 104 button this is
        // 96: the label moves right by 48 and is 340 - 32 - 96 = 212 wide, spanning -58 to 154,
        // clear of the icon that ends at -70.
        const float left = iconImg ? std::min(size.y - 24, 96.f) + 16 : 0;
        label = UIStyle::Label("Title", pivot, title, UIStyle::kTextButton, {left * 0.5f, -4},
                               {size.x - 32 - left, size.y - 16}, light ? UIStyle::kInk : UIStyle::kWhite,
                               true, eng::TextAnchor::MiddleCenter, !light);
        // Longer translations shrink to fit the box, down to kTextSmall and no further.
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextRange(UIStyle::kTextSmall, UIStyle::kTextButton);
    }
    // Centred 12 inside the top right corner, so part of the 56-wide badge hangs over the edge.
    VQPfUIBadge* badge = UIStyle::Badge(pivot, {size.x * 0.5f - 12, size.y * 0.5f - 12});
    eng::RectTransform* center = Stretch("Center", root);
    root->gameObject()->AddComponent<VQFXScaleUpDown>();
    auto* button = root->gameObject()->AddComponent<TButton>();
    D::Button(*button, pivot, normal, disabled, label, iconImg, badge, center);
    // Has to follow D::Button, as the button holds no faces until then.
    button->BindFaceClicks();
    return button;
}

}  // namespace

// Stretches an existing widget over its whole parent, dropping the size and position it was made
// with. An object without a RectTransform is left as it is, but widget itself must not be null.
void UIStyle::Fill(eng::Component* widget) {
    if (eng::RectTransform* rt = eng::RectTransform::Of(widget->transform())) {
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
}

eng::Sprite* UIStyle::Sprite(const std::string& path) {
    return eng::Sprite::Load(path);
}

eng::Image* UIStyle::Panel(std::string name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size) {
    return SlicedImage(std::move(name), parent, "Sprites/UI/Panel", pos, size);
}

eng::Image* UIStyle::Inset(std::string name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size) {
    return SlicedImage(std::move(name), parent, "Sprites/UI/PanelInset", pos, size);
}

// The band is tied to the panel's top edge and spans its width. Its centre lies half its height
// below that edge, so a height of 100 gives an offset of -50 and the tops line up.
eng::Text* UIStyle::Header(eng::Transform* panel, std::string_view title, float height) {
    auto* band =
        eng::UIFactory::CreateRect("Header", panel, {0, 1}, {1, 1}, {0, -height * 0.5f}, {0, height});
    auto* img = band->gameObject()->AddComponent<eng::Image>();
    img->SetSprite(Sprite("Sprites/UI/PanelHeader"));
    img->SetType(eng::Image::Type::Sliced);
    img->SetRaycastTarget(false);
    eng::Text* t = Label("Title", band, title, kTextTitle, {0, 0}, {0, 0}, kWhite, true);
    auto* rt = t->rectTransform();
    // The label was made with an empty box, so it is stretched over the band here. Anchors come
    // first because the offsets are measured from them; the offsets leave 24 free at each side.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({24, 0});
    rt->SetOffsetMax({-24, 0});
    return t;
}

// The common source of text in these builders. A size below kTextSmall is raised to it, so a
// smaller request has no effect; a caller that needs another size must set it on the returned
// text.
eng::Text* UIStyle::Label(std::string name, eng::Transform* parent, std::string_view text, float size,
                          eng::Vector2 pos, eng::Vector2 box, eng::Color color, bool bold,
                          eng::TextAnchor anchor, bool outlined) {
    eng::Text* t = eng::UIFactory::CreateText(std::move(name), parent, text,
                                              size < kTextSmall ? kTextSmall : size, pos, box);
    t->SetFont(eng::Font::Get(bold ? kFontBold : kFont));
    t->SetColor(color);
    t->SetAlignment(anchor);
    // Text often lies on a button or a toggle, and would otherwise catch the touch meant for the
    // face beneath.
    t->SetRaycastTarget(false);
    if (outlined) {
        auto* o = t->gameObject()->AddComponent<eng::Outline>();
        o->SetEffectColor(kOutline);
        o->SetEffectDistance({2, -2});
    }
    return t;
}

eng::Image* UIStyle::Icon(std::string name, eng::Transform* parent, const std::string& sprite,
                          eng::Vector2 pos, eng::Vector2 size) {
    eng::Image* img = eng::UIFactory::CreateImage(std::move(name), parent, pos, size);
    img->SetSprite(Sprite(sprite));
    // Art that is not square is fitted inside the box and not stretched, so the visible picture
    // can be smaller than the size passed in.
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

// Covers the parent with a dim layer. Create it before the content that belongs in front, since
// later siblings are drawn over it.
eng::Image* UIStyle::Blocker(eng::Transform* parent) {
    eng::Image* img = eng::UIFactory::CreateBlocker("Blocker", parent, kDim);
    img->SetSprite(Sprite("Sprites/UI/White"));
    return img;
}

VQPfUIBadge* UIStyle::Badge(eng::Transform* parent, eng::Vector2 pos) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    auto* root = eng::UIFactory::CreateRect("Badge", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {56, 56});
    eng::Image* dot = Icon("Dot", root, "Sprites/UI/Badge", {0, 0}, {56, 56});
    eng::Text* count = Label("Count", dot->transform(), "1", kTextSmall, {0, 1}, {56, 56}, kWhite, true);
    auto* badge = root->gameObject()->AddComponent<VQPfUIBadge>();
    // The root doubles as the pivot, so dot and number scale as one.
    D::Badge(*badge, root, count);
    return badge;
}

VQPfUISimpleButton* UIStyle::Button(std::string name, eng::Transform* parent, Face face,
                                    std::string_view title, eng::Vector2 pos, eng::Vector2 size,
                                    const std::string& icon) {
    return BuildButton<VQPfUISimpleButton, eng::Button>(std::move(name), parent, face, title, pos, size,
                                                        icon);
}

// Differs from Button in its normal face, a VQContinuousButton, and in the widget type; layout and
// looks are identical.
VQPfUISimpleContinuousButton* UIStyle::ContinuousButton(std::string name, eng::Transform* parent, Face face,
                                                        std::string_view title, eng::Vector2 pos,
                                                        eng::Vector2 size, const std::string& icon) {
    return BuildButton<VQPfUISimpleContinuousButton, VQContinuousButton>(std::move(name), parent, face, title,
                                                                         pos, size, icon);
}

VQPfUIMoney* UIStyle::Counter(std::string name, eng::Transform* parent, const std::string& icon,
                              eng::Vector2 pos, bool withAdd) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    // With the add button the bar is 60 wider and the value sits at -6, spanning -86 to 74, just
    // short of the button that starts at 78. Without it the value moves to 24, which balances the
    // icon at the left.
    const eng::Vector2 size{withAdd ? 340.f : 280.f, 96};
    eng::Image* back = SlicedImage(std::move(name), parent, "Sprites/UI/BarBack", pos, size);
    back->SetColor({1, 1, 1, 0.92f});
    // The icon is 104 high on a bar of 96 and reaches 12 past its left end, so leave some room
    // around the counter.
    eng::Image* iconImg = Icon("Icon", back->transform(), icon, {-size.x * 0.5f + 40, 0}, {104, 104});
    eng::Text* value = Label("Value", back->transform(), "0", kTextButton, {withAdd ? -6.f : 24.f, 0},
                             {160, 80}, kWhite, true, eng::TextAnchor::MiddleCenter, true);
    VQPfUISimpleButton* add = nullptr;
    // The empty title together with an icon gives a button with a centred plus and no label.
    if (withAdd)
        add = Button("Add", back->transform(), Face::Primary, "", {size.x * 0.5f - 44, 0}, {96, 96},
                     "Sprites/UI/Symbols/Plus");
    auto* money = back->gameObject()->AddComponent<VQPfUIMoney>();
    D::Money(*money, value, iconImg, add);
    return money;
}

VQPfUIProgressBarEx* UIStyle::Bar(std::string name, eng::Transform* parent, eng::Vector2 pos,
                                  eng::Vector2 size, const std::string& icon) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    eng::Image* back = SlicedImage(std::move(name), parent, "Sprites/UI/BarBack", pos, size);
    eng::Image* fill = StretchedImage("Fill", back->transform(), "Sprites/UI/BarFill", 6);
    // Replaces the slicing that StretchedImage set, because a filled image is what the fill amount
    // cuts off horizontally. It starts at 0, an empty bar.
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    eng::Image* iconImg = nullptr;
    // Centred on the bar's left end and 40 larger than its height, so half of the icon lies
    // outside the given size.
    if (!icon.empty())
        iconImg = Icon("Icon", back->transform(), icon, {-size.x * 0.5f, 0}, {size.y + 40, size.y + 40});
    // Made after fill and icon so that it is drawn over both, with an outline to stay readable on
    // either the filled or the empty part.
    eng::Text* text = Label("Text", back->transform(), "", kTextSmall, {0, 0}, {size.x - 40, size.y + 8},
                            kWhite, true, eng::TextAnchor::MiddleCenter, true);
    auto* bar = back->gameObject()->AddComponent<VQPfUIProgressBarEx>();
    D::Bar(*bar, back->rectTransform(), fill, iconImg, text);
    return bar;
}

// The background is the one button of the switch. Frames and handles for both states are stacked
// inside it and handed over as pairs; the builder leaves them all active, and choosing between
// them is left to the component.
VQUISimpleToggle* UIStyle::Toggle(std::string name, eng::Transform* parent, eng::Vector2 pos) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    eng::Image* bg = SlicedImage(std::move(name), parent, "Sprites/UI/ToggleBack", pos, {192, 96});
    auto* button = bg->gameObject()->AddComponent<eng::Button>();
    button->SetTargetGraphic(bg);
    eng::Image* on = StretchedImage("FrameOn", bg->transform(), "Sprites/UI/ToggleFrameOn", 6);
    eng::Image* off = StretchedImage("FrameOff", bg->transform(), "Sprites/UI/ToggleFrameOff", 6);
    // The frames cover nearly the whole switch, so touches have to pass through them to the
    // background that carries the button.
    on->SetRaycastTarget(false);
    off->SetRaycastTarget(false);
    // Each handle sits in the middle of its half: at 48 it spans 8 to 88, leaving 8 to the edge at
    // 96.
    eng::Image* handleOn = Icon("HandleOn", bg->transform(), "Sprites/UI/ToggleHandle", {48, 0}, {80, 80});
    eng::Image* handleOff = Icon("HandleOff", bg->transform(), "Sprites/UI/ToggleHandle", {-48, 0}, {80, 80});
    auto* toggle = bg->gameObject()->AddComponent<VQUISimpleToggle>();
    D::Toggle(*toggle, bg, on, off, handleOn, handleOff);
    return toggle;
}

// The width of 288 is three cells of 96, with handles centred at -96, 0 and 96. A single button
// covers all three cells.
VQUISimpleTrippleToggle* UIStyle::TripleToggle(std::string name, eng::Transform* parent, eng::Vector2 pos) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    eng::Image* bg = SlicedImage(std::move(name), parent, "Sprites/UI/ToggleBack", pos, {288, 96});
    auto* button = bg->gameObject()->AddComponent<eng::Button>();
    button->SetTargetGraphic(bg);
    eng::Image* frame = StretchedImage("Frame", bg->transform(), "Sprites/UI/ToggleFrameOn", 6);
    frame->SetColor({0.29f, 0.64f, 0.94f, 1});
    frame->SetRaycastTarget(false);
    eng::Image* h[3];
    for (int i = 0; i < 3; ++i)
        h[i] = Icon("Handle" + std::to_string(i + 1), bg->transform(), "Sprites/UI/ToggleHandle",
                    {-96.f + 96.f * i, 0}, {80, 80});
    // Hangs below the switch, from -56 to -104, outside the 96-high background. Callers must keep
    // that strip free.
    eng::Text* text = Label("Text", bg->transform(), "", kTextSmall, {0, -80}, {288, 48}, kInk, true);
    auto* toggle = bg->gameObject()->AddComponent<VQUISimpleTrippleToggle>();
    D::Triple(*toggle, bg, frame, h[0], h[1], h[2], text);
    return toggle;
}

VQPfUIStarProgress* UIStyle::Stars(std::string name, eng::Transform* parent, eng::Vector2 pos, int count,
                                   float starSize) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    const float gap = starSize * 0.15f;
    // There is one gap fewer than there are stars. Five stars of 56 have gaps of 8.4 and a width
    // of 5 * 56 + 4 * 8.4 = 313.6.
    const float width = count * starSize + (count - 1) * gap;
    auto* row = eng::UIFactory::CreateRect(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos,
                                           {width, starSize});
    std::vector<eng::Ref<eng::Image>> fills;
    for (int i = 0; i < count; ++i) {
        // Centre of star i, starting half a star in from the left end. In the same example the
        // first is at -128.8, each step is 64.4 and the last is at 128.8, so the strip is centred
        // on pos.
        const float x = -width * 0.5f + starSize * 0.5f + i * (starSize + gap);
        eng::Image* empty =
            Icon("Star" + std::to_string(i + 1), row, "Sprites/UI/StarEmpty", {x, 0}, {starSize, starSize});
        // The full star lies exactly over its empty one and starts with a fill of 0, so the empty
        // star shows. A fill between 0 and 1 draws part of a star.
        eng::Image* full =
            Icon("Full", empty->transform(), "Sprites/UI/StarFull", {0, 0}, {starSize, starSize});
        full->SetType(eng::Image::Type::Filled);
        full->SetFillMethod(eng::Image::FillMethod::Horizontal);
        full->SetFillAmount(0);
        fills.emplace_back(full);
    }
    auto* stars = row->gameObject()->AddComponent<VQPfUIStarProgress>();
    // The list is moved away here, so fills must not be used afterwards.
    D::Stars(*stars, std::move(fills));
    return stars;
}

}  // namespace cafe::content
