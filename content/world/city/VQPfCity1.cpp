/*
 * Builds the city block as one object tree and registers its builder, along with the preview scene
 * and the delivery templates. BuildVQPfCity1 lays the ground and the lane, passes the lane to the
 * cafe builder, adds the neighbours, then gathers points, cans, spawn points and navigation data
 * into one CityParts for the VQPfCity component. The order counts: the cafe is built with the
 * lane's spline, and the lane stop needs both. Street surfaces are thin slabs stacked by height
 * over a single flat collider.
 */
#include <string>

#include "content/characters/customer/CustomerContent.h"
#include "content/scenes/Scenes.h"
#include "content/world/city/CafeBuilding.h"
#include "content/world/city/CafeDeskStands.h"
#include "content/world/city/CityDesigner.h"
#include "content/world/city/CityLayout.h"
#include "content/world/city/CityNavigation.h"
#include "content/world/city/CityShapes.h"
#include "content/world/city/Neighbourhood.h"
#include "content/world/city/CityTemplates.h"
#include "content/world/delivery/DeliveryCorner.h"
#include "engine/camera/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/helpers/TagName.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content::city {

namespace {

// Multiples of it stack the layers: the road at 0.002, pavements, road dashes and lane asphalt at
// 0.004, kerbs and lane markings at 0.006. A new marking needs a higher multiple than the surface
// it lies on, or the two faces share a plane and flicker.
constexpr float kGroundLift = 0.002f;  // street surfaces drawn just above the grass

// One static collider under the whole block, which is also the walkable source of the bake.
void BuildGround(eng::Transform* root) {
    auto* ground = eng::GameObject::Create("Ground", root);
    ground->SetTag(TagName::TagGround);
    auto* box = ground->AddComponent<eng::BoxCollider>();
    // A box 0.2 high centred at -0.1 has its top at y = 0, level with the grass, so the painted
    // layers rise at most 6 mm above the surface that is stood on.
    box->SetSize({kGroundHalf * 2, 0.2f, kGroundHalf * 2});
    box->SetCenter({0, -0.1f, 0});
    auto* source = ground->AddComponent<eng::NavMeshSource>();
    source->SetGeometry(eng::NavMeshSource::Geometry::Colliders);
    source->SetArea(eng::NavMesh::kWalkable);
    const float g = kGroundHalf;
    Slab("Grass", ground->transform(), {-g, -0.02f, -g}, {g, 0, g}, "Grass");
    Slab("Road", ground->transform(), {-g, 0, kRoadFarZ}, {g, kGroundLift, kRoadNearZ}, "Asphalt");
    Slab("PavementFront", ground->transform(), {-g, 0, kRoadNearZ}, {g, kGroundLift * 2, kPavementFrontZ},
         "Pavement");
    Slab("PavementOpposite", ground->transform(), {-g, 0, kPavementOppositeFarZ},
         {g, kGroundLift * 2, kRoadFarZ}, "Pavement");
    // Kerb lines and the road's dashed middle.
    Slab("KerbFront", ground->transform(), {-g, 0, kRoadNearZ - 0.15f}, {g, kGroundLift * 3, kRoadNearZ},
         "Light");
    Slab("KerbOpposite", ground->transform(), {-g, 0, kRoadFarZ}, {g, kGroundLift * 3, kRoadFarZ + 0.15f},
         "Light");
    // Each dash is 2 m long and starts 4 m after the last, which leaves 2 m gaps.
    for (float x = -g + 1.f; x < g; x += 4.f) {
        Slab("RoadDash", ground->transform(), {x, 0, (kRoadNearZ + kRoadFarZ) * 0.5f - 0.08f},
             {x + 2.f, kGroundLift * 2, (kRoadNearZ + kRoadFarZ) * 0.5f + 0.08f}, "Light");
    }
}

eng::SplinePath* BuildLane(eng::Transform* root) {
    auto* go = eng::GameObject::Create("DriveThruLane", root);
    auto* lane = go->AddComponent<eng::SplinePath>();
    lane->SetPoints({kLanePoints.begin(), kLanePoints.end()});
    // Asphalt strip beside the cafe with a dashed yellow guide, up to the window and out.
    Slab("LaneSurface", go->transform(), {kLaneX - 1.6f, 0, kPavementFrontZ},
         {kLaneX + 1.6f, kGroundLift * 2, 7.8f}, "Asphalt");
    // The exit begins at z = 7.8, exactly where the straight strip ends. Both are at the same
    // height, so they must meet there without overlapping.
    Slab("LaneExit", go->transform(), {kLaneX - 1.6f, 0, 7.8f}, {kGroundHalf, kGroundLift * 2, 10.6f},
         "Asphalt");
    // Dashes and gaps are both 0.8 m. Stopping at z < 7 keeps the last dash's end, z + 0.8, short
    // of 7.8, so none runs into the exit.
    for (float z = kPavementFrontZ + 0.5f; z < 7.f; z += 1.6f)
        Slab("LaneDash", go->transform(), {kLaneX - 0.06f, 0, z}, {kLaneX + 0.06f, kGroundLift * 3, z + 0.8f},
             "LaneMark");
    Slab("StopLine", go->transform(), {kLaneX - 1.4f, 0, kLaneWindowZ - 0.1f},
         {kLaneX + 1.4f, kGroundLift * 3, kLaneWindowZ + 0.1f}, "Light");
    return lane;
}

// The lane distance nearest the spot beside the window, where cars stop at desk 31.
float DistanceNearestWindow(const eng::SplinePath& lane) {
    const eng::Vector3 window{kLaneX, 0, kLaneWindowZ};
    float best = 0, bestDistance = 1e9f;
    const float length = lane.length();
    // Samples the spline every 5 cm instead of solving for the nearest point, which is close
    // enough for parking a car. The strict comparison below keeps the earliest of equally near
    // samples.
    for (float d = 0; d <= length; d += 0.05f) {
        const float distance = eng::Math::Distance(lane.GetPointAtDistance(d), window);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = d;
        }
    }
    return best;
}

}  // namespace

eng::GameObject* BuildVQPfCity1(eng::Transform* parent) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(VQObjectPoolItemType::VQPfCity1), parent);
    eng::Transform* root = go->transform();
    BuildGround(root);
    eng::SplinePath* lane = BuildLane(root);
    VQPfCafe* cafe = BuildCafeBuilding(root, lane);
    BuildNeighbourhood(root);

    CityDesigner::CityParts parts;
    parts.cafe = cafe;
    parts.start = Point("StartPosition", root, kStartPoint, kStartAngle);
    parts.startAngle = kStartAngle;
    parts.deliveryPoint = Point("DeliveryPoint", root, kDeliveryAreaCentre, 0);
    parts.deliveryHalf = kDeliveryAreaHalf;
    // The can count follows the layout table, so adding an entry to kOutdoorCans is enough to
    // place another.
    for (size_t i = 0; i < kOutdoorCans.size(); ++i) {
        parts.outdoorCans.emplace_back(PlaceTrashCan(root, true, kOutdoorCans[i].x, kOutdoorCans[i].z, 0));
    }
    // Both ends of both pavements; each end pairs with the other end of its own pavement.
    parts.spawnPoints = AddCustomerSpawnPoints(root, {{-kWalkEndX, 0, kFrontWalkZ},
                                                      {-kWalkEndX, 0, kOppositeWalkZ},
                                                      {kWalkEndX, 0, kOppositeWalkZ},
                                                      {kWalkEndX, 0, kFrontWalkZ}});
    parts.riderSpawn = Point("DeliveryManSpawnPoint", root, kRiderSpawn, 90);
    parts.riderHome = Point("DeliveryManHomePoint", root, kRiderHome, 90);
    parts.cratePoint = Point("ADContainerBoxSpawnPoint", root, kCratePoint, 0);
    // Must stay after BuildGround, since the root has no walkable source under it until then.
    parts.navmesh = CityNavMeshData(root);
    // The parts are moved away here and must not be read afterwards; the lane stop below uses the
    // local cafe and lane pointers instead.
    CityDesigner::SetCity(*go->AddComponent<VQPfCity>(), std::move(parts));
    CityDesigner::SetLaneStop(*cafe, DistanceNearestWindow(*lane));
    return go;
}

void RegisterCityTemplates() {
    // Only the function is registered, so no city is built at this point.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1), BuildVQPfCity1);
    eng::SceneManager::Register(kSceneWorldPreview, BuildWorldPreview);
    delivery::RegisterDeliveryTemplates();
}

}  // namespace cafe::content::city
