#pragma once
// Ticks every running tree once per frame on game time. It joins the frame at the start of the
// late-systems pass, after every Update, routine and tween and before navigation agents move, so
// a destination a task sets is walked in the same frame. While the game delta is 0 (time scale
// 0) no tree is ticked and characters stand still. One manager per engine context, created when
// the first tree starts.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng::bt {

class BehaviorTree;

class BehaviorManager {
public:
    static constexpr int kHookOrder = -1000;

    static BehaviorManager& Instance();
    static bool HasInstance();

    // Ends the tree's running tasks and starts it again with a fresh instance.
    void Restart(BehaviorTree* tree);
    // One tick of every running tree; nothing when dt is 0. The frame hook calls it.
    void TickAll(float dt, float unscaledDt);
    // Trees that hold an instance (running, paused or completed).
    int TreeCount() const;

    void Add(BehaviorTree* tree);

private:
    BehaviorManager() = default;
    void EnsureHook();

    std::vector<Ref<BehaviorTree>> _trees;
    std::weak_ptr<int> _hookToken;
};

}  // namespace eng::bt
