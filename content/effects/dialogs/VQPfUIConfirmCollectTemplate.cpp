// Template 38001: a panel with a title, a description, a coin or a gold icon and a green Collect
// button over a dimmed screen.
#include "content/effects/EffectsContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/dialogs/VQPfUIConfirmCollect.h"

template <>
struct eng::Designer<struct ConfirmCollectTemplateTag> {
    // Takes the pivot and both icons as whole objects, so the popup can switch them on and off.
    static void Set(cafe::VQPfUIConfirmCollect& p, eng::Transform* pivot, eng::Text* title, eng::Text* description,
                    cafe::VQPfUISimpleButton* collect, eng::GameObject* coin, eng::GameObject* gold) {
        p._pivot = pivot;
        p._textTitle = title;
        p._textDescription = description;
        p._btnCollect = collect;
        p._rootCoinIcon = coin;
        p._rootGoldIcon = gold;
    }
};

namespace cafe::content {

void RegisterConfirmCollectTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIConfirmCollect, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIConfirmCollect", parent, 880);
        // Anchored to all four corners with no offset or extra size, so it fills the canvas at any
        // resolution.
        eng::RectTransform* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0, 0}, {1, 1}, {0, 0},
                                                               {0, 0});
        // Made before the panel so that, as the earlier sibling, it is drawn behind it and dims
        // the screen but not the popup.
        S::Blocker(pivot);
        eng::Image* panel = S::Panel("Panel", pivot, {0, 0}, {720, 560});
        // Left empty like the description, as the wording depends on what is being collected.
        eng::Text* title = S::Label("Title", panel->transform(), "", S::kTextTitle, {0, 200}, {640, 80}, S::kInk, true);
        title->SetSupportRichText(true);
        eng::Text* description =
            S::Label("Description", panel->transform(), "", S::kTextBody, {0, -90}, {620, 60}, S::kMuted);
        description->SetSupportRichText(true);
        // Both icons share one spot between the title and the description: 180 high around 40,
        // they reach from -50 to 130, clear of the description's top at -60. Just one of them
        // should be active at a time, and the template starts with the coin.
        eng::Image* coin = S::Icon("CoinIcon", panel->transform(), "Sprites/Icons/Currency/Money", {0, 40}, {180, 180});
        eng::Image* gold = S::Icon("GoldIcon", panel->transform(), "Sprites/Icons/Currency/Gem", {0, 40}, {180, 180});
        gold->gameObject()->SetActive(false);
        VQPfUISimpleButton* collect =
            S::Button("Collect", panel->transform(), S::Face::Primary, "Collect", {0, -200}, {360, 110});
        // Hides the dimming and the panel together while the canvas stays active. The popup
        // component sits on the canvas, outside the hidden branch, so it can still switch the
        // pivot on.
        pivot->gameObject()->SetActive(false);
        auto* popup = canvas->gameObject()->AddComponent<VQPfUIConfirmCollect>();
        // Comes last because the parts must exist before their pointers are stored.
        eng::Designer<ConfirmCollectTemplateTag>::Set(*popup, pivot, title, description, collect,
                                                      coin->gameObject(), gold->gameObject());
        return popup;
    });
}

}  // namespace cafe::content
