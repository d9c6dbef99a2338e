#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/core/CoreContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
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

struct Rect {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    bool valid = true;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The player's eye looking at a point: boxes projected to screen pixels about the middle.
class View {
public:
    View(eng::Vector3 eye, eng::Vector3 at) : _eye(eye) {
        _look = glm::normalize(at - eye);
        _right = glm::normalize(glm::cross(eng::Vector3{0, 1, 0}, _look));
        _up = glm::cross(_look, _right);
        _focal = kScreenH * 0.5f / std::tan(kFov * 0.5f * 3.14159265f / 180.f);
    }
    // Every corner of the box, so the rectangle holds all of it.
    Rect Project(const eng::Bounds& b) const {
        Rect r;
        for (int i = 0; i < 8; ++i) {
            const eng::Vector3 c =
                b.center + b.extents * eng::Vector3{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
            const eng::Vector3 d = c - _eye;
            const float z = glm::dot(d, _look);
            if (z < 0.1f) {
                r.valid = false;
                continue;
            }
            const float x = glm::dot(d, _right) / z * _focal, y = glm::dot(d, _up) / z * _focal;
            r.x0 = std::min(r.x0, x), r.x1 = std::max(r.x1, x), r.y0 = std::min(r.y0, y), r.y1 = std::max(r.y1, y);
        }
        return r;
    }

private:
    eng::Vector3 _eye, _look{0}, _right{0}, _up{0};
    float _focal = 1;
};

class MenuTagAimTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCoreContent();
    }
};

// The menu card is what the player aims at to set the machine's menu: from where the player
// stands at the machine, on a counter or on the floor, it covers a good thumb's width, and the
// marker of the task that asks for it points at it without hiding it.
TEST_F(MenuTagAimTest, EachMachinesMenuCardIsAPictureLargeEnoughToAimAtFromTheMachineAndNoMarkerHidesIt) {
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
            const View view(eye, b.center);
            const Rect cardRect = view.Project(b);
            ASSERT_TRUE(cardRect.valid);
            EXPECT_GE(cardRect.x1 - cardRect.x0, 48.f);
            EXPECT_GE(cardRect.y1 - cardRect.y0, 48.f);

            // The task that asks for the card puts its marker where the tag says; the marker's
            // whole box stays off the card on the screen.
            eng::Transform* point = tag->GetIndicatorPoint();
            ASSERT_NE(point, nullptr);
            eng::GameObject* marker =
                eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(P::VQPfTargetIndicator));
            ASSERT_NE(marker, nullptr);
            marker->transform()->SetPosition(point->position());
            Frame();
            eng::Bounds seen;
            bool any = false;
            for (auto* r : marker->GetComponentsInChildren<eng::Renderer>(true)) {
                if (any) {
                    seen.Encapsulate(r->bounds());
                } else {
                    seen = r->bounds();
                    any = true;
                }
            }
            ASSERT_TRUE(any);
            const Rect markerRect = view.Project(seen);
            ASSERT_TRUE(markerRect.valid);
            EXPECT_FALSE(markerRect.Overlaps(cardRect))
                << "marker " << markerRect.y0 << ".." << markerRect.y1 << " card " << cardRect.y0 << ".."
                << cardRect.y1;
            eng::Object::Destroy(marker);
            eng::Object::Destroy(go);
            Frame();
        }
    }
}

}  // namespace
}  // namespace cafe
