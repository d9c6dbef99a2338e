#pragma once
// The start protocol of the hub's services: each reports its status and is started once.
#include <cstdint>

namespace cafe {

enum class ManagerStatus : int32_t {
    Shutdown = 0,
    Initializing = 1,
    Started = 2,
};

class IGameManager {
public:
    virtual ~IGameManager() = default;
    virtual ManagerStatus status() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace cafe
