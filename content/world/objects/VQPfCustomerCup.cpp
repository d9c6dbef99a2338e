/*
 * Builds the customer cups for coffee, juice and smoothie, each with a take-away form chosen by
 * toGo. That flag decides the pool item, the part of the model and whether there is a lid; the
 * interactable type stays the same. Each builder goes the same way: BuildCupBody makes the object
 * with model and collider, the drink's own parts are hung in it, the component is added and given
 * them, and FinishCup sets what the cups have in common.
 */
#include <cmath>
#include <string>

#include "content/world/WorldModels.h"
#include "content/world/objects/ObjectMaterials.h"
#include "content/world/objects/ObjectShapes.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/helpers/TagName.h"
#include "game/world/objects/VQPfCustomerCupCoffee.h"
#include "game/world/objects/VQPfCustomerCupJuice.h"
#include "game/world/objects/VQPfCustomerCupSmoothie.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using R = VQInteractableType::VQRecipeType;
using T = VQInteractableType::VQType;

constexpr std::string_view kModel = "Models/Cups";

// The numbers are not measured from the model, so they have to be kept in step with it by hand:
// collider, lid, liquid and marker points are placed from them.
struct CupShape {
    float radius;
    float height;
    std::string_view model;  // the cup's part of the model; "ToGo" after it is the take-away cup
};

std::string CupPart(const CupShape& shape, bool toGo) {
    // For Coffee this gives CupCoffee or CupCoffeeToGo. AddLid forms LidCoffeeToGo in a similar
    // way, so the model needs parts with these exact names.
    return "Cup" + std::string(shape.model) + (toGo ? "ToGo" : "");
}

// The take-away lid with its sip hole or straw, on a holder the cup lifts off and puts back.
eng::Transform* AddLid(eng::Transform* cup, const CupShape& shape) {
    auto* lid = eng::GameObject::Create("Lid", cup);
    lid->transform()->SetLocalPosition({0, shape.height, 0});
    WorldModels::Hang(kModel, "Lid" + std::string(shape.model) + "ToGo", lid->transform());
    return lid->transform();
}

// A liquid that rises from the cup's floor: its scale's y is the fill.
eng::MeshRenderer* AddLiquid(eng::Transform* cup, const CupShape& shape, std::string_view material) {
    auto* holder = eng::GameObject::Create("LiquidVolume", cup);
    holder->transform()->SetLocalPosition({0, 0.006f, 0});
    // For the juice cup this is 0.0722 wide in a cup of 0.076, and 0.108 high. With a mesh one
    // unit in size, a full cup ends at 0.006 + 0.108 = 0.114, just under the rim at 0.12.
    holder->transform()->SetLocalScale({shape.radius * 1.9f, shape.height * 0.9f, shape.radius * 1.9f});
    auto* liquid = eng::GameObject::Create("Liquid", holder->transform());
    liquid->AddComponent<eng::MeshFilter>()->SetSharedMesh(BaseCylinderMesh());
    auto* renderer = liquid->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterial(ObjectMaterial(material));
    // The renderer sits on the child and the scale on its parent holder, so the fill is not found
    // on the returned renderer's own transform.
    return renderer;
}

struct CupBody {
    eng::GameObject* go;
    eng::Transform* lid;
};

CupBody BuildCupBody(eng::Transform* parent, VQObjectPoolItemType item, const CupShape& shape, bool toGo) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    auto* model = eng::GameObject::Create("Model", go->transform());
    // A turned wall open at the top, so the drink shows from above.
    WorldModels::Place(kModel, CupPart(shape, toGo), model->transform());
    auto* collider = go->AddComponent<eng::BoxCollider>();
    // The box is a tenth wider than the cup, 0.088 against 0.08 for coffee. Its centre is lifted
    // by half the height because the cup's origin is at its base.
    collider->SetSize({shape.radius * 2.2f, shape.height, shape.radius * 2.2f});
    collider->SetCenter({0, shape.height * 0.5f, 0});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    // Without toGo the lid is null, and FinishCup passes that on to the component unchanged.
    return {go, toGo ? AddLid(go->transform(), shape) : nullptr};
}

eng::Transform* AddPoint(eng::Transform* cup, const char* name, eng::Vector3 position) {
    auto* point = eng::GameObject::Create(name, cup);
    point->transform()->SetLocalPosition(position);
    return point->transform();
}

// A template so that the three cup components share these steps; the type has to convert to the
// base classes that the ObjectsDesigner setters take.
template <class TCup>
void FinishCup(TCup& cup, VQObjectPoolItemType item, T type, const CupShape& shape, eng::Transform* lid) {
    eng::Transform* t = cup.transform();
    ObjectsDesigner::Stamp(cup, item, type);
    ObjectsDesigner::SetFlags(cup, false, false);
    // C++ leaves the order in which arguments are evaluated open, so the three points may be
    // created in any order; do not rely on their child index. For the coffee cup they lie at
    // heights 0.1, 0.08 and 0.18.
    ObjectsDesigner::SetCupPoints(cup, AddPoint(t, "PosTop", {0, shape.height, 0}),
                                  AddPoint(t, "PosPouring", {0, shape.height * 0.8f, 0}), lid,
                                  AddPoint(t, "PosTutorialUIHand", {0, shape.height + 0.08f, 0}));
}

}  // namespace

eng::GameObject* BuildVQPfCustomerCupCoffee(eng::Transform* parent, bool toGo) {
    const VQObjectPoolItemType item =
        toGo ? VQObjectPoolItemType::VQPfCustomerCupCoffeeToGo : VQObjectPoolItemType::VQPfCustomerCupCoffee;
    // China on a saucer with a handle, or paper in a sleeve.
    const CupShape shape{0.04f, 0.1f, "Coffee"};
    CupBody body = BuildCupBody(parent, item, shape, toGo);
    eng::Transform* t = body.go->transform();
    // One surface per coffee, each a disc on a holder the cup raises and widens as it fills.
    const std::pair<R, std::string_view> coffees[] = {{R::CoffeeEspresso, "Espresso"},
                                                      {R::CoffeeAmericano, "CoffeeBrown"},
                                                      {R::CoffeeCappuccino, "Foam"},
                                                      {R::CoffeeLatte, "Latte"},
                                                      {R::CoffeeMocha, "Chocolate"}};
    std::vector<std::pair<R, eng::Transform*>> surfaces;
    // The five discs start in the same place near the bottom of the cup, each on its own holder.
    // The holders are named after the material, not the recipe, so the one for cappuccino is
    // Surface_Foam.
    for (const auto& [recipe, material] : coffees) {
        auto* holder = eng::GameObject::Create("Surface_" + std::string(material), t);
        AddShapePart(holder->transform(), {P::Cylinder, {0, 0.004f, 0}, {0.05f, 0.004f, 0.05f}, material});
        surfaces.emplace_back(recipe, holder->transform());
    }
    auto* cup = body.go->AddComponent<VQPfCustomerCupCoffee>();
    ObjectsDesigner::SetCoffeeSurfaces(*cup, surfaces);
    FinishCup(*cup, item, T::CustomerCupCoffee, shape, body.lid);
    return body.go;
}

eng::GameObject* BuildVQPfCustomerCupJuice(eng::Transform* parent, bool toGo) {
    const VQObjectPoolItemType item =
        toGo ? VQObjectPoolItemType::VQPfCustomerCupJuiceToGo : VQObjectPoolItemType::VQPfCustomerCupJuice;
    const CupShape shape{0.038f, 0.12f, "Juice"};
    CupBody body = BuildCupBody(parent, item, shape, toGo);
    eng::MeshRenderer* liquid = AddLiquid(body.go->transform(), shape, "JuiceOrange");
    auto* cup = body.go->AddComponent<VQPfCustomerCupJuice>();
    ObjectsDesigner::SetJuice(*cup, liquid, ObjectMaterial("JuiceOrange"), ObjectMaterial("JuiceApple"));
    FinishCup(*cup, item, T::CustomerCupJuice, shape, body.lid);
    return body.go;
}

eng::GameObject* BuildVQPfCustomerCupSmoothie(eng::Transform* parent, bool toGo) {
    const VQObjectPoolItemType item = toGo ? VQObjectPoolItemType::VQPfCustomerCupSmoothieToGo
                                           : VQObjectPoolItemType::VQPfCustomerCupSmoothie;
    const CupShape shape{0.042f, 0.14f, "Smoothie"};
    CupBody body = BuildCupBody(parent, item, shape, toGo);
    eng::MeshRenderer* liquid = AddLiquid(body.go->transform(), shape, "SmoothieStrawberry");
    auto* cup = body.go->AddComponent<VQPfCustomerCupSmoothie>();
    ObjectsDesigner::SetSmoothie(*cup, liquid, ObjectMaterial("SmoothieStrawberry"),
                                 ObjectMaterial("SmoothieMango"));
    // The smoothie cup's interactable type is CustomerCupBlender, so a search for the word
    // smoothie will not find uses of the type.
    FinishCup(*cup, item, T::CustomerCupBlender, shape, body.lid);
    return body.go;
}

}  // namespace cafe::content
