// The barista's counter question (40120): the order app's barista card, which lists the five
// cashier desks (front 1 to 3, drive-through, delivery), on a dialog frame.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/dialogs/QueryDialogCards.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/dialogs/VQPfUIQueryBaristaWorkstation.h"

// Registers the builder for the barista's counter question. The dialog supplies the frame, a line
// of text and an empty slot, and QueryDialogCards fills the slot if a builder is known at that
// moment. The card and the frame parts are then wired into the dialog component, which sits on the
// canvas object.
template <>
struct eng::Designer<struct BaristaWorkstationTag> {
    static void Set(cafe::VQPfUIQueryBaristaWorkstation& d, const cafe::content::DialogFrame& f,
                    eng::Component* card) {
        d._pivot = f.pivot;
        d._rootScale = f.panel;
        d._btnExit = f.close;
        d._btnExitForBorder = f.border;
        // May be null, when no card could be built.
        d._baristaItem = card;
    }
};

namespace cafe::content {

void RegisterQueryBaristaWorkstationTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIQueryBaristaWorkstation, [](eng::Transform* parent) {
        eng::BuildScope scope;
        DialogFrame f = DialogKit::Frame("VQPfUIQueryBaristaWorkstation", parent, {1400, 760},
                                         LocalizedOr("TextBaristaWorkstationTitle", "Choose a counter"));
        DialogKit::Body(f.panel, LocalizedOr("TextBaristaWorkstationDesc", "Where should this barista work?"),
                        {0, 230}, {1200, 60});
        // The slot has to exist before Build, which puts the card under it. Centred at -70 and 520
        // high, it spans -330 to 190, 10 units below the text's lower edge at 200 and 50 above the
        // panel's bottom at -380.
        auto* slot = eng::UIFactory::CreateRect("CardSlot", f.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70},
                                                {1320, 520});
        eng::Component* card =
            QueryDialogCards::Build(QueryDialogCards::Card::StaffQueryBaristaWorkstationItem, slot);
        auto* dialog = f.canvas->gameObject()->AddComponent<VQPfUIQueryBaristaWorkstation>();
        eng::Designer<BaristaWorkstationTag>::Set(*dialog, f, card);
        return dialog;
    });
}

}  // namespace cafe::content
