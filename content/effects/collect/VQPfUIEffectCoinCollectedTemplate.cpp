// Template 36003: eight coins fanned over the centre that pop up and fly to a counter. The
// template scene's coin collection takes this type as a coin burst, so the root carries the burst
// too, stamped with the same type.
#include "content/effects/EffectsContent.h"
#include "content/effects/collect/CollectSetKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/report/ReportTemplates.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"
#include "game/effects/collect/VQPfUIEffectCoinCollected.h"

namespace cafe::content {

void RegisterCoinCollectedTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectCoinCollected, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectCoinCollected", parent, 690);
        auto* set = canvas->gameObject()->AddComponent<VQPfUIEffectCoinCollected>();
        BuildImageSet(canvas, *set, "Sprites/Icons/Currency/Money", 8, 64);
        VQPfUIEffectCoinCollectedCircle* burst = AddCoinBurst(canvas);
        eng::Designer<UIPoolStampTag>::Stamp(*burst, VQObjectPoolItemType::VQPfUIEffectCoinCollected);
        return set;
    });
}

}  // namespace cafe::content
