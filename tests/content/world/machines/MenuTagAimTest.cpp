#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/core/CoreContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/shelves/VQPfPriceTag.h"
#include "game/world/shelves/VQPfPriceTagForMenu.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using P = VQObjectPoolItemType;

// The player's view: eye 1.6 m up, 60 degrees of vertical field on a 960 x 540 screen.
constexpr float kEye = 1.6f, kFov = 60.f, kScreenH = 540.f;

class MenuTagAimTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCoreContent();
    }
};

// The menu card is what the player aims at to set the machine's menu: from where the player
// stands at the machine, on a counter or on the floor, it covers a good thumb's width.
TEST_F(MenuTagAimTest, EachMachinesMenuCardIsAPictureLargeEnoughToAimAtFromTheMachine) {
    for (P type : {P::VQPfCoffeeMachine, P::VQPfJuiceMachine, P::VQPfBlenderMachine}) {
        for (float standHeight : {0.f, 0.9f}) {
            SCOPED_TRACE(ObjectPoolItemTypes::NameOf(type) + " at " + std::to_string(standHeight));
            eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
            ASSERT_NE(go, nullptr);
            go->transform()->SetPosition({0, standHeight, 0});
            go->transform()->SetEulerAngles({0, 180, 0});
            Frame();
            auto* machine = go->GetComponent<VQPfBeverageMachineBase>();
            ASSERT_NE(machine, nullptr);
            VQPfPriceTag* tag = machine->GetPriceTagForMenu(0);
            ASSERT_NE(tag, nullptr);
            // A menu card marks the recipe and shows no price.
            EXPECT_NE(dynamic_cast<VQPfPriceTagForMenu*>(tag), nullptr);
            eng::Collider* card = tag->GetInteractableCollider();
            ASSERT_NE(card, nullptr);

            // The player stands a long step in front of the machine's face, looking at the card.
            const eng::Vector3 front = go->transform()->forward();
            const eng::Vector3 eye = go->transform()->position() * eng::Vector3{1, 0, 1} + front * 1.1f +
                                     eng::Vector3{0, kEye, 0};
            const eng::Bounds b = card->bounds();
            const eng::Vector3 look = glm::normalize(b.center - eye);
            const eng::Vector3 right = glm::normalize(glm::cross(eng::Vector3{0, 1, 0}, look));
            const eng::Vector3 up = glm::cross(look, right);
            const float focal = kScreenH * 0.5f / std::tan(kFov * 0.5f * 3.14159265f / 180.f);
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            for (int i = 0; i < 8; ++i) {
                const eng::Vector3 c = b.center + b.extents * eng::Vector3{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f,
                                                                           i & 4 ? 1.f : -1.f};
                const eng::Vector3 d = c - eye;
                const float z = glm::dot(d, look);
                ASSERT_GT(z, 0.1f);
                const float x = glm::dot(d, right) / z * focal, y = glm::dot(d, up) / z * focal;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
            EXPECT_GE(x1 - x0, 48.f);
            EXPECT_GE(y1 - y0, 48.f);
            eng::Object::Destroy(go);
            Frame();
        }
    }
}

}  // namespace
}  // namespace cafe
