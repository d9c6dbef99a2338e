#include "content/world/city/Neighbourhood.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "content/world/WorldModels.h"
#include "content/world/WorldPalette.h"
#include "content/world/WorldPrimitives.h"
#include "content/world/city/CityLayout.h"
#include "content/world/city/CityShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace cafe::content::city {

namespace {

using P = eng::PrimitiveType;

constexpr std::string_view kFacades = "Models/StreetFacades";

// The walls' pictures (made with the facades model) are two metres square: a building's walls
// repeat one over their width and height. One material a kind of wall and size, kept for the
// engine context like the palette's.
eng::Material* WallMaterial(std::string_view palette, float width, float height) {
    static const std::unordered_map<std::string_view, std::string_view> kPictures = {
        {"Brick", "Models/Textures/FacadeBrick"},
        {"Stucco", "Models/Textures/FacadeStucco"},
        {"Plaster", "Models/Textures/FacadePlaster"}};
    const auto picture = kPictures.find(palette);
    if (picture == kPictures.end()) return WorldPalette::Get(palette);
    const eng::Vector2 repeat{std::max(1.f, std::round(width / 2.f)),
                              std::max(1.f, std::round(height / 2.f))};
    static std::map<std::tuple<std::string_view, float, float>, eng::Ref<eng::Material>> cache;
    eng::Ref<eng::Material>& slot = cache[{picture->first, repeat.x, repeat.y}];
    if (!slot) {
        eng::Texture2D* texture = eng::Texture2D::Load(picture->second);
        if (!texture) return WorldPalette::Get(palette);
        texture->SetWrapMode(eng::TextureWrapMode::Repeat);
        eng::Material* m = eng::Material::CreateCopy(WorldPalette::Get("Light"));
        m->SetColor("_BaseColor", {1, 1, 1, 1});
        m->SetTexture("_BaseMap", texture);
        m->SetTextureScale("_BaseMap", repeat);
        slot = m;
    }
    return slot.Get();
}

// A building's solid body: it stops the player, and the walkers' navigation never sees it.
void Body(std::string name, eng::Transform* parent, eng::Vector3 min, eng::Vector3 max,
          std::string_view palette) {
    eng::GameObject* go =
        Slab(std::move(name), parent, min, max, WallMaterial(palette, max.x - min.x, max.y - min.y));
    go->AddComponent<eng::BoxCollider>();
}

void Shape(eng::Transform* parent, P type, std::string name, eng::Vector3 at, eng::Vector3 scale,
           std::string_view palette, eng::Vector3 euler = eng::Vector3{0}) {
    WorldPrimitives::Shape s;
    s.type = type;
    s.name = std::move(name);
    s.palette = palette;
    s.localPosition = at;
    s.localScale = scale;
    s.localEuler = euler;
    s.withCollider = false;
    WorldPrimitives::Build(s, parent);
}

struct Facade {
    float west, east;                     // along the street
    float height;                         // eaves
    std::string_view wall, trim, awning;  // an empty awning: none
    bool shop;   // a shop window and door at street level, else a house door and windows
    bool gable;  // a pitched roof, else a flat roof with a parapet
};

// One building whose front is the plane z = `front`, facing `facing` (-1: the front looks down
// -z, towards the street south of it; +1: up +z), `depth` deep.
void Building(eng::Transform* parent, const Facade& f, float front, float facing, float depth) {
    auto* go = eng::GameObject::Create("Building", parent);
    eng::Transform* t = go->transform();
    const float back = front - facing * depth;
    const float zMin = std::min(front, back), zMax = std::max(front, back);
    Body("Walls", t, {f.west, 0, zMin}, {f.east, f.height, zMax}, f.wall);
    // Things on the front stand proud of it towards the street.
    const auto Z = [&](float out) { return front + facing * out; };
    const auto Face = [&](std::string name, float x0, float y0, float x1, float y1, float out0, float out1,
                          std::string_view palette) {
        Slab(std::move(name), t, {x0, y0, std::min(Z(out0), Z(out1))}, {x1, y1, std::max(Z(out0), Z(out1))},
             palette);
    };
    const float width = f.east - f.west;
    // Pieces of the facades model stand on the front with their backs to it, facing the street.
    const float yaw = facing < 0 ? 180.f : 0.f;
    const auto Piece = [&](std::string_view part, float x, float y, float stretch = 1.f) {
        auto* piece = eng::GameObject::Create(std::string(part), t);
        piece->transform()->SetLocalPosition({x, y, front});
        piece->transform()->SetLocalEulerAngles({0, yaw, 0});
        piece->transform()->SetLocalScale({stretch, 1, 1});
        WorldModels::Hang(kFacades, part, piece->transform());
    };
    // Street level.
    if (f.shop) {
        const float w0 = f.west + 0.4f, w1 = f.east - 1.8f;
        Piece("ShopWindow", (w0 + w1) * 0.5f, 0.f, w1 - w0);
        Piece("ShopDoor", f.east - 1.0f, 0.f);
        Face("Fascia", f.west, 2.6f, f.east, 3.1f, 0.0f, 0.08f, f.trim);
        if (!f.awning.empty()) {
            const float drop = 0.35f, out = 1.1f;
            const float slope = std::atan2(drop, out) * eng::Math::Rad2Deg;
            Shape(t, P::Cube, "Awning", {(f.west + f.east) * 0.5f, 2.45f - drop * 0.5f, Z(out * 0.5f)},
                  {width - 0.4f, 0.03f, std::sqrt(out * out + drop * drop)}, f.awning,
                  {facing * slope, 0, 0});
        }
    } else {
        const float door = f.west + width * 0.5f;
        Piece("HouseDoor", door, 0.f);
        Face("Step", door - 0.7f, 0.0f, door + 0.7f, 0.15f, 0.0f, 0.4f, "Pavement");
        for (float x : {f.west + width * 0.2f, f.east - width * 0.2f})
            Piece("HouseWindow", x, 0.9f);
    }
    // Upper floors: a row of windows a floor, some lit.
    int floor = 0;
    for (float y = 3.6f; y + 1.6f < f.height; y += 3.f, ++floor) {
        const int count = std::max(1, int(width / 2.4f));
        const float step = width / float(count);
        for (int i = 0; i < count; ++i) {
            const float cx = f.west + step * (float(i) + 0.5f);
            const bool lit = (i + floor + int(f.west)) % 3 == 0;
            Piece(lit ? "UpperWindowLit" : "UpperWindow", cx, y);
        }
    }
    if (f.gable) {
        const float rise = std::min(2.2f, depth * 0.35f);
        const float half = depth * 0.5f + 0.3f;
        const float slope = std::atan2(rise, depth * 0.5f) * eng::Math::Rad2Deg;
        const float length = std::sqrt(half * half + rise * rise);
        const float mid = (zMin + zMax) * 0.5f;
        for (float side : {-1.f, 1.f}) {
            Shape(t, P::Cube, "Roof",
                  {(f.west + f.east) * 0.5f, f.height + rise * 0.5f, mid + side * half * 0.5f},
                  {width + 0.3f, 0.12f, length}, "Roof", {side * slope, 0, 0});
        }
        // The gable ends: a wedge under the roof, drawn as a box narrowed towards the ridge.
        Slab("Gable", t, {f.west + 0.05f, f.height, mid - depth * 0.25f},
             {f.east - 0.05f, f.height + rise * 0.5f, mid + depth * 0.25f},
             WallMaterial(f.wall, width, rise));
        Slab("Chimney", t, {f.east - 1.2f, f.height + rise * 0.4f, mid - 0.3f},
             {f.east - 0.7f, f.height + rise + 0.6f, mid + 0.3f}, "Brick");
    } else {
        Slab("Parapet", t, {f.west - 0.05f, f.height, zMin - 0.05f},
             {f.east + 0.05f, f.height + 0.4f, zMax + 0.05f}, f.trim);
        Slab("Roof", t, {f.west + 0.1f, f.height + 0.05f, zMin + 0.1f},
             {f.east - 0.1f, f.height + 0.3f, zMax - 0.1f}, "Roof");
    }
}

constexpr std::string_view kProps = "Models/StreetProps";

// A street prop from the props model, about its own origin under a root that holds its collider:
// the player bumps into it, the walkers' navigation never sees it.
eng::Transform* Prop(eng::Transform* parent, std::string name, std::string_view part, eng::Vector3 at,
                     float yaw, eng::Vector3 colliderSize, eng::Vector3 colliderCentre) {
    auto* go = eng::GameObject::Create(std::move(name), parent);
    eng::Transform* t = go->transform();
    t->SetLocalPosition(at);
    t->SetLocalEulerAngles({0, yaw, 0});
    WorldModels::Hang(kProps, part, t);
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize(colliderSize);
    box->SetCenter(colliderCentre);
    return t;
}

// A lamp post whose lantern hangs towards `facing` (-1: -z, +1: +z).
void StreetLamp(eng::Transform* parent, eng::Vector3 at, float facing) {
    Prop(parent, "StreetLamp", "StreetLamp", at, facing < 0 ? 180.f : 0.f, {0.25f, 4.4f, 0.25f},
         {0, 2.2f, 0});
}

void Tree(eng::Transform* parent, eng::Vector3 at, float size, float yaw) {
    eng::Transform* t = Prop(parent, "Tree", "Tree", at, yaw, {0.3f, 3.f / size, 0.3f}, {0, 1.5f / size, 0});
    t->SetLocalScale(eng::Vector3{size});
}

// A parked car along the kerb, its nose towards +x.
void Car(eng::Transform* parent, eng::Vector3 at, std::string_view model) {
    Prop(parent, "ParkedCar", model, at, 0, {4.0f, 1.4f, 1.75f}, {0, 0.7f, 0});
}

}  // namespace

void BuildNeighbourhood(eng::Transform* cityRoot) {
    auto* go = eng::GameObject::Create("Neighbourhood", cityRoot);
    eng::Transform* root = go->transform();

    // The cafe's own side of the street: a bakery and a house to the west, a bookshop past the
    // drive-through lane to the east. Their fronts line up with the cafe's.
    const float front = kInteriorFrontZ - kWallThickness;
    Building(root, {-20.f, -12.6f, 6.5f, "Brick", "Light", "Accent", true, false}, front, -1, 9.f);
    Building(root, {-29.5f, -20.5f, 7.5f, "Stucco", "WoodDark", "", false, true}, front, -1, 8.f);
    Building(root, {10.4f, 18.f, 9.5f, "Plaster", "FrameGreen", "Fabric", true, false}, front, -1, 8.f);
    Building(root, {18.5f, 29.5f, 6.8f, "Brick", "Light", "", false, true}, front, -1, 9.f);

    // Across the road: a terrace of shops and houses facing the cafe.
    const float across = kPavementOppositeFarZ - 0.5f;
    const std::array<Facade, 7> terrace = {{
        {-29.5f, -22.f, 9.5f, "Plaster", "Dark", "Accent", true, false},
        {-21.5f, -15.f, 6.8f, "Stucco", "WoodDark", "", false, true},
        {-14.5f, -6.f, 12.5f, "Brick", "Light", "LaneMark", true, false},
        {-5.5f, 2.f, 9.5f, "Plaster", "FrameGreen", "Fabric", true, false},
        {2.5f, 9.f, 6.8f, "Stucco", "Dark", "", false, true},
        {9.5f, 19.f, 12.5f, "Brick", "Light", "Accent", true, false},
        {19.5f, 29.5f, 9.5f, "Plaster", "WoodDark", "", false, true},
    }};
    for (const Facade& f : terrace)
        Building(root, f, across, 1, 10.f);

    // Street lamps on both pavements, trees between them, cars parked along the far kerb. On the
    // cafe's side the lamps stand either side of its door, so none hides the name over it.
    for (float x = -22.5f; x <= 26.f; x += 9.f)
        StreetLamp(root, {x, 0, kRoadNearZ + 0.5f}, -1);
    for (float x = -21.5f; x <= 26.f; x += 9.f)
        StreetLamp(root, {x, 0, kRoadFarZ - 0.5f}, 1);
    int turn = 0;
    for (float x : {-24.f, -15.5f, 12.5f, 21.f})
        Tree(root, {x, 0, kRoadNearZ + 1.4f}, 1.f, float(turn++ * 97 % 360));
    // On the far pavement the trees stand in the lamps' line, clear of the walkers' way.
    for (float x : {-17.f, -8.f, 1.f, 10.f, 19.f})
        Tree(root, {x, 0, kRoadFarZ - 0.6f}, 1.1f, float(turn++ * 97 % 360));
    const std::array<std::pair<float, std::string_view>, 5> cars = {{{-22.f, "ParkedCarRed"},
                                                                     {-13.f, "ParkedCarBlue"},
                                                                     {-2.5f, "ParkedCarWhite"},
                                                                     {11.f, "ParkedCarRed"},
                                                                     {19.5f, "ParkedCarWhite"}}};
    for (const auto& [x, model] : cars)
        Car(root, {x, 0, kRoadFarZ + 1.25f}, model);
    // Benches and planters against the neighbours' fronts, out of the walkers' way.
    const float bench = kInteriorFrontZ - kWallThickness - 0.45f;
    for (float x : {-16.3f, 14.2f})
        Prop(root, "Bench", "Bench", {x, 0, bench}, 180, {1.6f, 0.9f, 0.5f}, {0, 0.45f, -0.05f});
    for (float x : {-19.4f, 11.0f, 20.2f})
        Prop(root, "Planter", "Planter", {x, 0, bench}, 0, {0.9f, 0.6f, 0.9f}, {0, 0.3f, 0});

    // The town beyond: taller blocks far behind both rows, and the ground running out to them.
    Slab("FarGround", root, {-90.f, -0.04f, -90.f}, {90.f, -0.03f, 90.f}, "Grass");
    // Towers, one shared mesh a kind, turned now and then so the rows do not repeat.
    const std::array<std::string_view, 4> towers = {"TowerConcrete", "TowerCream", "TowerGlass",
                                                    "TowerBrick"};
    for (int i = 0; i < 12; ++i) {
        const float x = -66.f + float(i) * 12.f;
        auto place = [&](std::string name, std::string_view kind, eng::Vector3 at, float yaw) {
            auto* block = eng::GameObject::Create(std::move(name), root);
            block->transform()->SetLocalPosition(at);
            block->transform()->SetLocalEulerAngles({0, yaw, 0});
            WorldModels::Hang("Models/Skyline", kind, block->transform());
        };
        place("SkylineBlockSouth", towers[size_t(i * 3 + 1) % towers.size()],
              {x + 4.5f, 0, -58.f - float(i % 3) * 6.f}, float(i % 2) * 180.f);
        place("SkylineBlockNorth", towers[size_t(i * 5 + 2) % towers.size()],
              {x + 7.f, 0, 49.f + float(i % 2) * 8.f}, float((i + 1) % 2) * 180.f);
    }
}

}  // namespace cafe::content::city
