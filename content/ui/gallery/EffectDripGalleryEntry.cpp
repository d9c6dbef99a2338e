// The "effect_drip" gallery entry: the shipped coffee machine pours espresso into a white cup and
// the blender's jar, tipped over its cup, pours a strawberry smoothie; both streams are full by
// the default shot's half second.
#include "content/ui/gallery/UIGallery.h"

#include "content/effects/EffectsContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {

namespace {

eng::GameObject* Place(VQObjectPoolItemType type, eng::Vector3 at, float yaw) {
    eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
    if (!go) return nullptr;
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    return go;
}

VQPfEffectLiquidDrip* StreamNamed(eng::GameObject* machine, const char* name) {
    if (!machine) return nullptr;
    for (VQPfEffectLiquidDrip* d : machine->GetComponentsInChildren<VQPfEffectLiquidDrip>(true))
        if (d->gameObject()->name() == name) return d;
    return nullptr;
}

// A customer cup standing on a machine's cup point.
void CupOn(eng::GameObject* machine, VQObjectPoolItemType cup) {
    eng::Transform* point = machine ? machine->transform()->Find("PosCustomerCup") : nullptr;
    if (!point) return;
    if (eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(cup)))
        go->transform()->SetPositionAndRotation(point->position(), point->rotation());
}

// A card naming the drink a machine pours, at the top of the screen above it.
void Caption(eng::Transform* canvas, float x, const std::string& icon, std::string_view name) {
    eng::Image* card = UIStyle::Panel("Caption", canvas, {x, 440}, {440, 120});
    UIStyle::Icon("Drink", card->transform(), icon, {-150, 0}, {96, 96});
    UIStyle::Label("Name", card->transform(), name, 40, {50, 0}, {320, 100}, UIStyle::kInk, true);
}

void EffectDrip(eng::Transform* canvas) {
    // The camera looks back at the machines, so the coffee machine is on the left.
    Caption(canvas, -420, "Sprites/Icons/Recipe/CoffeeEspresso", "Espresso");
    Caption(canvas, 420, "Sprites/Icons/Recipe/Smoothie_Strawberry", "Strawberry smoothie");
    // Close on the two machines, which face the camera across the counter.
    if (eng::GameObject* cam = eng::GameObject::Find("Main Camera")) {
        cam->transform()->SetPosition({0, 1.32f, 1.15f});
        cam->transform()->SetEulerAngles({16, 180, 0});
    }
    eng::GameObject* coffee = Place(VQObjectPoolItemType::VQPfCoffeeMachine, {0.38f, 0, 0}, 0);
    eng::GameObject* blender = Place(VQObjectPoolItemType::VQPfBlenderMachine, {-0.38f, 0, 0}, 0);
    CupOn(coffee, VQObjectPoolItemType::VQPfCustomerCupCoffee);
    CupOn(blender, VQObjectPoolItemType::VQPfCustomerCupSmoothie);
    if (VQPfEffectLiquidDrip* espresso = StreamNamed(coffee, "CoffeeStream")) espresso->StartLiquidFlow();
    // The jar at its pouring pose over the cup, pouring its recipe's colour.
    eng::Transform* jar = blender ? blender->transform()->Find("BodyCup") : nullptr;
    eng::Transform* pour = blender ? blender->transform()->Find("PosBodyCupDrip") : nullptr;
    if (jar && pour) jar->SetPositionAndRotation(pour->position(), pour->rotation());
    if (VQPfEffectLiquidDrip* smoothie = StreamNamed(blender, "JarStream")) {
        smoothie->SetLiquidDripColor({0.9f, 0.28f, 0.38f, 1});
        smoothie->StartLiquidFlow();
    }
}

}  // namespace

void RegisterEffectDripGalleryEntry() { UIGallery::Register("effect_drip", EffectDrip); }

}  // namespace cafe::content
