#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"
#include "world/DeskRig.h"

template <>
struct eng::Designer<struct TableTestTag> {
    static void SetTable(cafe::VQPfTableBase& t, std::vector<cafe::VQPfTableBase::_VQChairPair> chairs) {
        t._interactableType = cafe::VQInteractableType::VQType::Table_TableAnd4Chair;
        t._allChairs = std::move(chairs);
    }
    static void SetChair(cafe::VQPfTableChairBase& c, eng::Transform* sit, eng::Transform* clean) {
        c._sittingPoint = sit;
        c._cleaningPoint = clean;
    }
};

namespace cafe::test {
namespace {

class TableTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterTestTray(4);
        RegisterTestTrayTrash();
    }
    // `withFood[i]` false leaves chair i without its food point.
    VQPfTableBase* Table(std::vector<bool> withFood) {
        auto* go = eng::GameObject::Create("Table");
        go->SetActive(false);
        go->AddComponent<eng::BoxCollider>();
        // The interactable base runs the creation hook only on a collider with a body.
        go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
        std::vector<VQPfTableBase::_VQChairPair> pairs;
        for (size_t i = 0; i < withFood.size(); ++i) {
            auto* chairGo = eng::GameObject::Create("Chair" + std::to_string(i), go->transform());
            chairGo->AddComponent<eng::BoxCollider>();
            auto* sit = eng::GameObject::Create("_sittingPoint", chairGo->transform())->transform();
            auto* clean = eng::GameObject::Create("_cleaningPoint", chairGo->transform())->transform();
            auto* chair = chairGo->AddComponent<VQPfTableChairBase>();
            eng::Designer<TableTestTag>::SetChair(*chair, sit, clean);
            eng::Transform* food =
                withFood[i]
                    ? eng::GameObject::Create("FoodPoint" + std::to_string(i), go->transform())->transform()
                    : nullptr;
            pairs.push_back({food, chair});
        }
        auto* table = go->AddComponent<VQPfTableBase>();
        eng::Designer<TableTestTag>::SetTable(*table, std::move(pairs));
        go->SetActive(true);
        table->SetID(77);
        return table;
    }
    RecordingNPCCustomer* Customer() {
        return eng::GameObject::Create("Customer")->AddComponent<RecordingNPCCustomer>();
    }
    VQPfCustomerTray* Tray(std::vector<VQType> items) {
        auto* tray = services->ObjectPool()->PopupObject<VQPfCustomerTray>(
            VQObjectPoolItemType::VQPfCustomerTray, nullptr);
        for (VQType t : items)
            tray->PushItem(MakeTrayItem(t), false);
        return tray;
    }
};

TEST_F(TableTest, OnlyAChairWithoutCustomerAndWithoutTrashIsOffered) {
    VQPfTableBase* table = Table({true, true, true, true});
    int a = -1;
    int b = -1;
    ASSERT_TRUE(table->TryOccupyTableForCustomer(Customer(), a));
    ASSERT_TRUE(table->TryOccupyTableForCustomer(Customer(), b));
    int third = -1;
    for (int i = 0; i < 4; ++i) {
        if (i != a && i != b) {
            third = i;
            break;
        }
    }
    ASSERT_TRUE(table->PushTrayOn(Tray({VQType::FoodCake_Cheese}), third));
    ASSERT_TRUE(table->ChangeTrayToTrash(third, 1.5f, true));
    for (int round = 0; round < 5; ++round) {
        int chosen = -1;
        auto* customer = Customer();
        ASSERT_TRUE(table->TryOccupyTableForCustomer(customer, chosen));
        EXPECT_NE(chosen, a);
        EXPECT_NE(chosen, b);
        EXPECT_NE(chosen, third);
        table->UnOccupyCustomer(chosen, customer);
    }
}

TEST_F(TableTest, AGapInTheChairListEndsTheAcceptedChairs) {
    VQPfTableBase* table = Table({true, false, true});
    EXPECT_EQ(table->GetChairCount(), 3);
    EXPECT_TRUE(table->PushTrayOn(Tray({}), 0));
    EXPECT_FALSE(table->PushTrayOn(Tray({}), 1));
    EXPECT_FALSE(table->PushTrayOn(Tray({}), 2));
    EXPECT_FALSE(table->Staff_CanOccupy(2));
}

TEST_F(TableTest, CupsOnTheTrayChooseTheTrashModelAndAllAreRecorded) {
    VQPfTableBase* table = Table({true, true});
    VQPfCustomerTray* tray = Tray({VQType::CustomerCupCoffee, VQType::CustomerCupBlender});
    ASSERT_TRUE(table->PushTrayOn(tray, 1));
    ASSERT_TRUE(table->ChangeTrayToTrash(1, 0.5f, true));
    EXPECT_TRUE(tray->IsObjectPooled());
    VQPfCustomerTrayTrash* trash = table->PeekTrayTrash(1);
    ASSERT_NE(trash, nullptr);
    EXPECT_TRUE(trash->transform()->Find("_trashCoffeeCup")->gameObject()->activeSelf());
    EXPECT_FALSE(trash->transform()->Find("_trashGlassCup")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(trash->CashTip(), 0.5f);
    const ArchiveCityDataTrashData* record = Cafe()->TrashInTable().TrashDataOfChair(77, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Trashes, (std::vector<VQType>{VQType::CustomerCupCoffee, VQType::CustomerCupBlender}));
    EXPECT_FALSE(table->ChangeTrayToTrash(1, 0.5f, true));
    EXPECT_EQ(table->PeekTrayTrash(1), trash);

    // Rebuilt from the record onto a fresh table.
    VQPfTableBase* other = Table({true, true});
    ASSERT_TRUE(other->CreateTrashTrayAt(1, record));
    EXPECT_TRUE(other->PeekTrayTrash(1)->transform()->Find("_trashCoffeeCup")->gameObject()->activeSelf());
}

TEST_F(TableTest, BussersClaimTrashAndHoldOneChairEach) {
    VQPfTableBase* table = Table({true, true, true, true});
    ASSERT_TRUE(table->PushTrayOn(Tray({}), 1));
    ASSERT_TRUE(table->ChangeTrayToTrash(1, 0, false));
    ASSERT_TRUE(table->PushTrayOn(Tray({}), 3));
    ASSERT_TRUE(table->ChangeTrayToTrash(3, 0, false));
    EXPECT_EQ(table->GetChairIndexToClean(), 1);
    ASSERT_TRUE(table->ReserveTableToClean(1));
    EXPECT_EQ(table->GetChairIndexToClean(), 3);

    auto* busser = eng::GameObject::Create("Busser")->AddComponent<RecordingNPCStaff>();
    auto* other = eng::GameObject::Create("Busser2")->AddComponent<RecordingNPCStaff>();
    EXPECT_TRUE(table->Staff_Occupy(busser, 2));
    EXPECT_TRUE(table->Staff_Occupy(busser, 3));  // already holds a chair here
    EXPECT_FALSE(table->Staff_CanOccupy(2));
    EXPECT_TRUE(table->Staff_CanOccupy(3));
    EXPECT_FALSE(table->Staff_Occupy(other, 2));
    EXPECT_TRUE(table->Staff_Unoccupy(busser));
    EXPECT_FALSE(table->Staff_IsOccupying());

    VQPfCustomerTrayTrash* trash = table->PopupTrayTrash(1);
    ASSERT_NE(trash, nullptr);
    EXPECT_FALSE(trash->GetInteractableCollider()->enabled());
    EXPECT_FALSE(table->HasTrayTrash(1));
}

}  // namespace
}  // namespace cafe::test
