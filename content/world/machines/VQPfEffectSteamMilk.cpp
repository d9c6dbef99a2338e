// Template 30004: white steam streaming from the milk wand while its lever works.
#include "content/world/machines/LeverEffects.h"
#include "content/world/machines/MachineContent.h"
#include "engine/core/Templates.h"

namespace cafe::content::machines {

void RegisterEffectSteamMilkTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfEffectSteamMilk;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        return BuildLeverEffect(parent, kItem,
                                {{1.f, 1.f, 1.f, 0.5f}, 0.3f, 0.06f, 0.9f, -0.05f, 20.f, 40.f});
    });
}

}  // namespace cafe::content::machines
