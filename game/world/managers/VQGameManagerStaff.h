/*
 * Ties each staff type to at most one character through a single map, which creation, lookup,
 * upgrade and removal all go through. The per-frame update and Cleanup are the hooks that do work;
 * awake and stop are empty, so characters outlive a stopped game until Cleanup runs. A character
 * enters the map either through CreateStaffAt, which also makes it, or through AddStaff, which
 * takes a finished one.
 */
#pragma once
// The staff present in the cafe, at most one per staff type, with the temporary-hire expiry and
// the indoor and outdoor trash cans that staff carry trash to.
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/OrderedMap.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/world/managers/VQGameManagerBase.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfNPCStaffBase;
class VQPfTrashCanBase;

class VQGameManagerStaff : public VQGameManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQStaffType = DescriptorElement::VQStaffType;

    IVQPfNPCStaffBase* CreateStaffAt(VQStaffType staffType, eng::Transform* spawnPoint,
                                     eng::Transform* readyPoint);
    IVQPfNPCStaffBase* FindStaff(VQStaffType staffType) const;
    bool AddStaff(IVQPfNPCStaffBase* staff);
    void RemoveStaff(IVQPfNPCStaffBase* staff);
    void NotifyStaffUpgraded(VQStaffType staffType);
    bool IsJobSeekerBaristaInMap() const;
    bool IsJobSeekerStockClerkInMap() const;
    bool IsJobSeekerBusserInMap() const;
    void RegisterOutdoorTrashCan(const std::vector<VQPfTrashCanBase*>& trashCans);
    void RegisterIndoorTrashCan(VQPfTrashCanBase* trashCan);
    void RegisterIndoorTrashCan(const std::vector<VQPfTrashCanBase*>& trashCans);
    VQPfTrashCanBase* FindNearestTrashCan(eng::Vector3 position, bool includeOutdoor,
                                          bool includeIndoor) const;

    void _OnAwake() override {}
    void _OnUpdate() override;
    void _OnStopGame() override {}
    void Cleanup() override;

    // Seconds of game time between two expiry checks.
    static constexpr float _TempStaffCheckPeriod = 1.0f;

private:
    void _CheckTemporaryHires();

    // Passed to the pool with each request for a new character.
    eng::Ref<eng::Transform> _rootStaff;
    // Indoor and outdoor cans are kept apart so that a search can leave either group out.
    WeakSet<VQPfTrashCanBase> _trashCanIndoor;
    WeakSet<VQPfTrashCanBase> _trashCanOutdoor;
    eng::OrderedMap<VQStaffType, eng::Ref<IVQPfNPCStaffBase>> _allStaffs;
    // Neither stopping nor Cleanup resets this, so the next run continues from the value left
    // here.
    float _elapsedFromLastCheck = 0;
};

}  // namespace cafe
