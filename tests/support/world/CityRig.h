/*
 * Creates a whole city under one switched-off root, connects the parts through a designer that
 * writes their private fields, and activates everything in a single step. Build goes from the
 * parts to the whole: sections, sign, desks and lane first, then the cafe that refers to them,
 * then the city that refers to the cafe. Just before activation it calls the test's own `finish`,
 * the last chance to change values that creation will read. The CityRig keeps plain pointers to
 * the parts, which tests use to reach them afterwards.
 */
#pragma once
// A small city built in code for the city, cafe and spawner tests: a cafe with its sections, sign,
// three desks, service roots, lane and door, the customers' spawn pairs, the riders' points and a
// delivery area. Everything is made under an inactive root, so creation runs once the values are in.
#include <memory>
#include <vector>

#include "engine/camera/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshData.h"
#include "engine/render/WorldText.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCafeSection.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfTipBox.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "game/world/trash/VQPfTrashCanIndoor.h"
#include "world/RecordingWorldLinks.h"

// Setters for underscore fields of the city's parts. Build uses some of them; the others are there
// to be called through CityRig::D, best from `finish`, while the objects are still inactive.
template <>
struct eng::Designer<struct CityRigTag> {
    static void SetType(cafe::VQPfInteractableObjectBase& o, cafe::VQInteractableType::VQType type) {
        o._interactableType = type;
    }
    static void SetId(cafe::VQPfInteractableObjectBase& o, uint64_t id) { o._id = id; }
    static void SetTipBox(cafe::VQPfCashierDeskBase& d, cafe::VQPfTipBox* tip) { d._tipBox = tip; }
    static void SetSection(cafe::VQPfCafeSection& s, eng::Transform* root) { s._rootShow = root; }
    static void SetSignFaces(cafe::VQPfSignBoardOpen& s, eng::Transform* opened, eng::Transform* closed) {
        s._rootOpened = opened;
        s._rootClosed = closed;
    }
    // The four roots are told apart only by index: 0 and 1 are the drive-thru opened and not
    // opened, 2 and 3 the same for delivery. Taking a reference to an array of exactly four makes
    // a list of another length fail to compile.
    static void SetCafe(cafe::VQPfCafe& c, std::vector<eng::Ref<cafe::VQPfCafeSection>> sections,
                        cafe::VQPfSignBoardOpen* sign, eng::Transform* door, cafe::VQPfFrontDesk* front,
                        cafe::VQPfDriveThruDesk* drive, cafe::VQPfDeliveryDesk* delivery,
                        eng::GameObject* const (&roots)[4], eng::SplinePath* lane) {
        c._sections = std::move(sections);
        c._openSign = sign;
        c._frontDoorRoot = door;
        c._frontDesk = front;
        c._driveThruDesk = drive;
        c._deliveryDesk = delivery;
        c._rootDriveThruOpened = roots[0];
        c._rootDriveThruNotOpened = roots[1];
        c._rootDeliveryOpened = roots[2];
        c._rootDeliveryNotOpened = roots[3];
        c._driveThruDrivingPath = lane;
    }
    // Build does not call this, nor the setters for default parents, staff points and labels, so
    // those fields keep their defaults unless a test fills them. Called from `finish`, they take
    // effect before the cafe is activated.
    static void SetContents(cafe::VQPfCafe& c,
                            std::vector<cafe::VQPfCafe::_VQNewContentsInSection> contents) {
        c._sectionContents = std::move(contents);
    }
    static void SetDefaultParents(cafe::VQPfCafe& c, std::vector<eng::Ref<eng::Transform>> parents) {
        c._parentDefaultFacilities = std::move(parents);
    }
    static void SetStaffPoints(cafe::VQPfCafe& c, eng::Transform* global,
                               std::vector<cafe::VQPfCafe::_VQStaffSpawnPositionInfo> spawn,
                               std::vector<cafe::VQPfCafe::_VQStaffSpawnPositionInfo> ready) {
        c._staffSpawnGlobalPosition = global;
        c._staffSpawnPosition = std::move(spawn);
        c._staffReadyPosition = std::move(ready);
    }
    static void SetLabels(cafe::VQPfCafe& c, eng::WorldText* driveThru, eng::WorldText* delivery) {
        c._driveThruUnlockCondition = driveThru;
        c._deliveryUnlockCondition = delivery;
    }
    // The navigation data is shared and held as const. The spawn points arrive as an interface
    // pointer and are wrapped in a Ref, so any component with that interface can stand in.
    static void SetCity(cafe::VQPfCity& city, cafe::VQPfCafe* cafe,
                        std::shared_ptr<const eng::NavMeshData> nav, eng::Transform* start,
                        eng::Transform* delivery, eng::Vector3 half, cafe::IVQNPCSpawnPoints* spawns,
                        eng::Transform* riderSpawn, eng::Transform* riderHome,
                        std::vector<eng::Ref<cafe::VQPfTrashCanBase>> cans) {
        city._cityType = cafe::DescriptorElement::VQCityType::City1;
        city._navmeshData = std::move(nav);
        city._cafe = cafe;
        city._startPosition = start;
        city._deliveryPoint = delivery;
        city._deliveryPointHalfSize = half;
        city._customerSpawnPoints = eng::Ref<cafe::IVQNPCSpawnPoints>(spawns);
        city._deliveryManSpawnPoint = riderSpawn;
        city._deliveryManHomePoint = riderHome;
        city._outdoorTrashCans = std::move(cans);
    }
};

namespace cafe::test {

// Every pointer is null until Build has run. Use a fresh rig for each city: Build appends to
// `sections` and `outdoorCans` without clearing them, so a second call would mix the parts of two
// cities.
struct CityRig {
    using D = eng::Designer<CityRigTag>;
    using VQType = VQInteractableType::VQType;

    eng::GameObject* root = nullptr;
    VQPfCity* city = nullptr;
    VQPfCafe* cafe = nullptr;
    std::vector<VQPfCafeSection*> sections;
    VQPfSignBoardOpen* sign = nullptr;
    VQPfFrontDesk* front = nullptr;
    VQPfDriveThruDesk* driveThru = nullptr;
    VQPfDeliveryDesk* delivery = nullptr;
    VQPfTipBox* driveThruTipBox = nullptr;
    eng::GameObject* roots[4] = {};
    eng::SplinePath* lane = nullptr;
    eng::Transform* door = nullptr;
    RecordingNPCSpawnPoints* spawns = nullptr;
    eng::Transform* riderSpawn = nullptr;
    eng::Transform* riderHome = nullptr;
    eng::Transform* deliveryPoint = nullptr;
    eng::Transform* start = nullptr;
    std::vector<VQPfTrashCanBase*> outdoorCans;

    // `at` is a world position, because it is set after parenting and not as a local offset: under
    // a parent at (5, 0, 0), asking for (0, 0, -5) still puts the point at world (0, 0, -5).
    // Without a parent the point goes under `root`, which must exist by then.
    eng::Transform* Point(const char* name, eng::Vector3 at, eng::Transform* parent = nullptr) const {
        auto* t = eng::GameObject::Create(name, parent ? parent : root->transform())->transform();
        t->SetPosition(at);
        return t;
    }

    // The desk hangs under the inactive root, so setting the type after AddComponent still comes
    // before the desk is activated.
    template <class Desk>
    Desk* MakeDesk(const char* name, VQType type) const {
        auto* desk = eng::GameObject::Create(name, root->transform())->AddComponent<Desk>();
        D::SetType(*desk, type);
        return desk;
    }

    // The cafe and city get their values; `finish` (called before activation) adds a test's own.
    template <class Finish>
    void Build(int sectionCount, eng::Vector3 deliveryHalf, int outdoorCanCount, Finish&& finish) {
        root = eng::GameObject::Create("City");
        // Every part below is created under this root and so stays inactive with it; leaving out
        // this line would start each component before its references were set.
        root->SetActive(false);
        // Two lists are filled side by side: `refs` is moved into the cafe further down, while
        // `sections` stays with the rig in the same order, so sections[i] is the cafe's section i.
        // A count of 0 gives a cafe without sections.
        std::vector<eng::Ref<VQPfCafeSection>> refs;
        for (int i = 0; i < sectionCount; ++i) {
            auto* s = eng::GameObject::Create("Section", root->transform())->AddComponent<VQPfCafeSection>();
            sections.push_back(s);
            refs.emplace_back(s);
        }
        sign = eng::GameObject::Create("Sign", root->transform())->AddComponent<VQPfSignBoardOpen>();
        D::SetSignFaces(*sign, Point("Open", {}, sign->transform()), Point("Closed", {}, sign->transform()));
        front = MakeDesk<VQPfFrontDesk>("FrontDesk", VQType::CashierDesk_FrontDesk1);
        driveThru = MakeDesk<VQPfDriveThruDesk>("DriveThruDesk", VQType::CashierDesk_DriveThru1);
        delivery = MakeDesk<VQPfDeliveryDesk>("DeliveryDesk", VQType::CashierDesk_Delivery1);
        driveThruTipBox =
            eng::GameObject::Create("TipBox", driveThru->transform())->AddComponent<VQPfTipBox>();
        // Switched off on its own as well as through the root, so it stays hidden when the root is
        // activated at the end.
        driveThruTipBox->gameObject()->SetActive(false);
        D::SetTipBox(*driveThru, driveThruTipBox);
        // The order of these names has to follow the indices SetCafe reads, or the opened and not
        // opened roots would be swapped.
        const char* rootNames[4] = {"DriveThruOpened", "DriveThruNotOpened", "DeliveryOpened",
                                    "DeliveryNotOpened"};
        for (int i = 0; i < 4; ++i)
            roots[i] = eng::GameObject::Create(rootNames[i], root->transform());
        lane = eng::GameObject::Create("Lane", root->transform())->AddComponent<eng::SplinePath>();
        // The lane runs 14 units straight along z at x = 10, then turns off towards (20, 0, 8).
        lane->SetPoints({{10, 0, -14}, {10, 0, 0}, {20, 0, 8}});
        door = Point("Door", {0, 0, -5});
        auto* cafeObject = eng::GameObject::Create("Cafe", root->transform());
        cafe = cafeObject->AddComponent<VQPfCafe>();
        eng::GameObject* const rootArray[4] = {roots[0], roots[1], roots[2], roots[3]};
        D::SetCafe(*cafe, std::move(refs), sign, door, front, driveThru, delivery, rootArray, lane);
        spawns =
            eng::GameObject::Create("Spawns", root->transform())->AddComponent<RecordingNPCSpawnPoints>();
        riderSpawn = Point("RiderSpawn", {-25, 0, -8});
        riderHome = Point("RiderHome", {25, 0, -8});
        deliveryPoint = Point("DeliveryPoint", {-3, 0, -7});
        start = Point("Start", {0, 0, -3});
        std::vector<eng::Ref<VQPfTrashCanBase>> cans;
        // As with the sections, the rig and the city each get a list of the same cans in the same
        // order. They are VQPfTrashCanIndoor components held through the base type.
        for (int i = 0; i < outdoorCanCount; ++i) {
            auto* can =
                eng::GameObject::Create("OutdoorCan", root->transform())->AddComponent<VQPfTrashCanIndoor>();
            outdoorCans.push_back(can);
            cans.emplace_back(can);
        }
        // The city component sits on the root itself and is added once all the parts it refers to
        // exist.
        city = root->AddComponent<VQPfCity>();
        D::SetCity(*city, cafe, std::make_shared<eng::NavMeshData>(), start, deliveryPoint, deliveryHalf,
                   spawns, riderSpawn, riderHome, std::move(cans));
        // Every pointer in the rig is filled by now and nothing is active yet, so a test can set
        // ids, section contents, staff points or spawn pairs here and creation will see them. Once
        // the next line has run, such changes come after creation.
        finish(*this);
        root->SetActive(true);
    }
    // The plain city: two sections unless told otherwise, a zero delivery half size, one outdoor
    // can and a `finish` that does nothing.
    void Build(int sectionCount = 2) {
        Build(sectionCount, eng::Vector3{0}, 1, [](CityRig&) {});
    }

    // One spawn-and-exit pair at each end of a pavement, facing along it.
    void AddSpawnPair(eng::Vector3 spawn, eng::Vector3 exit) {
        // Needs `spawns`, so call it from `finish` or after Build. Turning the spawn point towards
        // the exit sets the facing: a spawn at (-20, 0, 0) with its exit at (20, 0, 0) looks along
        // positive x. The exit point keeps its default rotation.
        auto* s = Point("Spawn", spawn);
        s->LookAt(exit);
        spawns->pairs.push_back({s, Point("Exit", exit)});
    }
};

}  // namespace cafe::test
