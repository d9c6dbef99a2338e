/*
 * Builds the pooled barista templates from the registered character content and checks each one
 * the way game code would meet it: its components, its job sign, its painted uniform and its
 * animation. The fixture registers the content once the engine is up, and the tests then
 * instantiate templates by the path derived from their pool type. One test walks the five barista
 * types; the other sends animation requests to a single barista and steps a frame after each, so
 * that the animators can react.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/characters/CharacterContent.h"
#include "content/characters/staff/StaffContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/characters/anim/VQAnimStaff.h"
#include "game/characters/links/IVQPfNPCStaffPlayerView.h"
#include "game/characters/staff/VQPfNPCStaffBarista.h"
#include "game/characters/staff/VQPfNPCStaffJobSeekingSign.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using P = VQObjectPoolItemType;
using H = IVQPfNPCStaffBase::VQHiringStatus;

class StaffContentTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCharacterContent();
    }
};

TEST_F(StaffContentTest, EachBaristaTemplateIsAWholeBaristaInItsOwnUniform) {
    const P types[] = {P::VQPfNPCStaffBarista1, P::VQPfNPCStaffBarista2, P::VQPfNPCStaffBarista3,
                       P::VQPfNPCStaffBarista4, P::VQPfNPCStaffBarista5};
    // Each element is one barista's whole palette, so two baristas painted with the same colours
    // collapse into one entry and the final count falls below five.
    std::set<std::set<std::tuple<float, float, float>>> aprons;
    // Staff types are expected to run on from 101 in the order of the array, 101 for the first
    // barista up to 105 for the fifth. Reordering the array breaks this check.
    int expectedType = 101;
    for (P type : types) {
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type), nullptr);
        ASSERT_NE(go, nullptr);
        auto* barista = go->GetComponent<VQPfNPCStaffBarista>();
        ASSERT_NE(barista, nullptr);
        EXPECT_EQ(int(barista->StaffType()), expectedType++);
        ASSERT_NE(barista->NavAgent(), nullptr) << "set-up ran to the end";
        EXPECT_FLOAT_EQ(barista->NavAgent()->stoppingDistance(), 0.1f);
        EXPECT_NE(barista->GetVirtualCameraForPlayer(), nullptr);
        // The player's dialogs reach the camera and the pause through the world's view of staff.
        auto* view = dynamic_cast<IVQPfNPCStaffPlayerView*>(static_cast<IVQPfNPCStaffBase*>(barista));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetVirtualCameraForPlayer(), barista->GetVirtualCameraForPlayer());
        ASSERT_NE(barista->Collider(), nullptr);
        EXPECT_TRUE(barista->Collider()->enabled()) << "a barista stays tappable";
        ASSERT_NE(barista->JobSeekingSign(), nullptr);
        EXPECT_FALSE(barista->JobSeekingSign()->gameObject()->activeSelf());
        // The sign was just seen hidden, so it is this change of status alone that must switch its
        // object on.
        barista->SetHiringStatus(H::JobSeeking);
        EXPECT_TRUE(barista->JobSeekingSign()->gameObject()->activeSelf());
        // The body under the pivot is one mesh painted per part (the apron among them).
        eng::Transform* body = go->transform()->Find("Pivot/Body");
        ASSERT_NE(body, nullptr);
        const eng::Mesh* mesh = body->GetComponent<eng::MeshFilter>()->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        std::set<std::tuple<float, float, float>> paint;
        // Alpha is left out, and the set drops repeats, so the palette depends neither on vertex
        // order nor on how many vertices share a colour.
        for (const eng::Color& c : mesh->colors()) paint.insert({c.r, c.g, c.b});
        aprons.insert(paint);
    }
    EXPECT_EQ(aprons.size(), 5u) << "one uniform colour per barista";
    const auto findings = content::CheckStaffContent();
    EXPECT_TRUE(findings.empty()) << (findings.empty() ? "" : findings.front());
}

TEST_F(StaffContentTest, TheAnimatorsFollowTheStaffRequests) {
    eng::GameObject* go =
        eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(P::VQPfNPCStaffBarista2), nullptr);
    auto* barista = go->GetComponent<VQPfNPCStaffBarista>();
    eng::Animator* body = barista->AnimStaff()->Animator();
    ASSERT_NE(body, nullptr);
    // Keep Staff_IdleNormal last: the check after the arms request relies on the body having been
    // left in staff_idle.
    const std::pair<VQNPCAnimType, const char*> body_cases[] = {
        {VQNPCAnimType::Staff_Walk, "staff_walk"},
        {VQNPCAnimType::Staff_Checkout, "staff_checkout"},
        {VQNPCAnimType::Staff_MakeCoffee, "staff_make_coffee"},
        {VQNPCAnimType::Staff_CleaningTable, "staff_clean_table"},
        {VQNPCAnimType::Staff_IdleReadyToHire, "staff_ready_to_hire"},
        {VQNPCAnimType::Staff_IdleNormal, "staff_idle"},
    };
    for (auto [request, state] : body_cases) {
        // One barista serves all cases, so each state must be reached within one frame from
        // whatever state the case before left.
        barista->InvokeAnim(request);
        Frame();
        EXPECT_TRUE(body->IsInState(state)) << state;
    }
    eng::Animator* arms = go->transform()->Find("Pivot/Arms")->GetComponent<eng::Animator>();
    ASSERT_NE(arms, nullptr);
    barista->InvokeAnim(VQNPCAnimType::Staff_Upper_Holding_Tray);
    Frame();
    EXPECT_TRUE(arms->IsInState("staff_arm_hold_tray"));
    EXPECT_TRUE(body->IsInState("staff_idle")) << "the arms move on their own";
}

}  // namespace
}  // namespace cafe
