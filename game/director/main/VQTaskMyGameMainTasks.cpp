// The guided task chain: every progress report comes here, cleared tasks pass on to the next one
// the saved cafe does not satisfy yet, and the next-task panel and the guidance follow.
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/hub/Managers.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"

namespace cafe {

namespace {

using Task = VQTaskType::VQTask;

const VQStaticDataTaskInfo* TaskTable() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
}

const VQStaticTaskInfoData* TaskAt(int index) {
    const VQStaticDataTaskInfo* table = TaskTable();
    return table ? table->TaskOf(index) : nullptr;
}

}  // namespace

// A report has three outcomes. If it clears the current task, the chain moves on past each
// following task the cafe already satisfies. If it only counts, the panel and guide are refreshed.
// If it does neither, nothing on screen changes.
void VQTaskMyGameMain::UserTask_ProcessComplete(VQTaskType::VQTask type, VQType targetInteractable,
                                                VQRecipeType targetRecipe, VQStaffType targetStaff,
                                                DescriptorElement::VQOrderAppServiceType targetService,
                                                int32_t extra) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    ArchiveCityDataTask& record = cafe->Task();
    // Read before the report is recorded, because after a clear the record's working index is
    // taken as the successor's, while the completion below must name the cleared task.
    const int index = record.GetCurrentWorkingTaskIndex();
    bool counted = false;
    const bool cleared = record.AddTaskClearCount(counted, type, targetInteractable, targetRecipe, targetStaff,
                                                  targetService, extra, true);
    if (cleared) {
        _OnUserTaskComplete(index);
        _LevelLog_LeaveComplete(index);
        // Say task 4 was just cleared, 5 is already satisfied and 6 is not. Task 5 gets its start
        // and completion back to back, so the player and the level log see full pairs, and 6 goes
        // to _StartTask, which ends the call.
        while (!record.IsAllTaskCleared()) {
            const int next = record.GetCurrentWorkingTaskIndex();
            const VQStaticTaskInfoData* task = TaskAt(next);
            // A missing table row is treated as unfinished, so the loop ends there rather than
            // marking an unknown task as complete.
            if (!task || !_IsCurrentTaskComplete(*task)) {
                _StartTask(next);
                return;
            }
            _OnUserTaskStart(next);
            _LevelLog_LeaveStart(next);
            _OnUserTaskComplete(next);
            _LevelLog_LeaveComplete(next);
            // This is what moves the record on; without it the next pass would read the same index
            // and the loop would not end.
            record.SetCurrentTaskComplete(true);
        }
        _HideChainGuidance();
        return;
    }
    if (!counted) return;
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr) hud->NextTask_RefreshUI();
    _ShowCurrentTaskGuide(record.GetCurrentWorkingTaskIndex());
}

void VQTaskMyGameMain::_StartTask(int index) {
    _OnUserTaskStart(index);
    _LevelLog_LeaveStart(index);
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr) {
        hud->NextTask_Show(true);
        hud->NextTask_SetCurrentTaskIndex(index);
    }
    _ShowCurrentTaskGuide(index);
}

// Used when the whole chain is cleared: besides the panel, the indicator and path of the last task
// must go, or they would keep pointing at a finished target.
void VQTaskMyGameMain::_HideChainGuidance() {
    if (VQLevelMapMyGame* level = _parentLevel.Get()) level->UIShowNextTask(false);
    _ClearPreviousTaskIndicator();
    _ClearPreviousTaskPathToDestination();
}

// Catches up at the day's start with tasks the saved cafe already satisfies. With the record at 2,
// tasks 2 and 3 satisfied and 4 not, it completes 2, starts and completes 3, starts 4 and leaves
// _taskStartedAtDayStart at 4.
void VQTaskMyGameMain::_TryToProcessCurrentTask() {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!Managers::HasInstance() || !cafe) return;
    ArchiveCityDataTask& record = cafe->Task();
    if (record.IsAllTaskCleared()) return;
    int index = record.GetCurrentWorkingTaskIndex();
    bool passed = false;
    for (const VQStaticTaskInfoData* task = TaskAt(index); task && _IsCurrentTaskComplete(*task);
         task = TaskAt(index)) {
        _OnUserTaskComplete(index);
        _LevelLog_LeaveComplete(index);
        record.SetCurrentTaskComplete(true);
        passed = true;
        index = record.GetCurrentWorkingTaskIndex();
        // Tested before the start calls, so clearing the last task does not start one beyond the
        // end of the chain.
        if (record.IsAllTaskCleared()) {
            _HideChainGuidance();
            return;
        }
        _OnUserTaskStart(index);
        _LevelLog_LeaveStart(index);
        _taskStartedAtDayStart = index;
    }
    // When nothing was passed, the current task has not been started here; _TryToShowNextTaskUI
    // starts it and shows the panel.
    if (!passed) return;
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr) {
        hud->NextTask_Show(true);
        hud->NextTask_SetCurrentTaskIndex(index);
    }
    _ShowCurrentTaskGuide(index);
}

// Runs after _TryToProcessCurrentTask. If that pass left _taskStartedAtDayStart at 4 and the index
// is 4, only the panel and guide follow; another index also gets its start hooks and log entry.
void VQTaskMyGameMain::_TryToShowNextTaskUI() {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    ArchiveCityDataTask& record = cafe->Task();
    if (record.IsAllTaskCleared()) {
        if (VQLevelMapMyGame* level = _parentLevel.Get()) level->UIShowNextTask(false);
        return;
    }
    const int index = record.GetCurrentWorkingTaskIndex();
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr) {
        hud->NextTask_Show(true);
        hud->NextTask_SetCurrentTaskIndex(index);
    }
    // The day-start pass already started this task; a second start would repeat its hints.
    if (index != _taskStartedAtDayStart) {
        _OnUserTaskStart(index);
        _LevelLog_LeaveStart(index);
    }
    _ShowCurrentTaskGuide(index);
}

// Judges a task by the saved tutorial counts and cafe data, not by progress reports. Without an
// archive or a cafe the answer is false, which also stops the chain loops.
bool VQTaskMyGameMain::_IsCurrentTaskComplete(const VQStaticTaskInfoData& task) const {
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!archive || !cafe) return false;
    using TID = VQTutorialID::TutorialID;
    using Service = DescriptorElement::VQCafeServiceType;
    const ArchiveTutorial& tutorial = archive->Tutorial();
    const ArchiveCityDataStaff& staff = cafe->Staff();
    switch (task.TaskType) {
        case Task::Task_PickUpContainerBox:
            return tutorial.GetTutorialShowCountForTutorialID(int(TID::PickUpContainerBox)) > 0;
        case Task::Task_OpenContainerBox:
            return tutorial.GetTutorialShowCountForTutorialID(int(TID::OpenContainerBox)) > 0;
        case Task::Task_OpenCafe:
            return cafe->GlobalData().IsCafeOpened();
        case Task::Task_AcquireLicence:
            return cafe->MenuPrice().IsMenuAcquired(task.TargetRecipeType);
        case Task::Task_ExpandCafe:
            return true;
        case Task::Task_HireStaffPermanantly:
            return staff.IsStaffHiredPermanantly(task.TargetStaffType);
        case Task::Task_HireStaffTemporarily:
            // A non-zero temporary hire total is enough, even when the staff type is not hired at
            // the moment.
            return staff.IsStaffHired(task.TargetStaffType) ||
                   staff.GetTemporaryHireTotalCount(task.TargetStaffType) > 0;
        case Task::Task_UpgradeStaff:
            // The level must be 2 or more; the maximum test lets through a staff type that cannot
            // go higher, which would otherwise block the chain.
            return staff.GetStaffLevel(task.TargetStaffType) > 1 || staff.IsStaffLevelMax(task.TargetStaffType);
        case Task::Task_OpenDriveThru:
            return cafe->GlobalData().CafeService_IsOpened(Service::DriveThru);
        case Task::Task_WaitOrderOrUseEnergy:
            return cafe->Order().GetAllPendingOrders().empty();
        case Task::Task_UnlockServicePack:
            return cafe->ExpansionPack().IsExpansionPackPurchased(task.TargetOrderAppServiceType);
        case Task::Task_OpenDelivery:
            return cafe->GlobalData().CafeService_IsOpened(Service::Delivery);
        // Other kinds, the look and walk lessons among them, are not judged from the save and wait
        // for a report.
        default:
            return false;
    }
}

// Gives the hint that fits the task kind, then tells the player object. A kind without its own
// case still reaches NotifyUserTaskStart, and a missing sign, cafe or HUD only drops the hint.
void VQTaskMyGameMain::_OnUserTaskStart(int index) {
    const VQStaticTaskInfoData* task = TaskAt(index);
    if (!task) return;
    VQPfCharacterPlayer* player = _mainCharacter.Get();
    switch (task->TaskType) {
        // The look and walk lessons run on the director: they outlive a player dialog closing.
        case Task::Task_TutorialRotate:
        case Task::Task_TutorialMove:
            if (player) StartRoutine(player->CoroutineTryToStartTutorialForTask(task->TaskType));
            break;
        case Task::Task_OpenContainerBox:
            if (player) player->TryToShowTutorialForActionMenu(VQInteractableType::VQInteractionType::BoxOpen);
            break;
        case Task::Task_OpenCafe: {
            VQPfCity* city = _city.Get();
            VQPfCafe* cafe = city ? city->Cafe() : nullptr;
            if (VQPfSignBoardOpen* sign = cafe ? cafe->OpenSign() : nullptr) sign->TryToShowTutorialHandForClick();
            break;
        }
        case Task::Task_WaitOrderOrUseEnergy: {
            VQLevelMapMyGame* level = _parentLevel.Get();
            if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr)
                hud->CurrentOrder_TryToShowTutorialHandClick();
            break;
        }
        default:
            break;
    }
    if (player) player->NotifyUserTaskStart(index, task);
}

void VQTaskMyGameMain::_OnUserTaskComplete(int index) {
    const VQStaticTaskInfoData* task = TaskAt(index);
    if (VQPfCharacterPlayer* player = _mainCharacter.Get(); player && task)
        player->NotifyUserTaskComplete(index, task);
}

// Offset by 3 because the intro screens use 1 and 2: task index 0 is logged as 3, index 4 as 7.
// The completion side must use the same offset for the pair to match.
void VQTaskMyGameMain::_LevelLog_LeaveStart(int index) {
    if (Managers::HasInstance()) Managers::Instance()->LevelLog_LeaveStart(index + 3);
}

void VQTaskMyGameMain::_LevelLog_LeaveComplete(int index) {
    if (Managers::HasInstance()) Managers::Instance()->LevelLog_LeaveComplete(index + 3);
}

}  // namespace cafe
