/*
 * Clears a chair's tray trash and credits its tip. The caller sets the table and chair index,
 * TrayTrash_PickUp takes the trash in hand, and TrayTrash_Trash passes it to a can.
 * _currentTrayTrash is the carrying state that links the two: while it is set a second pickup is
 * refused, and while it is empty there is nothing to throw away.
 */
#include "game/characters/staff/VQPfNPCStaffBusser.h"

#include "engine/core/Transform.h"
#include "engine/events/EventBus.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

eng::Transform* VQPfNPCStaffBusser::TargetDestination() const {
    return _targetDestination.Get();
}
void VQPfNPCStaffBusser::SetTargetDestination(eng::Transform* destination) {
    _targetDestination = destination;
}
VQPfTableBase* VQPfNPCStaffBusser::CurrentTable() const {
    return _currentTable.Get();
}
void VQPfNPCStaffBusser::SetCurrentTable(VQPfTableBase* table) {
    _currentTable = table;
}
VQPfCustomerTrayTrash* VQPfNPCStaffBusser::CurrentTrayTrash() const {
    return _currentTrayTrash.Get();
}
void VQPfNPCStaffBusser::SetCurrentTrayTrash(VQPfCustomerTrayTrash* trash) {
    _currentTrayTrash = trash;
}
eng::Transform* VQPfNPCStaffBusser::ParentTrayTrash() const {
    return _parentTrayTrash.Get();
}

void VQPfNPCStaffBusser::_MyAwake() {
    VQPfNPCStaffBase::_MyAwake();
    if (_parentTrayTrash) _staffStatus = VQStaffStatus::Common_MoveToReadyPoint;
}

void VQPfNPCStaffBusser::Cleanup() {
    VQPfNPCStaffBase::Cleanup();
    _targetDestination = nullptr;
    _currentTable = nullptr;
    _currentChairIndex = -1;
    // Trash still in hand goes back to the pool before the reference is cleared; otherwise it
    // would stay attached to this busser with nothing pointing to it.
    if (VQPfCustomerTrayTrash* trash = _currentTrayTrash.Get()) {
        if (Managers::HasInstance() && Managers::Instance()->ObjectPool())
            Managers::Instance()->ObjectPool()->ReturnObject(trash);
    }
    _currentTrayTrash = nullptr;
}

// The index is checked before the table is asked about the chair. With four chairs, 3 is accepted
// while 4 and the reset value -1 are not.
bool VQPfNPCStaffBusser::_IsChairFree() const {
    const VQPfTableBase* table = _currentTable.Get();
    return table && _currentChairIndex >= 0 && _currentChairIndex < table->GetChairCount() &&
           !table->IsChairOccupiedByCustomer(_currentChairIndex);
}

bool VQPfNPCStaffBusser::TrayTrash_PickUp() {
    if (!_IsChairFree() || _currentTrayTrash) return false;
    VQPfTableBase* table = _currentTable.Get();
    VQPfCustomerTrayTrash* trash = table->PopupTrayTrash(_currentChairIndex);
    if (!trash) return false;
    // The tip goes into the till below, so the carried trash shows no cash any more.
    trash->SetCashTip(0);
    _currentTrayTrash = trash;
    // Attached first, because the local reset that follows is relative to the new parent.
    trash->transform()->SetParent(_parentTrayTrash.Get(), true);
    trash->DOLocalReset(0, true, true, true, nullptr);

    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    // The trash is already in hand, so the pickup counts as done even when there is no record to
    // update.
    if (!cafe) return true;
    const ArchiveCityDataTrashData* entry =
        cafe->TrashInTable().TrashDataOfChair(table->ID(), _currentChairIndex);
    // Copied out before the entry is removed, since the pointer may not outlive the removal. A
    // recorded tip of 2.5 adds 2.5 once; a missing entry gives 0 and adds nothing.
    const float tip = entry ? entry->CashTip : 0.f;
    if (entry) cafe->TrashInTable().RemoveTrashOfChair(table->ID(), _currentChairIndex, true);
    if (tip > 0.f) VQGameManager::AddMoney(tip);
    return true;
}

bool VQPfNPCStaffBusser::TrayTrash_Trash(VQPfTrashCanBase* trashCan) {
    VQPfCustomerTrayTrash* trash = _currentTrayTrash.Get();
    if (!trash || !trashCan) return false;
    if (!_ThrowAwayToTrashCan(trash, trashCan)) return false;
    // Cleared only after the can has taken the trash, so a refusal leaves it in hand, and a later
    // Cleanup does not pool an object that is already fading out.
    _currentTrayTrash = nullptr;
    return true;
}

// An override must return false when it has not taken the trash, because TrayTrash_Trash lets go
// of it on true.
bool VQPfNPCStaffBusser::_ThrowAwayToTrashCan(VQPfCustomerTrayTrash* trash, VQPfTrashCanBase* trashCan) {
    if (!trash || !trashCan || !VQGameManager::CurrentCityData()) return false;
    eng::Transform* point = trashCan->GetIndicatorPoint();
    trash->transform()->SetParent(point ? point : trashCan->transform(), true);
    trash->DoLocalFadeOut(true, true);
    return true;
}

bool VQPfNPCStaffBusser::TrayTrash_IsExistInCurrentTable() const {
    // _IsChairFree comes first and also proves that the table is not null.
    return _IsChairFree() && _currentTable->HasTrayTrash(_currentChairIndex);
}

}  // namespace cafe
