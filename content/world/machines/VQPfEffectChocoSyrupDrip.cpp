// Template 30005: dark drops of chocolate syrup falling from the bottle.
#include "content/world/machines/LeverEffects.h"
#include "content/world/machines/MachineContent.h"
#include "engine/core/Templates.h"

namespace cafe::content::machines {

void RegisterEffectChocoSyrupDripTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfEffectChocoSyrupDrip;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        return BuildLeverEffect(parent, kItem,
                                {{0.24f, 0.12f, 0.07f, 1.f}, 0.1f, 0.014f, 0.5f, 1.f, 5.f, 9.f});
    });
}

}  // namespace cafe::content::machines
