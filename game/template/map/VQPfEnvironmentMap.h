#pragma once
// The root of a level's scenery; subclasses fill the hooks it runs at creation, at the first
// frame and at destruction.
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQPfEnvironmentMap : public SceneBehaviourProperty {
public:
    bool Initialize() { return true; }
    void Cleanup() {}

protected:
    void Awake() override { _MyAwake(); }
    void Start() override { _MyStart(); }
    void OnDestroy() override { _MyOnDestroy(); }

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}
};

}  // namespace cafe
