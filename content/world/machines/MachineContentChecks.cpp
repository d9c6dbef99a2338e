/*
 * Builds each drink machine from its template, looks for missing wiring and compares its levers
 * with the recipes it has to make. Findings are collected as text and do not stop the run, so one
 * pass reports all it can; an empty list means nothing was found. Ingredient counts are checked in
 * a separate pass, because they do not depend on any machine.
 */
#include "content/world/machines/MachineContentChecks.h"

#include "content/world/machines/MachineDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/data/static/VQStaticDataRecipeInfo.h"
#include "game/world/links/IVQInputHandler3DClick.h"

// Read access to private fields, under a tag of its own so that it stays apart from the setters in
// MachineDesigner.
template <>
struct eng::Designer<struct MachineCheckTag> {
    static eng::Transform* CupPoint(const cafe::VQPfBeverageMachineBase& m) {
        return m._posCustomerCup.Get();
    }
    static const std::vector<eng::Ref<cafe::VQPfPriceTag>>& MenuTags(const cafe::VQPfBeverageMachineBase& m) {
        return m._priceTagForMenu;
    }
    static eng::Ref<cafe::VQPfInteractableObjectBase> TagTarget(const cafe::VQPfPriceTag& t) {
        return t._connectedContainer;
    }
};

namespace cafe::content::machines {

namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;
using Check = eng::Designer<MachineCheckTag>;

// Ties a machine's pool item to the test that tells which recipes are its own; the name appears in
// findings only.
struct MachineKind {
    const char* name;
    VQObjectPoolItemType item;
    bool (*makes)(VQRecipeType);
};

const MachineKind kKinds[] = {
    {"coffee machine", VQObjectPoolItemType::VQPfCoffeeMachine, VQInteractableType::IsRecipeTypeCoffee},
    {"juice machine", VQObjectPoolItemType::VQPfJuiceMachine, VQInteractableType::IsRecipeTypeJuice},
    {"blender", VQObjectPoolItemType::VQPfBlenderMachine, VQInteractableType::IsRecipeTypeBlender},
};

std::string RecipeName(VQRecipeType recipe) {
    return "recipe " + std::to_string(int(recipe));
}

void CheckMachine(const MachineKind& kind, const VQStaticDataRecipeInfo& recipes,
                  std::vector<std::string>& out) {
    const std::string where = std::string(kind.name) + ": ";
    eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(kind.item));
    auto* machine = go ? go->GetComponent<VQPfBeverageMachineBase>() : nullptr;
    if (!machine) {
        out.push_back(where + "the template builds no machine");
        // An object without a machine component still has to be destroyed before this early
        // return.
        if (go) eng::Object::Destroy(go);
        return;
    }
    if (!Check::CupPoint(*machine)) out.push_back(where + "the customer cup point is missing");
    bool detector = false;
    // The detector is recognised by its interface, so any component that implements it counts.
    for (eng::Component* c : go->GetComponents<eng::Component>())
        detector |= dynamic_cast<IVQInputHandler3DClick*>(c) != nullptr;
    if (!detector) out.push_back(where + "the tap detector is missing");
    const auto& tags = Check::MenuTags(*machine);
    // The tests run in this order so that an empty list or an empty reference is caught before the
    // tag is read.
    if (tags.empty() || !tags[0] || Check::TagTarget(*tags[0].Get()).Get() != machine)
        out.push_back(where + "menu tag 0 is missing or belongs to another object");
    for (VQPfBeverageMachineLeverBase* lever : go->GetComponentsInChildren<VQPfBeverageMachineLeverBase>())
        if (lever->IngredientType == VQType::None)
            out.push_back(where + "lever \"" + lever->gameObject()->name() + "\" has no ingredient");

    for (const auto& row : recipes.Recipes()) {
        if (!row || !kind.makes(row->RecipeType)) continue;
        // Becomes true once a single ingredient goes in before mixing. A recipe with no
        // ingredients, or with after-mix ones only, leaves it false and is reported below.
        bool mixable = false;
        for (const auto& line : row->Ingredients) {
            // None marks an unused slot: it needs no lever and does not make the recipe mixable.
            if (line.IngredientType == VQType::None) continue;
            if (!machine->LeverOf(line.IngredientType))
                out.push_back(where + RecipeName(row->RecipeType) + " needs ingredient " +
                              std::to_string(int(line.IngredientType)) + ", which no lever makes");
            mixable |= !VQInteractableType::IsIngredientHandledAfterMix(line.IngredientType);
        }
        if (!mixable)
            out.push_back(where + RecipeName(row->RecipeType) + " has nothing to mix and never completes");
    }
    eng::Object::Destroy(go);
}

}  // namespace

std::vector<std::string> CheckMachineContent(const VQStaticDataRecipeInfo& recipes) {
    std::vector<std::string> out;
    for (const MachineKind& kind : kKinds)
        CheckMachine(kind, recipes, out);
    // This pass covers every recipe row, including those that match none of the machine kinds.
    for (const auto& row : recipes.Recipes()) {
        if (!row) continue;
        for (const auto& line : row->Ingredients)
            if (line.IngredientCount != 1)
                out.push_back(RecipeName(row->RecipeType) + ": ingredient " +
                              std::to_string(int(line.IngredientType)) + " counts " +
                              std::to_string(line.IngredientCount) + ", but a drink uses one unit");
    }
    return out;
}

}  // namespace cafe::content::machines
