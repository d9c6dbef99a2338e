#pragma once
// Registers the game's shared-variable types, the bindable properties of its NPCs and every tree
// task by its class name. Runs once at start, before any graph is loaded; a second call is
// harmless.
#include <string>
#include <vector>

namespace cafe {

class VQBTRegistry {
public:
    static void RegisterAll();
    // The game's task class names, in registration order.
    static const std::vector<std::string>& TaskNames();
    // Loads every graph under the assets' "bt/" folder except the engine's examples; each problem
    // comes back as "file:line: message".
    static std::vector<std::string> CheckGraphs();
};

}  // namespace cafe
