/*
 * Fills the fields of the delivery desk, its shelf, TV, order screens, screen rows and bag with
 * parts made elsewhere, and reads a few of them back. The desk points to the TV and the shelf, the
 * TV and the terminal each to an order screen, and a screen to its rows, so a part has to exist
 * before the call that links it. The setters store what they get without checking it. Nothing is
 * kept here: the values live in the components passed in.
 */
#pragma once
// Designer access for the delivery corner's builders: the desk, the bag shelf, the order TV and
// its screen rows, and the bag.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "game/characters/customer/VQPfNPCCustomerDummy.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/delivery/VQPfDeliveryOrderScreen.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemOrder.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemRecipe.h"
#include "game/world/delivery/VQPfDeliveryOrderTV.h"
#include "game/world/delivery/VQPfDeliveryWaitLine.h"
#include "game/world/delivery/VQPfPosDeviceDelivery.h"
#include "game/world/links/IVQPfNPCCustomerDummy.h"

// The tag is declared right in the argument list and needs no definition, since it only selects
// this specialization. That declaration lands in the global namespace, where the alias at the end
// of the file finds it.
template <>
struct eng::Designer<struct DeliveryContentTag> {
    static void SetDesk(cafe::VQPfDeliveryDesk& d, cafe::IVQPfNPCCustomerDummy* dummy,
                        cafe::VQPfDeliveryOrderTV* tv, cafe::VQPfDeliveryWaitLine* shelf,
                        eng::Transform* riderPoint) {
        // The type is fixed here and not a parameter, so a desk set up through this call is the
        // delivery desk whatever else is passed.
        d._interactableType = cafe::VQInteractableType::VQType::CashierDesk_Delivery1;
        d._dummyCustomer = eng::Ref<cafe::IVQPfNPCCustomerDummy>(dummy);
        d._orderTV = tv;
        d._deliveryWaitLine = shelf;
        d._deliveryManWorkingPoint = riderPoint;
    }
    static void SetShelf(cafe::VQPfDeliveryWaitLine& s, std::vector<eng::Ref<eng::Transform>> points,
                         eng::Transform* overflow) {
        // This replaces the whole list and keeps its order, so ShelfPoint(s, 0) is the first point
        // passed in.
        s._waitPoints = std::move(points);
        s._overflowPoint = overflow;
    }
    static void SetTV(cafe::VQPfDeliveryOrderTV& tv, cafe::VQPfDeliveryOrderScreen* screen) {
        tv._orderScreen = screen;
    }
    // The terminal has a screen field of its own, so SetTV does not fill it and each needs its own
    // call.
    static void SetTerminalScreen(cafe::VQPfPosDeviceDelivery& terminal,
                                  cafe::VQPfDeliveryOrderScreen* screen) {
        terminal._orderScreen = screen;
    }
    static void SetScreen(cafe::VQPfDeliveryOrderScreen& s, eng::GameObject* listPage,
                          eng::GameObject* orderPage,
                          std::vector<eng::Ref<cafe::VQPfDeliveryOrderScreenItemOrder>> orders,
                          eng::WorldText* title,
                          std::vector<eng::Ref<cafe::VQPfDeliveryOrderScreenItemRecipe>> recipes) {
        s._rootTotalOrderList = listPage;
        s._rootCurrentOrderInfo = orderPage;
        s._itemOrder = std::move(orders);
        s._textCurrentOrderTitle = title;
        s._itemRecipe = std::move(recipes);
    }
    static void SetOrderRow(cafe::VQPfDeliveryOrderScreenItemOrder& row, eng::WorldText* text) {
        row._textOrder = text;
    }
    static void SetRecipeRow(cafe::VQPfDeliveryOrderScreenItemRecipe& row, eng::WorldText* name,
                             eng::Image* back, eng::Image* check) {
        row._textRecipeName = name;
        row._imageRectangle = back;
        row._imageCheckmark = check;
    }
    static void StampBag(cafe::VQObjectPoolItemBase& bag) {
        // The parameter is the pool item base, so the compiler accepts another kind of pooled item
        // here and it would be marked as a bag.
        bag._objectItemType = cafe::VQObjectPoolItemType::VQPfDeliveryBag;
    }
    // Read back by the checks.
    static cafe::VQPfDeliveryWaitLine* Shelf(const cafe::VQPfDeliveryDesk& d) {
        return d._deliveryWaitLine.Get();
    }
    static cafe::VQPfDeliveryOrderTV* TV(const cafe::VQPfDeliveryDesk& d) { return d._orderTV.Get(); }
    static size_t ShelfPointCount(const cafe::VQPfDeliveryWaitLine& s) { return s._waitPoints.size(); }
    static eng::Transform* ShelfPoint(const cafe::VQPfDeliveryWaitLine& s, size_t i) {
        // An index past the end gives null: with four points, i = 4 fails the test. An empty entry
        // gives null too, so compare i with ShelfPointCount to tell the two apart.
        return i < s._waitPoints.size() ? s._waitPoints[i].Get() : nullptr;
    }
    static eng::Transform* Overflow(const cafe::VQPfDeliveryWaitLine& s) { return s._overflowPoint.Get(); }
};

namespace cafe::content {
using DeliveryDesigner = eng::Designer<DeliveryContentTag>;
}  // namespace cafe::content
