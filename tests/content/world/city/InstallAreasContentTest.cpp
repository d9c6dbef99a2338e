// The shipped cafe booted headless: every install area in it takes one piece of each kind it
// accepts. The view is turned onto a free spot of the area, the player's own crosshair finds the
// area through its layer, and the piece is placed with the player's Place action, as in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "PlayBootTest.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/tables/VQPfTableBase.h"

template <>
struct eng::Designer<struct InstallAreasContentTag> {
    static void Ghost(cafe::VQPfCharacterPlayer& p, cafe::VQPfInteractableObjectBase* o) {
        p._currentInstallableFurniture = o;
    }
    static bool OnArea(const cafe::VQPfCharacterPlayer& p, cafe::VQPfInteractableObjectBase* o) {
        return p._IsFurnitureInAttachArea(o);
    }
    static bool Place(cafe::VQPfCharacterPlayer& p) { return p._HandleInteractableActionPlaceFurniture(); }
    static bool Fits(const cafe::VQPfCharacterPlayer& p, cafe::VQPfInteractableObjectBase* o,
                     cafe::VQPfFurnitureInstallableArea* a) {
        return p._IsFurnitureInstallable(o, a);
    }
};

namespace cafe {
namespace {

using Access = eng::Designer<InstallAreasContentTag>;
using IT = VQInteractableType;
using VQType = IT::VQType;

std::string AreaName(const VQPfFurnitureInstallableArea* area) {
    return area ? area->gameObject()->name() : std::string("(none)");
}

std::string V(eng::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

std::string EdgesText(const std::vector<eng::Transform*>& edges, const VQPfFurnitureInstallableArea& area) {
    std::string out = "area " + V(area.GetComponent<eng::BoxCollider>()->bounds().min()) + "-" +
                      V(area.GetComponent<eng::BoxCollider>()->bounds().max()) + " edges";
    for (const eng::Transform* e : edges)
        out += " " + (e ? V(e->position()) + " fwd " + V(e->forward()) : std::string("none"));
    return out;
}

// What the fit test meets inside the piece's install bounds that is not the piece's own.
std::string InTheWay(VQPfInteractableObjectBase& piece) {
    const eng::Bounds b = piece.GetInstallAreaBounds();
    std::string out;
    for (eng::Collider* c : eng::Physics::OverlapBox(b.center, b.extents, eng::Math::Identity(), eng::LayerMask::kAll,
                                                     eng::QueryTriggerInteraction::Collide)) {
        if (!c || c->transform()->IsChildOf(piece.transform()) || c->transform() == piece.transform()) continue;
        std::string path;
        for (const eng::Transform* t = c->transform(); t; t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        out += path + "; ";
    }
    return out;
}

class InstallAreasContentTest : public test::PlayBootTest {
protected:
    void SetUp() override {
        PlayBootTest::SetUp();
        auto* director = eng::FindObjectOfType<VQTaskMyGameMain>();
        player = director ? director->MainCharacter() : nullptr;
        ASSERT_NE(player, nullptr);
        camera = MyHelper::GetCamera();
        ASSERT_NE(camera, nullptr);
        // The view is set by hand from here on.
        if (auto* brain = camera->gameObject()->GetComponent<eng::CameraBrain>()) brain->SetEnabled(false);
        player->EnableInput(true);
    }

    // One type sold in the shipped tables for each kind (and each listed type) the area accepts.
    static std::vector<VQType> PiecesFor(VQPfFurnitureInstallableArea& area) {
        const auto* inventory = VQStaticData::Instance()->InventoryItemInfo();
        std::vector<VQType> out;
        std::set<IT::VQInteractableKind> kinds;
        for (VQType type : IT::GetAllInteractableTypes()) {
            if (!IT::CanInstallInteractableTypeAtPlace(type) || !inventory->InventoryInfoItemOf(type)) continue;
            if (!area.CanInteractableTypeBeInstalled(type)) continue;
            if (!kinds.insert(IT::InteractableKindOf(type)).second) continue;
            out.push_back(type);
        }
        return out;
    }

    // Aims the crosshair at `spot` from 1.3 m off the area's face, on the room's side.
    void AimAt(eng::Vector3 spot, eng::Vector3 normal) {
        eng::Vector3 eye = spot + normal * 1.3f;
        // Seen a little from the side, not straight along the normal, as a standing player would.
        eye += (std::abs(normal.y) > 0.5f) ? eng::Vector3{0, 0, -0.6f} : eng::Vector3{0, 0.3f, 0};
        camera->transform()->SetPosition(eye);
        camera->transform()->LookAt(spot);
        Frame();
        Frame();
    }

    // The area's face toward the room and spots across it, inset by `inset` from its edges.
    static std::vector<eng::Vector3> Spots(const VQPfFurnitureInstallableArea& area, eng::Vector3& normal) {
        const auto* box = area.GetComponent<eng::BoxCollider>();
        const eng::Bounds b = box->bounds();
        const eng::Vector3 e = b.extents;
        std::vector<eng::Vector3> spots;
        const bool floor = area.AttachAreaType() == IT::VQAttachAreaType::Floor;
        if (floor) {
            normal = {0, 1, 0};
            for (float fx = -0.6f; fx <= 0.61f; fx += 0.3f)
                for (float fz = -0.6f; fz <= 0.61f; fz += 0.3f)
                    spots.push_back({b.center.x + fx * e.x, b.center.y + e.y, b.center.z + fz * e.z});
            return spots;
        }
        // A wall area is thin across the wall; the room lies toward the cafe's middle.
        const bool acrossX = e.x < e.z;
        const float side = acrossX ? (b.center.x < 0 ? 1.f : -1.f) : (b.center.z < 0 ? 1.f : -1.f);
        normal = acrossX ? eng::Vector3{side, 0, 0} : eng::Vector3{0, 0, side};
        for (float fa = -0.6f; fa <= 0.61f; fa += 0.3f)
            for (float fy = -0.4f; fy <= 0.41f; fy += 0.4f) {
                eng::Vector3 p = b.center + normal * (acrossX ? e.x : e.z);
                if (acrossX)
                    p.z += fa * e.z;
                else
                    p.x += fa * e.x;
                p.y += fy * e.y;
                spots.push_back(p);
            }
        return spots;
    }

    // A new piece of that type, made the player's ghost as the top item of an opened box would be.
    VQPfInteractableObjectBase* NewGhost(VQType type) {
        auto* piece = Managers::Instance()->ObjectPool()->PopupInteractableItem<VQPfInteractableObjectBase>(
            type, VQGameManager::Instance()->Stock()->RootInteractableObject());
        if (!piece) return nullptr;
        piece->SetID(Cafe()->ID().GetNextInteractableID());
        piece->ShowAllPlates(false);
        piece->SetIsRelocating(true);
        Access::Ghost(*player, piece);
        return piece;
    }

    // Turns the view across the area's spots (`first` before them, when given) until the ghost
    // fits and the player's Place puts it there. Otherwise `why` lists what each spot refused.
    bool PlaceOnArea(VQPfFurnitureInstallableArea& area, VQPfInteractableObjectBase* ghost, std::string& why,
                     const eng::Vector3* first = nullptr) {
        eng::Vector3 normal;
        std::vector<eng::Vector3> spots = Spots(area, normal);
        if (first) spots.insert(spots.begin(), *first);
        std::set<std::string> reasons;
        for (const eng::Vector3& spot : spots) {
            AimAt(spot, normal);
            VQPfFurnitureInstallableArea* aimed = player->CurrentFurnitureInstallableArea();
            if (aimed != &area) {
                reasons.insert("the crosshair found " + AreaName(aimed) + " at " + V(spot));
                continue;
            }
            if (!Access::Fits(*player, ghost, &area)) {
                const auto edges = ghost->GetRaycastEdgeForInstall();
                reasons.insert(!edges || edges->empty() ? "the piece has no edge points"
                               : !Access::OnArea(*player, ghost)
                                   ? "an edge of the piece was off the area: " + EdgesText(*edges, area)
                                   : "in the way of the piece: " + InTheWay(*ghost));
                continue;
            }
            if (Access::Place(*player)) {
                // It stands as the area holds it: upright, and a wall piece faces out of the wall.
                EXPECT_GT(eng::Math::Dot(ghost->transform()->up(), eng::Vector3{0, 1, 0}), 0.999f)
                    << AreaName(&area);
                if (area.AttachAreaType() == IT::VQAttachAreaType::Wall) {
                    EXPECT_GT(eng::Math::Dot(ghost->transform()->forward(), normal), 0.999f)
                        << AreaName(&area);
                }
                return true;
            }
            reasons.insert("Place refused a piece that fits at " + V(spot));
        }
        why.clear();
        for (const std::string& r : reasons)
            why += "\n  " + r;
        return false;
    }

    void DropGhost(VQPfInteractableObjectBase* ghost) {
        Access::Ghost(*player, nullptr);
        eng::Object::Destroy(ghost->gameObject());
        Frame();
    }

    // Takes a placed piece out of the cafe and its records again.
    void RemovePlaced(VQPfInteractableObjectBase& piece) {
        const uint64_t id = piece.ID();
        Cafe()->StockEtc().RemoveStockItem(id, false);
        VQGameManager::Instance()->Stock()->RemoveInteractableObject(id, 0.f, true);
        piece.gameObject()->SetActive(false);
        Frame();
    }

    VQPfCharacterPlayer* player = nullptr;
    eng::Camera* camera = nullptr;
};

// Each piece is taken away again once it stands, so every kind is tried on the area as the player
// finds it; what the chain's pieces need together is the next test's.
TEST_F(InstallAreasContentTest, EveryAreaOfTheCafeTakesOnePieceOfEachKindItAccepts) {
    std::vector<VQPfFurnitureInstallableArea*> areas = eng::FindObjectsOfType<VQPfFurnitureInstallableArea>();
    ASSERT_FALSE(areas.empty());
    int floors = 0, walls = 0, placed = 0;
    for (VQPfFurnitureInstallableArea* area : areas) {
        (area->AttachAreaType() == IT::VQAttachAreaType::Floor ? floors : walls)++;
        const std::vector<VQType> pieces = PiecesFor(*area);
        EXPECT_FALSE(pieces.empty()) << AreaName(area) << " accepts nothing the shop sells";
        for (VQType type : pieces) {
            VQPfInteractableObjectBase* ghost = NewGhost(type);
            ASSERT_NE(ghost, nullptr) << "type " << int(type);
            std::string why;
            const bool done = PlaceOnArea(*area, ghost, why);
            EXPECT_TRUE(done) << AreaName(area) << " refused type " << int(type) << ":" << why;
            if (!done) {
                DropGhost(ghost);
                continue;
            }
            ++placed;
            // A machine is worked from where its staff stands: on the floor in front of it, not
            // behind it in the wall.
            if (auto* machine = dynamic_cast<VQPfStaffOccupyFacilityBase*>(ghost);
                machine && IT::IsInteractableKindBeverageMachine(type)) {
                const eng::Transform* point = machine->GetStaffWorkingPoint();
                ASSERT_NE(point, nullptr) << "type " << int(type);
                const eng::Vector3 at{point->position().x, 0.f, point->position().z};
                eng::NavMeshHit hit;
                const bool sampled = eng::NavMesh::SamplePosition(at, hit, 1.f);
                EXPECT_TRUE(sampled && eng::Math::Distance(eng::Vector3{hit.position.x, 0.f, hit.position.z}, at) < 0.1f)
                    << AreaName(area) << " type " << int(type) << " is worked from " << V(point->position())
                    << ", off the floor";
            }
            EXPECT_EQ(player->CurrentInstallableFurniture(), nullptr);
            const VQDataTypeInteractableInfo* entry = Cafe()->StockEtc().StockOf(ghost->ID());
            ASSERT_NE(entry, nullptr) << AreaName(area) << " type " << int(type);
            EXPECT_EQ(entry->SelfType, type);
            EXPECT_EQ(VQGameManager::Instance()->Stock()->GetInteractableOf(ghost->ID()), ghost);
            RemovePlaced(*ghost);
        }
    }
    // The shipped cafe has floor, counter and wall areas.
    EXPECT_GE(floors, 2);
    EXPECT_GE(walls, 1);
    EXPECT_GT(placed, 0);
}

// The chain's table goes where the guidance points, its other pieces and a decoration of each kind
// find room beside it and stay, and customers walking in from the pavement reach both seats.
TEST_F(InstallAreasContentTest, TheChainsFurnitureStandsTogetherAndCustomersReachTheTable) {
    auto* building = eng::FindObjectOfType<VQPfCafe>();
    ASSERT_NE(building, nullptr);
    eng::Transform* candidate = building->GetCandidatePointForFurniture();
    ASSERT_NE(candidate, nullptr);
    std::vector<VQPfFurnitureInstallableArea*> areas = eng::FindObjectsOfType<VQPfFurnitureInstallableArea>();

    // The table, aimed at the guidance's point first.
    VQPfInteractableObjectBase* table = NewGhost(VQType::Table_TableAnd2Chair);
    ASSERT_NE(table, nullptr);
    AimAt(candidate->position(), {0, 1, 0});
    VQPfFurnitureInstallableArea* dining = player->CurrentFurnitureInstallableArea();
    ASSERT_NE(dining, nullptr) << "no floor area at the guidance's point " << V(candidate->position());
    std::string why;
    const eng::Vector3 at = candidate->position();
    ASSERT_TRUE(PlaceOnArea(*dining, table, why, &at)) << why;
    EXPECT_LT(eng::Math::Distance(table->transform()->position(), candidate->position()), 0.05f)
        << "the table did not fit where the guidance points";

    for (VQType type : {VQType::PlateContainerBasket_Basket, VQType::Juicer_Juicer, VQType::Blender_Blender,
                        VQType::DecorationPlant_Small1, VQType::DecorationPlant_Small2,
                        VQType::DecorationPicture_Small1, VQType::DecorationShelf_Book}) {
        VQPfInteractableObjectBase* ghost = NewGhost(type);
        ASSERT_NE(ghost, nullptr) << "type " << int(type);
        bool done = false;
        std::string all;
        for (VQPfFurnitureInstallableArea* area : areas) {
            if (!area->CanInteractableTypeBeInstalled(type)) continue;
            if ((done = PlaceOnArea(*area, ghost, why))) break;
            all += "\n" + AreaName(area) + ":" + why;
        }
        EXPECT_TRUE(done) << "no room left for type " << int(type) << all;
        if (!done) DropGhost(ghost);
    }

    // A customer stops at the nearest walkable point to a seat and slides onto the chair.
    eng::NavMesh::UpdateObstacles();
    auto* seats = table->GetComponent<VQPfTableBase>();
    ASSERT_NE(seats, nullptr);
    ASSERT_EQ(seats->GetChairCount(), 2);
    constexpr float kSlideAtMost = 0.65f;
    const eng::Vector3 pavement{0, 0, -8.f};
    for (int i = 0; i < seats->GetChairCount(); ++i) {
        const eng::Vector3 seat = seats->GetCustomerSittingPoint(i)->position();
        const eng::Vector3 floor{seat.x, 0, seat.z};
        eng::NavMeshHit hit;
        ASSERT_TRUE(eng::NavMesh::SamplePosition(floor, hit, kSlideAtMost)) << "seat " << i << " " << V(seat);
        eng::NavMeshPath path;
        eng::NavMesh::CalculatePath(pavement, hit.position, eng::NavMesh::AllAreas, path);
        ASSERT_FALSE(path.corners().empty()) << "seat " << i;
        const eng::Vector3 end = path.corners().back();
        EXPECT_LT(eng::Math::Distance(eng::Vector3{end.x, 0, end.z}, floor), kSlideAtMost)
            << "seat " << i << " " << V(seat) << " path ends at " << V(end);
    }
}

}  // namespace
}  // namespace cafe
