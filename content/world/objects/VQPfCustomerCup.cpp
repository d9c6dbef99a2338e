#include <cmath>
#include <string>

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

constexpr int kStaves = 10;

struct CupShape {
    float radius;
    float height;
    std::string_view wall;
};

// The cup's wall is a ring of thin staves, open at the top, so the drink shows from above.
void AddCupWall(eng::Transform* cup, const CupShape& shape) {
    const float width = 2.f * shape.radius * std::tan(3.14159265f / float(kStaves)) + 0.002f;
    for (int i = 0; i < kStaves; ++i) {
        const float yaw = 360.f / float(kStaves) * float(i);
        const float a = yaw * eng::Math::Deg2Rad;
        AddShapePart(cup, {P::Cube,
                           {std::sin(a) * shape.radius, shape.height * 0.5f, std::cos(a) * shape.radius},
                           {width, shape.height, 0.004f},
                           shape.wall,
                           {0, yaw, 0}});
    }
    AddShapePart(cup,
                 {P::Cylinder, {0, 0.003f, 0}, {shape.radius * 2.f, 0.006f, shape.radius * 2.f}, shape.wall});
}

eng::Transform* AddLid(eng::Transform* cup, const CupShape& shape, bool straw) {
    auto* lid = eng::GameObject::Create("Lid", cup);
    lid->transform()->SetLocalPosition({0, shape.height, 0});
    AddShapePart(
        lid->transform(),
        {P::Cylinder, {0, 0.006f, 0}, {shape.radius * 2.15f, 0.012f, shape.radius * 2.15f}, "Light"});
    if (straw) {
        AddShapePart(lid->transform(),
                     {P::Cylinder, {0.01f, 0.06f, 0}, {0.008f, 0.12f, 0.008f}, "Red", {0, 0, -8}});
    } else {
        AddShapePart(lid->transform(),
                     {P::Cylinder, {0, 0.016f, shape.radius * 0.6f}, {0.012f, 0.008f, 0.012f}, "Dark"});
    }
    return lid->transform();
}

// A liquid that rises from the cup's floor: its scale's y is the fill.
eng::MeshRenderer* AddLiquid(eng::Transform* cup, const CupShape& shape, std::string_view material) {
    auto* holder = eng::GameObject::Create("LiquidVolume", cup);
    holder->transform()->SetLocalPosition({0, 0.006f, 0});
    holder->transform()->SetLocalScale({shape.radius * 1.9f, shape.height * 0.9f, shape.radius * 1.9f});
    auto* liquid = eng::GameObject::Create("Liquid", holder->transform());
    liquid->AddComponent<eng::MeshFilter>()->SetSharedMesh(BaseCylinderMesh());
    auto* renderer = liquid->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterial(ObjectMaterial(material));
    return renderer;
}

struct CupBody {
    eng::GameObject* go;
    eng::Transform* lid;
};

CupBody BuildCupBody(eng::Transform* parent, VQObjectPoolItemType item, const CupShape& shape, bool toGo,
                     bool straw) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    auto* model = eng::GameObject::Create("Model", go->transform());
    AddCupWall(model->transform(), shape);
    if (toGo) {
        AddShapePart(model->transform(), {P::Cylinder,
                                          {0, shape.height * 0.5f, 0},
                                          {shape.radius * 2.08f, shape.height * 0.35f, shape.radius * 2.08f},
                                          "Kraft"});
    }
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize({shape.radius * 2.2f, shape.height, shape.radius * 2.2f});
    collider->SetCenter({0, shape.height * 0.5f, 0});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();
    return {go, toGo ? AddLid(go->transform(), shape, straw) : nullptr};
}

eng::Transform* AddPoint(eng::Transform* cup, const char* name, eng::Vector3 position) {
    auto* point = eng::GameObject::Create(name, cup);
    point->transform()->SetLocalPosition(position);
    return point->transform();
}

template <class TCup>
void FinishCup(TCup& cup, VQObjectPoolItemType item, T type, const CupShape& shape, eng::Transform* lid) {
    eng::Transform* t = cup.transform();
    ObjectsDesigner::Stamp(cup, item, type);
    ObjectsDesigner::SetFlags(cup, false, false);
    ObjectsDesigner::SetCupPoints(cup, AddPoint(t, "PosTop", {0, shape.height, 0}),
                                  AddPoint(t, "PosPouring", {0, shape.height * 0.8f, 0}), lid,
                                  AddPoint(t, "PosTutorialUIHand", {0, shape.height + 0.08f, 0}));
}

}  // namespace

eng::GameObject* BuildVQPfCustomerCupCoffee(eng::Transform* parent, bool toGo) {
    const VQObjectPoolItemType item =
        toGo ? VQObjectPoolItemType::VQPfCustomerCupCoffeeToGo : VQObjectPoolItemType::VQPfCustomerCupCoffee;
    const CupShape shape{0.04f, 0.1f, toGo ? "Paper" : "Light"};
    CupBody body = BuildCupBody(parent, item, shape, toGo, false);
    eng::Transform* t = body.go->transform();
    if (!toGo) {
        AddShapePart(t, {P::Cylinder, {0, 0.004f, 0}, {0.14f, 0.008f, 0.14f}, "Light"});
        AddShapePart(t, {P::Cube, {0.052f, 0.055f, 0}, {0.014f, 0.05f, 0.012f}, "Light"});
    }
    // One surface per coffee, each a disc on a holder the cup raises and widens as it fills.
    const std::pair<R, std::string_view> coffees[] = {{R::CoffeeEspresso, "Espresso"},
                                                      {R::CoffeeAmericano, "CoffeeBrown"},
                                                      {R::CoffeeCappuccino, "Foam"},
                                                      {R::CoffeeLatte, "Latte"},
                                                      {R::CoffeeMocha, "Chocolate"}};
    std::vector<std::pair<R, eng::Transform*>> surfaces;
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
    const CupShape shape{0.038f, 0.12f, toGo ? "Plastic" : "Glass"};
    CupBody body = BuildCupBody(parent, item, shape, toGo, true);
    eng::MeshRenderer* liquid = AddLiquid(body.go->transform(), shape, "JuiceOrange");
    auto* cup = body.go->AddComponent<VQPfCustomerCupJuice>();
    ObjectsDesigner::SetJuice(*cup, liquid, ObjectMaterial("JuiceOrange"), ObjectMaterial("JuiceApple"));
    FinishCup(*cup, item, T::CustomerCupJuice, shape, body.lid);
    return body.go;
}

eng::GameObject* BuildVQPfCustomerCupSmoothie(eng::Transform* parent, bool toGo) {
    const VQObjectPoolItemType item = toGo ? VQObjectPoolItemType::VQPfCustomerCupSmoothieToGo
                                           : VQObjectPoolItemType::VQPfCustomerCupSmoothie;
    const CupShape shape{0.042f, 0.14f, toGo ? "Plastic" : "Glass"};
    CupBody body = BuildCupBody(parent, item, shape, toGo, true);
    eng::MeshRenderer* liquid = AddLiquid(body.go->transform(), shape, "SmoothieStrawberry");
    auto* cup = body.go->AddComponent<VQPfCustomerCupSmoothie>();
    ObjectsDesigner::SetSmoothie(*cup, liquid, ObjectMaterial("SmoothieStrawberry"),
                                 ObjectMaterial("SmoothieMango"));
    FinishCup(*cup, item, T::CustomerCupBlender, shape, body.lid);
    return body.go;
}

}  // namespace cafe::content
