// The energy flight (36006): the registry's bolt with a small "+N" beside it, on a canvas above
// the dialogs so it can land on the HUD's counter over the daily report.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectEnergyCollected.h"

template <>
struct eng::Designer<struct EnergyCollectedTag> {
    // Takes the icon directly, where the coin burst takes a prefab and a pool root, because this
    // effect flies a single picture that needs no copies.
    static void Set(cafe::VQPfUIEffectEnergyCollected& e, eng::Image* icon, eng::RectTransform* initial,
                    eng::RectTransform* root, eng::Text* amount) {
        e._imageEnergy = icon;
        e._initialPosition = initial;
        e._imageRoot = root;
        e._textCoin = amount;
    }
};

namespace cafe::content {

void RegisterEnergyCollectedTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectEnergyCollected, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        // At 700 this canvas also lies over the coin burst's 690, so the bolt stays in front when
        // both play together.
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectEnergyCollected", parent, 700);
        const eng::Vector2 mid{0.5f, 0.5f};
        // A sizeless, inactive rect that is wired purely for its position.
        eng::RectTransform* initial =
            eng::UIFactory::CreateRect("InitialPosition", canvas->transform(), mid, mid, {0, 0}, {0, 0});
        initial->gameObject()->SetActive(false);
        // Bolt and amount share this parent, so moving it carries both and keeps the text 128 to
        // the right and 128 above the bolt.
        eng::RectTransform* root =
            eng::UIFactory::CreateRect("ImageRoot", canvas->transform(), mid, mid, {0, 0}, {0, 0});
        eng::Image* icon = S::Icon("ImageEnergy", root, "Sprites/Icons/Currency/Energy", {0, 0}, {64, 64});
        // The canvas lies over the dialogs, so a picture or text that caught touches here would
        // keep them from the buttons underneath.
        icon->SetRaycastTarget(false);
        eng::Text* amount = S::Label("TextCoin", root, "+1", S::kTextBody, {128, 128}, {160, 56}, S::kWhite, true,
                                     eng::TextAnchor::MiddleCenter, true);
        amount->SetRaycastTarget(false);
        auto* effect = canvas->gameObject()->AddComponent<VQPfUIEffectEnergyCollected>();
        // The bolt and its "+1" are left active, unlike the coin burst's parts.
        eng::Designer<EnergyCollectedTag>::Set(*effect, icon, initial, root, amount);
        return effect;
    });
}

}  // namespace cafe::content
