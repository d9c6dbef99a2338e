#pragma once
// The staff member who clears tables: its tree picks a chair's used-tray trash, and the busser
// carries it (collecting the cash tip left with it) to a trash can.
#include "game/characters/staff/VQPfNPCStaffBase.h"

namespace cafe {

class VQPfCustomerTrayTrash;
class VQPfTableBase;
class VQPfTrashCanBase;

class VQPfNPCStaffBusser : public VQPfNPCStaffBase {
    ENG_DESIGNER_ACCESS;

public:
    // --- Properties the tree binds ---
    eng::Transform* TargetDestination() const;
    void SetTargetDestination(eng::Transform* destination);
    VQPfTableBase* CurrentTable() const;
    void SetCurrentTable(VQPfTableBase* table);
    int CurrentChairIndex() const { return _currentChairIndex; }
    void SetCurrentChairIndex(int index) { _currentChairIndex = index; }
    VQPfCustomerTrayTrash* CurrentTrayTrash() const;
    void SetCurrentTrayTrash(VQPfCustomerTrayTrash* trash);
    eng::Transform* ParentTrayTrash() const;

    // --- Introduced virtual operation ---
    virtual bool _ThrowAwayToTrashCan(VQPfCustomerTrayTrash* trash, VQPfTrashCanBase* trashCan);

    // --- Overrides ---
    void _MyAwake() override;
    void Cleanup() override;

    // Takes the trash of the current table's chair and its tip; false while carrying one.
    bool TrayTrash_PickUp();
    bool TrayTrash_Trash(VQPfTrashCanBase* trashCan);
    bool TrayTrash_IsExistInCurrentTable() const;

private:
    bool _IsChairFree() const;

    eng::Ref<eng::Transform> _parentTrayTrash;
    eng::Ref<eng::Transform> _targetDestination;
    eng::Ref<VQPfTableBase> _currentTable;
    int _currentChairIndex = -1;
    eng::Ref<VQPfCustomerTrayTrash> _currentTrayTrash;
};

}  // namespace cafe
