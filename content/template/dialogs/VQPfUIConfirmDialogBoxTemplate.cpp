// The generic question popup (40105): the dimmed blocker, a 900 x 520 panel with the title in
// its header, the message, and OK (green) beside Cancel (grey).
#include "content/template/TemplateContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/template/dialogs/VQPfUIConfirmDialogBox.h"

// Keyed by its own tag, this specialization fills the popup's fields. The line also declares the
// tag in the global namespace, so another specialization of eng::Designer needs a different tag
// name.
template <>
struct eng::Designer<struct ConfirmDialogBoxTag> {
    // OK and Cancel share a type, as do title and message, so swapped arguments would still
    // compile.
    static void Set(cafe::VQPfUIConfirmDialogBox& d, eng::Transform* pivot, eng::RectTransform* root,
                    eng::Text* title, eng::Text* message, cafe::VQPfUISimpleButton* ok,
                    cafe::VQPfUISimpleButton* cancel) {
        d._pivot = pivot;
        d._rootScale = root;
        d._textTitle = title;
        d._textDescription = message;
        d._btnOK = ok;
        d._btnCancel = cancel;
    }
};

namespace cafe::content {

void RegisterConfirmDialogBoxTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIConfirmDialogBox, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIConfirmDialogBox", parent, kDialogCanvasOrder);
        eng::RectTransform* pivot =
            eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        S::Blocker(pivot);
        eng::Image* panel = S::Panel("RootScale", pivot, {0, 0}, {900, 520});
        eng::Text* title = S::Header(panel->transform(), "");
        eng::Text* message = S::Label("Description", panel->transform(), "", S::kTextBody, {0, 36}, {800, 200});
        // The message is built empty. Best fit picks a size between kTextSmall and kTextBody, so a
        // longer question can shrink to stay in its 800 x 200 box.
        message->SetResizeTextForBestFit(true);
        message->SetResizeTextRange(S::kTextSmall, S::kTextBody);
        // Both buttons are 340 wide and centred 200 either side of the middle, so they cover -370
        // to -30 and 30 to 370: a gap of 60 between them and 80 to each edge of the panel.
        auto* ok = S::Button("ButtonOK", panel->transform(), S::Face::Primary, "OK", {-200, -170}, {340, 112});
        auto* cancel =
            S::Button("ButtonCancel", panel->transform(), S::Face::Secondary, "CANCEL", {200, -170}, {340, 112});
        // The grey sprite is optional: without a normal face, or an Image on it, Cancel keeps the
        // Secondary look that S::Button gave it.
        if (eng::Button* face = cancel->NormalFace()) {
            if (auto* img = face->gameObject()->GetComponent<eng::Image>())
                img->SetSprite(S::Sprite("Sprites/UI/Template/ButtonGrey"));
        }
        auto* dialog = canvas->gameObject()->AddComponent<VQPfUIConfirmDialogBox>();
        eng::Designer<ConfirmDialogBoxTag>::Set(*dialog, pivot, panel->rectTransform(), title, message, ok, cancel);
        return dialog;
    });
}

}  // namespace cafe::content
