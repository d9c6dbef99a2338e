/*
 * Checks that furniture saved as standing on a wall follows the cafe's current section, while
 * floor furniture stays put. Placed creates both halves of an item, a record in the cafe's stock
 * and an object in the registry, joined by the same ID. The test gives each section its own wall,
 * switches sections, notifies the registry and compares the object with the saved position
 * converted through the new wall.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "world/CityRig.h"

// Lets the test assign a section's _installAreaWall directly.
template <>
struct eng::Designer<struct WallMoveTag> {
    static void SetWall(cafe::VQPfCafeSection& section, cafe::VQPfFurnitureInstallableArea* wall) {
        section._installAreaWall = wall;
    }
};

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;

// Wall furniture keeps its place on the wall as the cafe grows: each section has its own west
// wall, and the saved position is in that wall's space.
class WallMoveTest : public ObjectsTest {
protected:
    // The position goes into the record only; the object itself is not moved here.
    VQPfInteractableObjectBase* Placed(uint64_t id, bool onWall, eng::Vector3 position) {
        auto info = std::make_shared<VQDataTypeInteractableInfo>();
        info->ItemID = id;
        info->SelfType = T::DecorationPlant_Small1;
        info->IsPlacedOnExtensionWall = onWall;
        info->SetPosition(position);
        Cafe()->StockEtc().AddNewStock(info, false);
        auto* go = eng::GameObject::Create("Decoration");
        AddInteractableParts(go, {0.3f, 0.3f, 0.1f}, true);
        auto* item = go->AddComponent<VQPfInventoryItemBase>();
        ObjectsTestDesigner::Stamp(*item, VQObjectPoolItemType::None, T::DecorationPlant_Small1, true, false);
        // The same ID as the record's, set before registering, so the saved wall position can be
        // matched to this object.
        item->SetID(id);
        Registry()->AddOrUpdateInstallableInventoryItem(item, true, true);
        return item;
    }
};

TEST_F(WallMoveTest, WallFurnitureMovesOntoTheCurrentSectionsWall) {
    CityRig rig;
    std::vector<VQPfFurnitureInstallableArea*> walls;
    rig.Build(3, {1, 1, 1}, 1, [&walls](CityRig& r) {
        for (size_t i = 0; i < r.sections.size(); ++i) {
            // Each wall is a child of its section, at x = -6, -9 and -12 for sections 0, 1 and 2.
            auto* go = eng::GameObject::Create("Wall", r.sections[i]->transform());
            // Each larger section moves the west wall 3 m further out, turned to face the room.
            go->transform()->SetPosition({-6.f - 3.f * float(i), 0, 2});
            go->transform()->SetEulerAngles({0, 90, 0});
            auto* wall = go->AddComponent<VQPfFurnitureInstallableArea>();
            eng::Designer<WallMoveTag>::SetWall(*r.sections[i], wall);
            walls.push_back(wall);
        }
    });
    const eng::Vector3 local{0.5f, 1.4f, 0};
    VQPfInteractableObjectBase* picture = Placed(901, true, local);
    VQPfInteractableObjectBase* plant = Placed(902, false, {1, 0, 1});
    // Moved by hand to where its record says, since Placed leaves the object where it was created.
    plant->transform()->SetPosition({1, 0, 1});

    // Goes up and then back to 0, so shrinking is covered too, and the place must come from the
    // saved position each time.
    for (int level : {1, 2, 0}) {
        SCOPED_TRACE(level);
        rig.cafe->SetSection(level);
        Registry()->NotifyCafeSectionChanged(rig.cafe);
        const eng::Vector3 expected = walls[size_t(level)]->LocalPositionToWorld(local);
        EXPECT_LT(eng::Math::Distance(picture->transform()->position(), expected), 1e-4f);
        // Furniture on the floor stays where it stands.
        EXPECT_LT(eng::Math::Distance(plant->transform()->position(), eng::Vector3{1, 0, 1}), 1e-4f);
    }
    // Without a cafe nothing moves.
    picture->transform()->SetPosition({0, 0, 0});
    Registry()->NotifyCafeSectionChanged(nullptr);
    // The picture was moved off its wall first, so any move made for a null cafe would show.
    EXPECT_LT(eng::Math::Distance(picture->transform()->position(), eng::Vector3{0}), 1e-4f);
}

}  // namespace
}  // namespace cafe::test
