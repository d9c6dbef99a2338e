#pragma once
// What the cafe world needs of a barista, stock clerk or busser.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/world/links/IVQPfNPCBase.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQTaskMyGameMain;

class IVQPfNPCStaffBase : public virtual IVQPfNPCBase {
public:
    enum class VQHiringStatus : int32_t {
        None = 0,
        JobSeeking = 101,
        HiredPermanantly = 201,
        HiredTemporary = 202,
        HiredTerminated = 301,
    };
    // The work status the staff behaviour trees keep.
    enum class VQStaffStatus : int32_t {
        None = 0,
        Common_ReadyToHire = 1,
        Common_MoveToHirePoint = 2,
        Common_Ready = 3,
        Common_MoveToReadyPoint = 4,
        StockClerk_TryToFindBox = 5,
        StockClerk_MovingToBox = 6,
        StockClerk_MovingToInstall = 7,
        StockClerk_MoveToTrashCan = 8,
        Busser_TryToFindCleaningTable = 9,
        Busser_MoveToTable = 10,
        Busser_MoveToTrashCan = 11,
    };

    static bool IsHired(VQHiringStatus s) {
        return s == VQHiringStatus::HiredPermanantly || s == VQHiringStatus::HiredTemporary;
    }

    virtual DescriptorElement::VQStaffType StaffType() const = 0;
    virtual VQHiringStatus HiringStatus() const = 0;
    // A different value runs the status-change hook (ready-to-hire idle, look update).
    virtual void SetHiringStatus(VQHiringStatus status) = 0;
    virtual VQStaffStatus StaffStatus() const = 0;
    virtual void SetStaffStatus(VQStaffStatus status) = 0;
    // A factor on elapsed time.
    virtual float ActionSpeed() const = 0;
    // The director the staff member books its checkouts and reports its work through; the
    // staff member keeps it as a weak handle.
    virtual void SetParentTask(IVQTaskMyGameMain* task) = 0;

    virtual void SetPosition(eng::Vector3 position) = 0;
    virtual void SetPointInfo(eng::Transform* spawnPoint, eng::Transform* readyPoint) = 0;
    // Stores the speed (0.01 when 0 or less) and sets the navigation speed from it.
    virtual void SetActionSpeed(float speed) = 0;
    // Restarts and enables the behaviour tree.
    virtual void StartWork() = 0;
    // Empty in the base; a barista walks to its desk's ready point and waits.
    virtual void YieldToPlayer() = 0;
    // Empty in the base; a barista returns to waiting for a customer.
    virtual void NotifyPaymentComplement() = 0;
    // The highlight while the player aims at the staff member.
    virtual void ShowStaffOutline(bool /*show*/) {}
};

}  // namespace cafe
