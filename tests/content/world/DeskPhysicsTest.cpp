/*
 * Lets objects fall under the stepped physics and checks where they come to rest and which of them
 * a trash can reports. The fixture registers the templates and offers two ways to drop something,
 * a plain crate or a real pooled item. Each test places its objects, runs enough frames for them
 * to land and then reads positions or the log.
 */
#include <gtest/gtest.h>

#include "DeskTemplatesTest.h"

#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/tables/TableTemplate.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/trash/VQPfTrashCan.h"
#include "world/RecordingWorldLinks.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using PT = VQObjectPoolItemType;

// Stands in for whoever handles thrown objects. It is a component because the can's callback is
// bound to an object and one of its methods. It keeps plain pointers in order of arrival and owns
// neither cans nor objects.
class ThrowAwayLog : public eng::Component {
public:
    void Thrown(VQPfTrashCanBase* can, VQPfInteractableObjectBase* object) {
        thrown.push_back({can, object});
    }
    std::vector<std::pair<VQPfTrashCanBase*, VQPfInteractableObjectBase*>> thrown;
};

// The templates under the real physics step: what lands on a counter or a table rests on its top,
// and what falls into an outdoor can is noticed.
class DeskPhysicsTest : public DeskTemplatesTest {
protected:
    void SetUp() override {
        DeskTemplatesTest::SetUp();
        // The boxes dropped below are instantiated by path, so their templates have to be
        // registered before a test starts.
        content::RegisterWorldObjectTemplates();
    }
    // A 0.2 m crate of the default layer, falling from `at`.
    eng::Rigidbody* Drop(eng::Vector3 at) {
        auto* go = eng::GameObject::Create("Dropped");
        go->AddComponent<eng::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* body = go->AddComponent<eng::Rigidbody>();
        go->transform()->SetPosition(at);
        // Hands the new position to the physics side before the first step, so the fall starts
        // from `at` and not from where the object was created.
        eng::Physics::SyncTransforms();
        return body;
    }
    // Instantiates a pooled item, moves it to `at` and turns its gravity on. T must be a component
    // on the template's root object, because the lookup's result is used without a check.
    template <class T>
    T* Falling(PT type, eng::Vector3 at) {
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
        go->transform()->SetPosition(at);
        auto* o = go->GetComponent<T>();
        o->EnableGravity(true);
        eng::Physics::SyncTransforms();
        return o;
    }
};

TEST_F(DeskPhysicsTest, WhatLandsOnTheCounterOrATableRestsOnItsTop) {
    eng::GameObject* desk =
        content::BuildVQPfFrontDesk(nullptr, VQInteractableType::VQType::CashierDesk_FrontDesk1, 2.f, 3);
    eng::GameObject* table =
        eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(PT::VQPfTableTableAnd4Chair));
    // Four metres along x keep the table and its crate away from the desk at the origin.
    table->transform()->SetPosition({4, 0, 0});
    Frame();
    // The change lands where the customer's hand meets the counter.
    const eng::Vector3 top = desk->GetComponent<VQPfFrontDesk>()->GetCashChangePointTo()->position();
    eng::Rigidbody* onCounter = Drop({top.x, 1.6f, top.z});
    eng::Rigidbody* onTable = Drop({4, 1.3f, 0});
    Frames(150);
    // A crate's position is its centre, so at rest it lies half of its 0.2 m above the surface;
    // 0.02 allows for settling.
    EXPECT_NEAR(onCounter->transform()->position().y, content::kCounterHeight + 0.1f, 0.02f);
    EXPECT_NEAR(onTable->transform()->position().y, content::kTableHeight + 0.1f, 0.02f);
}

TEST_F(DeskPhysicsTest, TheThrownBoxIsReportedOnceAndNothingElseIs) {
    eng::GameObject* go = content::BuildVQPfTrashCan(nullptr);
    auto* can = go->GetComponent<VQPfTrashCan>();
    auto* log = eng::GameObject::Create("Log")->AddComponent<ThrowAwayLog>();
    can->SetOnHandleThrowAway({log, &ThrowAwayLog::Thrown});
    Frame();

    auto* thrown = Falling<VQPfContainerBox>(PT::VQPfContainerBoxItemSmall, {0, 1.5f, 0});
    // The can reports only the object it has been told to expect, so this is set before the box
    // has had time to fall in.
    can->SetAcceptableObject(thrown);
    Frames(90);
    ASSERT_EQ(log->thrown.size(), 1u);
    EXPECT_EQ(log->thrown[0].first, can);
    EXPECT_EQ(log->thrown[0].second, thrown);
    // The report uses up the expectation. With none set, what lands afterwards goes unreported.
    EXPECT_EQ(can->AcceptableObject(), nullptr);

    // Another box, then tray trash, land on the same can: nothing more is reported.
    Falling<VQPfContainerBox>(PT::VQPfContainerBoxItemSmall, {0, 2.f, 0.05f});
    // The different heights and small offsets along z keep the two from starting inside each
    // other.
    Falling<VQPfCustomerTrayTrash>(PT::VQPfCustomerTrayTrash, {0, 2.5f, -0.05f});
    Frames(90);
    EXPECT_EQ(log->thrown.size(), 1u);
}

}  // namespace
}  // namespace cafe::test
