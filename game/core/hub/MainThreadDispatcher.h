#pragma once
// A lock-guarded queue of actions, emptied and run on the main thread in the per-frame callback.
// Outside services that call back on other threads hand their work in through Enqueue.
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"

namespace cafe {

class MainThreadDispatcher : public eng::Component {
public:
    void Enqueue(std::function<void()> action);
    size_t PendingCount() const;

protected:
    void Update() override;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
};

}  // namespace cafe
