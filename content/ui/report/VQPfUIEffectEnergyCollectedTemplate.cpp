// The energy flight (36006): one energy icon with a small amount beside it, on a canvas above
// the dialogs so it can land on the HUD's counter over the daily report.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectEnergyCollected.h"

template <>
struct eng::Designer<struct EnergyCollectedTag> {
    static void Set(cafe::VQPfUIEffectEnergyCollected& e, eng::RectTransform* icon, eng::Text* amount) {
        e._imageIcon = icon;
        e._textAmount = amount;
    }
};

namespace cafe::content {

void RegisterEnergyCollectedTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectEnergyCollected, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectEnergyCollected", parent, 700);
        eng::Image* icon =
            S::Icon("Icon", canvas->transform(), "Sprites/Icons/Currency/Energy", {0, 0}, {84, 84});
        icon->SetRaycastTarget(false);
        eng::Text* amount = S::Label("Amount", icon->transform(), "+1", S::kTextBody, {76, 0}, {100, 48},
                                     S::kWhite, true, eng::TextAnchor::MiddleLeft, true);
        amount->gameObject()->SetActive(false);
        auto* effect = canvas->gameObject()->AddComponent<VQPfUIEffectEnergyCollected>();
        eng::Designer<EnergyCollectedTag>::Set(*effect, icon->rectTransform(), amount);
        return effect;
    });
}

}  // namespace cafe::content
