// Template 30006: a dusting of cinnamon powder from the shaker.
#include "content/world/machines/LeverEffects.h"
#include "content/world/machines/MachineContent.h"
#include "engine/core/Templates.h"

namespace cafe::content::machines {

// The kItem constant is constexpr, so the lambda can use it without a capture, and the path
// registered and the item type built from it cannot drift apart.
void RegisterEffectPowderSprinkleTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfEffectPowderSprinkle;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        return BuildLeverEffect(parent, kItem,
                                {{0.62f, 0.36f, 0.18f, 0.9f}, 0.15f, 0.008f, 0.6f, 0.6f, 25.f, 70.f});
    });
}

}  // namespace cafe::content::machines
