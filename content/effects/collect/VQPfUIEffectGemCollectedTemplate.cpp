// Template 36005: six gems fanned over the centre that pop up and fly to a counter.
#include "content/effects/EffectsContent.h"
#include "content/effects/collect/CollectSetKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/collect/VQPfUIEffectGemCollected.h"

namespace cafe::content {

void RegisterGemCollectedTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectGemCollected, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectGemCollected", parent, 690);
        auto* set = canvas->gameObject()->AddComponent<VQPfUIEffectGemCollected>();
        BuildImageSet(canvas, *set, "Sprites/Icons/Currency/Gem", 6, 64);
        return set;
    });
}

}  // namespace cafe::content
