#include "content/world/delivery/DeliveryCorner.h"

#include <string>

#include "content/characters/customer/CustomerContent.h"
#include "content/ui/style/UIStyle.h"
#include "content/world/city/CityLayout.h"
#include "content/world/city/CityShapes.h"
#include "content/world/delivery/DeliveryDesigner.h"
#include "content/world/desks/CashierDeskTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/delivery/VQPfDeliveryBag.h"
#include "game/world/delivery/VQPfPosDeviceDelivery.h"

namespace cafe::content::delivery {

namespace {

using namespace cafe::content::city;

constexpr int kOrderRows = 5;
constexpr int kRecipeRows = 6;
// The screen's face in metres, and the canvas units drawn per metre.
constexpr float kScreenWidth = 1.1f, kScreenHeight = 0.66f;
constexpr float kUnitsPerMetre = 400.f;

// A face's size in metres; the TV's layout is drawn at `scale` (1 on the TV).
struct ScreenFace {
    float width = kScreenWidth;
    float height = kScreenHeight;
    float scale = 1.f;
};

eng::WorldText* ScreenText(eng::Transform* parent, std::string name, eng::Vector3 at, float size,
                           float scale) {
    auto* go = eng::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(at);
    auto* text = go->AddComponent<eng::WorldText>();
    text->SetFontSize(size);
    text->SetCharacterSize(0.0012f * scale);
    text->SetColor({0.96f, 0.96f, 0.92f, 1});
    text->SetAnchor(eng::WorldTextAnchor::Left);
    return text;
}

// The two pages of an order screen on `face` (read from its -z side): the waiting list and the
// order being served, rows top first.
VQPfDeliveryOrderScreen* BuildOrderScreen(eng::Transform* face, const ScreenFace& size) {
    const float s = size.scale;
    auto* screen = face->gameObject()->AddComponent<VQPfDeliveryOrderScreen>();
    auto* listPage = eng::GameObject::Create("TotalOrderList", face);
    const float left = -size.width * 0.5f + 0.05f * s;
    const float top = size.height * 0.5f;
    ScreenText(listPage->transform(), "Heading", {left, top - 0.08f * s, 0}, 44, s)->SetText("Delivery");
    std::vector<eng::Ref<VQPfDeliveryOrderScreenItemOrder>> orders;
    for (int i = 0; i < kOrderRows; ++i) {
        auto* rowObject = eng::GameObject::Create("ItemOrder_" + std::to_string(i), listPage->transform());
        eng::WorldText* text = ScreenText(rowObject->transform(), "Text",
                                          {left, top - (0.18f + 0.095f * float(i)) * s, 0}, 30, s);
        auto* row = rowObject->AddComponent<VQPfDeliveryOrderScreenItemOrder>();
        DeliveryDesigner::SetOrderRow(*row, text);
        orders.emplace_back(row);
    }

    auto* orderPage = eng::GameObject::Create("CurrentOrderInfo", face);
    eng::WorldText* title = ScreenText(orderPage->transform(), "Title", {left, top - 0.08f * s, 0}, 40, s);
    std::vector<eng::Ref<VQPfDeliveryOrderScreenItemRecipe>> recipes;
    const float unitsPerMetre = kUnitsPerMetre / s;
    for (int i = 0; i < kRecipeRows; ++i) {
        const float y = top - (0.17f + 0.075f * float(i)) * s;
        auto* rowObject = eng::GameObject::Create("ItemRecipe_" + std::to_string(i), orderPage->transform());
        // Each row's images sit on its own world-space canvas, so hiding the row hides them too.
        auto* canvasObject = eng::GameObject::Create("RowCanvas", rowObject->transform());
        canvasObject->transform()->SetLocalPosition({0, y, 0.002f});
        canvasObject->transform()->SetLocalScale(eng::Vector3{1.f / unitsPerMetre});
        canvasObject->AddComponent<eng::Canvas>()->SetRenderMode(eng::Canvas::RenderMode::WorldSpace);
        // The row's rule under its name, white or green with the name.
        eng::Image* back = eng::UIFactory::CreateImage("Rectangle", canvasObject->transform(), {0, 0},
                                                       {(size.width - 0.08f * s) * unitsPerMetre, 4});
        back->SetSprite(UIStyle::Sprite("Sprites/UI/White"));
        back->transform()->SetLocalPosition({0, -14, 1});
        eng::Image* check =
            eng::UIFactory::CreateImage("Checkmark", canvasObject->transform(), {0, 0}, {26, 26});
        check->SetSprite(UIStyle::Sprite("Sprites/UI/Symbols/Check"));
        check->transform()->SetLocalPosition({(size.width * 0.5f - 0.06f * s) * unitsPerMetre, 0, 0});
        eng::WorldText* name =
            ScreenText(rowObject->transform(), "Name", {left + 0.02f * s, y, -0.002f}, 26, s);
        auto* row = rowObject->AddComponent<VQPfDeliveryOrderScreenItemRecipe>();
        DeliveryDesigner::SetRecipeRow(*row, name, back, check);
        recipes.emplace_back(row);
    }
    DeliveryDesigner::SetScreen(*screen, listPage, orderPage, std::move(orders), title, std::move(recipes));
    return screen;
}

// The order TV over the delivery desk, facing the customers' floor.
VQPfDeliveryOrderTV* BuildTV(eng::Transform* parent) {
    auto* tvObject = eng::GameObject::Create("VQPfDeliveryOrderTV", parent);
    eng::Transform* tv = tvObject->transform();
    tv->SetLocalPosition({kDeliveryDesk41.Centre() + 0.5f, 2.35f, kCounterBackZ - 0.2f});
    // Its screen is on its -z side, towards the customers.
    Slab("Bezel", tv, {-kScreenWidth * 0.5f - 0.05f, -kScreenHeight * 0.5f - 0.05f, 0},
         {kScreenWidth * 0.5f + 0.05f, kScreenHeight * 0.5f + 0.05f, 0.06f}, "Dark");
    Slab("Panel", tv, {-kScreenWidth * 0.5f, -kScreenHeight * 0.5f, -0.005f},
         {kScreenWidth * 0.5f, kScreenHeight * 0.5f, 0.f}, "FrameGreen");
    Slab("Mount", tv, {-0.03f, kScreenHeight * 0.5f + 0.05f, 0.01f}, {0.03f, kWallHeight - 2.35f, 0.05f},
         "Metal");

    // Text sits just in front of the panel and is read from that side, as the customers see it.
    auto* face = eng::GameObject::Create("Face", tv)->transform();
    face->SetLocalPosition({0, 0, -0.012f});
    VQPfDeliveryOrderScreen* screen = BuildOrderScreen(face, {});
    auto* tvComponent = tvObject->AddComponent<VQPfDeliveryOrderTV>();
    DeliveryDesigner::SetTV(*tvComponent, screen);
    return tvComponent;
}

// The delivery terminal: the desk's POS device, with a small order screen of its own standing
// beside it for the worker behind the counter, showing what the TV shows.
void AddTerminalScreen(VQPfCashierDeskBase& desk) {
    VQPfPosDeviceBase* pos = desk.PosDevice();
    if (!pos) return;
    eng::Transform* root = pos->transform();
    auto* terminal = pos->gameObject()->AddComponent<VQPfPosDeviceDelivery>();
    // The POS device faces the worker on its -z side; the stand sits to the worker's left.
    eng::Transform* stand = Point("OrderScreenStand", root, {-0.34f, 0, 0.03f});
    Slab("Foot", stand, {-0.07f, 0, -0.05f}, {0.07f, 0.02f, 0.05f}, "Dark");
    Slab("Neck", stand, {-0.015f, 0.02f, 0.01f}, {0.015f, 0.1f, 0.03f}, "Metal");
    const ScreenFace size{0.3f, 0.18f, 0.3f / kScreenWidth};
    eng::Transform* tablet = Point("OrderScreen", stand, {0, 0.2f, 0.02f});
    tablet->SetLocalEulerAngles({15, 0, 0});
    Slab("Bezel", tablet, {-size.width * 0.5f - 0.015f, -size.height * 0.5f - 0.015f, 0},
         {size.width * 0.5f + 0.015f, size.height * 0.5f + 0.015f, 0.02f}, "Dark");
    Slab("Panel", tablet, {-size.width * 0.5f, -size.height * 0.5f, -0.003f},
         {size.width * 0.5f, size.height * 0.5f, 0.f}, "FrameGreen");
    auto* face = eng::GameObject::Create("Face", tablet)->transform();
    face->SetLocalPosition({0, 0, -0.006f});
    DeliveryDesigner::SetTerminalScreen(*terminal, BuildOrderScreen(face, size));
}

// A wooden rack on the counter: three bag places, a fourth spot at its end when they are taken.
VQPfDeliveryWaitLine* BuildShelf(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("VQPfDeliveryWaitLine", parent);
    eng::Transform* shelf = go->transform();
    shelf->SetLocalPosition({kBagShelf.Centre(), kCounterHeight, (kCounterFrontZ + kCounterBackZ) * 0.5f});
    const float half = kBagShelf.Width() * 0.5f;
    Slab("RackBase", shelf, {-half + 0.03f, 0, -0.3f}, {half - 0.03f, 0.03f, 0.3f}, "WoodLight");
    Slab("RackBack", shelf, {-half + 0.03f, 0.03f, 0.24f}, {half - 0.03f, 0.5f, 0.28f}, "WoodLight");
    Slab("RackSideWest", shelf, {-half + 0.03f, 0.03f, -0.3f}, {-half + 0.06f, 0.5f, 0.28f}, "WoodLight");
    Slab("RackSideEast", shelf, {half - 0.06f, 0.03f, -0.3f}, {half - 0.03f, 0.5f, 0.28f}, "WoodLight");
    std::vector<eng::Ref<eng::Transform>> points;
    for (int i = 0; i < 3; ++i)
        points.emplace_back(
            Point("StandPoint_" + std::to_string(i), shelf, {-half + 0.2f + 0.3f * float(i), 0.03f, 0}));
    eng::Transform* overflow = Point("OverflowPoint", shelf, {half + 0.4f, 0, 0});
    auto* line = go->AddComponent<VQPfDeliveryWaitLine>();
    DeliveryDesigner::SetShelf(*line, std::move(points), overflow);
    return line;
}

}  // namespace

VQPfDeliveryDesk* BuildDeliveryCorner(eng::Transform* counters, eng::Transform* openedRoot) {
    // The desk takes its terminal's screen when it wakes, so that comes first.
    eng::BuildScope scope;
    // The same counter, terminal and stand points as every cashier desk; no line, riders come one by one.
    eng::GameObject* go = BuildCashierDesk(
        counters, {VQInteractableType::VQType::CashierDesk_Delivery1, kDeliveryDesk41.Width(), 0},
        [](eng::GameObject* g) -> VQPfCashierDeskBase* { return g->AddComponent<VQPfDeliveryDesk>(); });
    if (!go) return nullptr;
    eng::Transform* desk = go->transform();
    desk->SetLocalPosition({kDeliveryDesk41.Centre(), 0, (kCounterFrontZ + kCounterBackZ) * 0.5f});
    // A green band marks the pick-up counter for the riders.
    const float depth = kCounterBackZ - kCounterFrontZ, half = kDeliveryDesk41.Width() * 0.5f;
    Slab("PickUpBand", desk, {-half, 0.5f, -depth * 0.5f - 0.03f}, {half, 0.7f, -depth * 0.5f - 0.02f},
         "FrameGreen");
    eng::Transform* riderPoint = Point("DeliveryManWorkingPoint", counters, kRiderPoint, 0);
    auto* component = go->GetComponent<VQPfDeliveryDesk>();
    // The shelf's counter body is part of the counter line; the rack is shown with the service.
    Solid("ShelfCounter", counters, {kBagShelf.west, 0, kCounterFrontZ},
          {kBagShelf.east, kCounterHeight - 0.04f, kCounterBackZ}, "CounterDark");
    Slab("ShelfCounterTop", counters, {kBagShelf.west, kCounterHeight - 0.04f, kCounterFrontZ - 0.03f},
         {kBagShelf.east, kCounterHeight, kCounterBackZ + 0.03f}, "CounterTop");
    VQPfDeliveryWaitLine* shelf = BuildShelf(openedRoot);
    VQPfDeliveryOrderTV* tv = BuildTV(openedRoot);
    if (component) {
        DeliveryDesigner::SetDesk(*component, BuildNPCCustomerDummy(desk), tv, shelf, riderPoint);
        AddTerminalScreen(*component);
    }
    return component;
}

// A brown paper bag with folded top and two handles, and the point a rider's hand holds.
eng::GameObject* BuildVQPfDeliveryBag(eng::Transform* parent) {
    auto* go =
        eng::GameObject::Create(ObjectPoolItemTypes::NameOf(VQObjectPoolItemType::VQPfDeliveryBag), parent);
    eng::Transform* t = go->transform();
    Slab("Body", t, {-0.13f, 0, -0.09f}, {0.13f, 0.3f, 0.09f}, "Cardboard");
    Slab("Fold", t, {-0.135f, 0.27f, -0.095f}, {0.135f, 0.31f, 0.095f}, "WoodLight");
    Slab("Label", t, {-0.07f, 0.1f, -0.095f}, {0.07f, 0.2f, -0.09f}, "FrameGreen");
    Slab("HandleFront", t, {-0.06f, 0.31f, -0.05f}, {0.06f, 0.38f, -0.04f}, "WoodDark");
    Slab("HandleBack", t, {-0.06f, 0.31f, 0.04f}, {0.06f, 0.38f, 0.05f}, "WoodDark");
    Point("HandPoint", t, {0, 0.36f, 0});
    auto* bag = go->AddComponent<VQPfDeliveryBag>();
    DeliveryDesigner::StampBag(*bag);
    return go;
}

void RegisterDeliveryTemplates() {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfDeliveryBag),
                             BuildVQPfDeliveryBag);
}

}  // namespace cafe::content::delivery
