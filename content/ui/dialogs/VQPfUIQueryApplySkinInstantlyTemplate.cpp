// The apply-skin question (40302): the won skin's icon, a line of text, Apply now and Later.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "game/ui/dialogs/VQPfUIQueryApplySkinInstantly.h"

// Registers the builder for the apply-skin question. It makes a frame without a close button, puts
// the skin icon and the text above two answer buttons, and wires the dialog component last. Set
// takes single parts instead of the whole DialogFrame, because this dialog uses just the pivot and
// the panel from it.
template <>
struct eng::Designer<struct ApplySkinTag> {
    static void Set(cafe::VQPfUIQueryApplySkinInstantly& d, eng::Transform* pivot, eng::RectTransform* panel,
                    eng::Image* icon, cafe::VQPfUISimpleButton* ok, cafe::VQPfUISimpleButton* cancel) {
        d._pivot = pivot;
        d._rootScale = panel;
        d._iconSkin = icon;
        d._btnOK = ok;
        d._btnCancel = cancel;
    }
};

namespace cafe::content {

void RegisterQueryApplySkinInstantlyTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIQueryApplySkinInstantly, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        // Both answers are on the panel; the dimmed surround takes stray taps without closing.
        DialogFrame f = DialogKit::Frame("VQPfUIQueryApplySkinInstantly", parent, {900, 640},
                                         LocalizedOr("TextApplySkinTitle", "New skin!"), false);
        eng::Transform* p = f.panel;
        S::Inset("IconBack", p, {0, 86}, {240, 200});
        // Cafe1 is only the starting sprite; the pointer goes to _iconSkin, which lets the
        // component change it. The 180-unit icon shares its centre with the 240 by 200 inset,
        // leaving 30 units at the sides and 10 above and below.
        eng::Image* icon = S::Icon("Icon", p, "Sprites/Icons/Skin/Cafe1", {0, 86}, {180, 180});
        DialogKit::Body(p, LocalizedOr("TextApplySkinDesc", "Use your new skin in the cafe right away?"),
                        {0, -70}, {780, 100});
        auto* cancel = S::Button("Later", p, S::Face::Cancel, LocalizedOr("TextLater", "Later"), {-200, -220},
                                 {320, 112});
        // Only the picture is replaced: despite the sprite's name, the button is still wired as
        // _btnCancel. A null face or image leaves the Cancel look in place.
        if (eng::Button* face = cancel->NormalFace()) {
            if (auto* img = face->gameObject()->GetComponent<eng::Image>())
                img->SetSprite(S::Sprite("Sprites/UI/ButtonDisabled"));
        }
        // Centres at -200 and 200 with a width of 320 leave 80 units between the two answers.
        auto* ok = S::Button("ApplyNow", p, S::Face::Primary, LocalizedOr("TextApplyNow", "Apply now"),
                             {200, -220}, {320, 112});
        auto* dialog = f.canvas->gameObject()->AddComponent<VQPfUIQueryApplySkinInstantly>();
        eng::Designer<ApplySkinTag>::Set(*dialog, f.pivot, f.panel, icon, ok, cancel);
        return dialog;
    });
}

}  // namespace cafe::content
