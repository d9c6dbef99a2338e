#include <gtest/gtest.h>

#include <memory>

#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "world/DeskRig.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;

// A machine with no levers: all the desk needs to hold one.
class BareMachine : public VQPfBeverageMachineBase {
public:
    void _BuildAvailableLevers() override {}
};

// What the held machine reports as it uses up an ingredient: units come off the plates, out of
// the stock records and into the customer's holding.
class DeskConsumptionTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        RegisterTestTray(4);
        rig = BuildTestDesk();
        Frame();
        ASSERT_NE(Cafe(), nullptr);
    }
    // A pastry case on the registry with `cakes` units on plate 2, recorded the same way.
    void PlaceCase(uint64_t id, std::vector<uint64_t> cakes) {
        auto info = std::make_shared<VQDataTypeInteractableInfo>(PastryCaseInfo(id, {{2, cakes}}));
        ASSERT_NE(Registry()->CreateOrAddPlateContainerAt(*info, {}, eng::Math::Identity(), false), nullptr);
        Cafe()->StockEtc().AddNewStock(info, false);
    }
    int RecordedOnPlate(uint64_t id, int plate) const {
        const VQDataTypeInteractableInfo* info = Cafe()->StockEtc().StockOf(id);
        const VQDataTypeInteractableInfo* p = info ? info->GetPlateData(plate) : nullptr;
        return p ? p->childCount() : -1;
    }
    int Held(uint64_t customer, T stock) const {
        const auto* counts = Cafe()->StockInCustomer().GetPendingStocksOf(customer);
        return counts ? counts->GetOr(stock, 0) : 0;
    }
    RecordingNPCCustomer* Customer(uint64_t id) {
        auto* c = eng::GameObject::Create("Customer")->AddComponent<RecordingNPCCustomer>();
        c->SetID(id);
        return c;
    }
    DeskRig rig;
};

TEST_F(DeskConsumptionTest, EachUnitTakenIsRecordedOnItsPlateAndForTheCustomer) {
    PlaceCase(2002, {6002, 6003});
    VQPfCashierDeskBase* desk = rig.desk;
    // Nobody at the desk: nothing is taken.
    desk->_OnConsumingIngredient(T::FoodCake_Chocolate, 1);
    EXPECT_EQ(RecordedOnPlate(2002, 2), 2);

    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(Customer(42)));
    desk->_OnConsumingIngredient(T::FoodCake_Chocolate, 1);
    EXPECT_EQ(RecordedOnPlate(2002, 2), 1);
    EXPECT_EQ(Held(42, T::FoodCake_Chocolate), 1);

    // Two asked, one left: one unit comes off; the holding grows by the count asked for.
    desk->_OnConsumingIngredient(T::FoodCake_Chocolate, 2);
    EXPECT_EQ(RecordedOnPlate(2002, 2), 0);
    EXPECT_EQ(Held(42, T::FoodCake_Chocolate), 3);
    EXPECT_EQ(Registry()->GetAllIngredients().GetOr(T::FoodCake_Chocolate, 0), 0);

    // Run out: nothing more is recorded.
    desk->_OnConsumingIngredient(T::FoodCake_Chocolate, 1);
    EXPECT_EQ(Held(42, T::FoodCake_Chocolate), 3);
    // Nor for an ingredient no plate holds, or a count of nothing.
    desk->_OnConsumingIngredient(T::FoodIngredient_Milk, 1);
    desk->_OnConsumingIngredient(T::FoodCake_Chocolate, 0);
    EXPECT_EQ(Held(42, T::FoodIngredient_Milk), 0);
}

TEST_F(DeskConsumptionTest, TheHeldMachineReportsThroughTheDesk) {
    PlaceCase(2003, {6101});
    ASSERT_TRUE(rig.desk->PendingOrder_RegisterCustomer(Customer(7)));
    auto* machine = eng::GameObject::Create("Machine")->AddComponent<BareMachine>();
    auto* player = eng::GameObject::Create("Player")->AddComponent<RecordingCharacterPlayer>();
    ASSERT_TRUE(rig.desk->PendingOrder_OccupyBeverageMachine(machine, player));
    machine->OnConsumingIngredient(T::FoodCake_Chocolate, 1);
    EXPECT_EQ(RecordedOnPlate(2003, 2), 0);
    EXPECT_EQ(Held(7, T::FoodCake_Chocolate), 1);
}

}  // namespace
}  // namespace cafe::test
