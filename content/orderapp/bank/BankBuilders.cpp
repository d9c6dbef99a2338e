// The bank: two offer cards side by side, each with its currency, the amount it grants and a
// watch button carrying the video symbol.
#include "content/orderapp/bank/BankBuilders.h"

#include "content/core/DesignerWire.h"
#include "content/orderapp/manage/ManageBuilders.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "content/services/ServicesContent.h"
#include "engine/core/Templates.h"
#include "game/orderapp/bank/VQPfUIOrderAppPageBankBank.h"
#include "game/orderapp/bank/VQPfUIStoreADItemButton.h"

// Pairs member pointers of the game's components with the objects built below. The tag type exists
// only to name this specialization, so other builders can have a Designer of their own. A renamed
// field breaks the build here instead of leaving a reference unset at run time.
template <>
struct eng::Designer<struct BankTag> {
    static void Offer(cafe::VQPfUIStoreADItemButton& o, cafe::VQRewardElement::VQRewardADType type, eng::Text* title,
                      eng::Text* amount, cafe::VQPfUISimpleButton* button) {
        using O = cafe::VQPfUIStoreADItemButton;
        cafe::content::Wire(o, &O::_rewardType, type, &O::_textTitle, title, &O::_textFreeAmount, amount,
                            &O::_btnAD, button);
    }
    static void Bank(cafe::VQPfUIOrderAppPageBankBank& b, cafe::VQPfUIStoreADItemButton* cash,
                     cafe::VQPfUIStoreADItemButton* energy, eng::Transform* root) {
        using B = cafe::VQPfUIOrderAppPageBankBank;
        cafe::content::Wire(b, &B::_btnADItemFreeCash, cash, &B::_btnADItemFreeEnergy, energy, &B::_rootItems,
                            root);
    }
};

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using Tab = D::Tab;
using B = eng::Designer<BankTag>;
using AD = VQRewardElement::VQRewardADType;

// Builds one offer card and wires its component. The card is 560 wide, so at x -300 and 300 the
// two cover -580 to -20 and 20 to 580, with 40 between them and both inside the 1320 wide area.
VQPfUIStoreADItemButton* Offer(eng::Transform* parent, float x, AD type, const std::string& icon,
                               const std::string& title, const std::string& line) {
    const eng::Vector2 size{560, 540};
    // Any type other than FreeMoneyInBank gets the energy name, so a third kind of offer would
    // need its own case here.
    eng::Image* panel = S::Panel(type == AD::FreeMoneyInBank ? "OfferCash" : "OfferEnergy", parent, {x, 0}, size);
    eng::Transform* p = panel->transform();
    eng::Text* titleText = S::Header(p, title, 96);
    eng::Image* halo = S::Inset("Halo", p, {0, 80}, {220, 180});
    S::Icon("Currency", halo->transform(), icon, {0, 0}, {150, 150});
    // Starts empty because the amount is not known while building; the card's component receives
    // this label as _textFreeAmount.
    eng::Text* amount = S::Label("Amount", p, "", S::kTextTitle + 16, {0, -50}, {500, 90}, S::kInk, true);
    S::Label("Line", p, line, S::kTextSmall, {0, -112}, {500, 44}, S::kMuted);
    VQPfUISimpleButton* watch = StoreBuilders::FitButton("Watch", p, S::Face::Primary, P::Text("TextWatchVideo", "Watch"),
                                                         {0, -200}, {360, 104}, "Sprites/UI/Symbols/Ad");
    auto* offer = panel->gameObject()->AddComponent<VQPfUIStoreADItemButton>();
    // The component must exist before it can be wired, and the title, amount and button must have
    // been made by then, so this follows all of them.
    B::Offer(*offer, type, titleText, amount, watch);
    AddAdLoadCover(p);
    return offer;
}

VQPfUIOrderAppPageBankBank* BankPage(eng::Transform* area) {
    eng::RectTransform *show = nullptr, *move = nullptr;
    auto* page = P::Page<VQPfUIOrderAppPageBankBank>("Page" + std::to_string(int(Tab::Bank_Bank)), area, show, move);
    eng::RectTransform* root = P::Stretch("Offers", move);
    // The offers start hidden. The page receives this root as _rootItems, so one switch covers
    // both cards.
    root->gameObject()->SetActive(false);
    const std::string line = P::Text("TextBankOfferLine", "Watch a short video for a free gift.");
    auto* cash = Offer(root, -300, AD::FreeMoneyInBank, "Sprites/Icons/Currency/Money",
                       P::Text("TextFreeCash", "Free cash"), line);
    auto* energy = Offer(root, 300, AD::FreeEnergyInBank, "Sprites/Icons/Currency/Energy",
                         P::Text("TextFreeEnergy", "Free energy"), line);
    // Both cards are built before this point because the page refers to them directly as well as
    // to their root.
    B::Bank(*page, cash, energy, root);
    D::SetPage(*page, {Tab::Bank_Bank, show, move, {1400, 0, 0}, 0, nullptr, {}, Tab::None});
    return page;
}

}  // namespace

// The bank uses the same frame as the management tab, with a single sub tab: its strip is 200 *
// 1.2 = 240 wide. A further bank page needs an entry in the tab list and one in the returned
// pages.
VQPfUIOrderAppPageBank* BankBuilders::BankRouter(eng::Transform* parent) {
    return ManageBuilders::Router<VQPfUIOrderAppPageBank>(
        parent, Tab::Bank, {Tab::Bank_Bank}, [](eng::Transform* area) -> std::vector<VQPfUIOrderAppPageBase*> {
            return {BankPage(area)};
        });
}

}  // namespace cafe::content
