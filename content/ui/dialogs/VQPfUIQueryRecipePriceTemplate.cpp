// The menu-price dialog (40108): the order app's price card on a dialog frame.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/dialogs/QueryDialogCards.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"

// Registers the builder for the menu-price dialog. The price card comes from QueryDialogCards and
// is built inside a slot on the shared frame, then passed to the dialog component together with
// the frame's panel and exits.
template <>
struct eng::Designer<struct RecipePriceTag> {
    static void Set(cafe::VQPfUIQueryRecipePrice& d, const cafe::content::DialogFrame& f,
                    eng::Component* card) {
        d._pivot = f.pivot;
        d._rootScale = f.panel;
        d._btnExit = f.close;
        d._btnExitForBorder = f.border;
        d._menuPriceItem = card;
    }
};

namespace cafe::content {

void RegisterQueryRecipePriceTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIQueryRecipePrice, [](eng::Transform* parent) {
        eng::BuildScope scope;
        DialogFrame f = DialogKit::Frame("VQPfUIQueryRecipePrice", parent, {1100, 720},
                                         LocalizedOr("TextMenuPriceTitle", "Menu price"));
        // The slot spans -330 to 230 on a panel that reaches from -360 to 360, so 130 units stay
        // free for the header, 30 below and 40 at each side.
        auto* slot = eng::UIFactory::CreateRect("CardSlot", f.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50},
                                                {1020, 560});
        // The lookup happens on each build, so a card builder registered later affects only
        // dialogs built after it. Without one, _menuPriceItem is set to null.
        eng::Component* card = QueryDialogCards::Build(QueryDialogCards::Card::ManageMenuPriceItem, slot);
        auto* dialog = f.canvas->gameObject()->AddComponent<VQPfUIQueryRecipePrice>();
        eng::Designer<RecipePriceTag>::Set(*dialog, f, card);
        return dialog;
    });
}

}  // namespace cafe::content
