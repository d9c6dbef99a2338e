/*
 * Builds desks, machine areas, machines and tables in the test world and checks what the stock
 * manager answers about them. The fixture helpers make the objects, and a designer hook writes the
 * fields that the templates would otherwise fill. Each test then puts its objects into the stock
 * manager and compares the lookups with hand-worked results. Customers, trays and busser claims
 * add up within a test, so later expectations depend on the steps before them.
 */
#include <gtest/gtest.h>

#include "DeskTemplatesTest.h"

#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/tables/TableTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/tables/VQPfTableBase.h"
#include "world/RecordingWorldLinks.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;

// A machine with no levers: enough for the registry's questions about desks.
class BareMachine : public VQPfBeverageMachineBase {
public:
    void _BuildAvailableLevers() override {}
};

}  // namespace
}  // namespace cafe::test

template <>
struct eng::Designer<struct RegistryDesksTag> {
    using VQType = cafe::VQInteractableType::VQType;
    // The guide is the object whose showing the tests read back through IsGuideShowing, and the
    // types decide which machines the area may take.
    static void SetArea(cafe::VQPfFurnitureInstallableArea& area, eng::GameObject* guide,
                        std::vector<VQType> types) {
        area._rootGuide = guide;
        area._accetableTypes = std::move(types);
    }
    // The desk types listed here are the ones the machine works for. A desk gets new customers
    // only when a machine names its type.
    static void SetMachine(cafe::VQPfBeverageMachineBase& m, VQType kind, std::vector<VQType> desks) {
        m._interactableType = kind;
        m._defaultConnectedCashierDesk = std::move(desks);
    }
    // Puts the machine straight into the coffee machine cache, without the inventory call that
    // Table uses. The id serves only as the cache key and is not set on the machine itself.
    static void AddMachine(cafe::VQGameManagerStock& s, cafe::VQPfBeverageMachineBase* m, uint64_t id) {
        s._coffeeMachineCache.Set(id, m);
    }
};

namespace cafe::test {
namespace {

using D = eng::Designer<RegistryDesksTag>;

// The registry with real desk and table templates: desks registered by type with their machine
// areas, the machine install guide, and the lookups of desks, seats and trash.
class RegistryDesksTest : public DeskTemplatesTest {
protected:
    // The base setup has to run first, since it registers the templates that Front and Table build
    // from.
    void SetUp() override {
        DeskTemplatesTest::SetUp();
        stock = world->Stock();
    }
    // waitPoints is the capacity of the desk's line: a desk built with 3 is full once three
    // holders queue, and the customer lookup then passes it over.
    VQPfFrontDesk* Front(T type, int waitPoints, eng::Vector3 at) {
        eng::GameObject* go = content::BuildVQPfFrontDesk(nullptr, type, 2.f, waitPoints);
        go->transform()->SetPosition(at);
        return go->GetComponent<VQPfFrontDesk>();
    }
    VQPfFurnitureInstallableArea* Area(eng::Vector3 at, std::vector<T> accepts) {
        auto* go = eng::GameObject::Create("Area");
        // The object stays inactive until its guide and accepted types are set, so whatever the
        // area does on activation already finds them filled in.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* guide = eng::GameObject::Create("Guide", go->transform());
        auto* area = go->AddComponent<VQPfFurnitureInstallableArea>();
        D::SetArea(*area, guide, std::move(accepts));
        go->SetActive(true);
        return area;
    }
    // Each call takes a fresh key, so a second machine does not replace the first in the cache.
    BareMachine* Machine(T kind, std::vector<T> desks) {
        auto* m = eng::GameObject::Create("Machine")->AddComponent<BareMachine>();
        D::SetMachine(*m, kind, std::move(desks));
        D::AddMachine(*stock, m, ++nextId);
        return m;
    }
    // `count` holders queue at the desk's line.
    void Queue(VQPfCashierDeskBase* desk, int count) {
        // A count of zero adds nobody. Holders are never released, so lines only grow during a
        // test. A failed assertion here leaves this helper but not the calling test.
        for (int i = 0; i < count; ++i)
            ASSERT_NE(desk->WaitLine()->OccupyPoint(eng::GameObject::Create("Waiter")), nullptr);
    }
    // The id is set before the table enters the inventory, because the test later looks the table
    // up by that id.
    VQPfTableBase* Table(VQObjectPoolItemType type, uint64_t id) {
        auto* table = services->ObjectPool()->PopupObject<VQPfTableBase>(type, nullptr);
        table->SetID(id);
        stock->AddOrUpdateInstallableInventoryItem(table, true, true);
        return table;
    }

    VQGameManagerStock* stock = nullptr;
    // Raised before use, so the first machine gets 501. The tables use 801 and 802, clear of this
    // range.
    uint64_t nextId = 500;
};

// Covers lookup by desk type, the areas that registration brings in, and the install guide. The
// areas are known to the stock manager only through the desks they are connected to.
TEST_F(RegistryDesksTest, DesksRegisterByTypeWithTheMachineAreasTheyBring) {
    VQPfFrontDesk* first = Front(T::CashierDesk_FrontDesk1, 4, {0, 0, 0});
    VQPfFrontDesk* second = Front(T::CashierDesk_FrontDesk2, 3, {4, 0, 0});
    auto* drive = content::BuildVQPfDriveThruDesk(nullptr, 2.f)->GetComponent<VQPfDriveThruDesk>();
    VQPfFurnitureInstallableArea* coffee = Area({0, 0, 3}, {T::CoffeeMachine_CoffeeMachine});
    VQPfFurnitureInstallableArea* juice = Area({5, 0, 3}, {T::Juicer_Juicer});
    // Nearest of all, but it takes no machine.
    VQPfFurnitureInstallableArea* tables = Area({-9, 0, 0}, {T::Table_TableAnd2Chair});
    content::ConnectMachineAreas(*first, {coffee, tables});
    // The coffee area belongs to both desks, while the juice area comes with the second alone.
    content::ConnectMachineAreas(*second, {coffee, juice});
    Frame();

    // The first desk is registered twice on purpose: the count below must be 3, not 4.
    for (VQPfCashierDeskBase* desk : std::initializer_list<VQPfCashierDeskBase*>{first, second, first, drive})
        stock->CashierDesk_Register(desk);
    EXPECT_EQ(stock->CashierDesk_GetAll().Count(), 3u);
    EXPECT_EQ(stock->CashierDesk_Get(T::CashierDesk_FrontDesk1), first);
    EXPECT_EQ(stock->CashierDesk_Get(T::CashierDesk_FrontDesk2), second);
    EXPECT_EQ(stock->CashierDesk_Get(T::CashierDesk_DriveThru1), drive);
    EXPECT_EQ(stock->CashierDesk_GetDriveThruDeskForCustomer(), drive);
    // No desk of this type was registered, so the lookup answers null rather than some other front
    // desk.
    EXPECT_EQ(stock->CashierDesk_Get(T::CashierDesk_FrontDesk3), nullptr);

    // The juice area is 1 away from this point and the coffee area about 5.1, so juice wins.
    EXPECT_EQ(stock->InstallAreaGetNearestFrom({5, 0, 2}), juice);
    // The table area is only 1 away but is left out. Of the other two, coffee at about 10.4 beats
    // juice at about 15.3.
    EXPECT_EQ(stock->InstallAreaGetNearestFrom({-10, 0, 0}), coffee);

    // The guide shows where the carried machine may go, once, until hidden.
    BareMachine* juicer = Machine(T::Juicer_Juicer, {});
    BareMachine* coffeeMachine = Machine(T::CoffeeMachine_CoffeeMachine, {});
    stock->InstallAreaForBeverageMachine_Show(juicer);
    EXPECT_TRUE(juice->IsGuideShowing());
    EXPECT_FALSE(coffee->IsGuideShowing());
    // The juicer's guide is still up, so this call changes nothing. The same call after the hide
    // lights the coffee area.
    stock->InstallAreaForBeverageMachine_Show(coffeeMachine);
    EXPECT_FALSE(coffee->IsGuideShowing());
    stock->InstallAreaForBeverageMachine_Hide();
    EXPECT_FALSE(juice->IsGuideShowing());
    stock->InstallAreaForBeverageMachine_Show(coffeeMachine);
    EXPECT_TRUE(coffee->IsGuideShowing());
    EXPECT_FALSE(juice->IsGuideShowing());
    EXPECT_FALSE(tables->IsGuideShowing());
}

TEST_F(RegistryDesksTest, ANewCustomerGoesToTheShortestLineAtADeskWithAMachine) {
    VQPfFrontDesk* first = Front(T::CashierDesk_FrontDesk1, 4, {0, 0, 0});
    VQPfFrontDesk* second = Front(T::CashierDesk_FrontDesk2, 3, {4, 0, 0});
    Frame();
    stock->CashierDesk_Register(first);
    stock->CashierDesk_Register(second);
    // No machine works for either desk yet.
    EXPECT_EQ(stock->CashierDesk_GetFrontDeskForCustomer(), nullptr);
    // One machine that names both desk types is enough to open both desks to customers.
    Machine(T::CoffeeMachine_CoffeeMachine, {T::CashierDesk_FrontDesk1, T::CashierDesk_FrontDesk2});

    struct Case {
        int waitingFirst, waitingSecond;
        VQPfFrontDesk* expected;
    };
    // Added up step by step: 0/0 ties to the earlier desk, then fewer waiters win, a full line never.
    const Case cases[] = {{0, 0, first}, {2, 1, second}, {2, 2, first}, {4, 2, second}, {4, 3, nullptr}};
    // The cases give totals, not additions, so the loop queues only the difference. Going from 2/1
    // to 2/2 adds nobody to the first line and one to the second. New cases must therefore never
    // lower a count.
    int queuedFirst = 0, queuedSecond = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waitingFirst) + "/" + std::to_string(c.waitingSecond));
        Queue(first, c.waitingFirst - queuedFirst);
        Queue(second, c.waitingSecond - queuedSecond);
        queuedFirst = c.waitingFirst;
        queuedSecond = c.waitingSecond;
        // With room for 4 and 3, the case 4/2 leaves only the second desk open, and 4/3 fills
        // both, so no desk is returned.
        EXPECT_EQ(stock->CashierDesk_GetFrontDeskForCustomer(), c.expected);
    }
}

TEST_F(RegistryDesksTest, ADeskWhoseMachinesServeOtherDesksGetsNoCustomers) {
    VQPfFrontDesk* first = Front(T::CashierDesk_FrontDesk1, 4, {0, 0, 0});
    VQPfFrontDesk* second = Front(T::CashierDesk_FrontDesk2, 3, {4, 0, 0});
    Frame();
    stock->CashierDesk_Register(first);
    stock->CashierDesk_Register(second);
    Machine(T::CoffeeMachine_CoffeeMachine, {T::CashierDesk_FrontDesk2});
    // The first desk's empty line would win on length, 0 against 2, but the only machine serves
    // the second desk. That desk still has one free point, so it is chosen.
    Queue(second, 2);
    EXPECT_EQ(stock->CashierDesk_GetFrontDeskForCustomer(), second);
}

TEST_F(RegistryDesksTest, SeatsComeFromTablesInPlaceAndCleaningSkipsClaimedTrash) {
    VQPfTableBase* moving = Table(VQObjectPoolItemType::VQPfTableTableAnd4Chair, 801);
    VQPfTableBase* standing = Table(VQObjectPoolItemType::VQPfTableTableAnd2Chair, 802);
    Frame();
    EXPECT_EQ(stock->GetTableOf(802), standing);
    // From here on this table's four chairs are not offered, which leaves two seats in the room.
    moving->SetIsRelocating(true);

    VQPfTableBase* table = nullptr;
    int chair = -1;
    ASSERT_TRUE(stock->TryOccupyTableByCustomer(Customer(1), table, chair));
    EXPECT_EQ(table, standing);
    // Kept apart from chair so that the two customers' seats can be compared.
    int other = -1;
    ASSERT_TRUE(stock->TryOccupyTableByCustomer(Customer(2), table, other));
    EXPECT_EQ(table, standing);
    EXPECT_NE(chair, other);
    // The two-seat table is full and the other is being moved.
    EXPECT_FALSE(stock->TryOccupyTableByCustomer(Customer(3), table, chair));
    // A failed search also clears both outputs, which still held the table and chair of earlier
    // customers.
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(chair, -1);

    EXPECT_FALSE(stock->FindTableToClean(table, chair));
    // Leaves trash at both chairs. The tray has to be on the table before it can be turned into
    // trash.
    for (int c = 0; c < 2; ++c) {
        auto* tray = services->ObjectPool()->PopupObject<VQPfCustomerTray>(
            VQObjectPoolItemType::VQPfCustomerTray, nullptr);
        ASSERT_TRUE(standing->PushTrayOn(tray, c));
        ASSERT_TRUE(standing->ChangeTrayToTrash(c, 0.f, false));
    }
    // Chair 0 is now claimed by reservation, so the search has to move on to chair 1.
    ASSERT_TRUE(standing->ReserveTableToClean(0));
    ASSERT_TRUE(stock->FindTableToClean(table, chair));
    EXPECT_EQ(table, standing);
    EXPECT_EQ(chair, 1);
    // A busser already at that chair: nothing left to hand out.
    auto* busser = eng::GameObject::Create("Busser")->AddComponent<RecordingNPCStaff>();
    ASSERT_TRUE(standing->Staff_Occupy(busser, 1));
    EXPECT_FALSE(stock->FindTableToClean(table, chair));
    // Asked about this one table, the lookup still answers chair 1 with the busser there, while
    // the search over all tables finds nothing. Callers cannot swap one for the other.
    EXPECT_EQ(stock->FindChairToClean(802), 1);
}

}  // namespace
}  // namespace cafe::test
