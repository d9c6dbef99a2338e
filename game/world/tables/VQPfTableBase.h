/*
 * Declares a table whose seats, trays and cleaning staff are kept apart, so a customer can leave
 * while the trash stays. Callers name a chair by its index, and the same index links the seating,
 * tray and staff calls. The designer fills the chair list, while the maps hold what changes during
 * play. Finding a chair to clean and claiming it are separate calls, and the claim is stored with
 * the tray entry.
 */
#pragma once
// A placeable table with its chairs: per chair the seated customer, the tray or trash in front of
// it (with a busser's claim) and a staff member cleaning there.
#include <vector>

#include "engine/io/OrderedMap.h"
#include "game/world/objects/VQPfInventoryItemBase.h"

namespace cafe {

class IVQPfNPCCustomer;
class IVQPfNPCStaffBase;
class ArchiveCityDataTrashData;
class VQPfCustomerTray;
class VQPfCustomerTrayTrash;
class VQPfTableChairBase;

class VQPfTableBase : public VQPfInventoryItemBase {
    ENG_DESIGNER_ACCESS;

public:
    struct _VQChairPair {
        eng::Ref<eng::Transform> FoodPoint;
        eng::Ref<VQPfTableChairBase> Chair;
    };
    struct _VQOccupiedTray {
        eng::Ref<VQPfCustomerTray> Tray;
        eng::Ref<VQPfCustomerTrayTrash> TrayTrash;
        // Starts false, so a new entry is unclaimed until a busser reserves it.
        bool IsReservedByBusser = false;
    };

    // --- Seats ---
    bool TryOccupyTableForCustomer(IVQPfNPCCustomer* customer, int& outChairIndex);
    // Frees the chair only for the customer seated there (or when that customer is gone).
    void UnOccupyCustomer(int chairIndex, IVQPfNPCCustomer* customer);
    bool IsChairOccupiedByCustomer(int chairIndex) const;
    bool IsChairOccupiedBy(int chairIndex, IVQPfNPCCustomer* customer) const;
    int GetOccupiedChairCountByCustomer() const;
    // Counts the chair list and not the cache map, so the result does not depend on the cache
    // being filled.
    int GetChairCount() const { return int(_allChairs.size()); }
    VQPfTableChairBase* GetChairAt(int chairIndex) const;
    eng::Transform* GetCustomerSittingPoint(int chairIndex) const;

    // --- Trays and trash ---
    bool PushTrayOn(VQPfCustomerTray* tray, int chairIndex);
    VQPfInteractableObjectBase* PopupFoodFromTray(int chairIndex);
    void PushFoodIntoTray(int chairIndex, VQPfInteractableObjectBase* food);
    bool ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive);
    bool CreateTrashTrayAt(int chairIndex, const ArchiveCityDataTrashData* trashInfo);
    bool HasTrayTrash(int chairIndex) const;
    VQPfCustomerTrayTrash* PeekTrayTrash(int chairIndex) const;
    bool RemoveTrayTrash(int chairIndex);
    VQPfCustomerTrayTrash* PopupTrayTrash(int chairIndex);
    // Const, so looking makes no claim. The claim is the separate ReserveTableToClean call, whose
    // result tells the caller whether it succeeded.
    int GetChairIndexToClean() const;
    bool ReserveTableToClean(int chairIndex);
    bool UnreserveTableToClean(int chairIndex);

    // --- Staff ---
    bool Staff_CanOccupy(int chairIndex) const;
    bool Staff_Occupy(IVQPfNPCStaffBase* staff, int chairIndex);
    bool Staff_Unoccupy(IVQPfNPCStaffBase* staff);
    bool Staff_IsOccupying() const;

    // --- Overrides ---
    void _OnAwake() override;
    void _OnStart() override {}
    void _TurnOnAllNavMeshObstacles(bool turnOn) override;
    void Cleanup() override;
    void SetInteractable(bool interactable) override;
    // Does not look at seats, trays or staff, so a caller that must not move a table in use has to
    // check those itself.
    bool CanPickUp() const override { return true; }
    // Gives no value at all, which is different from giving an empty set.
    AimingTypes GetAvailableAimingTypesOnHolding() const override { return std::nullopt; }
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

private:
    void _ReturnEntry(_VQOccupiedTray& entry);

    std::vector<_VQChairPair> _allChairs;
    eng::OrderedMap<int, _VQChairPair> _allChairsCache;
    eng::OrderedMap<int, eng::Ref<IVQPfNPCCustomer>> _occupiedChairCache;
    eng::OrderedMap<int, _VQOccupiedTray> _occupiedTray;
    // Runs the other way from the maps above: the handle is the key and the int the value. This
    // lets Staff_Unoccupy work from the staff member alone, without a chair index.
    eng::OrderedMap<eng::HandleId, int> _occupyingStaffCache;
};

}  // namespace cafe
