// Gallery entries of the counter's checkout screens, the query dialogs, settings, the closing
// question, the energy guide and the first-run screens, each with fixture values that show it
// the way a player meets it.
#include <memory>
#include <string>

#include "content/ui/gallery/UIGallery.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/ui/checkout/VQPfUICheckoutCard.h"
#include "game/ui/checkout/VQPfUICheckoutCash.h"
#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"
#include "game/ui/dialogs/VQPfUIQueryApplySkinInstantly.h"
#include "game/ui/dialogs/VQPfUIQueryCloseCafe.h"
#include "game/ui/dialogs/VQPfUIQueryCollectTipBox.h"
#include "game/ui/intro/VQPfUIInitialIntroductionScreen.h"
#include "game/ui/intro/VQPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/settings/VQPfUISetting.h"

namespace cafe::content {

namespace {

using S = UIStyle;
using P = VQObjectPoolItemType;

// Null both when there is no hub and when the hub has no pool. HasInstance is asked first so that
// Instance is reached only when a hub exists.
ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

template <class T>
T* Pop(P type) {
    // The item type picks what the pool hands out and T is how the caller sees it, so both must
    // name the same screen. Null means no pool or no object, and callers test for it.
    ObjectPoolManager* pool = Pool();
    return pool ? pool->PopupObject<T>(type, nullptr) : nullptr;
}

template <class T>
T* Create(P type) {
    // Follows the same null rules as Pop but goes through the pool's CreateObject; the two intro
    // screens and the skin dialog are made this way.
    ObjectPoolManager* pool = Pool();
    return pool ? pool->CreateObject<T>(type, nullptr) : nullptr;
}

std::string Term(const char* key) {
    // Uses the locale handler without a check, which relies on the gallery's hub having set it up
    // before an entry is built.
    return VQLocaleHandler::Instance()->GetLocalizedString(key);
}

// A note at the top left telling the visitor what the screen expects and what it reported.
eng::Text* Note(eng::Transform* canvas, const std::string& text) {
    eng::Image* back = S::Panel("Note", canvas, {-560, 440}, {760, 140});
    // Returns the text and not its panel, because the checkout callbacks rewrite the words later.
    // The label is 700 x 120 in a 760 x 140 panel, which leaves 30 at each side and 10 above and
    // below.
    return S::Label("Text", back->transform(), text, S::kTextBody, {0, 0}, {700, 120}, S::kInk, true);
}

void CheckoutCard(eng::Transform* canvas) {
    auto* card = Pop<VQPfUICheckoutCard>(P::VQPfUICheckoutCard);
    if (!card) return;
    eng::Text* note = Note(canvas, "The register shows $12.50");
    // The callbacks hold the note as a plain pointer, so the note has to live as long as the card
    // can still report. They are set before StartCheckout, so even a report made while starting
    // reaches the note.
    card->OnCheckoutChanged() = [note](DescriptorElement::VQPaymentType, float v) {
        note->SetText("The register shows $12.50\nTyped: " + AfxGlobal::PriceToString(v, false, true, true));
    };
    card->OnCheckoutComplete() = [note](DescriptorElement::VQPaymentType, float v) {
        // The typed amount is a float, so it is compared through the price helper and not with ==.
        // The 12.5 here, the total set below and the $12.50 in the note's texts are separate
        // literals that must change together.
        note->SetText(AfxGlobal::IsTwoPriceSame(v, 12.5f) ? "Paid: the card went through"
                                                          : "That is not the total, try again");
    };
    card->SetTotalPrice(12.5f);
    card->StartCheckoutTutorial();
    // A card payment moves no cash, so both transforms are null and the vector is zero; compare
    // the cash entry, which passes real points.
    card->StartCheckout(nullptr, nullptr, {0, 0, 0});
}

void CheckoutCash(eng::Transform* canvas) {
    // The counter's tray with the drawer's two cash points on it.
    auto* tray = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cube, "ChangeTray", nullptr, [] {
        // The material is made by a lambda that is called on the spot, so it already has its
        // colour when the tray receives it.
        auto* m = eng::Material::Create("Cafe/ToonLit", "Tray");
        m->SetMainColor({0.25f, 0.22f, 0.24f, 1});
        return m;
    }());
    // The tray rests on the backdrop's counter, whose top is at y = 1. With a height of 0.02
    // around 1.01 it spans 1.00 to 1.02.
    tray->transform()->SetPosition({-1.7f, 1.01f, 2.7f});
    tray->transform()->SetLocalScale({0.8f, 0.02f, 0.5f});
    auto* from = eng::GameObject::Create("CashFrom")->transform();
    from->SetPosition({-3.3f, 1.3f, 2.6f});
    auto* to = eng::GameObject::Create("CashTo")->transform();
    // Shares the tray's x and z and lies 0.005 above its top at 1.02, so that cash ending here
    // does not share a plane with the tray's surface.
    to->SetPosition({-1.7f, 1.025f, 2.7f});

    auto* cash = Pop<VQPfUICheckoutCash>(P::VQPfUICheckoutCash);
    if (!cash) return;
    eng::Text* note = Note(canvas, "Paid $20.00 for $7.35");
    cash->OnCheckoutChanged() = [note](DescriptorElement::VQPaymentType, float v) {
        note->SetText("Paid $20.00 for $7.35\nChange: " + AfxGlobal::PriceToString(v, false, true, true));
    };
    cash->OnCheckoutComplete() = [note](DescriptorElement::VQPaymentType, float v) {
        // The reported value is the change handed back and not the price: 20.00 - 7.35 = 12.65. A
        // new price or payment needs this number and the note's texts changed too.
        note->SetText(AfxGlobal::IsTwoPriceSame(v, 12.65f) ? "Right change: thank you!"
                                                           : "Count the change again");
    };
    cash->SetTotalPrice(7.35f);
    // Total and submitted cash are both set before the checkout starts, since the change due
    // depends on the two together.
    cash->SetSubmittedCash(20);
    cash->StartCheckoutTutorial();
    cash->StartCheckout(from, to, {0.3f, 0.18f, 0});
}

void Settings(eng::Transform*) {
    auto* s = Pop<VQPfUISetting>(P::VQPfUISetting);
    if (!s) return;
    // The mode is chosen before the screen is shown, so it opens directly on the main settings.
    s->SetModeMain();
    s->ShowUI(true, true, nullptr);
}

void CloseCafe(eng::Transform*) {
    auto* d = Pop<VQPfUIQueryCloseCafe>(P::VQPfUIQueryCloseCafe);
    // The answer goes to an empty callback: the gallery runs no cafe that could be closed, so
    // either choice has no further effect here.
    if (d) d->ShowDialogBox(false, true, [](IVQPfUIQueryCloseCafe*) {});
}

void EnergyGuide(eng::Transform*) {
    auto* g = Pop<VQPfUIGuideNotEnoughEnergy>(P::VQPfUIGuideNotEnoughEnergy);
    if (!g) return;
    // The reason is looked up as a localized term and set before the dialog opens, so it is there
    // from the first view.
    g->SetReasonText(Term("MessageNoEnergyReasonHire"));
    g->ShowDialogBox(false, true, [](bool) {});
}

void Intro(eng::Transform*) {
    if (auto* card = Create<VQPfUIInitialIntroductionScreen>(P::VQPfUIInitialIntroductionScreen))
        card->ShowScreen([] {});
}

void IntroTask(eng::Transform*) {
    // The target is given in screen pixels as a share of the current size, so it follows the
    // window: at 1920 x 1080 it is (384, 918).
    if (auto* task = Create<VQPfUIInitialIntroductionTaskScreen>(P::VQPfUIInitialIntroductionTaskScreen))
        task->ShowScreen({float(eng::Screen::width()) * 0.2f, float(eng::Screen::height()) * 0.85f, 0},
                         [] {});
}

void ApplySkin(eng::Transform*) {
    if (auto* d = Create<VQPfUIQueryApplySkinInstantly>(P::VQPfUIQueryApplySkinInstantly))
        d->ShowDialogBox(DescriptorElement::VQSkinType::Cafe2, true, [](bool) {});
}

void TipBox(eng::Transform*) {
    if (auto* d = Pop<VQPfUIQueryCollectTipBox>(P::VQPfUIQueryCollectTipBox))
        d->ShowDialogBox(4.75f, 20, nullptr, false, true, [](bool, VQPfTipBox*) {});
}

}  // namespace

// Only stores the functions under their names. No screen is built here; a builder runs later, when
// its name is prepared and the scene has started.
void UIGallery::RegisterScreenEntries() {
    Register("checkout_card", CheckoutCard);
    Register("checkout_cash", CheckoutCash);
    Register("settings", Settings);
    Register("close_cafe", CloseCafe);
    Register("energy_guide", EnergyGuide);
    Register("intro", Intro);
    Register("intro_task", IntroTask);
    Register("dialog_apply_skin", ApplySkin);
    Register("dialog_tip_box", TipBox);
}

}  // namespace cafe::content
