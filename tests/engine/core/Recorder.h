/*
 * Gives tests a component that turns lifecycle hooks into "tag.Hook" strings in one ordered log.
 */
#pragma once
// A component that writes each lifecycle hook it receives into a shared log.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng::test {

// The static sits in an inline function, so all test files linked together share one log, and
// entries stay until a test clears them.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
    std::string tag;
    // Counted apart from the log, so it survives Calls().clear().
    int updates = 0;

protected:
    void Awake() override { Calls().push_back(tag + ".Awake"); }
    void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
    void Start() override { Calls().push_back(tag + ".Start"); }
    void Update() override {
        ++updates;
        Calls().push_back(tag + ".Update");
    }
    void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
};

}  // namespace eng::test
