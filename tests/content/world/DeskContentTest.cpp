/*
 * Builds desks, tip boxes, payment tokens, tables and trash cans from their content templates and
 * checks that the parts the game code relies on are present and in the right place. Objects are
 * built by a direct builder call or instantiated by pool path, most are given a frame, and then
 * they are queried through their game components and destroyed. Two further tests run the content
 * checker itself, once on the shipped templates and once on a tray made too short.
 */
#include <gtest/gtest.h>

#include "DeskTemplatesTest.h"

#include <algorithm>

#include "content/world/WorldContentChecks.h"
#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/tables/TableTemplate.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"
#include "game/world/trash/VQPfTrashCan.h"
#include "game/world/trash/VQPfTrashCanIndoor.h"
#include "world/DeskRig.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;
using PT = VQObjectPoolItemType;

using DeskContentTest = DeskTemplatesTest;

TEST_F(DeskContentTest, ShippedDeskTemplatesHaveNoFindings) {
    EXPECT_EQ(content::CheckDeskContent(), std::vector<std::string>{});
}

TEST_F(DeskContentTest, ATrayShorterThanTheLargestOrderIsNamed) {
    // Registers a tray too small for the largest order; exactly one finding is expected, so the
    // short tray must not set off other complaints.
    RegisterTestTray(2);
    const auto findings = content::CheckDeskContent();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find("largest order"), std::string::npos) << findings[0];
}

TEST_F(DeskContentTest, AFrontDeskServesFromItsCounter) {
    // Built without a parent, the desk has its own origin as the reference for the world positions
    // below: staff at positive z, customers at negative z. The last argument, 3, comes back as the
    // number of wait points.
    eng::GameObject* go = content::BuildVQPfFrontDesk(nullptr, T::CashierDesk_FrontDesk2, 2.f, 3);
    auto* desk = go->GetComponent<VQPfFrontDesk>();
    ASSERT_NE(desk, nullptr);
    Frame();
    EXPECT_EQ(desk->InteractableType(), T::CashierDesk_FrontDesk2);
    // The desk's creation wrote its own type into its tip box.
    ASSERT_NE(desk->TipBox(), nullptr);
    EXPECT_EQ(desk->TipBox_GetConnectedCashierDesk(), T::CashierDesk_FrontDesk2);
    EXPECT_TRUE(desk->TipBox_IsValid());
    // Workers stand on the floor behind the counter, customers queue in front of it.
    EXPECT_FLOAT_EQ(desk->GetStaffWorkingPoint()->position().y, 0.f);
    // Half the depth is the distance from the counter's middle to its edge, so the worker has to
    // stand beyond it.
    EXPECT_GT(desk->GetStaffWorkingPoint()->position().z, content::kCounterDepth * 0.5f);
    auto* line = desk->WaitLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetWaitPointCount(), 3);

    // A registered customer gets a real tray on the counter top, at the customer's edge.
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(Customer(7)));
    VQPfCustomerTray* tray = desk->PeekCustomerTray();
    ASSERT_NE(tray, nullptr);
    EXPECT_NEAR(tray->transform()->position().y, content::kCounterHeight, 1e-4f);
    EXPECT_LT(tray->transform()->position().z, 0.f);
    eng::Object::Destroy(go);
}

// Two boxes with different tips are alive together. If they wrote to one common material, both
// would read the amount set last, and the first check would fail.
TEST_F(DeskContentTest, TheTipBoxFillsItsOwnCopyOfTheMoneyMaterial) {
    eng::GameObject* a = content::BuildVQPfTipBox(nullptr);
    eng::GameObject* b = content::BuildVQPfTipBox(nullptr);
    Frame();
    auto* boxA = a->GetComponent<VQPfTipBox>();
    auto* boxB = b->GetComponent<VQPfTipBox>();
    boxA->SetCurrentTip(15);
    boxB->SetCurrentTip(45);
    // Returns the fill of the first child renderer whose material has the property. 99 is far from
    // both expected values, so a box without such a material fails the check.
    auto fill = [](eng::GameObject* go) {
        for (eng::Renderer* r : go->GetComponentsInChildren<eng::Renderer>())
            if (r->sharedMaterial() && r->sharedMaterial()->HasProperty("_FillAmount"))
                return r->sharedMaterial()->GetFloat("_FillAmount");
        return 99.f;
    };
    EXPECT_NEAR(fill(a), -0.085f, 1e-5f);
    EXPECT_NEAR(fill(b), 0.f, 1e-5f);
    eng::Object::Destroy(a);
    eng::Object::Destroy(b);
}

TEST_F(DeskContentTest, TheTokenShowsTheModelOfItsPayment) {
    eng::GameObject* go = content::BuildVQPfPaymentMethod(nullptr);
    auto* token = go->GetComponent<VQPfPaymentMethod>();
    ASSERT_NE(token, nullptr);
    // Hidden until the customer holds it out.
    EXPECT_FALSE(go->activeSelf());
    // The kind is chosen while the token is still hidden, so the right model is already in place
    // when it appears. The later change to CreditCard must swap the models at once, with no frame
    // between.
    token->SetPaymentMethod(VQPfPaymentMethod::VQPaymentType::Cash);
    token->ShowPaymentMethod();
    const eng::Transform* t = go->transform();
    EXPECT_FALSE(t->Find("RootCredit")->gameObject()->activeSelf());
    EXPECT_TRUE(t->Find("RootCash")->gameObject()->activeSelf());
    token->SetPaymentMethod(VQPfPaymentMethod::VQPaymentType::CreditCard);
    EXPECT_TRUE(t->Find("RootCredit")->gameObject()->activeSelf());
    EXPECT_FALSE(t->Find("RootCash")->gameObject()->activeSelf());
    eng::Object::Destroy(go);
}

// Busser spots must be reachable: on the floor, outside the table top and every chair.
TEST_F(DeskContentTest, TableChairsAreCompleteAndBusserSpotsStandClear) {
    for (PT type : {PT::VQPfTableTableAnd2Chair, PT::VQPfTableTableAnd4Chair}) {
        SCOPED_TRACE(ObjectPoolItemTypes::NameOf(type));
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
        auto* table = go->GetComponent<VQPfTableBase>();
        ASSERT_NE(table, nullptr);
        Frame();
        const int chairs = type == PT::VQPfTableTableAnd2Chair ? 2 : 4;
        ASSERT_EQ(table->GetChairCount(), chairs);
        // The table top and all chairs are collected before any spot is tested, since a chair's
        // cleaning point may be clear of its own chair and still lie in a neighbour's.
        std::vector<eng::Bounds> blocked{table->GetInteractableCollider()->bounds()};
        for (int i = 0; i < chairs; ++i)
            blocked.push_back(table->GetChairAt(i)->GetComponent<eng::Collider>()->bounds());
        for (int i = 0; i < chairs; ++i) {
            const VQPfTableChairBase* chair = table->GetChairAt(i);
            EXPECT_NEAR(table->GetCustomerSittingPoint(i)->position().y, content::kSeatHeight, 1e-4f);
            const eng::Vector3 spot = chair->GetCleaningPoint()->position();
            EXPECT_FLOAT_EQ(spot.y, 0.f);
            // The mesh loses each carved outline widened by a walker's radius.
            constexpr float kWalkerRadius = 0.3f;
            for (const eng::Bounds& b : blocked) {
                // A point is inside only when it overlaps on both axes; height is left out because
                // the spots lie on the floor. For a box centred at 0 with a half width of 0.5 the
                // limit is 0.8: 0.7 counts as blocked on that axis, 0.9 as clear.
                const bool inside = std::abs(spot.x - b.center.x) < b.extents.x + kWalkerRadius &&
                                    std::abs(spot.z - b.center.z) < b.extents.z + kWalkerRadius;
                EXPECT_FALSE(inside) << "cleaning point " << i;
            }
        }
        // Every chair takes a tray at its own place.
        for (int i = 0; i < chairs; ++i) {
            // The table picks the chair and hands back its index, so the tray goes to that chair
            // and not to i. The ids from 100 upwards make every customer a different one.
            int chair = -1;
            ASSERT_TRUE(table->TryOccupyTableForCustomer(Customer(uint64_t(100 + i)), chair));
            auto* tray = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(PT::VQPfCustomerTray))
                             ->GetComponent<VQPfCustomerTray>();
            EXPECT_TRUE(table->PushTrayOn(tray, chair));
        }
        eng::Object::Destroy(go);
    }
}

TEST_F(DeskContentTest, TheOutdoorLidOpensWhileAimedAtAndTheIndoorCanHasNone) {
    eng::GameObject* outdoor = content::BuildVQPfTrashCan(nullptr);
    eng::GameObject* indoor = content::BuildVQPfTrashCanIndoor(nullptr);
    Frame();
    auto* can = outdoor->GetComponent<VQPfTrashCan>();
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->InteractableType(), T::TrashCan_TrashCan);
    EXPECT_FALSE(can->IsOpened());
    eng::Transform* lid = outdoor->transform()->Find("Lid");
    // The shut angle is read before anything aims at the can, as the reference for both the
    // opening and the return.
    const float shut = lid->localEulerAngles().x;
    can->OnEnterRaycastTarget();
    // The lid swings over time, so 60 frames pass before its angle is judged.
    Frames(60);
    EXPECT_TRUE(can->IsOpened());
    // The difference is taken without its sign, so either direction of swing passes.
    EXPECT_GT(std::abs(lid->localEulerAngles().x - shut), 45.f);
    can->OnExitRaycastTarget();
    Frames(60);
    EXPECT_FALSE(can->IsOpened());
    EXPECT_NEAR(lid->localEulerAngles().x, shut, 1.f);

    auto* inside = indoor->GetComponent<VQPfTrashCanIndoor>();
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->InteractableType(), T::TrashCan_TrashCan);
    // The indoor can is the same interactable type, yet has no child of this name to animate.
    EXPECT_EQ(indoor->transform()->Find("Lid"), nullptr);
    eng::Object::Destroy(outdoor);
    eng::Object::Destroy(indoor);
}

}  // namespace
}  // namespace cafe::test
