/*
 * Fills one cafe's records with a fixed state, one kind of record after another. The shelf, box,
 * table and customer use the constants of the header, while bean and order ids are drawn from the
 * cafe's own id source, so those depend on what was drawn before the call. Tests should compare
 * the fixed ids and the counts.
 */
#include "PreparedSave.h"

#include <memory>

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"

namespace cafe::test {

void PreparedSave::Write(ArchiveCityDataWrapper& cafe) {
    using T = VQInteractableType::VQType;
    ArchiveCityDataID& ids = cafe.ID();

    auto shelf = std::make_shared<VQDataTypeInteractableInfo>();
    shelf->ItemID = kShelfID;
    shelf->SelfType = T::PlateContainerBeanShelf_BeanShelf;
    shelf->SetPosition({2, 0, -3});
    auto plate = std::make_shared<VQDataTypeInteractableInfo>();
    plate->SelfType = T::Plate_BeanShelf;
    plate->StockInPlate = T::FoodIngredient_CoffeeBean;
    // The beans exist only as child ids of the plate: four draws give a plate of four. The plate
    // is filled before it joins the shelf, and the shelf is complete before it is stored.
    for (int i = 0; i < kBeansOnShelf; ++i)
        plate->PushChildID(ids.GetNextInteractableID());
    shelf->AddNewPlateItemInfo(0, plate);
    cafe.StockEtc().AddNewStock(shelf, true);

    auto box = std::make_shared<VQDataTypeInteractableInfo>();
    box->ItemID = kBoxID;
    box->SelfType = T::ContainerBox_BoxItemSmall;
    box->ChildType = T::FoodIngredient_CoffeeBean;
    box->ContainerBoxSpaceType = VQInteractableType::VQContainerSpaceType::Space3x3Narrow;
    // These six ids come from the same source as the shelf's beans, after them, so reordering the
    // blocks changes which ids each holds.
    for (int i = 0; i < kBeansInBox; ++i)
        box->PushChildID(ids.GetNextInteractableID());
    box->SetPosition({6, 0, 5});
    box->SetLocalScale(eng::Vector3{1});
    cafe.StockContainerBox().AddNewStock(box, true);
    // The free box of the first day was handed out already.
    cafe.GlobalData().AddProvidedDefaultStockCount(T::FoodIngredient_CoffeeBean, 1, true);

    // Table and chair appear both in the record and in the SetTrashInfo arguments, so a change has
    // to touch both.
    auto trash = std::make_shared<ArchiveCityDataTrashData>();
    trash->TableID = kTableID;
    trash->ChairIndex = 1;
    trash->Trashes = {T::CustomerCupCoffee};
    cafe.TrashInTable().SetTrashInfo(kTableID, 1, trash, true);

    cafe.StockInCustomer().AddStockOfCustomer(kCustomerID, T::FoodIngredient_CoffeeBean, kBeansHeldUnpaid,
                                              true);

    auto order = std::make_shared<VQDataTypeOrderInfo>();
    order->OrderID = ids.GetNextOrderID();
    // One list entry per box: an order of 2 holds the coffee bean type twice.
    order->OrderItems.assign(size_t(kBoxesOrdered), T::FoodIngredient_CoffeeBean);
    cafe.Order().AddNewOrder(order, true);

    cafe.GlobalData().CashierDesk_SetOpened(T::CashierDesk_FrontDesk1, true);
    cafe.Staff().HireStaffPermanantly(kBarista, true);
    cafe.Staff().HireStaffTemporariy(kTemporary, kTemporaryHireSeconds, false, true);
}

}  // namespace cafe::test
