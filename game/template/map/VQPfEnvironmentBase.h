#pragma once
// A scenery piece of a level map that knows its environment kind. It sits with the pooled
// objects but is never recycled: taking it leaves it as it is and letting go destroys it.
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQPfEnvironmentBase : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    DescriptorElement::VQEnvironmentType EnvironmentType() const { return _environmentType; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void Cleanup() {}
    // Gone at once, whatever the arguments: the piece does not go back to the pool.
    void DestroySelf(float delay, float durationEffect) override;

private:
    DescriptorElement::VQEnvironmentType _environmentType = DescriptorElement::VQEnvironmentType::None;
};

}  // namespace cafe
