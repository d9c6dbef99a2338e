#pragma once
// The drink machine templates: the three machines, the blender's fruit and ice pieces and the
// lever effects, each registered under its pool path.
namespace cafe::content::machines {

void RegisterCoffeeMachineTemplate();
void RegisterJuiceMachineTemplate();
void RegisterBlenderMachineTemplate();
void RegisterBlenderIngredientStrawberryTemplate();
void RegisterBlenderIngredientMangoTemplate();
void RegisterBlenderIngredientIceTemplate();
void RegisterEffectSteamMilkTemplate();
void RegisterEffectChocoSyrupDripTemplate();
void RegisterEffectPowderSprinkleTemplate();

// All of the above.
void RegisterMachineTemplates();

}  // namespace cafe::content::machines
