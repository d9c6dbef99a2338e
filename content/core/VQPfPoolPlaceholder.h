#pragma once
// Stand-in for a pooled object whose own class is built by a later subsystem: it carries its
// item type and goes back to the pool when it leaves the scene.
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe::content {

class VQPfPoolPlaceholder : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

private:
    eng::Routine _ReturnLater(float delay);
};

// An empty component standing in for scene references of subsystems not built yet.
class ScenePlaceholder : public eng::Component {};

}  // namespace cafe::content
