/*
 * Gives the content builders one place to write the game objects' private fields and gives the
 * checks a way to read a few of them back. Small setters handle single objects, while the cafe and
 * the city are each filled from a bundle of parts in one call. The getters at the end serve
 * CheckCity, which reports much of what a builder left out. Nothing is validated here: values are
 * stored as given.
 */
#pragma once
// Designer access for the city and cafe builders: the values a designer sets on the city, the
// cafe, its sections, placement areas, desks and the delivery corner, which the game keeps private.
#include <memory>
#include <utility>
#include <vector>

#include "engine/camera/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshData.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "game/characters/npc/VQNPCSpawnPoints.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCafeSection.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/delivery/VQPfDeliveryWaitLine.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/links/IVQNPCSpawnPoints.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/mechanics/VQPfUnInstallableArea.h"
#include "game/world/mechanics/VQRotatingDoor.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "game/world/trash/VQPfTrashCanBase.h"

// The static functions touch private fields, so this compiles only while each class written to
// grants access to this specialisation. The tag is declared right here in the global namespace,
// where cafe::content can name it; it serves only to tell this Designer from others and needs no
// definition.
template <>
struct eng::Designer<struct CityContentTag> {
    using VQType = cafe::VQInteractableType::VQType;
    using Kind = cafe::VQInteractableType::VQInteractableKind;

    // For a section's desk, CheckCity compares the object's type with the one the section table
    // unlocks.
    static void SetType(cafe::VQPfInteractableObjectBase& o, VQType type) { o._interactableType = type; }
    // Default furniture needs an ID that ArchiveCityDataID::IsDefaultID accepts and that no other
    // default item has; CheckCity reports the rest.
    static void SetId(cafe::VQPfInteractableObjectBase& o, uint64_t id) { o._id = id; }
    // On a front desk or section desk the line needs at least 3 wait points, all at height 0, to
    // pass CheckCity.
    static void SetWaitLine(cafe::VQPfInteractableObjectBase& o, cafe::VQCustomerWaitLine* line) {
        o._waitLine = line;
    }
    // Replaces the whole list and does not add to it. At least one of the cafe's default machines
    // must list CashierDesk_FrontDesk1.
    static void SetConnectedDesks(cafe::VQPfBeverageMachineBase& m, std::vector<VQType> desks) {
        m._defaultConnectedCashierDesk = std::move(desks);
    }
    static void SetSection(cafe::VQPfCafeSection& s, eng::Transform* root,
                           cafe::VQPfFurnitureInstallableArea* wall) {
        s._rootShow = root;
        s._installAreaWall = wall;
    }
    // Writes all five fields at once, so each call must give the full set. The fixed rotation is
    // left alone, which lets SetFixedRotation come before or after.
    static void SetArea(cafe::VQPfFurnitureInstallableArea& a,
                        cafe::VQInteractableType::VQAttachAreaType type, std::vector<Kind> kinds,
                        std::vector<VQType> connectedDesks, eng::GameObject* guide, eng::GameObject* dummy) {
        a._attachAreaType = type;
        a._acceptableKinds = std::move(kinds);
        a._connectedCashierDeskType = std::move(connectedDesks);
        a._rootGuide = guide;
        a._rootDummy = dummy;
    }
    static void SetFixedRotation(cafe::VQPfFurnitureInstallableArea& a,
                                 cafe::VQInteractableType::VQRotationType rotation) {
        a._fixRotationTypeTo = rotation;
    }
    static void SetNoInstall(cafe::VQPfUnInstallableArea& a, eng::Collider* collider) {
        a._collider = collider;
    }

    // Pointers start null and lists empty, and whatever the builder leaves out goes into the cafe
    // that way. CheckCity reports a missing sign, door root, lane or fixed desk, but not missing
    // door leaves, labels, opened and not-opened roots or staff positions. The raw pointers are
    // borrowed: dropping the bundle destroys none of the objects.
    struct CafeParts {
        // Order matters, as SectionAt finds a section by its place here. Without gaps, the count
        // must be the table's last section level plus one.
        std::vector<eng::Ref<cafe::VQPfCafeSection>> sections;
        // Each entry carries its own SectionLevel, so its place in this list need not match the
        // section's index.
        std::vector<cafe::VQPfCafe::_VQNewContentsInSection> contents;
        cafe::VQPfSignBoardOpen* sign = nullptr;
        eng::Transform* doorRoot = nullptr;
        cafe::VQRotatingDoor* doorLeft = nullptr;
        cafe::VQRotatingDoor* doorRight = nullptr;
        cafe::VQPfFrontDesk* frontDesk = nullptr;
        cafe::VQPfDriveThruDesk* driveThruDesk = nullptr;
        cafe::VQPfDeliveryDesk* deliveryDesk = nullptr;
        eng::GameObject* driveThruOpened = nullptr;
        eng::GameObject* driveThruNotOpened = nullptr;
        eng::GameObject* deliveryOpened = nullptr;
        eng::GameObject* deliveryNotOpened = nullptr;
        eng::SplinePath* lane = nullptr;
        // SetLaneStop can change this later without the rest of the bundle.
        float laneStop = 5;
        eng::WorldText* driveThruLabel = nullptr;
        eng::WorldText* deliveryLabel = nullptr;
        std::vector<eng::Ref<eng::Transform>> defaultParents;
        std::vector<eng::Ref<cafe::VQPfBeverageMachineBase>> defaultMachines;
        eng::Transform* staffGlobal = nullptr;
        std::vector<cafe::VQPfCafe::_VQStaffSpawnPositionInfo> staffSpawn;
        std::vector<cafe::VQPfCafe::_VQStaffSpawnPositionInfo> staffReady;
        eng::Transform* furnitureCandidate = nullptr;
    };
    // Overwrites every field listed, so a second call with a half-filled bundle would clear what
    // the first one set; gather all parts first, then call once. The bundle comes by value and its
    // lists are moved on, so a caller's own copy stays intact unless it was moved in. A call made
    // after SetLaneStop puts the stop back to p.laneStop.
    static void SetCafe(cafe::VQPfCafe& c, CafeParts p) {
        c._sections = std::move(p.sections);
        c._sectionContents = std::move(p.contents);
        c._defaultBeverageMachine = std::move(p.defaultMachines);
        c._openSign = p.sign;
        c._frontDoorRoot = p.doorRoot;
        c._frontDoorLeft = p.doorLeft;
        c._frontDoorRight = p.doorRight;
        c._frontDesk = p.frontDesk;
        c._driveThruDesk = p.driveThruDesk;
        c._deliveryDesk = p.deliveryDesk;
        c._rootDriveThruOpened = p.driveThruOpened;
        c._rootDriveThruNotOpened = p.driveThruNotOpened;
        c._driveThruDrivingPath = p.lane;
        c._drivingDistanceToCashierDesk = p.laneStop;
        c._rootDeliveryOpened = p.deliveryOpened;
        c._rootDeliveryNotOpened = p.deliveryNotOpened;
        c._driveThruUnlockCondition = p.driveThruLabel;
        c._deliveryUnlockCondition = p.deliveryLabel;
        c._parentDefaultFacilities = std::move(p.defaultParents);
        c._staffSpawnGlobalPosition = p.staffGlobal;
        c._staffSpawnPosition = std::move(p.staffSpawn);
        c._staffReadyPosition = std::move(p.staffReady);
        c._posFurnitureInstallCandidate = p.furnitureCandidate;
    }

    // Works like CafeParts: what is not filled in arrives as null or empty. The zero deliveryHalf
    // is no usable default, since CheckCity wants x and z above 0.
    struct CityParts {
        // Shared and const, so that several cities can hold the one bake CityNavMeshData keeps for
        // the process.
        std::shared_ptr<const eng::NavMeshData> navmesh;
        cafe::VQPfCafe* cafe = nullptr;
        eng::Transform* start = nullptr;
        float startAngle = 180;
        eng::Transform* deliveryPoint = nullptr;
        eng::Vector3 deliveryHalf{0};
        std::vector<eng::Ref<cafe::VQPfTrashCanBase>> outdoorCans;
        cafe::IVQNPCSpawnPoints* spawnPoints = nullptr;
        eng::Transform* riderSpawn = nullptr;
        eng::Transform* riderHome = nullptr;
        eng::Transform* cratePoint = nullptr;
    };
    // Replaces all the city's designer values together, so the same rule holds as for SetCafe: a
    // partial second call wipes earlier values.
    static void SetCity(cafe::VQPfCity& city, CityParts p) {
        // Not part of CityParts: every city filled here becomes City1, which satisfies CheckCity's
        // test for a type.
        city._cityType = cafe::DescriptorElement::VQCityType::City1;
        city._navmeshData = std::move(p.navmesh);
        city._cafe = p.cafe;
        city._startPosition = p.start;
        city._startRotationAngle = p.startAngle;
        city._deliveryPoint = p.deliveryPoint;
        city._deliveryPointHalfSize = p.deliveryHalf;
        city._outdoorTrashCans = std::move(p.outdoorCans);
        city._customerSpawnPoints = eng::Ref<cafe::IVQNPCSpawnPoints>(p.spawnPoints);
        city._deliveryManSpawnPoint = p.riderSpawn;
        city._deliveryManHomePoint = p.riderHome;
        city._posADContainerBoxSpawnPoint = p.cratePoint;
    }
    static void SetLaneStop(cafe::VQPfCafe& c, float distance) { c._drivingDistanceToCashierDesk = distance; }
    // What the checks and the preview read back.
    static const cafe::VQPfCafe::_VQNewContentsInSection* Contents(const cafe::VQPfCafe& c, size_t i) {
        return i < c._sectionContents.size() ? &c._sectionContents[i] : nullptr;
    }
    static size_t SectionCount(const cafe::VQPfCafe& c) { return c._sections.size(); }
    // Null means either an index past the end or an empty slot. CheckCity stays below
    // SectionCount, so there it can only mean an empty slot.
    static cafe::VQPfCafeSection* SectionAt(const cafe::VQPfCafe& c, size_t i) {
        return i < c._sections.size() ? c._sections[i].Get() : nullptr;
    }
    // May be null when no point was set; CheckCity reports that before it looks at the height.
    static eng::Transform* DeliveryPoint(const cafe::VQPfCity& city) { return city._deliveryPoint.Get(); }
    static eng::Vector3 DeliveryHalf(const cafe::VQPfCity& city) { return city._deliveryPointHalfSize; }
    static eng::Transform* StartPoint(const cafe::VQPfCity& city) { return city._startPosition.Get(); }
};

namespace cafe::content {
using CityDesigner = eng::Designer<CityContentTag>;
}  // namespace cafe::content
