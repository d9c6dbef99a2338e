#include "content/world/city/CafeBuilding.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/core/SkinContent.h"
#include "content/world/WorldModels.h"
#include "content/world/WorldPrimitives.h"
#include "content/world/city/CafeDeskStands.h"
#include "content/world/city/CityDesigner.h"
#include "content/world/city/CityLayout.h"
#include "content/world/city/CityShapes.h"
#include "content/world/delivery/DeliveryCorner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/TagName.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/lightmap/VQLightMapSetter.h"
#include "game/world/lightmap/VQLightmapApplier.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/mechanics/VQRotatingDoor.h"
#include "game/world/objects/VQPfInventoryItemBase.h"

namespace cafe::content::city {

namespace {

using VQType = VQInteractableType::VQType;
using Kind = VQInteractableType::VQInteractableKind;
using Area = VQInteractableType::VQAttachAreaType;
using Contents = VQPfCafe::_VQNewContentsInSection;
using StaffPoint = VQPfCafe::_VQStaffSpawnPositionInfo;
using S = DescriptorElement::VQStaffType;

constexpr float kFloorLift = 0.004f;  // the floor drawn just above the ground it lies on

eng::Material* WallMaterial() {
    eng::Material* m = SkinMaterialOf(DescriptorElement::VQSkinKind::Cafe);
    if (m) m->SetColor("_BaseColor", {0.95f, 0.90f, 0.80f, 1});
    return m;
}

eng::Material* FloorMaterial() {
    eng::Material* m = SkinMaterialOf(DescriptorElement::VQSkinKind::CafeFloor);
    if (m) m->SetColor("_BaseColor", {0.72f, 0.52f, 0.34f, 1});
    return m;
}

void Wall(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max) {
    Solid(std::move(name), parent, min, max, WallMaterial(), SolidKind::Wall);
}

constexpr float kWindowBottom = 0.7f, kWindowTop = 2.6f;

// A shop window in an opening of the front wall: a pane the street and the room see each other
// through, in a dark green frame with a sill outside and a mullion in the middle.
void ShopWindow(eng::Transform* parent, float west, float east) {
    const float fz = kInteriorFrontZ, t = kWallThickness, mid = (west + east) * 0.5f;
    Solid("WindowGlass", parent, {west, kWindowBottom, fz - t * 0.5f - 0.01f},
          {east, kWindowTop, fz - t * 0.5f + 0.01f}, "Glass", SolidKind::Wall);
    // The frame lines the opening, a little proud of the wall's faces so that no face lies in theirs.
    const float z0 = fz - t - 0.03f, z1 = fz + 0.02f;
    Slab("WindowFrameBottom", parent, {west - 0.06f, kWindowBottom - 0.06f, z0}, {east + 0.06f, kWindowBottom, z1},
         "FrameGreen");
    Slab("WindowFrameTop", parent, {west - 0.06f, kWindowTop, z0}, {east + 0.06f, kWindowTop + 0.06f, z1},
         "FrameGreen");
    Slab("WindowFrameWest", parent, {west - 0.06f, kWindowBottom, z0}, {west, kWindowTop, z1}, "FrameGreen");
    Slab("WindowFrameEast", parent, {east, kWindowBottom, z0}, {east + 0.06f, kWindowTop, z1}, "FrameGreen");
    Slab("WindowMullion", parent, {mid - 0.03f, kWindowBottom, fz - t * 0.5f - 0.03f},
         {mid + 0.03f, kWindowTop, fz - t * 0.5f + 0.03f}, "FrameGreen");
    Slab("WindowSill", parent, {west - 0.1f, kWindowBottom - 0.1f, fz - t - 0.12f},
         {east + 0.1f, kWindowBottom - 0.04f, fz - t}, "FrameGreen");
}

// A striped canopy over a shop window, sloping down towards the street.
void Awning(eng::Transform* parent, float west, float east) {
    const float fz = kInteriorFrontZ - kWallThickness;
    constexpr float kDepth = 0.9f, kDrop = 0.35f, kStripe = 0.25f;
    const float slope = std::atan2(kDrop, kDepth) * eng::Math::Rad2Deg;
    const float length = std::sqrt(kDepth * kDepth + kDrop * kDrop);
    int i = 0;
    for (float x = west; x < east - 0.01f; x += kStripe, ++i) {
        const float w = std::min(kStripe, east - x);
        WorldPrimitives::Shape stripe;
        stripe.name = "AwningStripe";
        stripe.palette = i % 2 ? "Light" : "Fabric";
        stripe.localPosition = {x + w * 0.5f, kWindowTop + 0.45f - kDrop * 0.5f, fz - kDepth * 0.5f};
        stripe.localScale = {w, 0.02f, length};
        stripe.localEuler = {-slope, 0, 0};
        stripe.withCollider = false;
        WorldPrimitives::Build(stripe, parent);
        // The valance hanging from the front edge.
        Slab("AwningValance", parent, {x, kWindowTop + 0.45f - kDrop - 0.16f, fz - kDepth - 0.01f},
             {x + w, kWindowTop + 0.45f - kDrop, fz - kDepth + 0.01f}, i % 2 ? "Light" : "Fabric");
    }
    Slab("AwningRail", parent, {west, kWindowTop + 0.42f, fz - 0.06f}, {east, kWindowTop + 0.48f, fz}, "Dark");
}

// The cafe's name board over the door, and a hanging sign beside it that the pavement sees from
// along the street.
void NameBoards(eng::Transform* parent) {
    const float fz = kInteriorFrontZ - kWallThickness;
    Slab("NameBoard", parent, {-1.35f, 2.42f, fz - 0.08f}, {1.35f, 3.12f, fz}, "CounterDark");
    Slab("NameBoardTrim", parent, {-1.4f, 2.38f, fz - 0.06f}, {1.4f, 3.16f, fz - 0.02f}, "Brass");
    // Flat pictures are seen from their -z side: the board's face looks at the street (-z).
    auto* logo = eng::GameObject::Create("CafeName", parent);
    logo->transform()->SetLocalPosition({0, 2.77f, fz - 0.085f});
    auto* sprite = logo->AddComponent<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::Load("Sprites/Splash/GameLogo"));
    const eng::Vector2 size = sprite->size();
    const float fit = std::min(2.5f / size.x, 0.62f / size.y);
    logo->transform()->SetLocalScale({fit, fit, 1});
    // The hanging sign on an arm out of the wall, its two faces along the street.
    Slab("SignArm", parent, {-1.75f, 2.55f, fz - 0.75f}, {-1.71f, 2.59f, fz}, "Dark");
    Slab("SignBoard", parent, {-1.76f, 1.95f, fz - 0.7f}, {-1.70f, 2.5f, fz - 0.1f}, "CounterDark");
    for (float side : {-1.f, 1.f}) {
        auto* face = eng::GameObject::Create("SignPicture", parent);
        face->transform()->SetLocalPosition({-1.73f + side * 0.035f, 2.225f, fz - 0.4f});
        face->transform()->SetLocalEulerAngles({0, -side * 90.f, 0});
        auto* cup = face->AddComponent<eng::SpriteRenderer>();
        cup->SetSprite(eng::Sprite::Load("Sprites/Icons/Recipe/CoffeeLatte"));
        const eng::Vector2 cs = cup->size();
        const float f = 0.46f / std::max(cs.x, cs.y);
        face->transform()->SetLocalScale({f, f, 1});
    }
}

// The cafe's dressing from the shopfront model: each part faces its local +z with its back on
// its origin's plane, so `yaw` turns it to face the room from the wall it stands against.
constexpr std::string_view kDressing = "Models/Shopfront";
constexpr float kTileBay = 1.f, kPanelBay = 1.f;

eng::GameObject* Dress(eng::Transform* parent, std::string_view part, eng::Vector3 at, float yaw) {
    auto* go = eng::GameObject::Create(std::string(part), parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0, yaw, 0});
    WorldModels::Hang(kDressing, part, go->transform());
    return go;
}

// Glazed tiles over the back counter along the back wall, whole bays from `west` to `east`.
void TileRun(eng::Transform* parent, float west, float east) {
    for (float x = west + kTileBay * 0.5f; x + kTileBay * 0.5f <= east + 0.01f; x += kTileBay)
        Dress(parent, "TileBay", {x, kBackCounterHeight, kInteriorBackZ}, 180);
}

// Wood panelling on a side wall at `x`, facing the room by `yaw`, from `south` to `north`.
void PanelRun(eng::Transform* parent, float x, float yaw, float south, float north) {
    for (float z = south + kPanelBay * 0.5f; z + kPanelBay * 0.5f <= north + 0.01f; z += kPanelBay)
        Dress(parent, "PanelBay", {x, 0, z}, yaw);
}

// A chalk menu board on the back wall over the back counter, centred on `x`: a heading and the
// drinks and cakes it offers, each with its picture.
void MenuBoard(eng::Transform* parent, float x, std::string_view heading,
               std::initializer_list<std::pair<std::string_view, std::string_view>> items) {
    constexpr float kBottom = 2.1f, kWidth = 1.6f, kHeight = 0.9f, kFace = 0.036f;
    eng::GameObject* board = Dress(parent, "MenuBoard", {x, kBottom, kInteriorBackZ}, 180);
    // Text and pictures are read from their -z side, which is the room's side of the back wall.
    const float z = kInteriorBackZ - kFace - 0.004f;
    const auto text = [&](std::string name, std::string_view line, eng::Vector3 at, float size,
                          eng::WorldTextAnchor anchor) {
        auto* go = eng::GameObject::Create(std::move(name), board->transform()->parent());
        go->transform()->SetLocalPosition(at);
        auto* t = go->AddComponent<eng::WorldText>();
        t->SetText(std::string(line));
        t->SetColor({0.96f, 0.95f, 0.88f, 1});
        t->SetFontSize(48.f);
        t->SetCharacterSize(size);
        t->SetAnchor(anchor);
    };
    text("MenuHeading", heading, {x, kBottom + kHeight - 0.17f, z}, 0.0028f, eng::WorldTextAnchor::Center);
    float y = kBottom + kHeight - 0.34f;
    for (const auto& [name, picture] : items) {
        // The room looks at the board down +z, so its left is the board's -x.
        const float left = x - kWidth * 0.5f + 0.16f;
        auto* icon = eng::GameObject::Create("MenuPicture", board->transform()->parent());
        icon->transform()->SetLocalPosition({left + 0.04f, y, z});
        auto* sprite = icon->AddComponent<eng::SpriteRenderer>();
        sprite->SetSprite(eng::Sprite::Load(std::string(picture)));
        const eng::Vector2 size = sprite->size();
        const float fit = 0.13f / std::max({size.x, size.y, 1e-3f});
        icon->transform()->SetLocalScale({fit, fit, 1});
        text("MenuItem", name, {left + 0.16f, y, z}, 0.0017f, eng::WorldTextAnchor::Left);
        y -= 0.15f;
    }
}

// The back wall's dressing over the counter run of the base plan: tiles, shelves and boards.
void BackWallDressing(eng::Transform* parent) {
    TileRun(parent, kSectionWestX[0], kDriveThruDeskWestX);
    for (float x : {-4.9f, -1.1f, 0.95f, 4.3f}) Dress(parent, "WallShelf", {x, 2.f, kInteriorBackZ}, 180);
    MenuBoard(parent, kFrontDesk11.Centre(), "COFFEE",
              {{"Espresso", "Sprites/Icons/Recipe/CoffeeEspresso"},
               {"Cappuccino", "Sprites/Icons/Recipe/CoffeeCappuccino"},
               {"Latte", "Sprites/Icons/Recipe/CoffeeLatte"},
               {"Mocha", "Sprites/Icons/Recipe/CoffeeMocha"}});
    MenuBoard(parent, 2.65f, "JUICE & CAKES",
              {{"Orange juice", "Sprites/Icons/Recipe/JuiceOrange"},
               {"Strawberry smoothie", "Sprites/Icons/Recipe/Smoothie_Strawberry"},
               {"Cheesecake", "Sprites/Icons/Recipe/CakeCheese"},
               {"Croissant", "Sprites/Icons/Recipe/CroissantCroissant"}});
}

// Green tiles under a shop window outside, in whole bays stretched to the window's width.
void StallRiser(eng::Transform* parent, float west, float east) {
    const int bays = std::max(1, int(std::lround((east - west) / kTileBay)));
    const float bay = (east - west) / float(bays);
    for (int i = 0; i < bays; ++i) {
        eng::GameObject* go = Dress(parent, "StallRiser",
                                    {west + bay * (float(i) + 0.5f), 0, kInteriorFrontZ - kWallThickness}, 180);
        go->transform()->SetLocalScale({bay / kTileBay, 1, 1});
    }
}

// A stretch of the front wall from `west` to `east` with shop windows cut into it: piers
// between the windows, the wall under and over each.
void FrontWall(std::string name, eng::Transform* parent, float west, float east,
               const std::vector<std::pair<float, float>>& windows) {
    const float fz = kInteriorFrontZ, t = kWallThickness;
    float x = west;
    int i = 0;
    for (const auto& [w, e] : windows) {
        const std::string n = name + "_" + std::to_string(i++);
        if (w > x) Wall(n + "Pier", parent, {x, 0, fz - t}, {w, kWallHeight, fz});
        Wall(n + "Under", parent, {w, 0, fz - t}, {e, kWindowBottom, fz});
        Wall(n + "Over", parent, {w, kWindowTop, fz - t}, {e, kWallHeight, fz});
        ShopWindow(parent, w, e);
        StallRiser(parent, w, e);
        x = e;
    }
    if (east > x) Wall(name + "_End", parent, {x, 0, fz - t}, {east, kWallHeight, fz});
}

// Floor, ceiling and lamps of a plan reaching west to `west`.
void FloorAndCeiling(eng::Transform* root, float west, int section) {
    eng::GameObject* floor = Slab("Floor", root, {west, 0, kInteriorFrontZ},
                                  {kInteriorEastX, kFloorLift, kInteriorBackZ}, FloorMaterial());
    // The floor's baked light is this plan's light map (the preset of the section's level), its
    // top face covering the whole map.
    floor->AddComponent<VQLightMapSetter>()->SetLightMapData({{section, 0, {1, 1, 0, 0}}});
    // One-sided and facing down: seen from inside, open to a camera above.
    WorldPrimitives::Shape ceiling;
    ceiling.type = eng::PrimitiveType::Plane;
    ceiling.name = "Ceiling";
    ceiling.palette = "Ceiling";
    ceiling.localPosition = {(west + kInteriorEastX) * 0.5f, kWallHeight,
                             (kInteriorFrontZ + kInteriorBackZ) * 0.5f};
    ceiling.localScale = {(kInteriorEastX - west) / 10.f, 1, (kInteriorBackZ - kInteriorFrontZ) / 10.f};
    ceiling.localEuler = {180, 0, 0};
    ceiling.withCollider = false;
    WorldPrimitives::Build(ceiling, root);
    for (float x = kInteriorEastX - 2.f; x > west; x -= 3.5f) {
        CeilingLamp(root, {x, kWallHeight - 0.15f, -2.4f});
        CeilingLamp(root, {x, kWallHeight - 0.15f, 3.0f});
    }
}

eng::GameObject* FloorArea(eng::Transform* parent, std::string name, float west, float east, float south,
                           float north) {
    eng::GameObject* go = Trigger(std::move(name), parent, {west, 0, south}, {east, 0.02f, north},
                                  TagName::LayerFurnitureInstallable);
    auto* area = go->AddComponent<VQPfFurnitureInstallableArea>();
    auto* guide = Slab("Guide", go->transform(), {-(east - west) * 0.5f, 0.011f, -(north - south) * 0.5f},
                       {(east - west) * 0.5f, 0.014f, (north - south) * 0.5f}, "Accent");
    guide->SetActive(false);
    auto* dummy = eng::GameObject::Create("Dummy", go->transform());
    CityDesigner::SetArea(*area, Area::Floor,
                          {Kind::InventoryTable, Kind::InventoryPlateContainerBeanShelf,
                           Kind::InventoryPlateContainerPastryCase, Kind::InventoryPlateContainerFridge,
                           Kind::InventoryPlateContainerProductShelf, Kind::InventoryPlateContainerBasket,
                           Kind::InventoryDecoratorPlant},
                          {}, guide, dummy);
    return go;
}

VQPfFurnitureInstallableArea* MachineArea(eng::Transform* parent, std::string name, float west, float east,
                                          std::vector<VQType> desks) {
    eng::GameObject* go = Trigger(
        std::move(name), parent, {west, kBackCounterHeight, kBackCounterFrontZ + 0.05f},
        {east, kBackCounterHeight + 0.02f, kInteriorBackZ - 0.05f}, TagName::LayerFurnitureInstallable);
    auto* area = go->AddComponent<VQPfFurnitureInstallableArea>();
    auto* guide = Slab("Guide", go->transform(), {-(east - west) * 0.5f, 0.011f, -0.3f},
                       {(east - west) * 0.5f, 0.014f, 0.3f}, "Accent");
    guide->SetActive(false);
    CityDesigner::SetArea(*area, Area::Floor, {Kind::InventoryBeverageMachine}, std::move(desks), guide,
                          eng::GameObject::Create("Dummy", go->transform()));
    // A machine is worked from the room: turned to the back wall its levers and menu card would lie
    // behind the machine, out of the player's reach.
    CityDesigner::SetFixedRotation(*area, VQInteractableType::VQRotationType::Rotation180);
    return area;
}

// The wall area of a west wall. Wall pieces hang off their area's local +z, so the area is turned
// to face into the room (+x), and it fixes that orientation: a quarter turn would put a picture
// edge-on into the wall.
VQPfFurnitureInstallableArea* WallArea(eng::Transform* parent, float west) {
    constexpr float kSouth = -4.4f, kNorth = 0.4f, kBottom = 1.3f, kTop = 2.6f, kDepth = 0.02f;
    auto* go = eng::GameObject::Create("InstallAreaWall", parent);
    go->transform()->SetLocalPosition(
        {west + 0.01f + kDepth * 0.5f, (kBottom + kTop) * 0.5f, (kSouth + kNorth) * 0.5f});
    go->transform()->SetLocalEulerAngles({0, 90, 0});
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize({kNorth - kSouth, kTop - kBottom, kDepth});
    box->SetIsTrigger(true);
    if (const int layer = eng::LayerMask::NameToLayer(TagName::LayerFurnitureInstallable); layer >= 0)
        go->SetLayer(layer);
    auto* area = go->AddComponent<VQPfFurnitureInstallableArea>();
    CityDesigner::SetArea(*area, Area::Wall, {Kind::InventoryDecoratorPicture, Kind::InventoryDecoratorShelf},
                          {}, nullptr, eng::GameObject::Create("Dummy", go->transform()));
    CityDesigner::SetFixedRotation(*area, VQInteractableType::VQRotationType::Rotation0);
    return area;
}

void NoInstall(eng::Transform* parent, std::string name, eng::Vector3 min, eng::Vector3 max) {
    eng::GameObject* go = Trigger(std::move(name), parent, min, max, TagName::LayerFurnitureInstallable);
    auto* area = go->AddComponent<VQPfUnInstallableArea>();
    CityDesigner::SetNoInstall(*area, go->GetComponent<eng::BoxCollider>());
}

// Plain counter and back counter between two x, at the standard heights.
void CounterRun(eng::Transform* parent, std::string name, float west, float east) {
    Solid(name, parent, {west, 0, kCounterFrontZ}, {east, kCounterHeight - 0.04f, kCounterBackZ},
          "CounterDark");
    Slab(name + "Top", parent, {west, kCounterHeight - 0.04f, kCounterFrontZ - 0.03f},
         {east, kCounterHeight, kCounterBackZ + 0.03f}, "CounterTop");
}

void BackCounterRun(eng::Transform* parent, float west, float east) {
    Solid("BackCounter", parent, {west, 0, kBackCounterFrontZ},
          {east, kBackCounterHeight - 0.04f, kInteriorBackZ}, "CounterDark");
    Slab("BackCounterTop", parent, {west, kBackCounterHeight - 0.04f, kBackCounterFrontZ - 0.03f},
         {east, kBackCounterHeight, kInteriorBackZ}, "CounterTop");
}

struct SectionBuild {
    VQPfCafeSection* section = nullptr;
    std::vector<VQPfFurnitureInstallableArea*> machineAreas12, machineAreas13;
};

// One floor plan: reaching west to the section's wall, with everything west of the base plan.
SectionBuild BuildSection(eng::Transform* cafeRoot, int index) {
    const float west = kSectionWestX[size_t(index)];
    auto* go = eng::GameObject::Create("Section_" + std::to_string(index), cafeRoot);
    eng::Transform* root = go->transform();
    SectionBuild out;
    FloorAndCeiling(root, west, index);
    const float t = kWallThickness;
    Wall("WestWall", root, {west - t, 0, kInteriorFrontZ - t}, {west, kWallHeight, kInteriorBackZ + t});
    PanelRun(root, west, 90, kInteriorFrontZ, kCounterFrontZ);
    if (west < kSectionWestX[0]) {
        std::vector<std::pair<float, float>> windows;
        for (float x = west + 0.4f; x + 2.2f <= kSectionWestX[0] - 0.39f; x += 3.f) windows.emplace_back(x, x + 2.2f);
        FrontWall("FrontWallExtension", root, west - t, kSectionWestX[0], windows);
        Wall("BackWallExtension", root, {west - t, 0, kInteriorBackZ},
             {kSectionWestX[0], kWallHeight, kInteriorBackZ + t});
        BackCounterRun(root, west, kSectionWestX[0]);
        TileRun(root, west, kSectionWestX[0]);
        // Counter ends beside the section desks, which are the section contents.
        CounterRun(root, "CounterExtension12", -9.f, kFrontDesk12.west);
        out.machineAreas12.push_back(MachineArea(root, "MachineArea12", kFrontDesk12.west,
                                                 kFrontDesk12.east - 0.2f, {VQType::CashierDesk_FrontDesk2}));
        // The customer floor of the extension, in front of its lines: one area from the west wall
        // to the base plan, so a table may stand anywhere along it.
        FloorArea(root, "InstallAreaFloorWest", west + 0.2f, kSectionWestX[0] - 0.2f, -4.8f, -2.2f);
        NoInstall(root, "NoInstallLine12", {kFrontDesk12.west, 0, -1.9f},
                  {kFrontDesk12.east, 0.02f, kCounterFrontZ});
    }
    if (index >= 3) {
        CounterRun(root, "CounterExtension13", west, kFrontDesk13.west);
        out.machineAreas13.push_back(MachineArea(root, "MachineArea13", kFrontDesk13.west,
                                                 kFrontDesk13.east - 0.2f, {VQType::CashierDesk_FrontDesk3}));
        NoInstall(root, "NoInstallLine13", {kFrontDesk13.west, 0, -1.9f},
                  {kFrontDesk13.east, 0.02f, kCounterFrontZ});
    }
    auto* section = go->AddComponent<VQPfCafeSection>();
    CityDesigner::SetSection(*section, root, WallArea(root, west));
    out.section = section;
    return out;
}

// The shell shared by every section: front wall with door and windows, the east wall with the
// drive-through window, the back wall of the base plan.
void BuildShell(eng::Transform* root, VQRotatingDoor*& left, VQRotatingDoor*& right,
                eng::Transform*& doorRoot) {
    const float t = kWallThickness, w0 = kSectionWestX[0], e = kInteriorEastX;
    const float fz = kInteriorFrontZ, bz = kInteriorBackZ;
    FrontWall("FrontWallWest", root, w0, -kDoorHalfWidth, {{-5.4f, -1.6f}});
    FrontWall("FrontWallEast", root, kDoorHalfWidth, e + t, {{1.6f, 5.4f}});
    Wall("FrontWallOverDoor", root, {-kDoorHalfWidth, kDoorHeight, fz - t},
         {kDoorHalfWidth, kWallHeight, fz});
    Wall("BackWall", root, {w0, 0, bz}, {e + t, kWallHeight, bz + t});
    Wall("EastWallSouth", root, {e, 0, fz - t}, {e + t, kWallHeight, kWindowSouthZ});
    Wall("EastWallNorth", root, {e, 0, kWindowNorthZ}, {e + t, kWallHeight, bz + t});
    PanelRun(root, e, -90, fz, kCounterFrontZ);
    Wall("EastWallUnderWindow", root, {e, 0, kWindowSouthZ}, {e + t, 1.0f, kWindowNorthZ});
    Wall("EastWallOverWindow", root, {e, 2.2f, kWindowSouthZ}, {e + t, kWallHeight, kWindowNorthZ});
    Slab("DriveThruWindowFrame", root, {e + t, 0.95f, kWindowSouthZ - 0.06f},
         {e + t + 0.04f, 2.25f, kWindowSouthZ}, "FrameGreen");
    Slab("DriveThruWindowFrameNorth", root, {e + t, 0.95f, kWindowNorthZ},
         {e + t + 0.04f, 2.25f, kWindowNorthZ + 0.06f}, "FrameGreen");
    Slab("DriveThruAwning", root, {e + t, 2.3f, kWindowSouthZ - 0.3f},
         {e + t + 0.9f, 2.4f, kWindowNorthZ + 0.3f}, "FrameGreen");
    // Facade band and door frame. The frame lines the opening and stands a little proud of the
    // wall's faces inside and out, so no face of it lies in the wall's plane (they would flicker).
    Slab("FacadeBand", root, {w0 - t, 3.05f, fz - t - 0.06f}, {e + t, 3.2f, fz - t}, "FrameGreen");
    Awning(root, -5.5f, -1.5f);
    Awning(root, 1.5f, 5.5f);
    NameBoards(root);
    constexpr float kProud = 0.02f;
    Slab("DoorFrameWest", root, {-kDoorHalfWidth - 0.08f, 0, fz - t - 0.04f},
         {-kDoorHalfWidth + kProud, kDoorHeight, fz + kProud}, "FrameGreen");
    Slab("DoorFrameEast", root, {kDoorHalfWidth - kProud, 0, fz - t - 0.04f},
         {kDoorHalfWidth + 0.08f, kDoorHeight, fz + kProud}, "FrameGreen");
    Slab("DoorFrameTop", root, {-kDoorHalfWidth - 0.08f, kDoorHeight - kProud, fz - t - 0.04f},
         {kDoorHalfWidth + 0.08f, kDoorHeight + 0.08f, fz + kProud}, "FrameGreen");

    // Two glass leaves hinged at the frame, standing open against the inside of the front wall.
    doorRoot = Point("FrontDoor", root, {0, 0, fz - t * 0.5f});
    const auto leaf = [&](const char* name, float hingeX, float sign) {
        eng::Transform* hinge = Point(name, doorRoot, {hingeX, 0, t * 0.5f});
        const float half = kDoorHalfWidth * 0.5f;
        Slab("Frame", hinge, {sign > 0 ? 0.f : -kDoorHalfWidth, 0.02f, -0.03f},
             {sign > 0 ? kDoorHalfWidth : 0.f, kDoorHeight - 0.04f, 0.03f}, "FrameGreen");
        Slab("Glass", hinge, {sign * half - half + 0.06f, 0.12f, -0.035f},
             {sign * half + half - 0.06f, kDoorHeight - 0.14f, 0.035f}, "Glass");
        auto* door = hinge->gameObject()->AddComponent<VQRotatingDoor>();
        ObjectsDesigner::SetDoor(*door, hinge, VQRotatingDoor::VQRotateAxis::Y, 0, -sign * 90.f);
        hinge->SetLocalEulerAngles({0, -sign * 90.f, 0});
        return door;
    };
    left = leaf("DoorLeafLeft", -kDoorHalfWidth, 1);
    right = leaf("DoorLeafRight", kDoorHalfWidth, -1);
}

// World text is read from its -z side: `yaw` turns the label's +z into the board it is written on.
eng::WorldText* Label(eng::Transform* parent, std::string name, eng::Vector3 at, float yaw) {
    auto* go = eng::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0, yaw, 0});
    auto* text = go->AddComponent<eng::WorldText>();
    text->SetColor({1, 1, 1, 1});
    text->SetFontSize(48.f);
    text->SetCharacterSize(0.004f);
    return text;
}

// A pooled template placed in the scene as default furniture, with its scene ID.
VQPfInventoryItemBase* DefaultItem(eng::Transform* parent, VQObjectPoolItemType type, uint64_t id,
                                   eng::Vector3 at, float yaw) {
    eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type), parent);
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0, yaw, 0});
    auto* item = go->GetComponent<VQPfInventoryItemBase>();
    if (item) CityDesigner::SetId(*item, id);
    return item;
}

}  // namespace

VQPfCafe* BuildCafeBuilding(eng::Transform* cityRoot, eng::SplinePath* lane) {
    auto* cafeObject = eng::GameObject::Create("Cafe", cityRoot);
    eng::Transform* root = cafeObject->transform();
    CityDesigner::CafeParts parts;
    parts.lane = lane;

    BuildShell(root, parts.doorLeft, parts.doorRight, parts.doorRoot);

    // Sections, the largest shown for the bake.
    std::vector<VQPfFurnitureInstallableArea*> areas12, areas13;
    for (int i = 0; i < int(kSectionWestX.size()); ++i) {
        SectionBuild s = BuildSection(root, i);
        s.section->gameObject()->SetActive(i + 1 == int(kSectionWestX.size()));
        parts.sections.emplace_back(s.section);
        areas12.insert(areas12.end(), s.machineAreas12.begin(), s.machineAreas12.end());
        areas13.insert(areas13.end(), s.machineAreas13.begin(), s.machineAreas13.end());
    }

    // Counter line of the base plan and the back counter.
    auto* counters = eng::GameObject::Create("Counters", root)->transform();
    CounterRun(counters, "CounterWestEnd", kCounterWestEnd.west, kCounterWestEnd.east);
    CounterRun(counters, "CounterMiddle", kFrontDesk11.east, kDeliveryDesk41.west);
    CounterRun(counters, "CounterEastEnd", kCounterEastEnd.west, kCounterEastEnd.east);
    BackCounterRun(counters, kSectionWestX[0], kDriveThruDeskWestX);
    BackWallDressing(counters);
    Solid("BackCounterEnd", counters, {kDriveThruDeskWestX, 0, kDriveThruDeskNorthZ},
          {kInteriorEastX, kBackCounterHeight, kInteriorBackZ}, "CounterDark");
    auto* frontDesk = dynamic_cast<VQPfFrontDesk*>(PlaceFrontDesk(
        counters, VQType::CashierDesk_FrontDesk1, kFrontDesk11.Centre(), kFrontDesk11.Width(), 4));
    parts.frontDesk = frontDesk;
    auto* desk12 = PlaceFrontDesk(counters, VQType::CashierDesk_FrontDesk2, kFrontDesk12.Centre(),
                                  kFrontDesk12.Width(), 3);
    auto* desk13 = PlaceFrontDesk(counters, VQType::CashierDesk_FrontDesk3, kFrontDesk13.Centre(),
                                  kFrontDesk13.Width(), 3);
    VQPfFurnitureInstallableArea* area11 = MachineArea(counters, "MachineArea11", kFrontDesk11.west,
                                                       kFrontDesk11.east, {VQType::CashierDesk_FrontDesk1});
    VQPfFurnitureInstallableArea* area31 =
        MachineArea(counters, "MachineArea31_41", kDeliveryDesk41.west, kDriveThruDeskWestX - 0.1f,
                    {VQType::CashierDesk_DriveThru1, VQType::CashierDesk_Delivery1});

    // Service roots: what the drive-through and the delivery corner show opened or not.
    auto* driveThruOpened = eng::GameObject::Create("RootDriveThruOpened", root);
    auto* driveThruNotOpened = eng::GameObject::Create("RootDriveThruNotOpened", root);
    parts.driveThruOpened = driveThruOpened;
    parts.driveThruNotOpened = driveThruNotOpened;
    parts.driveThruDesk = dynamic_cast<VQPfDriveThruDesk*>(PlaceDriveThruDesk(driveThruOpened->transform()));
    Slab("WindowShutter", driveThruNotOpened->transform(),
         {kInteriorEastX + kWallThickness, 1.0f, kWindowSouthZ},
         {kInteriorEastX + kWallThickness + 0.03f, 2.2f, kWindowNorthZ}, "Metal");
    parts.driveThruLabel = Label(driveThruNotOpened->transform(), "DriveThruUnlockCondition",
                                 {kInteriorEastX + kWallThickness + 0.06f, 1.6f, kLaneWindowZ}, -90);
    Solid("LaneMenuBoard", driveThruOpened->transform(), {kLaneX + 1.6f, 0, -1.6f},
          {kLaneX + 1.8f, 2.0f, -0.2f}, "FrameGreen");

    auto* deliveryOpened = eng::GameObject::Create("RootDeliveryOpened", root);
    auto* deliveryNotOpened = eng::GameObject::Create("RootDeliveryNotOpened", root);
    parts.deliveryOpened = deliveryOpened;
    parts.deliveryNotOpened = deliveryNotOpened;
    parts.deliveryDesk = delivery::BuildDeliveryCorner(counters, deliveryOpened->transform());
    Slab("DeliveryClosedBoard", deliveryNotOpened->transform(),
         {kDeliveryDesk41.west + 0.1f, kCounterHeight, kCounterBackZ - 0.12f},
         {kBagShelf.east - 0.1f, kCounterHeight + 0.6f, kCounterBackZ - 0.08f}, "FrameGreen");
    parts.deliveryLabel = Label(
        deliveryNotOpened->transform(), "DeliveryUnlockCondition",
        {(kDeliveryDesk41.west + kBagShelf.east) * 0.5f, kCounterHeight + 0.3f, kCounterBackZ - 0.13f}, 0);

    // Open sign in the east shop window, facing the street.
    if (eng::GameObject* sign = BuildVQPfSignBoardOpen(root)) {
        sign->transform()->SetLocalPosition({3.5f, 0.74f, kInteriorFrontZ + 0.25f});
        sign->transform()->SetLocalEulerAngles({0, 180, 0});
        parts.sign = sign->GetComponent<VQPfSignBoardOpen>();
    }

    // Section contents: level 1 an indoor can, level 2 desk 12, level 3 desk 13 and a second can.
    VQPfTrashCanBase* can1 = PlaceTrashCan(root, false, kCounterWestEnd.Centre(), -0.2f, 0);
    VQPfTrashCanBase* can3 = PlaceTrashCan(root, false, -11.5f, -0.2f, 0);
    parts.contents = {Contents{1, nullptr, can1}, Contents{2, desk12, nullptr}, Contents{3, desk13, can3}};

    // Default furniture, IDs 1 to 4 under one parent.
    auto* defaults = eng::GameObject::Create("DefaultFacilities", root)->transform();
    parts.defaultParents.emplace_back(defaults);
    DefaultItem(defaults, VQObjectPoolItemType::VQPfPlateContainerBeanShelf, 1, {-5.5f, 0, 2.9f}, 90);
    DefaultItem(defaults, VQObjectPoolItemType::VQPfPlateContainerPastryCase, 2, {-3.2f, 0, -4.6f}, 0);
    DefaultItem(defaults, VQObjectPoolItemType::VQPfPlateContainerFridgeSmall, 3, {-5.35f, 0, -4.6f}, 0);
    if (VQPfInventoryItemBase* coffee =
            DefaultItem(defaults, VQObjectPoolItemType::VQPfCoffeeMachine, 4,
                        {kFrontDesk11.Centre(), kBackCounterHeight, 4.65f}, 180)) {
        if (auto* machine = dynamic_cast<VQPfBeverageMachineBase*>(coffee)) {
            CityDesigner::SetConnectedDesks(*machine, {VQType::CashierDesk_FrontDesk1});
            parts.defaultMachines.emplace_back(machine);
        }
    }

    // Customer floor of the base plan: one table area clear of the lines and ways.
    auto* floorAreas = eng::GameObject::Create("InstallAreasFloor", root)->transform();
    FloorArea(floorAreas, "InstallAreaFloorEast", 3.0f, 5.8f, -4.8f, -2.6f);
    NoInstall(floorAreas, "NoInstallDoorway", {-1.6f, 0, kInteriorFrontZ}, {1.6f, 0.02f, -3.f});
    NoInstall(floorAreas, "NoInstallRiderWay", {0, 0, kInteriorFrontZ}, {2.8f, 0.02f, kCounterFrontZ});
    NoInstall(floorAreas, "NoInstallLine11", {kFrontDesk11.west, 0, -2.6f},
              {kFrontDesk11.east, 0.02f, kCounterFrontZ});
    NoInstall(floorAreas, "NoInstallStaffWay", {kStaffWayWestX - 0.4f, 0, -2.6f},
              {kInteriorEastX, 0.02f, kCounterBackZ});
    NoInstall(floorAreas, "NoInstallSelfService", {-5.9f, 0, -4.9f}, {-2.2f, 0.02f, -1.9f});

    // Staff points: everyone comes in from the pavement; clerks and bussers wait inside.
    parts.staffGlobal = Point("StaffSpawnGlobal", root, kStaffSpawn, 0);
    parts.staffReady = {
        StaffPoint{S::StockClerk1, Point("ReadyStockClerk1", root, kClerkReady, 180)},
        StaffPoint{S::StockClerk2,
                   Point("ReadyStockClerk2", root, kClerkReady + eng::Vector3{-0.8f, 0, 0}, 180)},
        StaffPoint{S::StockClerk3,
                   Point("ReadyStockClerk3", root, kClerkReady + eng::Vector3{-1.6f, 0, 0}, 180)},
        StaffPoint{S::Busser1, Point("ReadyBusser1", root, kBusserReady, 180)},
        StaffPoint{S::Busser2, Point("ReadyBusser2", root, kBusserReady + eng::Vector3{-0.8f, 0, 0}, 180)},
        StaffPoint{S::Busser3, Point("ReadyBusser3", root, kBusserReady + eng::Vector3{-1.6f, 0, 0}, 180)}};
    parts.furnitureCandidate = Point("FurnitureInstallCandidate", root, kFurnitureCandidate, 0);

    // Machines placed on an area serve the desks it is tied to.
    if (frontDesk) ConnectMachineAreas(*frontDesk, {area11});
    if (desk12) ConnectMachineAreas(*desk12, areas12);
    if (desk13) ConnectMachineAreas(*desk13, areas13);
    if (parts.driveThruDesk) ConnectMachineAreas(*parts.driveThruDesk, {area31});
    if (parts.deliveryDesk) ConnectMachineAreas(*parts.deliveryDesk, {area31});

    cafeObject->AddComponent<VQLightmapApplier>();
    auto* cafe = cafeObject->AddComponent<VQPfCafe>();
    CityDesigner::SetCafe(*cafe, std::move(parts));
    return cafe;
}

}  // namespace cafe::content::city
