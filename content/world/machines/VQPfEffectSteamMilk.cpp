// Template 30004: a puff of white steam from the milk wand.
#include "content/world/machines/LeverEffects.h"
#include "content/world/machines/MachineContent.h"
#include "engine/core/Templates.h"

namespace cafe::content::machines {

void RegisterEffectSteamMilkTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfEffectSteamMilk;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        return BuildLeverEffect(parent, kItem,
                                {{1.f, 1.f, 1.f, 0.55f}, 0.25f, 0.05f, 0.9f, -0.05f, 20.f, 24});
    });
}

}  // namespace cafe::content::machines
