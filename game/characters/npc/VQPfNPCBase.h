#pragma once
// Pooled base of every non-player character: the engine's callbacks as overridable hooks, the
// 64-bit ID, removal by shrinking and recycling, and the hands on the same object.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/characters/anim/VQNPCAnimType.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/world/links/IVQPfNPCBase.h"

namespace cafe {

class VQPfNPCHandManager;

class VQPfNPCBase : public VQObjectPoolItemBase, public virtual IVQPfNPCBase {
    ENG_DESIGNER_ACCESS;

public:
    uint64_t ID() const override { return _id; }
    void SetID(uint64_t id) override { _id = id; }
    VQPfNPCHandManager* InventoryManager() const;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}
    virtual void _DestroySelfNow();
    virtual void Cleanup();
    virtual void InvokeAnim(VQNPCAnimType animType) { (void)animType; }

    eng::Vector3 OriginalLocalScale() const { return _originalLocalScale; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Ref<VQPfNPCHandManager> _inventoryManager;
    bool _poolingAtDestroy = true;
    eng::Vector3 _originalLocalScale{1, 1, 1};

private:
    uint64_t _id = 0;
};

}  // namespace cafe
