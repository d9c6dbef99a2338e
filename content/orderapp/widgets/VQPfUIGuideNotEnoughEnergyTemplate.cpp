// The not-enough-energy guide (40123): a small dialog with a bolt, the reason line, a way to the
// bank and a close button.
#include "content/orderapp/OrderAppContent.h"
#include "content/orderapp/OrderAppParts.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "content/ui/UIPoolTemplate.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;

// The component goes on the canvas object, while the content hangs from a stretched pivot below
// it, which the component is given separately. The reason label starts blank and is handed over
// for its text to be set later.
VQObjectPoolItemBase* BuildGuide(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::Canvas* canvas =
        eng::UIFactory::CreateCanvas("VQPfUIGuideNotEnoughEnergy", parent, OrderAppContent::kGuideSortingOrder);
    eng::RectTransform* pivot = P::Stretch("Pivot", canvas->transform());
    // Created before the panel, so it lies behind the dialog and leaves the dialog's own buttons
    // in front.
    S::Blocker(pivot);
    eng::Image* panel = S::Panel("Panel", pivot, {0, 0}, {900, 560});
    eng::Transform* p = panel->transform();
    S::Header(p, P::Text("TextNotEnoughEnergy", "Not enough energy"));
    // The panel reaches 450 across and 280 up from its centre; the button's edges end at 386 + 48
    // = 434 and 222 + 48 = 270, inside the corner.
    VQPfUISimpleButton* close = S::Button("Close", p, S::Face::Round, "", {386, 222}, {96, 96},
                                          "Sprites/UI/Symbols/Close");
    S::Icon("Bolt", p, "Sprites/Icons/Currency/Energy", {0, 80}, {128, 128});
    // The box spans -90 to 10, between the bolt's lower edge at 16 and the bank button's upper
    // edge at -138, so a long reason shrinks rather than covering either.
    eng::Text* reason = StoreBuilders::FitLabel("Reason", p, "", S::kTextBody, {0, -40}, {800, 100}, S::kInk, false,
                                                eng::TextAnchor::MiddleCenter);
    VQPfUISimpleButton* bank = StoreBuilders::FitButton("Bank", p, S::Face::Primary,
                                                        P::Text("OrderAppNameBank", "Bank"), {0, -190}, {360, 104},
                                                        "Sprites/Icons/Currency/Energy");
    auto* guide = canvas->gameObject()->AddComponent<VQPfUIGuideNotEnoughEnergy>();
    // The close button is passed in a braced list, apart from the bank button, which has a
    // parameter of its own.
    OrderAppDesigner::Guide(*guide, pivot, reason, bank, {close});
    return guide;
}

}  // namespace

void RegisterGuideNotEnoughEnergyTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIGuideNotEnoughEnergy, BuildGuide);
}

}  // namespace cafe::content
