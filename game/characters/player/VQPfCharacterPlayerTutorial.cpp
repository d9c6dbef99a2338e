// The player's teaching aids during the guided tasks that need no widget of their own: the turn
// towards the outdoor trash can when the throw-away task is current.
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

void VQPfCharacterPlayer::_TryToShowCameraAtTrashCan() {
    if (!Managers::HasInstance() || !VQStaticData::HasInstance()) return;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticDataTaskInfo* tasks = VQStaticData::Instance()->TaskInfo();
    if (!cafe || !tasks || cafe->Task().IsAllTaskCleared()) return;
    const int index = cafe->Task().GetCurrentWorkingTaskIndex();
    const VQStaticTaskInfoData* task = index >= 0 ? tasks->TaskOf(index) : nullptr;
    if (!task || task->TaskType != VQTaskType::VQTask::Task_TrashEmptyContainerBox) return;
    IVQTaskMyGameMain* director = _parentTask.Get();
    VQPfCity* city = director ? director->City() : nullptr;
    if (!city) return;
    const std::vector<VQPfTrashCanBase*> cans = city->GetOutdoorTrashCans();
    if (cans.empty() || !cans.front()) return;
    TryToShowCameraAtTarget(cans.front()->GetStaffWorkingPoint());
}

}  // namespace cafe
