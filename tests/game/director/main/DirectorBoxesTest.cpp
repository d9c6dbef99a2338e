// Ordered stock arriving as boxes, and boxes thrown into a trash can.
#include "DirectorTestKit.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include <cmath>
#include "game/world/managers/VQGameManagerOrder.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/trash/VQPfTrashCan.h"

namespace cafe::test {
namespace {

// Counts every stock record, whatever the box holds, so the tests compare against a count taken
// just before the call they check.
class DirectorBoxesTest : public DirectorTest {
protected:
    size_t BoxCount() const { return Cafe()->StockContainerBox().GetAllStocks().Count(); }
};

TEST_F(DirectorBoxesTest, EachCallOfTheQueueDeliversOneFullBoxWithItsOwnReport) {
    BuildLevel();
    StartLevel();
    const size_t before = BoxCount();  // the free bean box
    VQDataTypeOrderInfo order;
    order.OrderItems = {T::FoodIngredient_CoffeeBean, T::FoodIngredient_CoffeeBean,
                        T::FoodIngredient_CoffeeBean};
    std::vector<uint64_t> ids;
    // OrderProcessedCount picks the item to deliver: 0, 1 and 2 in the three passes. The test
    // raises it itself after each call, and at 3 it equals the size of OrderItems, so the call
    // after the loop finds nothing left.
    for (int call = 0; call < 3; ++call) {
        SCOPED_TRACE(call);
        director->_OnHandleOrder(&order, 1);
        ++order.OrderProcessedCount;  // the queue marks the item delivered
        EXPECT_EQ(BoxCount(), before + size_t(call) + 1);
        EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_WaitOrderOrUseEnergy), call + 1);
    }
    for (const auto& [id, info] : Cafe()->StockContainerBox().GetAllStocks()) {
        // The filter goes by content and not by origin, so a bean box that was there before the
        // order is held to the same type and count.
        if (info->ChildType != T::FoodIngredient_CoffeeBean) continue;
        EXPECT_EQ(info->SelfType, T::ContainerBox_BoxItemSmall);
        EXPECT_EQ(info->childCount(), kBeansPerBox);
        ids.push_back(id);
    }
    // std::unique only finds equal neighbours, so the ids are sorted first. A result equal to
    // end() means no id was dropped, so no two boxes share one.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    // Everything delivered: a further call changes nothing.
    director->_OnHandleOrder(&order, 1);
    EXPECT_EQ(BoxCount(), before + 3);
    EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_WaitOrderOrUseEnergy), 3);
}

TEST_F(DirectorBoxesTest, AnItemWithoutAnInventoryRowDeliversNothingAndIsRefunded) {
    BuildLevel();
    StartLevel();
    // The price is read from the table so that the mixed order below can be paid as beans plus 8
    // and keep its refund of 8 if the price changes. It must be above zero, or the case couldn't
    // tell a delivered item from a free one.
    const float bean = VQStaticData::Instance()->InventoryItemInfo()->GetPriceOfInventory(T::FoodIngredient_CoffeeBean);
    ASSERT_GT(bean, 0.f);
    struct Case {
        const char* what;
        std::vector<T> items;
        int paidCents;
        int undeliverable;  // its index in the order
        float refund;
    };
    // The milk's row is gone from these tables; what the order cost beyond its beans comes back.
    const Case cases[] = {
        {"a milk box bought for 12", {T::FoodIngredient_Milk}, 1200, 0, 12.f},
        {"beans and milk, the milk second", {T::FoodIngredient_CoffeeBean, T::FoodIngredient_Milk},
         int(std::lround((bean + 8.f) * 100.f)), 1, 8.f},
        {"a free box", {T::FoodIngredient_Milk}, 0, 0, 0.f},
    };
    // With beans at 5, say, the mixed order is paid with 1300 cents; taking off the beans leaves a
    // refund of 8. lround keeps a product such as 1299.99 from being cut to 1299. The unpaid box
    // shows that nothing is refunded beyond what was paid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VQDataTypeOrderInfo order;
        order.OrderItems = c.items;
        // Here Reserved1 carries the amount paid, in cents, while Money() is in whole units: 1200
        // comes back as 12.
        order.Reserved1 = c.paidCents;
        // Starting at the index of the undeliverable item stands for the items before it having
        // been delivered already.
        order.OrderProcessedCount = c.undeliverable;
        // Set anew for each case, so an earlier refund can't add to the next one.
        services->Archive()->Items().SetMoney(50.f);
        const size_t before = BoxCount();
        const int delivered = director->CountOf(VQTaskType::VQTask::Task_WaitOrderOrUseEnergy);
        director->_OnHandleOrder(&order, 1);
        EXPECT_EQ(BoxCount(), before);
        // No delivery report may be sent either, or the task would advance for a box that never
        // came.
        EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_WaitOrderOrUseEnergy), delivered);
        EXPECT_NEAR(services->Archive()->Items().Money(), 50.f + c.refund, 0.001f);
    }
}

TEST_F(DirectorBoxesTest, AThrownBoxLeavesItsRecordAtOnceAndShrinksIntoTheCan) {
    BuildLevel();
    StartLevel();
    // The record and the box object are made separately and belong together only through the ID
    // 5001, which the director must use to find the record.
    auto info = std::make_shared<VQDataTypeInteractableInfo>();
    info->ItemID = 5001;
    info->SelfType = T::ContainerBox_BoxItemSmall;
    Cafe()->StockContainerBox().AddNewStock(info, true);
    auto* can = eng::GameObject::Create("Can")->AddComponent<VQPfTrashCan>();
    can->transform()->SetPosition({4, 0, 4});
    auto* box = eng::GameObject::Create("Box")->AddComponent<VQPfContainerBox>();
    box->SetID(5001);
    box->transform()->SetPosition({3, 1, 3});
    // The Ref can be tested after the box is destroyed, which the raw pointer can't.
    eng::Ref<VQPfContainerBox> alive(box);

    director->_OnHandleTrashThrowAway(can, box);
    EXPECT_FALSE(Cafe()->StockContainerBox().HasStockItem(5001));
    EXPECT_TRUE(box->IsBoxHeld());
    EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_TrashEmptyContainerBox), 1);
    // Fifteen frames stop in the middle of the shrinking: the box must still exist, already hang
    // under the can and be smaller than full size.
    Frames(15);
    ASSERT_TRUE(alive);
    // The can's own transform is the fallback when it has no indicator point.
    EXPECT_EQ(box->transform()->parent(),
              can->GetIndicatorPoint() ? can->GetIndicatorPoint() : can->transform());
    EXPECT_LT(box->transform()->localScale().x, 1.f);
    Frames(30);
    // Gone from the world: destroyed, or back in the pool.
    EXPECT_TRUE(!alive || !box->gameObject()->activeInHierarchy());

    // A box the records do not know changes nothing.
    auto* stranger = eng::GameObject::Create("Stranger")->AddComponent<VQPfContainerBox>();
    // No record was ever added for 6001, so the count stays at the one report from the first box
    // and the stranger isn't taken as held.
    stranger->SetID(6001);
    director->_OnHandleTrashThrowAway(can, stranger);
    EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_TrashEmptyContainerBox), 1);
    EXPECT_FALSE(stranger->IsBoxHeld());
}

}  // namespace
}  // namespace cafe::test
