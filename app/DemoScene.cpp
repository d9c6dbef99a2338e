/*
 * Registers a scene whose builder makes one root with three child objects, each animated by its
 * own component. A tween and a routine started once drive position and scale, while the per-frame
 * update drives rotation.
 */
#include "app/DemoScene.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe::app {
namespace {

// Spins in place and bobs up and down.
class DemoSpinner : public eng::Component {
protected:
    void Start() override {
        eng::Tweens::LocalMove(transform(), {0, 1, 0}, 1.f)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetEase(eng::Ease::InOutSine);
        StartRoutine(Pulse());
    }
    void Update() override {
        // Scaled by frame time, so the speed does not depend on the frame rate: 1.5 a frame at 60
        // frames a second.
        transform()->Rotate({0, 90.f * eng::Time::deltaTime(), 0});
    }

private:
    eng::Routine Pulse() {
        while (true) {
            co_await eng::WaitForSeconds{0.5f};
            // The current scale is the only state: 1 becomes 1.2, and the next pass takes it back.
            transform()->SetLocalScale(transform()->localScale().x > 1.f ? eng::Vector3{1.f} : eng::Vector3{1.2f});
        }
    }
};

}  // namespace

void RegisterDemoScene() {
    eng::SceneManager::Register(kDemoSceneName, [](eng::Scene&) {
        auto* root = eng::GameObject::Create("Demo");
        for (int i = 0; i < 3; ++i) {
            auto* go = eng::GameObject::Create("Spinner", root->transform());
            go->transform()->SetLocalPosition({float(i) * 2.f - 2.f, 0, 5});
            go->AddComponent<DemoSpinner>();
        }
    });
}

}  // namespace cafe::app
