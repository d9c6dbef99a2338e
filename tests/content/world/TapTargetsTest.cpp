#include <gtest/gtest.h>

#include <functional>

#include "content/world/desks/DeskTemplates.h"
#include "content/world/objects/WorldObjectTemplates.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterTestKit.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

template <>
struct eng::Designer<struct TapTargetsTag> {
    static void ReportTaps(cafe::VQPfUIInputHandlerSimulator& c) { c._invokeTapEvent = true; }
};

namespace cafe {
namespace {

const eng::Vector2 kCentre{960, 540};

// The objects the player acts on by a tap rather than through the action menu: a finger on them
// must reach their own interactable through the touch controls' ray.
class TapTargetsTest : public test::CharacterInputTest {
protected:
    void SetUp() override {
        CharacterInputTest::SetUp();
        content::RegisterWorldObjectTemplates();
        content::RegisterDeskTemplates();
        auto* controls = eng::GameObject::Create("Controls")->AddComponent<VQPfUIInputHandlerSimulator>();
        eng::Designer<TapTargetsTag>::ReportTaps(*controls);
        controls->OnTapObject = [this](VQPfInteractableObjectBase* o) { tapped.push_back(o); };
    }
    // Stands `go` 2 m ahead of the camera with its middle at `height` on the line of sight.
    void Place(eng::GameObject* go, float height) {
        go->transform()->SetPosition({0, -height, 2.f});
        go->transform()->SetEulerAngles({0, 180, 0});
        eng::Physics::SyncTransforms();
    }
    void Tap() {
        test::TouchDown(0, kCentre);
        Frame(0.05);
        test::TouchUp(0, kCentre);
        Frame(0.01);
    }
    std::vector<VQPfInteractableObjectBase*> tapped;
};

TEST_F(TapTargetsTest, AFingerOnTheTemplateReachesItsInteractable) {
    struct Case {
        const char* name;
        std::function<eng::GameObject*()> build;
        float height;  // where the finger lands above the object's floor
    };
    auto pooled = [](VQObjectPoolItemType type) {
        return [type] { return eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type)); };
    };
    const Case cases[] = {
        {"open sign", [] { return content::BuildVQPfSignBoardOpen(nullptr); }, 1.25f},
        {"bonus crate", pooled(VQObjectPoolItemType::VQPfADContainerBoxItem), 0.2f},
        {"tip box", [] { return content::BuildVQPfTipBox(nullptr); }, 0.1f},
        {"tray trash", pooled(VQObjectPoolItemType::VQPfCustomerTrayTrash), 0.04f},
        // A carried box goes in with a tap on the can's body.
        {"outdoor trash can", [] { return content::BuildVQPfTrashCan(nullptr); }, 0.5f},
        {"indoor trash can", [] { return content::BuildVQPfTrashCanIndoor(nullptr); }, 0.4f},
    };
    Frame();  // the controls start watching for taps
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* go = c.build();
        ASSERT_NE(go, nullptr);
        Frame();
        Place(go, c.height);
        Frame();  // bodies take their new pose with the physics step
        tapped.clear();
        Tap();
        ASSERT_EQ(tapped.size(), 1u);
        EXPECT_EQ(tapped[0], go->GetComponent<VQPfInteractableObjectBase>());
        eng::Object::Destroy(go);
        Frame();
    }
}

}  // namespace
}  // namespace cafe
