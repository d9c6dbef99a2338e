/*
 * Runs the shipped object templates inside the real game: each test boots through the splash scene
 * into the play scene, then pulls objects from the hub's pool or the stock registry and measures
 * them. The shipped inventory table supplies the slot layouts, so models, boxes and table are
 * checked against each other and not against numbers kept here. The shelf test builds a small
 * walkable floor of its own far from the city, and the last test writes stock records, has the
 * registry rebuild objects from them and compares both sides by id. Boot() has to come first,
 * since the hub, the tables and the registry are reached through singletons that the boot sets up.
 */
#include <gtest/gtest.h>

#include <set>

#include <iostream>
#include <memory>
#include <set>
#include <sstream>

#include "content/core/CoreContent.h"
#include "content/world/objects/ObjectMaterials.h"
#include "content/world/objects/ObjectShapes.h"
#include "content/world/objects/ObjectTemplateChecks.h"
#include "content/world/objects/StockItemModels.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {
namespace {

using T = VQInteractableType::VQType;
using S = VQInteractableType::VQContainerSpaceType;
using P = VQObjectPoolItemType;
using Info = VQDataTypeInteractableInfo;

// Tests call Boot() themselves instead of having SetUp do it. It returns void because gtest's
// ASSERT macros can only be used in functions that do.
class WorldObjectTemplatesTest : public eng::test::EngineTest {
protected:
    // The real boot into the play scene: shipped tables, the hub, the world hub and its registry.
    void Boot() {
        GameState::ResetAll();
        // The archive root and the prefs file are pointed into the temporary directory before the
        // splash scene loads, so whatever the boot reads or saves stays there and not in a
        // player's real files.
        ArchivePaths::SetRoot(dir.Path().string());
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        content::RegisterCoreContent();
        VQSceneManager::LoadSplash();
        eng::SceneManager::ProcessPendingLoad();
        // Nothing here loads the play scene directly: the splash has these 600 frames to hand over
        // to it, and the name check below fails if the boot has not arrived by then.
        Frames(600);
        ASSERT_EQ(eng::SceneManager::GetActiveScene()->name(), "scene_play");
    }
    static ObjectPoolManager* Pool() { return Managers::Instance()->ObjectPool(); }
    static const VQStaticDataInventoryItemInfoWrapper* Inventory() {
        return VQStaticData::Instance()->InventoryItemInfo();
    }
    // Holds the archive and the prefs file. gtest builds a new fixture for each test, so this
    // member is made anew each time.
    test::TempDir dir;
};

TEST_F(WorldObjectTemplatesTest, ShippedObjectTemplatesHaveNoFindings) {
    Boot();
    // Compared with an empty list instead of calling empty(), so that a failure prints the
    // findings themselves.
    EXPECT_EQ(content::CheckWorldObjectTemplates(Inventory()), std::vector<std::string>{});
    // Every part is painted with a named material of the world's or the objects' own.
    for (const auto& model : content::StockItemModels()) {
        for (const auto& part : model.parts)
            EXPECT_TRUE(content::HasObjectMaterial(part.material)) << part.material;
    }
}

TEST_F(WorldObjectTemplatesTest, EveryStockItemFitsTheSlotSpacingOfItsLayout) {
    Boot();
    // One pooled box serves for all the items; the loop only switches the layout of its space.
    auto* box = Pool()->PopupObject<VQPfContainerBox>(P::VQPfContainerBoxItemSmall, nullptr);
    ASSERT_NE(box, nullptr);
    VQPfContainerSpace* space = box->ContainerSpace();
    for (const auto& model : content::StockItemModels()) {
        // The checks below do not print the item, so the trace adds its type number to any
        // failure.
        SCOPED_TRACE(int(model.stockType));
        const S layout = Inventory()->GetSpaceTypeOf(model.stockType);
        // A model whose stock type has no layout in the inventory table ends the test here, before
        // the space is laid out with None.
        ASSERT_NE(layout, S::None);
        space->SetSpaceType(layout);
        // The spacing is the distance between the first two slots, so a layout with a single slot
        // could not be measured.
        ASSERT_GE(space->SlotCount(), 2);
        const float spacing =
            eng::Math::Distance(space->SlotAt(0)->localPosition(), space->SlotAt(1)->localPosition());
        // Items stand one to a slot, so a footprint as wide as the spacing would already make
        // neighbours touch; hence strictly less.
        EXPECT_LT(content::ShapeFootprint(model.parts), spacing);
        EXPECT_GT(content::ShapeTop(model.parts), 0.f);
    }
}

TEST_F(WorldObjectTemplatesTest, TheStockBoxFloorHoldsTheWidestLayouts) {
    Boot();
    auto* box = Pool()->PopupObject<VQPfContainerBox>(P::VQPfContainerBoxItemSmall, nullptr);
    ASSERT_NE(box, nullptr);
    // With the box at the origin a slot's world x and z can be compared straight with the extents,
    // which are half sizes.
    box->transform()->SetPosition({0, 0, 0});
    box->OpenBox(false);
    VQPfContainerSpace* space = box->ContainerSpace();
    // The bounds are taken once, before the loop, so the three layouts are held against the same
    // outer size.
    const eng::Bounds outer = box->GetInstallAreaBounds();
    for (S layout : {S::Space4x2Wide, S::Space3x3Wide, S::Space4x3Wide}) {
        space->SetSpaceType(layout);
        for (int i = 0; i < space->SlotCount(); ++i) {
            // For example, a slot centre at x = -0.30 needs extents.x above 0.39, since abs()
            // folds both sides of the box into one check.
            const eng::Vector3 p = space->SlotAt(i)->position();
            // Slot centres keep half a wide item (9 cm) clear of the outer walls.
            EXPECT_LT(std::abs(p.x) + 0.09f, outer.extents.x) << int(layout);
            EXPECT_LT(std::abs(p.z) + 0.09f, outer.extents.z) << int(layout);
            // The box stands at y = 0, so a slot at or below zero would put its item under the
            // box.
            EXPECT_GT(p.y, 0.f);
        }
    }
}

TEST_F(WorldObjectTemplatesTest, WalkersGoRoundAShelfUntilItIsBeingMoved) {
    Boot();
    // Away from the city the director has placed, so only this floor and shelf shape the paths.
    const eng::Vector3 away{200, 0, 0};
    auto* floor = eng::GameObject::Create("NavFloor");
    // The slab is 0.2 m thick and its middle lies 0.1 m down, so its top is at y = 0. It reaches 6
    // m each way from the middle, which leaves room to walk round the shelf.
    floor->transform()->SetPosition(away + eng::Vector3{0, -0.1f, 0});
    auto* source = floor->AddComponent<eng::NavMeshSource>();
    source->SetBox({12, 0.2f, 12});
    source->SetArea(eng::NavMesh::kWalkable);
    auto* surface = eng::GameObject::Create("NavSurface")->AddComponent<eng::NavMeshSurface>();
    // Built after the floor's source is in place, because the surface gathers its mesh from the
    // sources that exist at that moment.
    ASSERT_TRUE(surface->BuildNavMesh());
    // Gives -1 when there is no path, a value that fails the near-4 checks and the above-4.5
    // checks alike.
    auto length = [](eng::Vector3 a, eng::Vector3 b) {
        eng::NavMeshPath path;
        return eng::NavMesh::CalculatePath(a, b, eng::NavMesh::AllAreas, path) ? path.length() : -1.f;
    };
    // The ends lie 2 m to either side of the spot where the shelf will stand, so the free way is a
    // straight 4 m.
    const eng::Vector3 from = away + eng::Vector3{0, 0, -2}, to = away + eng::Vector3{0, 0, 2};
    EXPECT_NEAR(length(from, to), 4.f, 0.1f);

    auto* shelf = Pool()->PopupObject<VQPfPlateContainer>(P::VQPfPlateContainerPastryCase, nullptr);
    ASSERT_NE(shelf, nullptr);
    shelf->transform()->SetPosition(away);
    Frames(2);
    // Each change to the shelf is followed by this call before a path is measured, so the new
    // state of the obstacle is in the mesh.
    eng::NavMesh::UpdateObstacles();
    EXPECT_GT(length(from, to), 4.5f);
    // While it is being moved the shelf must not block the mesh: the path drops back to the
    // straight 4 m, and ending the move brings the detour back.
    shelf->SetIsRelocating(true);
    eng::NavMesh::UpdateObstacles();
    EXPECT_NEAR(length(from, to), 4.f, 0.1f);
    shelf->SetIsRelocating(false);
    eng::NavMesh::UpdateObstacles();
    EXPECT_GT(length(from, to), 4.5f);
}

// The morning of a saved cafe: its records are written, the play scene's world rebuilds every
// object from them the way the director does, and each object matches its record.
TEST_F(WorldObjectTemplatesTest, TheMorningDemoRebuildsASavedCafe) {
    Boot();
    ArchiveCityDataWrapper* cafe = Managers::Instance()->Archive()->CurrentCityData();
    ASSERT_NE(cafe, nullptr);
    // Fills the fields the six records have in common; contents, plates and the open flag are
    // added below where a record needs them.
    auto record = [](uint64_t id, T type, eng::Vector3 position) {
        auto info = std::make_shared<Info>();
        info->ItemID = id;
        info->SelfType = type;
        info->RotationType = VQInteractableType::VQRotationType::Rotation0;
        info->SetPosition(position);
        info->SetRotation(eng::Math::Identity());
        info->SetLocalScale(eng::Vector3{1});
        return info;
    };
    auto beans = record(1101, T::ContainerBox_BoxItemSmall, {2, 0, 1});
    beans->ChildType = T::FoodIngredient_CoffeeBean;
    beans->ContainerBoxSpaceType = Inventory()->GetSpaceTypeOf(T::FoodIngredient_CoffeeBean);
    // Twelve child ids, 5000 to 5011. The rebuilt box must show as many occupied slots as the
    // record has children.
    for (uint64_t i = 0; i < 12; ++i)
        beans->PushChildID(5000 + i);
    beans->IsOpened = true;
    // This box leaves IsOpened as a new record has it, so the rebuild is tried with a box that was
    // not set open too.
    auto closed = record(1102, T::ContainerBox_BoxItemSmall, {3, 0, 1});
    closed->ChildType = T::FoodCake_Chocolate;
    closed->ContainerBoxSpaceType = Inventory()->GetSpaceTypeOf(T::FoodCake_Chocolate);
    for (uint64_t i = 0; i < 9; ++i)
        closed->PushChildID(5100 + i);
    auto pastry = record(1201, T::PlateContainerPastryCase_PastryCase, {0, 0, 4});
    for (int plate = 0; plate < 2; ++plate) {
        auto plateInfo = std::make_shared<Info>();
        plateInfo->SelfType = T::Plate_Pastry;
        plateInfo->StockInPlate = plate == 0 ? T::FoodCake_Chocolate : T::FoodCake_Cheese;
        // The ids stay apart between plates: 6000 to 6002 on plate 0 and 6010 to 6012 on plate 1.
        for (uint64_t i = 0; i < 3; ++i)
            plateInfo->PushChildID(6000 + 10 * plate + i);
        pastry->AddNewPlateItemInfo(plate, plateInfo);
    }
    auto shelf = record(1202, T::PlateContainerBeanShelf_BeanShelf, {-2, 0, 4});
    auto picture = record(1301, T::DecorationPicture_Small1, {1, 1.5f, 5});
    auto plant = record(1302, T::DecorationPlant_Small2, {-3, 0, 2});
    ASSERT_TRUE(cafe->StockContainerBox().AddNewStock(beans, false));
    ASSERT_TRUE(cafe->StockContainerBox().AddNewStock(closed, true));
    for (const auto& info : {pastry, shelf, picture, plant})
        ASSERT_TRUE(cafe->StockEtc().AddNewStock(info, false));
    ASSERT_TRUE(cafe->StockEtc().Save());

    // The director has already rebuilt the shipped cafe (its free box, its default furniture).
    const std::set<uint64_t> ours{1101, 1102, 1201, 1202, 1301, 1302};
    VQGameManagerStock* registry = VQGameManager::Instance()->Stock();
    for (const auto& [id, info] : cafe->StockContainerBox().GetAllStocks()) {
        if (!ours.count(id)) continue;  // the director's own rebuild is not this test's
        ASSERT_NE(registry->CreateNewContainerBoxAt(*info, info->Position(), info->Rotation()), nullptr)
            << id;
    }
    for (const auto& [id, info] : cafe->StockEtc().GetAllStocks()) {
        if (!ours.count(id)) continue;  // the director's own rebuild is not this test's
        // The registry has separate calls for plate containers and for other furniture. The first
        // returns an object to test against null, the second a result that is tested for truth.
        if (VQInteractableType::IsInteractableKindInventoryPlateContainer(info->SelfType)) {
            ASSERT_NE(registry->CreateOrAddPlateContainerAt(*info, info->Position(), info->Rotation(), false),
                      nullptr);
        } else {
            ASSERT_TRUE(registry->CreateNewInventoryAt(*info, info->Position(), info->Rotation())) << id;
        }
    }

    std::ostringstream report;
    // Looks up each of the test's records in the registry by id and compares the object with it.
    // The report line is built alongside, so the log shows what was rebuilt.
    auto check = [&](const ArchiveCityDataStocks& stocks) {
        for (const auto& [id, info] : stocks.GetAllStocks()) {
            if (!ours.count(id)) continue;  // the director's own rebuild is not this test's
            VQPfInteractableObjectBase* o = registry->GetInteractableOf(id);
            ASSERT_NE(o, nullptr) << id;
            report << id << " " << int(o->InteractableType()) << " at " << o->transform()->position().x << ","
                   << o->transform()->position().y << "," << o->transform()->position().z;
            EXPECT_EQ(o->InteractableType(), info->SelfType);
            EXPECT_LT(eng::Math::Distance(o->transform()->position(), info->Position()), 1e-4f);
            EXPECT_TRUE(o->gameObject()->activeInHierarchy());
            EXPECT_EQ(o->transform()->parent(), registry->RootInteractableObject());
            // What else to compare is decided by the components the object carries: boxes by their
            // space, containers by their plates, and a picture or plant with neither by the checks
            // above alone.
            if (auto* box = o->GetComponent<VQPfContainerBox>()) {
                report << " box " << (box->IsBoxOpened() ? "open" : "closed") << " holding "
                       << box->ContainerSpace()->GetCurrentOccupyCount();
                EXPECT_EQ(box->IsBoxOpened(), info->IsOpened);
                EXPECT_EQ(box->ContainerSpace()->GetCurrentOccupyCount(), info->childCount());
                EXPECT_EQ(box->ContainerSpace()->CurrentInventoryItemType(), info->ChildType);
            }
            if (auto* container = o->GetComponent<VQPfPlateContainer>()) {
                // Goes through the plates the object has and not those in the record, so plates
                // without an entry are compared too; the record of 1201 fills only plates 0 and 1.
                for (int i = 0; i < container->GetPlateCount(); ++i) {
                    VQPfPlateBase* plate = container->GetPlateOf(i);
                    report << " plate" << i << "=" << plate->GetContainingStockCount();
                    EXPECT_EQ(plate->GetContainingStockCount(), info->GetPlateStockItemCount(i)) << i;
                    EXPECT_EQ(plate->GetCurrentStockType(), info->GetPlateStockType(i)) << i;
                }
            }
            report << "\n";
        }
    };
    check(cafe->StockContainerBox());
    check(cafe->StockEtc());
    std::cout << "Rebuilt registry:\n" << report.str();
    auto* cakes = registry->GetInteractableOf(1201)->GetComponent<VQPfPlateContainer>();
    // Plate 0 was given three chocolate cakes, so its price tag must be showing after the rebuild.
    EXPECT_TRUE(cakes->GetPlateOf(0)->PriceTag_IsVisible());
}

}  // namespace
}  // namespace cafe
