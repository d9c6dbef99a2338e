/*
 * Fills the panel with one task and picks between a plain layout and one with a progress bar.
 * SetCurrentTaskIndex and RefreshUI both lead to _UpdateUI, which finds the task in the static
 * table, reads its cleared count from the current city and hands the result to ShowTask. Drawing
 * waits until Awake has set _ready. Sliding is left to _slide, while ShowObject switches the
 * content directly.
 */
#include "game/ui/hud/VQPfUINextTask.h"

#include <algorithm>

#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

void VQPfUINextTask::Awake() {
    // One missing reference leaves _ready false, which is why ShowTask can use the roots and
    // labels without checking them.
    if (!_pivot || !_rootNoProgress || !_textTaskNoProgress || !_rootWithProgress || !_textTaskWithProgress ||
        !_progress)
        return;
    if (!_slide.Setup(transform(), _rectTransform, _pivot.Get(), _durationShowHide, _uiWidth)) return;
    _rootNoProgress->SetActive(true);
    _rootWithProgress->SetActive(false);
    _ready = true;
}

void VQPfUINextTask::OnDestroy() {
    _slide.Kill();
}

void VQPfUINextTask::SetCurrentTaskIndex(int taskIndex) {
    // Stored before any check, so an index set too early is kept and a later RefreshUI can draw
    // it.
    _currentTaskIndex = taskIndex;
    _UpdateUI();
}

eng::Vector3 VQPfUINextTask::GetPosition() const {
    if (const eng::RectTransform* rt = _rectTransform.Get()) return rt->position();
    return transform()->position();
}

void VQPfUINextTask::ShowObject(bool show, bool withEffect) {
    eng::RectTransform* pivot = _pivot.Get();
    if (!pivot) {
        SceneBehaviourProperty::ShowObject(show, withEffect);
        return;
    }
    // With a pivot, withEffect plays no part and the switch is immediate.
    if (pivot->gameObject()->activeSelf() != show) pivot->gameObject()->SetActive(show);
}

bool VQPfUINextTask::IsVisible() const {
    const eng::RectTransform* pivot = _pivot.Get();
    return pivot ? pivot->gameObject()->activeSelf() : SceneBehaviourProperty::IsVisible();
}

void VQPfUINextTask::_UpdateUI() {
    if (!_ready || !VQStaticData::HasInstance()) return;
    const VQStaticDataTaskInfo* table = VQStaticData::Instance()->TaskInfo();
    const VQStaticTaskInfoData* task = table ? table->TaskOf(_currentTaskIndex) : nullptr;
    if (!task || !Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveCityDataWrapper* city = Managers::Instance()->Archive()->CurrentCityData();
    if (!city) return;
    // A task without a count skips the archive lookup and passes 0, and ShowTask then picks the
    // plain layout.
    const int total = task->TotalCount;
    ShowTask(VQTaskType::DescriptionOfTask(task),
             total > 0 ? city->Task().GetTaskClearedCount(_currentTaskIndex) : 0, total);
}

void VQPfUINextTask::ShowTask(const std::string& description, int cleared, int totalCount) {
    if (!_ready) return;
    if (totalCount <= 0) {
        _rootNoProgress->SetActive(true);
        _rootWithProgress->SetActive(false);
        _textTaskNoProgress->SetText(description);
        return;
    }
    _rootNoProgress->SetActive(false);
    _rootWithProgress->SetActive(true);
    _textTaskWithProgress->SetText(description);
    if (VQPfUIProgressBarEx* bar = _progress.Get()) {
        bar->ShowProgressBar(true);
        bar->SetCustomText(std::to_string(cleared) + " / " + std::to_string(totalCount));
        // The casts avoid integer division, which would turn 3 of 5 into 0 instead of 0.6. With 7
        // of 5 the text reads "7 / 5" while the bar stops at 1.
        bar->SetValue(std::clamp(float(cleared) / float(totalCount), 0.f, 1.f), false);
    }
}

void VQPfUINextTask::_ShowUI(bool withEffect) {
    _slide.Show(withEffect);
}

void VQPfUINextTask::_HideUI(bool withEffect, bool forceHide) {
    _slide.Hide(withEffect, forceHide);
}

}  // namespace cafe
