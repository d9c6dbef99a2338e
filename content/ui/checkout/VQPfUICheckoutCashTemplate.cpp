// The cash drawer (40201): a wide tray at the bottom of the screen with the five bills on top,
// the five coins below, and Undo, Clear and Give change at the right.
#include <array>

#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/checkout/CheckoutTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/checkout/VQPfUICheckoutCash.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

// Builds the cash drawer's object tree and connects it to the game's screen component. The
// registered builder lays out the tray, makes the money buttons through BuildPiece, adds the three
// action buttons and attaches VQPfUICheckoutCash last, when the objects it must point to exist.
// Writes to the game components' fields go through the Designer specialization, whose tag must
// stay unique to this file, since two different specializations for one tag would break the
// one-definition rule.
template <>
struct eng::Designer<struct CheckoutCashTag> {
    using CashButton = cafe::VQPfUICheckoutCashItem;
    static void SetItem(CashButton& i, cafe::DescriptorElement::VQCashType type, eng::Text* label,
                        eng::Image* icon) {
        i._cashType = type;
        i._textMoneyAmount = label;
        i._iconMoney = icon;
    }
    // The drawer plays the coin or bill sound itself.
    static void Quiet(cafe::VQPfUISimpleButton& b) { b._playDefaultClickSfx = false; }
    static void Screen(cafe::VQPfUICheckoutCash& c, eng::RectTransform* pivot,
                       const std::vector<CashButton*>& items, cafe::VQPfUISimpleButton* back,
                       cafe::VQPfUISimpleButton* confirm, cafe::VQPfUISimpleButton* reset) {
        c._paymentType = cafe::DescriptorElement::VQPaymentType::Cash;
        c._pivot = pivot;
        // Appends without clearing, so a screen component must be wired only once; a second call
        // would leave twenty entries for ten buttons. The list keeps the order in which the caller
        // built the pieces.
        for (CashButton* i : items)
            c._cashItems.emplace_back(i);
        c._btnBack = back;
        c._btnConfirm = confirm;
        c._btnReset = reset;
    }
};

namespace cafe::content {

namespace {

using D = eng::Designer<CheckoutCashTag>;
using S = UIStyle;
using Cash = DescriptorElement::VQCashType;

constexpr eng::Vector2 kPieceButton{216, 156};

VQPfUICheckoutCashItem* BuildPiece(eng::Transform* parent, Cash type, eng::Vector2 pos) {
    eng::BuildScope scope;
    VQPfUISimpleButton* button = S::Button(std::string("Cash") + std::to_string(int(type)), parent,
                                           S::Face::Clear, "", pos, kPieceButton);
    // Only the money buttons are silenced; Undo, Clear and Give change keep the setting that
    // S::Button gave them.
    D::Quiet(*button);
    eng::Transform* root = button->transform();
    eng::Image* back = eng::UIFactory::CreateImage("Background", root, {0, 0}, kPieceButton);
    back->SetSprite(S::Sprite("Sprites/UI/KeyDigit"));
    // The picture is as large as the button, so it must not take the pointer in the button's
    // place.
    back->SetRaycastTarget(false);
    // The icon sits at its holder's origin, so its flying copies start exactly on it.
    auto* holder =
        eng::UIFactory::CreateRect("IconHolder", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 22}, {0, 0});
    // Centred at y 22, the 96-high coin reaches down to -26, and the label, centred at -52 and 44
    // high, starts at -30, so the two stay 4 units apart. The 92-high bill leaves 6.
    const bool bill = DescriptorElement::IsCashTypeBill(type);
    eng::Image* icon = S::Icon("Icon", holder, "Sprites/Icons/Cash/Cent1", {0, 0},
                               bill ? eng::Vector2{168, 92} : eng::Vector2{96, 96});
    eng::Text* label = S::Label("Amount", root, "", S::kTextBody, {0, -52}, {200, 44}, S::kInk, true);
    auto* item = root->gameObject()->AddComponent<VQPfUICheckoutCashItem>();
    // The sprite and the empty amount above are the same for each piece, so the type stored here
    // is what tells a one from a five.
    D::SetItem(*item, type, label, icon);
    return item;
}

}  // namespace

void RegisterCheckoutCashTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUICheckoutCash, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas =
            eng::UIFactory::CreateCanvas("VQPfUICheckoutCash", parent, kCheckoutCanvasOrder);
        eng::Image* panel = S::Panel("Pivot", canvas->transform(), {0, 0}, {1560, 440});
        eng::RectTransform* pivot = panel->rectTransform();
        pivot->SetAnchors({0.5f, 0}, {0.5f, 0});
        // Measured from the bottom edge of the screen to the tray's centre: half of the 440 height
        // is 220, which leaves a margin of 24 below the tray.
        pivot->SetAnchoredPosition({0, 244});
        eng::Transform* p = pivot;

        S::Icon("CashIcon", p, "Sprites/Icons/Payment/Cash", {-720, 176}, {64, 64});
        S::Label("Title", p, LocalizedOr("TextCheckoutCashHint", "Give the customer's change back"),
                 S::kTextBody, {-360, 176}, {640, 56}, S::kInk, true, eng::TextAnchor::MiddleLeft);

        const std::array<Cash, 5> bills{Cash::Bill_1, Cash::Bill_5, Cash::Bill_10, Cash::Bill_20,
                                        Cash::Bill_50};
        const std::array<Cash, 5> coins{Cash::Cent_1, Cash::Cent_5, Cash::Cent_10, Cash::Cent_25,
                                        Cash::Cent_50};
        std::vector<VQPfUICheckoutCashItem*> items;
        // Centres step by 228, 12 more than a button's width, so x runs -621, -393, -165, 63, 291.
        // The last right edge is 399, which leaves 51 units before the action buttons begin at
        // 450.
        for (size_t i = 0; i < 5; ++i)
            items.push_back(BuildPiece(p, bills[i], {-621.f + 228.f * float(i), 62}));
        // Coins follow the bills in the list, at indexes 5 to 9, and reuse the same x steps so the
        // columns line up. The rows are 174 apart for a height of 156, a gap of 18.
        for (size_t i = 0; i < 5; ++i)
            items.push_back(BuildPiece(p, coins[i], {-621.f + 228.f * float(i), -112}));

        VQPfUISimpleButton* back =
            S::Button("Undo", p, S::Face::Secondary, LocalizedOr("TextCheckoutUndo", "Undo"), {600, 120},
                      {300, 104}, "Sprites/UI/Symbols/Back");
        VQPfUISimpleButton* reset = S::Button(
            "Clear", p, S::Face::Primary, LocalizedOr("TextCheckoutClear", "Clear"), {600, 0}, {300, 104});
        // Clear is a Primary button with another sprite. If the face or its image is null, the
        // button just keeps the Primary look.
        if (eng::Button* face = reset->NormalFace()) {
            if (auto* img = face->gameObject()->GetComponent<eng::Image>())
                img->SetSprite(S::Sprite("Sprites/UI/ButtonWarm"));
        }
        VQPfUISimpleButton* confirm =
            S::Button("GiveChange", p, S::Face::Primary, LocalizedOr("TextCheckoutGiveChange", "Give change"),
                      {600, -120}, {300, 104});

        auto* screen = canvas->gameObject()->AddComponent<VQPfUICheckoutCash>();
        // The three buttons share one type, so their order must match Screen's parameters; the
        // compiler would accept Undo and Clear swapped.
        D::Screen(*screen, pivot, items, back, confirm, reset);
        return screen;
    });
}

}  // namespace cafe::content
