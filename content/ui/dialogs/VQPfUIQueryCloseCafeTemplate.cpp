// The close-cafe question (40110): the closed sign, the invitation to see the day's review and
// Close cafe. There is no other way out: the day ends here.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "game/ui/dialogs/VQPfUIQueryCloseCafe.h"

// Registers the builder for the closing question. It stacks a sign, a text and one button on a
// shared frame, then wires the dialog component, which is returned to the caller.
template <>
struct eng::Designer<struct CloseCafeTag> {
    static void Set(cafe::VQPfUIQueryCloseCafe& d, const cafe::content::DialogFrame& f,
                    cafe::VQPfUISimpleButton* close) {
        // The frame's border and close parts are left out on purpose: withClose is false, so
        // f.close is null, and the dimmed blocker still exists but isn't handed to the dialog as
        // an exit. Wiring it here would give the player a second way out.
        d._pivot = f.pivot;
        d._rootScale = f.panel;
        d._btnCloseCafe = close;
    }
};

namespace cafe::content {

void RegisterQueryCloseCafeTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIQueryCloseCafe, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        DialogFrame f = DialogKit::Frame("VQPfUIQueryCloseCafe", parent, {860, 620},
                                         LocalizedOr("TextCloseCafeTitle", "Closing time"), false);
        eng::Transform* p = f.panel;
        S::Icon("ClosedSign", p, "Sprites/UI/Symbols/ClosedSign", {0, 74}, {180, 180});
        DialogKit::Body(p, LocalizedOr("MessageCloseCafeAndReview", "Close the cafe to see today's review."),
                        {0, -50}, {760, 100});
        // The only button the component receives. It spans -256 to -144, which leaves 44 units
        // below the text and 54 above the panel's bottom at -310.
        auto* close = S::Button("CloseCafe", p, S::Face::Primary, LocalizedOr("TextCloseCafe", "Close cafe"),
                                {0, -200}, {420, 112});
        auto* dialog = f.canvas->gameObject()->AddComponent<VQPfUIQueryCloseCafe>();
        eng::Designer<CloseCafeTag>::Set(*dialog, f, close);
        return dialog;
    });
}

}  // namespace cafe::content
