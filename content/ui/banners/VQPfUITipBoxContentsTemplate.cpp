// The tip label (40116): a coin and the amount in the tip box.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/banners/BannerTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "game/ui/banners/VQPfUITipBoxContents.h"

template <>
struct eng::Designer<struct TipBoxContentsTag> {
    static void Set(cafe::VQPfUITipBoxContents& l, eng::Text* amount) { l._textTipAmount = amount; }
};

namespace cafe::content {

void RegisterTipBoxContentsTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUITipBoxContents, [](eng::Transform* parent) {
        eng::Image* panel = UIStyle::Panel("VQPfUITipBoxContents", parent, {0, 0}, {360, 128});
        panel->SetRaycastTarget(false);
        // The picture is the same for each tip box, so its pointer is not kept; only the amount
        // changes.
        UIStyle::Icon("Jar", panel->transform(), "Sprites/Icons/TipBox/TipBox", {-110, 0}, {104, 104});
        eng::Text* amount = UIStyle::Label("Amount", panel->transform(), "", UIStyle::kTextTitle, {50, 0}, {220, 96},
                                           UIStyle::kInk, true);
        // The component goes on the panel, the template's root, because the pool wrapper returns
        // the object this component belongs to.
        auto* item = panel->gameObject()->AddComponent<VQPfUITipBoxContents>();
        eng::Designer<TipBoxContentsTag>::Set(*item, amount);
        return item;
    });
}

}  // namespace cafe::content
