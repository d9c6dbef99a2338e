// The tip-box dialog (40121): the jar, what it holds and its capacity, and Collect with the ad
// symbol.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "game/ui/dialogs/VQPfUIQueryCollectTipBox.h"

// Registers the builder for the tip-box dialog. It places the jar beside two amount texts, with a
// description and the collect button below, on a frame that keeps both of its exits. Set then
// gives the component the button and the two texts.
template <>
struct eng::Designer<struct CollectTipBoxTag> {
    static void Set(cafe::VQPfUIQueryCollectTipBox& d, const cafe::content::DialogFrame& f,
                    cafe::VQPfUISimpleButton* collect, eng::Text* total, eng::Text* max) {
        d._pivot = f.pivot;
        d._rootScale = f.panel;
        d._btnExit = f.close;
        d._btnExitForBorder = f.border;
        d._btnCollectByAD = collect;
        d._textTotalTips = total;
        d._textMaxTips = max;
    }
};

namespace cafe::content {

void RegisterQueryCollectTipBoxTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIQueryCollectTipBox, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        DialogFrame f = DialogKit::Frame("VQPfUIQueryCollectTipBox", parent, {900, 680},
                                         LocalizedOr("TextCollectTipBoxTitle", "Tip box"));
        eng::Transform* p = f.panel;
        S::Icon("Jar", p, "Sprites/Icons/TipBox/TipBox", {-250, 110}, {200, 200});
        // A width of 500 centred at 110 puts the left edge at -140, 10 units right of the jar,
        // which ends at -150. The capacity text below has the same x and width, so the two
        // left-aligned lines start together.
        eng::Text* total = S::Label("TotalTips", p, "", S::kTextTitle, {110, 150}, {500, 72}, S::kInk, true,
                                    eng::TextAnchor::MiddleLeft);
        // Lets the total carry markup tags; the capacity text keeps the label's default.
        total->SetSupportRichText(true);
        eng::Text* max = S::Label("MaxTips", p, "", S::kTextBody, {110, 80}, {500, 52}, S::kMuted, false,
                                  eng::TextAnchor::MiddleLeft);
        DialogKit::Body(
            p, LocalizedOr("TextCollectTipBoxDesc", "Empty the tips customers left into your register."),
            {0, -70}, {780, 100});
        auto* collect = S::Button("CollectByAD", p, S::Face::Primary, LocalizedOr("TextCollect", "Collect"),
                                  {0, -220}, {420, 112}, "Sprites/UI/Symbols/Ad");
        auto* dialog = f.canvas->gameObject()->AddComponent<VQPfUIQueryCollectTipBox>();
        // The total and the maximum are both eng::Text pointers, so swapping them would compile
        // and show each amount in the other's place.
        eng::Designer<CollectTipBoxTag>::Set(*dialog, f, collect, total, max);
        return dialog;
    });
}

}  // namespace cafe::content
