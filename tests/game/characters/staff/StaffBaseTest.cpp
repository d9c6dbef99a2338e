/*
 * Checks what the shared staff component does on its own: which visuals follow a hiring status,
 * how action speed reaches the agent, what set-up and Cleanup leave behind, and which animation
 * requests reach the animator. StaffRig builds an inactive object with its components and
 * children, Designer writes the references into the staff component, and activation then runs the
 * set-up. The last two tests follow the remaining-time label, whose text depends on both the game
 * clock and the staff record, so SetTime moves the running and the saved clock together.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/WorldText.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/anim/VQAnimDeliveryMan.h"
#include "game/characters/anim/VQAnimStaff.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/characters/staff/VQPfNPCStaffBase.h"
#include "game/characters/staff/VQPfNPCStaffJobSeekingSign.h"
#include "game/characters/staff/VQPfStaffRemainedTime.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "world/WorldFixture.h"

// Writes the underscore members directly, in place of the values a template would carry. The tag
// type is first declared right here, in the global namespace, where the alias D further down finds
// it.
template <>
struct eng::Designer<struct StaffBaseTestTag> {
    static void Wire(cafe::VQPfNPCStaffBase& s, cafe::DescriptorElement::VQStaffType type,
                     cafe::VQPfStaffRemainedTime* label, cafe::VQPfNPCStaffJobSeekingSign* sign,
                     eng::FreeLookCamera* camera) {
        s._staffType = type;
        s._uiRemainedTime = label;
        s._jobSeekingSign = sign;
        s._cmFreeLookForPlayer = camera;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<StaffBaseTestTag>;
using ST = DescriptorElement::VQStaffType;
using H = IVQPfNPCStaffBase::VQHiringStatus;
using A = VQNPCAnimType;

void AddAnimParameters(eng::Animator* animator) {
    animator->AddParameter("AnimValue", eng::AnimatorControllerParameterType::Int);
    animator->AddParameter("AnimUpperValue", eng::AnimatorControllerParameterType::Int);
}

// A staff member built the way its template is: body with hands, animator bridge, agent, collider
// and tree; a label and a sign as children; a camera near the face.
struct StaffRig {
    VQPfNPCStaffBase* staff = nullptr;
    eng::Animator* animator = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    eng::BoxCollider* collider = nullptr;
    eng::bt::BehaviorTree* tree = nullptr;
    VQPfStaffRemainedTime* label = nullptr;
    eng::WorldText* text = nullptr;
    VQPfNPCStaffJobSeekingSign* sign = nullptr;
    eng::FreeLookCamera* camera = nullptr;

    // Each flag leaves out one piece that the set-up needs. With label false the label object is
    // still built and just not handed to the staff component.
    struct Parts {
        bool anim = true;
        bool label = true;
        bool agent = true;
    };

    // The flags are spelled out because the in-class defaults of a nested struct cannot be relied
    // on in a default argument before the outer class is complete.
    explicit StaffRig(ST type, Parts parts = Parts{true, true, true}) {
        auto* go = eng::GameObject::Create("Staff");
        // Kept inactive while components are added, so the set-up does not run before the
        // references are wired.
        go->SetActive(false);
        go->AddComponent<VQPfNPCHandManager>();
        animator = go->AddComponent<eng::Animator>();
        AddAnimParameters(animator);
        if (parts.anim) go->AddComponent<VQAnimStaff>();
        if (parts.agent) agent = go->AddComponent<eng::NavMeshAgent>();
        collider = go->AddComponent<eng::BoxCollider>();
        tree = go->AddComponent<eng::bt::BehaviorTree>();
        auto* labelGo = eng::GameObject::Create("RemainedTime", go->transform());
        labelGo->transform()->SetLocalPosition({0, 2.1f, 0});
        text = labelGo->AddComponent<eng::WorldText>();
        label = labelGo->AddComponent<VQPfStaffRemainedTime>();
        label->SetTextRemainedTime(text);
        sign = eng::GameObject::Create("Sign", go->transform())->AddComponent<VQPfNPCStaffJobSeekingSign>();
        camera = eng::GameObject::Create("Camera", go->transform())->AddComponent<eng::FreeLookCamera>();
        camera->SetPriority(30);
        staff = go->AddComponent<VQPfNPCStaffBase>();
        D::Wire(*staff, type, parts.label ? label : nullptr, sign, camera);
        // Tests inspect the rig right after construction without running a frame, so the set-up
        // has to be complete when activation returns.
        go->SetActive(true);
    }
    bool LabelShown() const { return label->gameObject()->activeSelf(); }
    bool SignShown() const { return sign->gameObject()->activeSelf(); }
    int AnimValue() const { return animator->GetInteger(VQAnimCustomer::IdAnimValue()); }
    int UpperValue() const { return animator->GetInteger(VQAnimCustomer::IdAnimUpperValue()); }
};

class StaffBaseTest : public test::WorldTest {
protected:
    // StockClerk1 has no row here, which gives the speed test its fallback case.
    void AdjustTables(VQStaticDataAssets& assets) override {
        VQStaticDataStaffInfo::Row barista;
        barista.StaffType = ST::Barista1;
        barista.StaffBaseMoveSpeed = 2.f;
        VQStaticDataStaffInfo::Row busser;
        busser.StaffType = ST::Busser1;
        busser.StaffBaseMoveSpeed = 3.f;
        assets.StaffInfo->SetRows({barista, busser});
    }
    // The running clock and the saved one the hire's working time is counted on.
    void SetTime(float seconds) {
        Clock()->ResetToStartingTime(seconds);
        Cafe()->DayAndNight().SetElapsedSeconds(seconds, false);
    }
};

TEST_F(StaffBaseTest, WhatEachHiringStatusShows) {
    struct Case {
        ST type;
        H status;
        bool collider, sign, label;
    };
    // The sign goes with job seeking and the label with a temporary hire. The collider is on for
    // all three job seekers, but after hiring it stays on just for the barista.
    const Case cases[] = {
        {ST::Barista1, H::JobSeeking, true, true, false},
        {ST::Busser1, H::JobSeeking, true, true, false},
        {ST::StockClerk1, H::JobSeeking, true, true, false},
        {ST::Barista1, H::HiredPermanantly, true, false, false},
        {ST::Barista1, H::HiredTemporary, true, false, true},
        {ST::Busser1, H::HiredPermanantly, false, false, false},
        {ST::Busser1, H::HiredTemporary, false, false, true},
        {ST::StockClerk1, H::HiredTemporary, false, false, true},
        {ST::StockClerk1, H::HiredTerminated, false, false, false},
    };
    for (const Case& c : cases) {
        StaffRig rig(c.type);
        rig.staff->SetHiringStatus(c.status);
        SCOPED_TRACE(int(c.type) * 1000 + int(c.status));
        EXPECT_EQ(rig.collider->enabled(), c.collider);
        EXPECT_EQ(rig.SignShown(), c.sign);
        EXPECT_EQ(rig.LabelShown(), c.label);
    }
}

TEST_F(StaffBaseTest, CreationLeavesOnlyABaristaTappableAndTheTreeOff) {
    StaffRig barista(ST::Barista1);
    StaffRig busser(ST::Busser1);
    EXPECT_TRUE(barista.collider->enabled());
    EXPECT_FALSE(busser.collider->enabled());
    EXPECT_FALSE(busser.SignShown());
    EXPECT_FALSE(busser.LabelShown());
    EXPECT_FALSE(busser.tree->enabled()) << "the tree waits for StartWork";
    EXPECT_EQ(busser.staff->HiringStatus(), H::None);
}

TEST_F(StaffBaseTest, TheSameHiringStatusTwiceChangesNothing) {
    StaffRig rig(ST::Busser1);
    rig.staff->SetHiringStatus(H::JobSeeking);
    EXPECT_EQ(rig.AnimValue(), 41) << "a job seeker waits in the ready-to-hire idle";
    // Each visual is moved away from what the first call set, so a second update would be visible:
    // it would bring back animation 41, the collider and the sign.
    rig.animator->SetInteger(VQAnimCustomer::IdAnimValue(), 2);
    rig.collider->SetEnabled(false);
    rig.sign->ShowObject(false, false);
    rig.staff->SetHiringStatus(H::JobSeeking);
    EXPECT_EQ(rig.AnimValue(), 2) << "no second idle";
    EXPECT_FALSE(rig.collider->enabled()) << "no second visual update";
    EXPECT_FALSE(rig.SignShown());
}

TEST_F(StaffBaseTest, ActionSpeedScalesTheTablesWalkingSpeedAndNeverReachesZero) {
    struct Case {
        ST type;
        float speed, action, agent;
    };
    // Agent speed is the table's base speed times the action speed: 2 x 1.5 = 3 for the barista.
    // Zero and negative input is raised to 0.01, so a busser with base 3 still walks at 0.03.
    const Case cases[] = {
        {ST::Barista1, 1.5f, 1.5f, 3.0f},  {ST::Busser1, 1.f, 1.f, 3.f},     {ST::Busser1, 0.f, 0.01f, 0.03f},
        {ST::Busser1, -2.f, 0.01f, 0.03f}, {ST::StockClerk1, 2.f, 2.f, 2.f},  // no row: base speed 1
    };
    for (const Case& c : cases) {
        StaffRig rig(c.type);
        rig.staff->SetActionSpeed(c.speed);
        SCOPED_TRACE(c.speed);
        EXPECT_FLOAT_EQ(rig.staff->ActionSpeed(), c.action);
        EXPECT_FLOAT_EQ(rig.agent->speed(), c.agent);
    }
}

TEST_F(StaffBaseTest, SetUpStopsAtTheFirstMissingPiece) {
    // Without a bridge or a label or an agent, the tree stays as the template left it.
    const StaffRig::Parts missing[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const StaffRig::Parts& parts : missing) {
        StaffRig rig(ST::Busser1, parts);
        // A finished set-up turns the tree off, so an enabled tree shows that the set-up stopped
        // early.
        EXPECT_TRUE(rig.tree->enabled());
    }
    // A staff member without a type is not set up either: the collider stays on, while a busser's
    // would be off.
    StaffRig inert(ST::None);
    EXPECT_TRUE(inert.tree->enabled());
    EXPECT_TRUE(inert.collider->enabled());
}

TEST_F(StaffBaseTest, CleanupLeavesAPooledStaffMemberUnset) {
    eng::FakeNavigation::Enable();
    StaffRig rig(ST::Barista1);
    // The temporary status, the enabled agent and the rig's camera priority of 30 give Cleanup
    // something to undo in the checks below.
    rig.staff->SetHiringStatus(H::HiredTemporary);
    rig.agent->SetEnabled(true);
    rig.staff->Cleanup();
    eng::FakeNavigation::Disable();
    EXPECT_EQ(rig.staff->HiringStatus(), H::None);
    EXPECT_EQ(rig.staff->ParentTask(), nullptr);
    EXPECT_FALSE(rig.agent->enabled());
    EXPECT_FALSE(rig.LabelShown());
    EXPECT_TRUE(rig.tree->enabled()) << "the component flag is back on for the next use";
    EXPECT_EQ(rig.camera->priority(), 1);
}

TEST_F(StaffBaseTest, TheStaffBridgeTakesOnlyStaffRequests) {
    StaffRig rig(ST::Busser1);
    struct Case {
        A request;
        int body, upper;
    };
    // The rows run in order on one rig, so values carry over. Body value 41 from the last idle
    // stays through the upper-body requests, which change the second integer alone, and
    // Staff_Upper_None brings that one back to 0.
    const Case cases[] = {
        {A::Staff_IdleNormal, 1, 0},
        {A::Staff_Walk, 2, 0},
        {A::Staff_Checkout, 11, 0},
        {A::Staff_MakeCoffee, 21, 0},
        {A::Staff_CleaningTable, 31, 0},
        {A::Staff_IdleReadyToHire, 41, 0},
        {A::Staff_Upper_Holding_Box, 41, 11},
        {A::Staff_Upper_Holding_Tray, 41, 12},
        {A::Staff_Upper_None, 41, 0},
        // Another character's requests leave both values alone.
        {A::Customer_Walk, 41, 0},
        {A::Customer_Upper_Eating, 41, 0},
    };
    for (const Case& c : cases) {
        rig.staff->InvokeAnim(c.request);
        SCOPED_TRACE(int(c.request));
        EXPECT_EQ(rig.AnimValue(), c.body);
        EXPECT_EQ(rig.UpperValue(), c.upper);
    }
}

TEST_F(StaffBaseTest, TheRiderBridgeSetsItsThreeValues) {
    auto* go = eng::GameObject::Create("Rider");
    auto* animator = go->AddComponent<eng::Animator>();
    AddAnimParameters(animator);
    auto* anim = go->AddComponent<VQAnimDeliveryMan>();
    // Walk, pick-up and idle give 2, 11 and 1. The values differ from one another, so a later call
    // that did nothing would fail its check.
    anim->AnimWalk();
    EXPECT_EQ(animator->GetInteger(VQAnimCustomer::IdAnimValue()), 2);
    anim->AnimPickup();
    EXPECT_EQ(animator->GetInteger(VQAnimCustomer::IdAnimValue()), 11);
    anim->AnimIdleNormal();
    EXPECT_EQ(animator->GetInteger(VQAnimCustomer::IdAnimValue()), 1);
}

TEST_F(StaffBaseTest, TheLabelCountsDownTheHireInOpeningHours) {
    SetTime(9 * 3600.f);
    Cafe()->Staff().HireStaffTemporariy(ST::Busser1, 43200.f, false, false);
    // A 600 s hire is overdrawn by 300 s once the clock has moved on 900 s, and the label must
    // then show zero.
    Cafe()->Staff().HireStaffTemporariy(ST::StockClerk1, 600.f, false, false);
    StaffRig full(ST::Busser1);
    StaffRig used(ST::StockClerk1);
    StaffRig none(ST::Barista1);
    // 43200 s are 12 hours and no time has passed since the hire. The text is there without a
    // frame or an explicit refresh.
    EXPECT_EQ(full.text->text(), "12:00");
    EXPECT_EQ(none.text->text(), "") << "no record entry";
    SetTime(9 * 3600.f + 900.f);
    used.label->Refresh();
    EXPECT_EQ(used.text->text(), "00:00") << "a used-up hire never shows a negative time";
}

TEST_F(StaffBaseTest, TheLabelRefreshesOnceASecondCarryingTheRemainder) {
    SetTime(9 * 3600.f);
    ArchiveCityDataStaff& record = Cafe()->Staff();
    record.HireStaffTemporariy(ST::Busser1, 7200.f, false, false);
    StaffRig rig(ST::Busser1);
    rig.staff->SetHiringStatus(H::HiredTemporary);
    EXPECT_EQ(rig.text->text(), "02:00");
    // Evaluated again at each check, so it follows the clock as it stands then.
    auto expected = [&] {
        const float worked = Clock()->ElapsedSecondsForWorkingHour(record.GetHiredStartDay(ST::Busser1),
                                                                   record.GetHiredStartSeconds(ST::Busser1));
        return VQPfStaffRemainedTime::RemainedText(0, 7200.f - worked);
    };
    // The first frame only starts the new components; the timer counts from the next one.
    Frame();
    // Puts the timer at a known start, so the frame sums below count from zero.
    rig.label->Cleanup();
    // Each jump of the clock shows only at the label's next refresh, a second later...
    SetTime(10 * 3600.f);
    // Three steps make 0.75 s, too early for a refresh; the fourth reaches exactly 1.0 s, which is
    // enough and leaves no remainder.
    Frames(3, 0.25);
    EXPECT_EQ(rig.text->text(), "02:00");
    Frame(0.25);
    EXPECT_EQ(rig.text->text(), expected());
    // ...and a refresh at 1.2 s carries 0.2 s over, so the next comes 0.9 s later.
    SetTime(10 * 3600.f + 900.f);
    Frames(3, 0.3);
    const std::string shown = rig.text->text();
    Frame(0.3);
    EXPECT_EQ(rig.text->text(), expected());
    // The clock jump must change the text, otherwise the equality above would also hold for a
    // label that had not refreshed.
    EXPECT_NE(rig.text->text(), shown);
    const std::string second = rig.text->text();
    SetTime(10 * 3600.f + 1800.f);
    // With the 0.2 s carried over, these steps reach 0.8 s and the next one 1.1 s. A timer reset
    // to zero would stand at 0.9 s after all three and miss the refresh.
    Frames(2, 0.3);
    EXPECT_EQ(rig.text->text(), second);
    Frame(0.3);
    EXPECT_EQ(rig.text->text(), expected());
    EXPECT_NE(rig.text->text(), second);
}

}  // namespace
}  // namespace cafe
