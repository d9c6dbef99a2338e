#pragma once
// Base of every pooled object: the pool stamps its item type on it and drives it through the
// initialise-on-take and clean-up-on-return hooks.
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace eng {
class Transform;
}

namespace cafe {

class ObjectPoolManager;

class VQObjectPoolItemBase : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    virtual void InitializeObjectPool() = 0;
    virtual void CleanupObjectPool() = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
    // True while the object exists and is inactive, that is, idle in the pool.
    virtual bool IsObjectPooled() const;

    void SetObjectActive(bool bActive);
    void SetObjectParent(eng::Transform* parent);

    VQObjectPoolItemType ObjectItemType() const { return _objectItemType; }

protected:
    // Back to the hub's pool, or destroyed when there is no hub or pool (tests, tools).
    void _ReturnToPoolOrDestroy();
    VQObjectPoolItemType _objectItemType = VQObjectPoolItemType::None;

private:
    friend class ObjectPoolManager;
    // Set while the object sits in an idle list, so a second return is ignored.
    bool _inPoolList = false;
};

}  // namespace cafe
