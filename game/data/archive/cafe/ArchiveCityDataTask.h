/*
 * Keeps one index into the task chain and a map of counts keyed by task index. Reports raise the
 * counts, and reaching a task's total moves the index, which can end one past the last task. The
 * required totals are not stored here, so the cleared state is worked out on each query.
 */
#pragma once
// Progress through the guided task chain: the current task and the reports counted per task.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

class ArchiveCityDataTask : public FileArchiveBase {
public:
    using VQType = VQInteractableType::VQType;
    using VQRecipeType = VQInteractableType::VQRecipeType;
    using VQStaffType = DescriptorElement::VQStaffType;
    using VQOrderAppServiceType = DescriptorElement::VQOrderAppServiceType;
    static constexpr int32_t kSignature = 1097761;
    // The count a skipped task with progress is given.
    static constexpr int kCompletedCount = 999999;

    // One stored count. TaskIndex repeats the map key, and both are written to the file.
    struct _VQClearedTaskInfo {
        int TaskIndex = 0;
        int ClearedCount = 0;
        int32_t _reserved[3] = {};

        bool _OnLoad(eng::BinaryReader& reader);
        bool _OnSave(eng::BinaryWriter& writer) const;
    };

    // Can equal the number of tasks once the chain is finished, so check that a row exists before
    // using it.
    int GetCurrentWorkingTaskIndex() const { return _currentWorkingTaskIndex; }
    int GetTaskClearedCount(int taskInidex) const;
    bool IsTaskCleared(int taskIndex) const;
    bool IsAllTaskCleared() const;
    bool AddTaskClearCount(bool& needRefresh, int taskIndex, VQType param1, VQRecipeType param2,
                           VQStaffType param3, VQOrderAppServiceType param4, bool updateArchive);
    // Reports against the current task only; param5 is ignored.
    bool AddTaskClearCount(bool& needRefresh, VQTaskType::VQTask type, VQType param1, VQRecipeType param2,
                           VQStaffType param3, VQOrderAppServiceType param4, int param5, bool updateArchive);
    bool SetCurrentTaskComplete(bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    int32_t _currentWorkingTaskIndex = 0;
    eng::OrderedMap<int32_t, _VQClearedTaskInfo> _clearedTask;
};

}  // namespace cafe
