// The energy guide (40123): the energy symbol, the reason and Get energy.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"

// Registers the builder for the energy guide. It takes the shared frame from DialogKit, adds an
// icon, a reason text and the bank button, then attaches the dialog component to the canvas object
// and passes it the parts through Set. The component is returned, so the caller gets the dialog
// itself and not its frame.
template <>
struct eng::Designer<struct GuideEnergyTag> {
    static void Set(cafe::VQPfUIGuideNotEnoughEnergy& d, const cafe::content::DialogFrame& f,
                    cafe::VQPfUISimpleButton* bank, eng::Text* reason) {
        d._pivot = f.pivot;
        d._rootScale = f.panel;
        // Both exits are wired, the corner button and the dimmed surround. The close pointer is
        // set because the Frame call below keeps the default withClose of true.
        d._btnExit = f.close;
        d._btnExitForBorder = f.border;
        d._btnMoveToBank = bank;
        d._textReason = reason;
    }
};

namespace cafe::content {

void RegisterGuideNotEnoughEnergyTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIGuideNotEnoughEnergy, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        DialogFrame f = DialogKit::Frame("VQPfUIGuideNotEnoughEnergy", parent, {860, 640},
                                         LocalizedOr("TextNoEnergyTitle", "Out of energy"));
        eng::Transform* p = f.panel;
        S::Icon("Energy", p, "Sprites/Icons/Currency/Energy", {0, 120}, {180, 180});
        // Built empty and kept as a pointer, because the dialog component holds the reason text
        // through _textReason.
        eng::Text* reason = DialogKit::Body(p, "", {0, -50}, {760, 120});
        auto* bank = S::Button("MoveToBank", p, S::Face::Primary, LocalizedOr("TextGetEnergy", "Get energy"),
                               {0, -210}, {420, 112}, "Sprites/UI/Symbols/Energy");
        auto* guide = f.canvas->gameObject()->AddComponent<VQPfUIGuideNotEnoughEnergy>();
        eng::Designer<GuideEnergyTag>::Set(*guide, f, bank, reason);
        return guide;
    });
}

}  // namespace cafe::content
