/*
 * Counts reported actions against the current task and moves an index forward as tasks are met. A
 * report by type enters through the second AddTaskClearCount, which checks it against the current
 * task's row and passes it to the first, which filters, counts and advances. Rows come from the
 * static lookup; without one there are no tasks, so the chain reads as finished and reports by
 * type are dropped. Changes are saved at once only when updateArchive is set.
 */
#include "game/data/archive/cafe/ArchiveCityDataTask.h"

#include "game/data/archive/framework/ArchiveCodec.h"
#include "game/data/archive/framework/ArchiveLinks.h"

namespace cafe {

namespace {

int TotalTaskCount() {
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    return tables ? tables->GetTotalTaskCount() : 0;
}

std::optional<IArchiveStaticLookup::TaskRow> TaskOf(int index) {
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    return tables ? tables->TaskOf(index) : std::nullopt;
}

// None on the reported side matches any target, but a target of None is no wildcard: a report that
// names a concrete value fails against it.
template <class E>
bool FilterMatches(E filter, E target) {
    return filter == E::None || filter == target;
}

}  // namespace

bool ArchiveCityDataTask::_VQClearedTaskInfo::_OnLoad(eng::BinaryReader& r) {
    return r.ReadInt32(TaskIndex) && r.ReadInt32(ClearedCount) && ArchiveCodec::GetAll(r, _reserved);
}

bool ArchiveCityDataTask::_VQClearedTaskInfo::_OnSave(eng::BinaryWriter& w) const {
    w.WriteInt32(TaskIndex);
    w.WriteInt32(ClearedCount);
    ArchiveCodec::PutAll(w, _reserved);
    return true;
}

int ArchiveCityDataTask::GetTaskClearedCount(int taskInidex) const {
    const _VQClearedTaskInfo* info = _clearedTask.Find(taskInidex);
    return info ? info->ClearedCount : 0;
}

// False when the task has no record or no row. A count above the total still passes.
bool ArchiveCityDataTask::IsTaskCleared(int taskIndex) const {
    const _VQClearedTaskInfo* info = _clearedTask.Find(taskIndex);
    if (!info) return false;
    const auto row = TaskOf(taskIndex);
    return row && info->ClearedCount >= row->TotalCount;
}

// An empty chain counts as finished. With 10 tasks, index 10 is finished, while index 9 is
// finished only with 10 records and task 9 at its total.
bool ArchiveCityDataTask::IsAllTaskCleared() const {
    const int n = TotalTaskCount();
    if (n <= 0) return true;
    // A last task skipped with a count below its total still ends the chain.
    if (_currentWorkingTaskIndex >= n) return true;
    if (int(_clearedTask.Count()) < n || _currentWorkingTaskIndex < n - 1) return false;
    const _VQClearedTaskInfo* last = _clearedTask.Find(n - 1);
    if (!last) return false;
    const auto row = TaskOf(n - 1);
    return !row || last->ClearedCount >= row->TotalCount;
}

// needRefresh tells that a count changed, the return value that the current index moved on. If the
// row wants 3 and 2 are recorded, a matching report makes it 3 and moves the index by one; with 1
// recorded it only sets needRefresh. A failed filter changes and saves nothing.
bool ArchiveCityDataTask::AddTaskClearCount(bool& needRefresh, int taskIndex, VQType param1,
                                            VQRecipeType param2, VQStaffType param3,
                                            VQOrderAppServiceType param4, bool updateArchive) {
    needRefresh = false;
    const auto row = TaskOf(taskIndex);
    if (!row) return false;
    if (!FilterMatches(param1, row->TargetInteractableType) ||
        !FilterMatches(param2, row->TargetRecipeType) || !FilterMatches(param3, row->TargetStaffType) ||
        !FilterMatches(param4, row->TargetOrderAppServiceType)) {
        return false;
    }
    if (_VQClearedTaskInfo* info = _clearedTask.Find(taskIndex)) {
        ++info->ClearedCount;
    } else {
        _VQClearedTaskInfo fresh;
        fresh.TaskIndex = taskIndex;
        fresh.ClearedCount = 1;
        _clearedTask.Set(taskIndex, fresh);
    }
    needRefresh = true;
    const bool advanced = IsTaskCleared(_currentWorkingTaskIndex);
    if (advanced) ++_currentWorkingTaskIndex;
    if (updateArchive) Save();
    return advanced;
}

bool ArchiveCityDataTask::AddTaskClearCount(bool& needRefresh, VQTaskType::VQTask type, VQType param1,
                                            VQRecipeType param2, VQStaffType param3,
                                            VQOrderAppServiceType param4, int /*param5*/,
                                            bool updateArchive) {
    needRefresh = false;
    if (IsAllTaskCleared()) return false;
    const auto row = TaskOf(_currentWorkingTaskIndex);
    if (!row) return false;
    using T = VQTaskType::VQTask;
    // A permanent hire also satisfies a temporary-hire task, but not the other way round.
    const bool applies = type == row->TaskType || (row->TaskType == T::Task_HireStaffTemporarily &&
                                                   type == T::Task_HireStaffPermanantly);
    if (!applies) return false;
    return AddTaskClearCount(needRefresh, _currentWorkingTaskIndex, param1, param2, param3, param4,
                             updateArchive);
}

// Moves the index on whatever the count. A task without a record gets a count of 1, so with a
// total of 5 IsTaskCleared stays false for it although the chain has passed it.
bool ArchiveCityDataTask::SetCurrentTaskComplete(bool updateArchive) {
    if (_VQClearedTaskInfo* info = _clearedTask.Find(_currentWorkingTaskIndex)) {
        info->ClearedCount = kCompletedCount;
    } else {
        _VQClearedTaskInfo fresh;
        fresh.TaskIndex = _currentWorkingTaskIndex;
        fresh.ClearedCount = 1;
        _clearedTask.Set(_currentWorkingTaskIndex, fresh);
    }
    ++_currentWorkingTaskIndex;
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataTask::_OnClear() {
    _currentWorkingTaskIndex = 0;
    _clearedTask.Clear();
}

bool ArchiveCityDataTask::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!r.ReadInt32(_currentWorkingTaskIndex)) return false;
    // Each entry takes 24 bytes: the key, TaskIndex, ClearedCount and three reserved values. A
    // change to the stored record must change this size too.
    return r.ReadItems(4 * 6, [&](eng::BinaryReader& in) {
        int32_t key = 0;
        _VQClearedTaskInfo info;
        if (!in.ReadInt32(key) || !info._OnLoad(in)) return false;
        _clearedTask.Set(key, info);
        return true;
    });
}

bool ArchiveCityDataTask::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(_currentWorkingTaskIndex);
    w.WriteInt32(int32_t(_clearedTask.Count()));
    for (const auto& [key, info] : _clearedTask) {
        w.WriteInt32(key);
        info._OnSave(w);
    }
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
