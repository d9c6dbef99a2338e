#pragma once
// The ordered guided task chain; a row's position is its task index.
#include <optional>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/static/VQStaticTaskInfoData.h"

namespace cafe {

class VQStaticDataTaskInfo : public VQStaticDataBase {
public:
    using VQStaticTaskInfoData = ::cafe::VQStaticTaskInfoData;

    void SetRows(std::vector<std::optional<VQStaticTaskInfoData>> rows) { _tasks = std::move(rows); }
    const std::vector<std::optional<VQStaticTaskInfoData>>& Tasks() const { return _tasks; }

    void InitializeData() override {}
    int GetTotalTaskCount() const { return static_cast<int>(_tasks.size()); }
    // Null for an index outside the chain or an empty row.
    const VQStaticTaskInfoData* TaskOf(int taskIndex) const;
    bool IsValidTaskIndex(int taskIndex) const { return taskIndex >= 0 && taskIndex < GetTotalTaskCount(); }

private:
    std::vector<std::optional<VQStaticTaskInfoData>> _tasks;
};

}  // namespace cafe
