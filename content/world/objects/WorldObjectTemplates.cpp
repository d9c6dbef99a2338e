/*
 * Ties pool item types to the functions that build their objects, and fills the placement and
 * overlay materials of the MaterialManager. RegisterWorldObjectTemplates turns each type into its
 * pool path and stores a builder under it, using small lambdas where one builder serves several
 * types. AssignPlacementTints keeps its materials in function statics, so repeated calls hand out
 * the same ones as long as the slots still hold them.
 */
#include "content/world/objects/WorldObjectTemplates.h"

#include <functional>

#include "content/world/objects/StockItemModels.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "game/core/hub/MaterialManager.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {

namespace {

using PT = VQObjectPoolItemType;

// The key is the path derived from the type, so a builder is found under the path that PathOf
// gives for the same type.
void Register(PT type, std::function<eng::GameObject*(eng::Transform*)> build) {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), std::move(build));
}

// Returns the material the slot already holds; only an empty slot leads to a new one, which is
// stored before it is returned.
eng::Material* Tint(eng::Ref<eng::Material>& slot, const char* shader, const char* name) {
    if (eng::Material* m = slot.Get()) return m;
    eng::Material* m = eng::Material::Create(shader, name);
    slot = m;
    return m;
}

}  // namespace

void RegisterWorldObjectTemplates() {
    Register(PT::VQPfContainerBoxItemSmall, BuildVQPfContainerBoxItemSmall);
    Register(PT::VQPfContainerBoxFurnitureSmall, BuildVQPfContainerBoxFurnitureSmall);
    // Each lambda keeps a reference to its element, not a copy, so the list behind
    // StockItemModels() must outlive the registered builders and must not be reallocated.
    for (const StockItemModel& model : StockItemModels()) {
        Register(model.itemType, [&model](eng::Transform* parent) { return BuildStockItem(parent, model); });
    }
    Register(PT::VQPfPlateContainerBeanShelf, BuildVQPfPlateContainerBeanShelf);
    Register(PT::VQPfPlateContainerPastryCase, BuildVQPfPlateContainerPastryCase);
    Register(PT::VQPfPlateContainerFridgeSmall, BuildVQPfPlateContainerFridgeSmall);
    Register(PT::VQPfPlateContainerFridgeMedium, BuildVQPfPlateContainerFridgeMedium);
    Register(PT::VQPfPlateContainerProductShelf, BuildVQPfPlateContainerProductShelf);
    Register(PT::VQPfPlateContainerBasket, BuildVQPfPlateContainerBasket);
    // Adding n to the first enum value relies on the six picture types, and likewise the six plant
    // types, being consecutive: n = 5 must land on Small6. The same n indexes the look tables,
    // whose order has to match. It is captured by value because the loop variable is gone once the
    // loop ends.
    for (int n = 0; n < 6; ++n) {
        Register(PT(int(PT::VQPfDecoratorPictureSmall1) + n),
                 [n](eng::Transform* parent) { return BuildVQPfDecoratorPicture(parent, n); });
        Register(PT(int(PT::VQPfDecoratorPlantSmall1) + n),
                 [n](eng::Transform* parent) { return BuildVQPfDecoratorPlant(parent, n); });
    }
    Register(PT::VQPfDecoratorShelfBook, [](eng::Transform* p) { return BuildVQPfDecoratorShelf(p, true); });
    Register(PT::VQPfDecoratorShelfPlant,
             [](eng::Transform* p) { return BuildVQPfDecoratorShelf(p, false); });
    Register(PT::VQPfCustomerCupCoffee,
             [](eng::Transform* p) { return BuildVQPfCustomerCupCoffee(p, false); });
    Register(PT::VQPfCustomerCupCoffeeToGo,
             [](eng::Transform* p) { return BuildVQPfCustomerCupCoffee(p, true); });
    Register(PT::VQPfCustomerCupJuice, [](eng::Transform* p) { return BuildVQPfCustomerCupJuice(p, false); });
    Register(PT::VQPfCustomerCupJuiceToGo,
             [](eng::Transform* p) { return BuildVQPfCustomerCupJuice(p, true); });
    Register(PT::VQPfCustomerCupSmoothie,
             [](eng::Transform* p) { return BuildVQPfCustomerCupSmoothie(p, false); });
    Register(PT::VQPfCustomerCupSmoothieToGo,
             [](eng::Transform* p) { return BuildVQPfCustomerCupSmoothie(p, true); });
    Register(PT::VQPfADContainerBoxItem, BuildVQPfADContainerBoxItem);
}

void AssignPlacementTints(MaterialManager& materials) {
    static eng::Ref<eng::Material> installable, notInstallable, overlay;
    eng::Material* green = Tint(installable, "Cafe/GhostInstallable", "FurnitureInstallable");
    eng::Material* red = Tint(notInstallable, "Cafe/GhostNotInstallable", "FurnitureNotInstallable");
    // The two-material arrays repeat one tint, so an object with two material slots is covered in
    // full.
    materials.FurnitureInstallable1 = {green};
    materials.FurnitureInstallable2 = {green, green};
    materials.FurnitureNotInstallable1 = {red};
    materials.FurnitureNotInstallable2 = {red, red};
    // Laid over a whole object by the hit flash, which sets its colour; clear until then.
    const bool fresh = !overlay;
    eng::Material* tint = Tint(overlay, "Cafe/UnlitTransparent", "OverlayMaterial");
    // The flag was read before Tint filled the slot. The colour is therefore cleared only on a new
    // material, and a later call leaves a tint that is in use as it is.
    if (fresh) tint->SetMainColor({1, 1, 1, 0});
    materials.OverlayMaterial = tint;
}

}  // namespace cafe::content
