// The card keypad (40202): a panel at the bottom right that keeps the customer and the register
// in view, with the hint, the typed amount in a dark field, twelve keys, Clear and Confirm.
#include <array>

#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/checkout/CheckoutTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/checkout/VQPfUICheckoutCard.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

template <>
struct eng::Designer<struct CheckoutCardTag> {
    using KeyItem = cafe::VQPfUICheckoutCardItem;
    // A key gets both background sprites whatever its type, so one builder serves the digits, the
    // dot and Back. The type is what tells the keys apart.
    static void SetKey(KeyItem& k, KeyItem::ButtonType type, eng::Text* label, eng::Image* bg,
                       eng::Image* backIcon) {
        k._digitType = type;
        k._textDigit = label;
        k._imgBackground = bg;
        k._iconForBack = backIcon;
        k._spriteBackgroundDigit = cafe::content::UIStyle::Sprite("Sprites/UI/KeyDigit");
        k._spriteBackgroundBack = cafe::content::UIStyle::Sprite("Sprites/UI/ButtonWarm");
    }
    // The screen plays the card key sound and the press bounce itself.
    static void QuietButton(cafe::VQPfUISimpleButton& b) {
        b._playDefaultClickSfx = false;
        b._showEffectOnNormalClick = false;
    }
    static void Screen(cafe::VQPfUICheckoutCard& c, eng::RectTransform* pivot, eng::Text* title,
                       eng::Text* value, const std::vector<KeyItem*>& keys, cafe::VQPfUISimpleButton* confirm,
                       cafe::VQPfUISimpleButton* reset) {
        c._paymentType = cafe::DescriptorElement::VQPaymentType::CreditCard;
        c._pivot = pivot;
        c._textTitleTotal = title;
        c._textCurrentValue = value;
        // The keys are appended to the card's list, not assigned, so calling this twice on one
        // screen would list each key twice.
        for (KeyItem* k : keys)
            c._cardButtons.emplace_back(k);
        c._btnConfirm = confirm;
        c._btnReset = reset;
    }
};

namespace cafe::content {

namespace {

using D = eng::Designer<CheckoutCardTag>;
using S = UIStyle;
using KeyType = VQPfUICheckoutCardItem::ButtonType;

constexpr eng::Color kField{0.16f, 0.13f, 0.18f, 1};
constexpr eng::Color kFieldText{0.62f, 0.95f, 0.62f, 1};
// The keys are laid out 220 apart across and 144 down, so this size leaves gaps of 20 and 8.
// Change it together with the grid in RegisterCheckoutCardTemplate.
constexpr eng::Vector2 kKeySize{200, 136};

// Builds one key: a captionless button that takes the clicks, with its own background, label and
// back icon as children. The background is a separate image, so the key can change its sprite
// without touching the button's face.
VQPfUICheckoutCardItem* BuildKey(eng::Transform* parent, KeyType type, eng::Vector2 pos) {
    eng::BuildScope scope;
    VQPfUISimpleButton* button = S::Button("Key", parent, S::Face::Clear, "", pos, kKeySize);
    D::QuietButton(*button);
    eng::Transform* root = button->transform();
    eng::Image* bg = eng::UIFactory::CreateImage("Background", root, {0, 0}, kKeySize);
    // Back starts with the digit sprite too; its warm one is only stored by SetKey.
    bg->SetSprite(S::Sprite("Sprites/UI/KeyDigit"));
    bg->SetType(eng::Image::Type::Sliced);
    // The background covers the whole button, so it must let pointer hits through to it.
    bg->SetRaycastTarget(false);
    eng::Text* label = S::Label("Digit", root, "", 64, {0, 4}, kKeySize, S::kInk, true);
    // The label and the back icon are made for each key on the same spot, and both are handed to
    // the key item along with its type.
    eng::Image* backIcon = S::Icon("BackIcon", root, "Sprites/UI/Symbols/Back", {0, 4}, {84, 84});
    auto* key = root->gameObject()->AddComponent<VQPfUICheckoutCardItem>();
    D::SetKey(*key, type, label, bg, backIcon);
    return key;
}

}  // namespace

void RegisterCheckoutCardTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUICheckoutCard, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas =
            eng::UIFactory::CreateCanvas("VQPfUICheckoutCard", parent, kCheckoutCanvasOrder);
        // Bottom right, clear of the customer and the register in the middle of the view.
        eng::Image* panel = S::Panel("Pivot", canvas->transform(), {0, 0}, {720, 900});
        eng::RectTransform* pivot = panel->rectTransform();
        // The panel hangs from the canvas's bottom right corner, whatever the screen size. The
        // offset is to its centre: -396 + 360 leaves 36 on the right, and 474 - 450 leaves 24
        // below.
        pivot->SetAnchors({1, 0}, {1, 0});
        pivot->SetAnchoredPosition({-396, 474});
        eng::Transform* p = pivot;

        S::Icon("CardIcon", p, "Sprites/Icons/Payment/Card", {-290, 404}, {84, 84});
        eng::Text* title =
            S::Label("Title", p, LocalizedOr("TextCheckoutCardHint", "Type the total on the register"),
                     S::kTextBody, {46, 404}, {560, 60}, S::kInk, true, eng::TextAnchor::MiddleLeft);
        eng::Image* field = eng::UIFactory::CreateImage("Field", p, {0, 314}, {640, 100});
        field->SetSprite(S::Sprite("Sprites/UI/PanelInset"));
        field->SetType(eng::Image::Type::Sliced);
        field->SetColor(kField);
        field->SetRaycastTarget(false);
        // The dollar sign is a label of its own, so the value can be rewritten without it. The
        // value is right-aligned, which keeps its last digit in place as the number grows.
        S::Label("Currency", field->transform(), "$", 88, {-270, 0}, {80, 100}, kFieldText, true);
        eng::Text* value = S::Label("Value", field->transform(), "0", 88, {30, 0}, {540, 100}, kFieldText,
                                    true, eng::TextAnchor::MiddleRight);

        // Rows run from top to bottom with 7, 8, 9 first, as on a calculator. The keys are stored
        // in this reading order, so Digit0 ends up at index 10.
        const std::array<std::array<KeyType, 3>, 4> rows{{
            {KeyType::Digit7, KeyType::Digit8, KeyType::Digit9},
            {KeyType::Digit4, KeyType::Digit5, KeyType::Digit6},
            {KeyType::Digit1, KeyType::Digit2, KeyType::Digit3},
            {KeyType::Dot, KeyType::Digit0, KeyType::Back},
        }};
        std::vector<VQPfUICheckoutCardItem*> keys;
        // Columns fall at -220, 0 and 220, rows at 184, 40, -104 and -248. The top row ends at
        // 252, 12 under the field, and the bottom row at -316, 12 above the Clear and Confirm
        // buttons.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < 3; ++c)
                keys.push_back(
                    BuildKey(p, rows[r][c], {-220.f + 220.f * float(c), 184.f - 144.f * float(r)}));

        // Clear and Confirm are 310 wide around -165 and 165. They span -320 to 320 with 20
        // between them, the same outer edges as the key columns.
        VQPfUISimpleButton* reset = S::Button(
            "Clear", p, S::Face::Primary, LocalizedOr("TextCheckoutClear", "Clear"), {-165, -376}, {310, 96});
        // Clear is made with the Primary face and then given the warm sprite, so it looks
        // different from Confirm. If the button has no normal face or no image, it keeps the
        // Primary look.
        if (eng::Button* face = reset->NormalFace()) {
            if (auto* img = face->gameObject()->GetComponent<eng::Image>())
                img->SetSprite(S::Sprite("Sprites/UI/ButtonWarm"));
        }
        VQPfUISimpleButton* confirm = S::Button(
            "Confirm", p, S::Face::Primary, LocalizedOr("TitleConfirm", "Confirm"), {165, -376}, {310, 96});

        // The screen component sits on the canvas object, the root of the template, so the pooled
        // item carries its canvas with it.
        auto* screen = canvas->gameObject()->AddComponent<VQPfUICheckoutCard>();
        // Confirm goes before reset here, the reverse of the order they are built in. They share a
        // type, so a swap would compile and exchange what the two buttons do.
        D::Screen(*screen, pivot, title, value, keys, confirm, reset);
        return screen;
    });
}

}  // namespace cafe::content
