/*
 * Builds a dialog's common parts from the outside in and returns them in a DialogFrame, so that
 * each template can add its own content to the panel and wire the parts it needs. No click
 * handling is attached here: a part that the template doesn't wire is only scenery.
 */
#include "content/ui/dialogs/DialogKit.h"

#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

template <>
struct eng::Designer<struct DialogKitTag> {
    // The blocker takes taps without a press bounce.
    static void Border(cafe::VQPfUISimpleButton& b) { b._showEffectOnNormalClick = false; }
};

namespace cafe::content {

using S = UIStyle;

DialogFrame DialogKit::Frame(std::string_view name, eng::Transform* parent, eng::Vector2 panelSize,
                             std::string_view title, bool withClose, int sortingOrder) {
    DialogFrame f;
    f.canvas = eng::UIFactory::CreateCanvas(std::string(name), parent, sortingOrder);
    // Anchors from 0 to 1 with zero offsets stretch the pivot over the whole canvas.
    eng::RectTransform* pivot =
        eng::UIFactory::CreateRect("Pivot", f.canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    f.pivot = pivot;
    f.border = S::Button("Border", pivot, S::Face::Clear, "", {0, 0}, {1920, 1080});
    S::Fill(f.border);
    eng::Designer<DialogKitTag>::Border(*f.border);
    if (eng::Button* face = f.border->NormalFace()) {
        if (auto* img = face->gameObject()->GetComponent<eng::Image>()) img->SetColor(S::kDim);
    }
    eng::Image* panel = S::Panel("RootScale", pivot, {0, 0}, panelSize);
    f.panel = panel->rectTransform();
    f.title = S::Header(panel->transform(), title);
    // Without the flag, f.close stays null. With it, the button overhangs the corner: on an
    // 860-wide panel its centre is at 406 and its right edge at 458, 28 past the panel's edge at
    // 430.
    if (withClose)
        f.close = S::Button("Close", panel->transform(), S::Face::Round, "",
                            {panelSize.x * 0.5f - 24, panelSize.y * 0.5f - 24}, {104, 104},
                            "Sprites/UI/Symbols/Close");
    return f;
}

eng::Text* DialogKit::Body(eng::Transform* panel, std::string_view text, eng::Vector2 pos, eng::Vector2 box) {
    eng::Text* t = S::Label("Body", panel, text, S::kTextBody, pos, box, S::kInk);
    return t;
}

}  // namespace cafe::content
