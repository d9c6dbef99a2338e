// Feeds arbitrary bytes to the graph loader; what loads is run for a few frames on a live tree
// (with a bindable component), so the runtime sees every shape the loader lets through.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/PropertyRegistry.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Offers graphs three kinds of property to bind: a number with a setter, and a transform pointer
// and a shared list registered with a getter alone.
class FuzzBody : public eng::Component {
public:
    int Mood() const { return _mood; }
    void SetMood(int m) { _mood = m; }
    eng::Transform* Spot() const { return transform(); }
    std::shared_ptr<std::vector<int>> Bag() const { return _bag; }

private:
    int _mood = 0;
    std::shared_ptr<std::vector<int>> _bag = std::make_shared<std::vector<int>>();
};

void Setup() {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    eng::bt::VariableTypes::RegisterList<int>("IntList", "int");
    eng::bt::PropertyRegistry::Register<FuzzBody>("FuzzBody", "Mood", &FuzzBody::Mood, &FuzzBody::SetMood);
    eng::bt::PropertyRegistry::Register<FuzzBody>("FuzzBody", "Spot", &FuzzBody::Spot);
    eng::bt::PropertyRegistry::Register<FuzzBody>("FuzzBody", "Bag", &FuzzBody::Bag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static makes Setup run once per process, before the first graph is loaded, so the names
    // are registered by then and are not registered again for later inputs.
    static const bool ready = (Setup(), true);
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = eng::bt::BehaviorGraphLoader::LoadText(text, "fuzz.xml");
    if (!result.ok()) return 0;

    eng::GameObject* go = eng::GameObject::Create("Npc");
    go->AddComponent<FuzzBody>();
    auto* tree = go->AddComponent<eng::bt::BehaviorTree>();
    tree->SetGraph(result.graph);
    tree->StartBehavior();
    // Covers 8 × 0.25 = 2 seconds, counting steps from 0: step 3 runs with the tree disabled, step
    // 4 with it enabled again, and step 6 follows a restart.
    for (int i = 0; i < 8; ++i) {
        if (i == 3) tree->SetEnabled(false);
        if (i == 4) tree->SetEnabled(true);
        if (i == 6) tree->RestartBehavior();
        eng::Engine::Instance().Step(0.25);
    }
    (void)tree->DebugText();
    eng::Object::Destroy(go);
    // Gives the engine one more pass after Destroy without moving time on, before the next input
    // adds its own object to the same engine.
    eng::Engine::Instance().Step(0.0);
    return 0;
}
