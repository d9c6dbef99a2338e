/*
 * Builds a complete delivery desk in the scene without a saved prefab, and hands raw pointers to
 * its parts back to the test. BuildTestDeliveryDesk is the top of the chain: it calls
 * BuildTestScreen and BuildTestShelf here and BuildTestPos from the desk rig, then adds the desk
 * component. The builders follow one order: create the root inactive, add children and components,
 * write the component's fields through the Designer specialisation, then activate. After that a
 * test feeds orders and stock through the same specialisation, under the alias DeliveryD.
 */
#pragma once
// The delivery corner built in code for the delivery tests: the desk with its dummy customer,
// rider point, terminal and tray point, the bag shelf, and the TV's screen with its rows.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "game/world/delivery/VQPfDeliveryBag.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/delivery/VQPfDeliveryOrderScreen.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemOrder.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemRecipe.h"
#include "game/world/delivery/VQPfDeliveryOrderTV.h"
#include "game/world/delivery/VQPfDeliveryWaitLine.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "world/DeskRig.h"

// Writes the underscore-named fields of the delivery classes directly. The tag is declared right
// in the template argument and needs no definition; it keeps this specialisation apart from the
// one for DeskRigTag, so a test can include both headers.
template <>
struct eng::Designer<struct DeliveryRigTag> {
    // The position in each vector becomes the row index on the screen, so pass the rows in display
    // order. Both vectors are taken by value and moved in; a caller that still needs its list must
    // keep a copy.
    static void SetScreen(cafe::VQPfDeliveryOrderScreen& s, eng::GameObject* list, eng::GameObject* current,
                          std::vector<eng::Ref<cafe::VQPfDeliveryOrderScreenItemOrder>> orders,
                          eng::WorldText* title,
                          std::vector<eng::Ref<cafe::VQPfDeliveryOrderScreenItemRecipe>> recipes) {
        s._rootTotalOrderList = list;
        s._rootCurrentOrderInfo = current;
        s._itemOrder = std::move(orders);
        s._textCurrentOrderTitle = title;
        s._itemRecipe = std::move(recipes);
    }
    static void SetOrderRow(cafe::VQPfDeliveryOrderScreenItemOrder& r, eng::WorldText* t) {
        r._textOrder = t;
    }
    // The name, rectangle and checkmark live on children of the row object, while the row
    // component itself sits on the parent.
    static void SetRecipeRow(cafe::VQPfDeliveryOrderScreenItemRecipe& r, eng::WorldText* t, eng::Image* back,
                             eng::Image* check) {
        r._textRecipeName = t;
        r._imageRectangle = back;
        r._imageCheckmark = check;
    }
    static void SetTV(cafe::VQPfDeliveryOrderTV& tv, cafe::VQPfDeliveryOrderScreen* s) {
        tv._orderScreen = s;
    }
    static void SetShelf(cafe::VQPfDeliveryWaitLine& l, std::vector<eng::Ref<eng::Transform>> points,
                         eng::Transform* overflow) {
        l._waitPoints = std::move(points);
        l._overflowPoint = overflow;
    }
    // Also fixes the desk's type to CashierDesk_Delivery1, so a second desk built this way would
    // carry the same type. The dummy is passed as its interface and wrapped in a Ref explicitly.
    static void SetDesk(cafe::VQPfDeliveryDesk& d, cafe::IVQPfNPCCustomerDummy* dummy,
                        cafe::VQPfDeliveryOrderTV* tv, cafe::VQPfDeliveryWaitLine* shelf,
                        eng::Transform* riderPoint, cafe::VQPfPosDeviceBase* pos, eng::Transform* trayPoint) {
        d._interactableType = cafe::VQInteractableType::VQType::CashierDesk_Delivery1;
        d._dummyCustomer = eng::Ref<cafe::IVQPfNPCCustomerDummy>(dummy);
        d._orderTV = tv;
        d._deliveryWaitLine = shelf;
        d._deliveryManWorkingPoint = riderPoint;
        d._posDevice = pos;
        d._posTray = trayPoint;
    }
    // Appends straight to the pending list, with no check for duplicates or null, and leaves the
    // automatic order timer as it was.
    static void PushOrder(cafe::VQPfDeliveryDesk& d, std::shared_ptr<cafe::VQDataTypeDeliveryOrderInfo> o) {
        d._pendingDeliveryOrderData.push_back(std::move(o));
    }
    // Reads the timer without changing it, so a test can compare the value before and after
    // stepping frames.
    static float OrderTimer(const cafe::VQPfDeliveryDesk& d) { return d._elapsedAutomaticOrder; }
    // Replaces both caches as a whole. The clear comes first so that counts from an earlier call
    // do not linger: after {A, 3} and then {B, 1}, A has no entry left. Passing an empty list for
    // `sellable` leaves no sellable recipes.
    static void SetStock(cafe::VQGameManagerStock& s,
                         std::vector<std::pair<cafe::VQInteractableType::VQType, int>> counts,
                         std::vector<cafe::VQInteractableType::VQRecipeType> sellable) {
        s._allStocksCache.Clear();
        for (auto [type, count] : counts)
            s._allStocksCache.Set(type, count);
        s._availableEtcRecipesCache = std::move(sellable);
    }
};

namespace cafe::test {

using DeliveryD = eng::Designer<DeliveryRigTag>;

// Plain pointers to objects that the scene holds; the struct owns nothing, and the pointers are
// good only while those objects live. Entry i of a row vector is the same component as entry i in
// the screen's own list.
struct ScreenRig {
    VQPfDeliveryOrderScreen* screen = nullptr;
    std::vector<VQPfDeliveryOrderScreenItemOrder*> orderRows;
    std::vector<VQPfDeliveryOrderScreenItemRecipe*> recipeRows;
    eng::WorldText* title = nullptr;
    eng::GameObject* listPage = nullptr;
    eng::GameObject* currentPage = nullptr;
};

// With the defaults the screen has five order rows and six recipe rows. Pass smaller numbers to
// test more orders or recipes than there are rows; zero gives empty row lists but still both pages
// and the title.
inline ScreenRig BuildTestScreen(eng::Transform* parent, int orderRows = 5, int recipeRows = 6) {
    ScreenRig rig;
    auto* go = eng::GameObject::Create("Screen", parent);
    // Stays inactive until SetScreen has run, so whatever activation sets off finds the pages and
    // rows already in place.
    go->SetActive(false);
    rig.listPage = eng::GameObject::Create("TotalOrderList", go->transform());
    rig.currentPage = eng::GameObject::Create("CurrentOrderInfo", go->transform());
    std::vector<eng::Ref<VQPfDeliveryOrderScreenItemOrder>> orders;
    for (int i = 0; i < orderRows; ++i) {
        auto* row = eng::GameObject::Create("ItemOrder", rig.listPage->transform());
        auto* text = eng::GameObject::Create("Text", row->transform())->AddComponent<eng::WorldText>();
        auto* item = row->AddComponent<VQPfDeliveryOrderScreenItemOrder>();
        DeliveryD::SetOrderRow(*item, text);
        // The same row goes to two lists: the Ref list is moved into the screen below, and the raw
        // pointer list stays with the test.
        orders.emplace_back(item);
        rig.orderRows.push_back(item);
    }
    rig.title =
        eng::GameObject::Create("Title", rig.currentPage->transform())->AddComponent<eng::WorldText>();
    std::vector<eng::Ref<VQPfDeliveryOrderScreenItemRecipe>> recipes;
    for (int i = 0; i < recipeRows; ++i) {
        auto* row = eng::GameObject::Create("ItemRecipe", rig.currentPage->transform());
        auto* text = eng::GameObject::Create("Name", row->transform())->AddComponent<eng::WorldText>();
        auto* back = eng::GameObject::Create("Rectangle", row->transform())->AddComponent<eng::Image>();
        auto* check = eng::GameObject::Create("Checkmark", row->transform())->AddComponent<eng::Image>();
        auto* item = row->AddComponent<VQPfDeliveryOrderScreenItemRecipe>();
        DeliveryD::SetRecipeRow(*item, text, back, check);
        recipes.emplace_back(item);
        rig.recipeRows.push_back(item);
    }
    rig.screen = go->AddComponent<VQPfDeliveryOrderScreen>();
    DeliveryD::SetScreen(*rig.screen, rig.listPage, rig.currentPage, std::move(orders), rig.title,
                         std::move(recipes));
    go->SetActive(true);
    return rig;
}

// A shelf of `points` stand points, with an overflow point or not.
inline VQPfDeliveryWaitLine* BuildTestShelf(eng::Transform* parent, int points, bool overflow) {
    auto* go = eng::GameObject::Create("Shelf", parent);
    go->SetActive(false);
    // This is a world position, unlike the local ones below. It puts the shelf away from the
    // desk's origin, so a bag that was really moved to a stand point can be told from one left at
    // zero.
    go->transform()->SetPosition({5, 1, 0});
    std::vector<eng::Ref<eng::Transform>> list;
    for (int i = 0; i < points; ++i) {
        auto* p = eng::GameObject::Create("StandPoint_" + std::to_string(i), go->transform())->transform();
        // Stand points run along the shelf's x axis in steps of 0.3: three points lie at local x
        // 0, 0.3 and 0.6. The overflow point is at x 2, so up to seven points (the last at 1.8)
        // stay short of it.
        p->SetLocalPosition({0.3f * float(i), 0, 0});
        list.emplace_back(p);
    }
    // Stays null when no overflow point is asked for, and the shelf then receives that null.
    eng::Transform* extra = nullptr;
    if (overflow) {
        extra = eng::GameObject::Create("OverflowPoint", go->transform())->transform();
        extra->SetLocalPosition({2, 0, 0});
    }
    auto* shelf = go->AddComponent<VQPfDeliveryWaitLine>();
    DeliveryD::SetShelf(*shelf, std::move(list), extra);
    go->SetActive(true);
    return shelf;
}

// Borrowed pointers again. The TV, the terminal and the tray point are not handed out; a test
// reaches them through the desk.
struct DeliveryRig {
    VQPfDeliveryDesk* desk = nullptr;
    RecordingNPCCustomerDummy* dummy = nullptr;
    ScreenRig screen;
    VQPfDeliveryWaitLine* shelf = nullptr;
    eng::Transform* riderPoint = nullptr;
};

// Takes no parent, so the desk becomes a root object. The fixture's scene has to be ready before
// the call.
inline DeliveryRig BuildTestDeliveryDesk() {
    DeliveryRig rig;
    auto* go = eng::GameObject::Create("DeliveryDesk");
    // The root stays inactive through all the nested builders. Those activate their own objects on
    // the way, but the desk is switched on last, when its references are complete.
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    auto* tray = eng::GameObject::Create("_posTray", go->transform())->transform();
    rig.dummy = eng::GameObject::Create("Dummy", go->transform())->AddComponent<RecordingNPCCustomerDummy>();
    auto* tv = eng::GameObject::Create("TV", go->transform())->AddComponent<VQPfDeliveryOrderTV>();
    // The screen hangs under the TV object and is then given to the TV, so it has to be built
    // before SetTV can run.
    rig.screen = BuildTestScreen(tv->transform());
    DeliveryD::SetTV(*tv, rig.screen.screen);
    // Three stand points and an overflow point: the fourth bag is the first one that finds no
    // stand point free.
    rig.shelf = BuildTestShelf(go->transform(), 3, true);
    rig.riderPoint = eng::GameObject::Create("RiderPoint", go->transform())->transform();
    // The two colours are white and yellow, the ends of the terminal's guide flicker. The PosRig
    // is local, so its parts list is dropped here and only the device pointer goes on to the desk.
    PosRig pos = BuildTestPos(go->transform(), {1, 1, 1, 1}, {1, 1, 0, 1});
    // Added after the children exist, because SetDesk needs pointers to all of them.
    rig.desk = go->AddComponent<VQPfDeliveryDesk>();
    DeliveryD::SetDesk(*rig.desk, rig.dummy, tv, rig.shelf, rig.riderPoint, pos.pos, tray);
    go->SetActive(true);
    return rig;
}

}  // namespace cafe::test
