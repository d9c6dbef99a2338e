/*
 * Instantiates the customer templates and the recipe bubble from the pool's paths and checks that
 * they come out complete. Registration in SetUp puts the templates in place, and each test then
 * builds its own objects from them. One test walks through the six customer types and compares
 * parts, settings and colours, one drives the body animator through a chain of requests, and one
 * looks at the bubble and runs the content's own check. No customer is sent walking here; what
 * counts is the state right after creation and the animator's answers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/characters/CharacterContent.h"
#include "content/characters/customer/CustomerContent.h"
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

class CustomerContentTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must follow the engine's setup and precede the first Instantiate, which finds templates
        // by path.
        content::RegisterCharacterContent();
    }
};

TEST_F(CustomerContentTest, EachCustomerTemplateIsAWholeCustomerInItsOwnColours) {
    using P = VQObjectPoolItemType;
    const P types[] = {P::VQPfNPCCustomer1, P::VQPfNPCCustomer2, P::VQPfNPCCustomer3,
                       P::VQPfNPCCustomer4, P::VQPfNPCCustomer5, P::VQPfNPCCustomer6};
    // A set of palettes, each itself a set of colours. The order of vertices plays no part, and
    // two customers with the same colours collapse into one entry.
    std::set<std::set<std::tuple<float, float, float>>> paints;
    // The types are numbered in the order of the array, 101 for the first and 106 for the last, so
    // the array must not be reordered.
    int expectedType = 101;
    for (P type : types) {
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type), nullptr);
        ASSERT_NE(go, nullptr);
        auto* customer = go->GetComponent<VQPfNPCCustomer>();
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(int(customer->CustomerType()), expectedType++);
        EXPECT_EQ(customer->ObjectItemType(), type);
        ASSERT_NE(customer->NavAgent(), nullptr) << "verified at creation";
        EXPECT_FLOAT_EQ(customer->NavAgent()->radius(), 0.3f);
        EXPECT_FLOAT_EQ(customer->NavAgent()->stoppingDistance(), 0.1f);
        ASSERT_NE(customer->BehaviorTree(), nullptr);
        // A fresh customer must not act yet; its tree stands still until something starts it.
        EXPECT_EQ(customer->BehaviorTree()->state(), eng::bt::BehaviorTree::State::Stopped);
        ASSERT_NE(customer->InventoryManager(), nullptr);
        EXPECT_EQ(customer->InventoryManager()->GetTotalHandCount(), 4)
            << "three left slots and the right hand";
        EXPECT_NE(customer->PaymentMethod(), nullptr);
        ASSERT_NE(customer->Anim(), nullptr);
        ASSERT_NE(customer->Anim()->Animator(), nullptr);
        // The body under the pivot is one mesh painted per part, with a coarser far level.
        eng::Transform* body = go->transform()->Find("Pivot/Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(go->transform()->Find("Pivot/Torso"), nullptr) << "merged into the body";
        auto* filter = body->GetComponent<eng::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->sharedMesh(), nullptr);
        ASSERT_NE(filter->lodMesh(), nullptr);
        // Compares index counts, so the far mesh has to be really smaller and not just a second
        // copy of the near one.
        EXPECT_LT(filter->lodMesh()->triangles().size(), filter->sharedMesh()->triangles().size());
        std::set<std::tuple<float, float, float>> paint;
        // Thousands of vertices reduce to one entry for each distinct colour. Alpha is left out,
        // so it cannot make two equal paints look different.
        for (const eng::Color& c : filter->sharedMesh()->colors()) paint.insert({c.r, c.g, c.b});
        EXPECT_GE(paint.size(), 4u) << "shirt, trousers, skin, hair and shoes";
        paints.insert(paint);
    }
    // Two types with the same palette would leave five entries here.
    EXPECT_EQ(paints.size(), 6u) << "one look per customer type";
}

TEST_F(CustomerContentTest, TheBodyAnimatorFollowsTheRequestsAndReturnsFromAPayment) {
    eng::GameObject* go = eng::Templates::Instantiate(
        ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfNPCCustomer3), nullptr);
    auto* customer = go->GetComponent<VQPfNPCCustomer>();
    eng::Animator* body = customer->Anim()->Animator();
    // A request takes effect when the animator is next updated, hence a frame before each look at
    // the state.
    customer->InvokeAnim(VQNPCAnimType::Customer_Walk);
    Frame();
    EXPECT_TRUE(body->IsInState("Walk"));
    customer->InvokeAnim(VQNPCAnimType::Customer_Payment_Success_With_Joy);
    Frame();
    EXPECT_TRUE(body->IsInState("PaymentSuccessWithJoy"));
    // Long enough for the payment clip to play out and for the animator to go back to rest by
    // itself, as no new request is made.
    Frames(90);
    EXPECT_TRUE(body->IsInState("IdleNormal")) << "the hop ends back at rest";
    customer->InvokeAnim(VQNPCAnimType::Customer_IdleSitDown);
    Frames(60);
    EXPECT_TRUE(body->IsInState("SitDown"));
    // The seated pose lowers the body by 0.42 m. Sixty frames after the request the offset must
    // still hold, so a clip that springs back to standing would fail.
    EXPECT_NEAR(body->transform()->localPosition().y, -0.42f, 0.01f) << "seated, and it stays seated";
}

TEST_F(CustomerContentTest, TheBubbleShowsAnIconAndEverythingItNeedsExists) {
    eng::GameObject* go = eng::Templates::Instantiate(
        ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfChatDialogRecipe), nullptr);
    ASSERT_NE(go, nullptr);
    auto* bubble = go->GetComponent<VQPfChatDialogRecipe>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->ImageIcon(), nullptr);
    EXPECT_NE(bubble->ImageIcon()->sprite(), nullptr);
    const auto findings = content::CheckCustomerContent();
    std::string all;
    // Joined into one text so that a failure shows all findings at once.
    for (const auto& f : findings)
        all += f + "\n";
    EXPECT_TRUE(findings.empty()) << all;
}

}  // namespace
}  // namespace cafe
