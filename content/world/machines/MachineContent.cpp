/*
 * Registers the drink machine templates by calling each one's own register function; a new
 * template needs its call added to this list as well as its declaration.
 */
#include "content/world/machines/MachineContent.h"

namespace cafe::content::machines {

void RegisterMachineTemplates() {
    RegisterCoffeeMachineTemplate();
    RegisterJuiceMachineTemplate();
    RegisterBlenderMachineTemplate();
    RegisterBlenderIngredientStrawberryTemplate();
    RegisterBlenderIngredientMangoTemplate();
    RegisterBlenderIngredientIceTemplate();
    RegisterEffectSteamMilkTemplate();
    RegisterEffectChocoSyrupDripTemplate();
    RegisterEffectPowderSprinkleTemplate();
}

}  // namespace cafe::content::machines
