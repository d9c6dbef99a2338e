// Behaviour-tree ticking: 100 trees of 40 nodes each, one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/BehaviorManager.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace eng;
using namespace eng::bt;

// Also scales the item count, so the reported rate is in trees ticked, not in frames.
constexpr int kTrees = 100;

// Repeater > Sequence > 38 leaves that all finish at once: every node runs every frame.
std::string BusyGraph() {
    std::string body;
    // Leaf kinds alternate, so each compare of Count follows a set. The largest value set is 36,
    // still below 100, so that compare succeeds and does not cut the Sequence short.
    for (int i = 0; i < 38; ++i) {
        switch (i % 4) {
            case 0:
                body +=
                    "<SetSharedInt targetValue=\"" + std::to_string(i) + "\" targetVariable=\"{Count}\"/>";
                break;
            case 1:
                body += "<CompareSharedInt variable=\"{Count}\" compareTo=\"100\" comparison=\"LessThan\"/>";
                break;
            case 2:
                body += "<CompareSharedBool variable=\"{Flag}\" compareTo=\"false\"/>";
                break;
            case 3:
                body += "<SetSharedFloat targetValue=\"{Speed}\" targetVariable=\"{Copy}\"/>";
                break;
        }
    }
    return "<BehaviorTree><Variables><Variable name=\"Count\" type=\"int\"/><Variable name=\"Flag\" "
           "type=\"bool\"/>"
           "<Variable name=\"Speed\" type=\"float\" value=\"1.5\"/><Variable name=\"Copy\" type=\"float\"/>"
           "</Variables><Repeater repeatForever=\"true\"><Sequence>" +
           body + "</Sequence></Repeater></BehaviorTree>";
}

// The same size, but the tree sits in a long wait deep in a selector: a frame only resumes it.
std::string WaitingGraph() {
    // 18 Sequences with one compare each make 36 nodes; the last compare, the Wait, the Selector
    // and the Repeater bring it to 40. No node writes Flag, so the compares with true fail and the
    // Selector falls through to the Wait.
    std::string body;
    for (int i = 0; i < 18; ++i)
        body += "<Sequence><CompareSharedBool variable=\"{Flag}\" compareTo=\"true\"/></Sequence>";
    return "<BehaviorTree><Variables><Variable name=\"Flag\" type=\"bool\"/></Variables>"
           "<Repeater repeatForever=\"true\"><Selector>" +
           body +
           "<CompareSharedBool variable=\"{Flag}\" compareTo=\"true\"/><Wait waitTime=\"1000\"/>"
           "</Selector></Repeater></BehaviorTree>";
}

// Shared body of the two tick benchmarks; only the graph text differs, so their times can be
// compared directly.
void TickTrees(benchmark::State& state, const std::string& xml) {
    Engine::Reset();
    auto result = BehaviorGraphLoader::LoadText(xml, "bench.xml");
    // The benchmark names promise 40 nodes, so an edit to a graph that changes its size stops the
    // run with an error instead of giving a misleading figure.
    if (!result.ok() || result.graph->nodes.size() != 40) {
        state.SkipWithError("bench graph did not load with 40 nodes");
        return;
    }
    for (int i = 0; i < kTrees; ++i) {
        auto* tree = GameObject::Create("Npc")->AddComponent<BehaviorTree>();
        // The text is parsed once and the same graph handed to each tree, which keeps loading out
        // of the timing.
        tree->SetGraph(result.graph);
        tree->StartBehavior();
    }
    BehaviorManager& manager = BehaviorManager::Instance();
    // One untimed tick takes the first pass through the trees out of the measurement. In the
    // waiting graph it brings each tree to its Wait, so the timed ticks only resume it.
    manager.TickAll(1.f / 60.f, 1.f / 60.f);
    for (auto _ : state)
        manager.TickAll(1.f / 60.f, 1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * kTrees);
    Engine::Shutdown();
}

void BM_Tick100TreesOf40NodesAllRunning(benchmark::State& state) {
    TickTrees(state, BusyGraph());
}
void BM_Tick100TreesOf40NodesResumingAWait(benchmark::State& state) {
    TickTrees(state, WaitingGraph());
}

// Times restarting a single tree on the busy graph; loading the graph and creating the object
// happen before the loop.
void BM_StartTreeInstance(benchmark::State& state) {
    Engine::Reset();
    auto result = BehaviorGraphLoader::LoadText(BusyGraph(), "bench.xml");
    auto* tree = GameObject::Create("Npc")->AddComponent<BehaviorTree>();
    tree->SetGraph(result.graph);
    for (auto _ : state)
        tree->RestartBehavior();
    Engine::Shutdown();
}

void BM_LoadGraph(benchmark::State& state) {
    // Built outside the loop, so only the loader is timed and not the string building.
    // DoNotOptimize keeps the unused result from being optimised away.
    const std::string xml = BusyGraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(BehaviorGraphLoader::LoadText(xml, "bench.xml"));
}

}  // namespace

BENCHMARK(BM_Tick100TreesOf40NodesAllRunning);
BENCHMARK(BM_Tick100TreesOf40NodesResumingAWait);
BENCHMARK(BM_StartTreeInstance);
BENCHMARK(BM_LoadGraph);
BENCHMARK_MAIN();
