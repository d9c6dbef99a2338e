// The hire dialog (40119): the order app's staff card on a dialog frame.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/dialogs/QueryDialogCards.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/dialogs/VQPfUIQueryHireStaff.h"

// Registers the builder for the hire dialog. It makes the frame and a slot, asks QueryDialogCards
// for the staff card, and wires the frame's two exits and the card into the dialog component.
template <>
struct eng::Designer<struct HireStaffTag> {
    static void Set(cafe::VQPfUIQueryHireStaff& d, const cafe::content::DialogFrame& f,
                    eng::Component* card) {
        d._pivot = f.pivot;
        d._rootScale = f.panel;
        d._btnExit = f.close;
        d._btnExitForBorder = f.border;
        d._staffItem = card;
    }
};

namespace cafe::content {

void RegisterQueryHireStaffTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIQueryHireStaff, [](eng::Transform* parent) {
        eng::BuildScope scope;
        DialogFrame f = DialogKit::Frame("VQPfUIQueryHireStaff", parent, {1100, 780},
                                         LocalizedOr("TextHireStaffTitle", "Hire staff"));
        // Centred at -50 and 620 high, the slot spans -360 to 260 on a panel that reaches from
        // -390 to 390. That keeps 130 units free at the top for the header and 30 at the bottom.
        auto* slot = eng::UIFactory::CreateRect("CardSlot", f.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50},
                                                {1020, 620});
        // Null if no staff card builder has been registered by the time this runs; the dialog is
        // still built and gets the null.
        eng::Component* card = QueryDialogCards::Build(QueryDialogCards::Card::StaffItem, slot);
        auto* dialog = f.canvas->gameObject()->AddComponent<VQPfUIQueryHireStaff>();
        eng::Designer<HireStaffTag>::Set(*dialog, f, card);
        return dialog;
    });
}

}  // namespace cafe::content
