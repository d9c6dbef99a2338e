#pragma once
// Registers the runtime's own nodes with the task factory (done on the factory's first use).

namespace eng::bt {

class BuiltinTasks {
public:
    static void RegisterAll();
};

}  // namespace eng::bt
