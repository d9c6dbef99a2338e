/*
 * Looks up the hubs and records anew at each call and keeps no pointer of its own, so a result
 * reflects the state at that moment. The pointer lookups answer a missing hub with null, which
 * callers have to test.
 */
#include "game/orderapp/shell/OrderAppLookup.h"

#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

// The pointer leads into the archive; the caller does not own it.
ArchiveItems* OrderAppLookup::Items() {
    if (!Managers::HasInstance()) return nullptr;
    ArchiveManager* archive = Managers::Instance()->Archive();
    return archive ? &archive->Items() : nullptr;
}

ArchiveCityDataWrapper* OrderAppLookup::City() {
    return VQGameManager::CurrentCityData();
}

int OrderAppLookup::CafeLevel() {
    const ArchiveCityDataWrapper* city = City();
    return city ? city->GlobalData().CafeLevel_GetCurrentLevel() : 0;
}

const VQStaticTaskInfoData* OrderAppLookup::CurrentTask() {
    if (!VQStaticData::HasInstance() || !Managers::HasInstance()) return nullptr;
    const VQStaticDataTaskInfo* tasks = VQStaticData::Instance()->TaskInfo();
    ArchiveCityDataWrapper* city = City();
    // Tested before the index is used, so no row is returned once the tasks are done.
    if (!tasks || !city || city->Task().IsAllTaskCleared()) return nullptr;
    return tasks->TaskOf(city->Task().GetCurrentWorkingTaskIndex());
}

std::string OrderAppLookup::Term(std::string_view key) {
    if (!VQLocaleHandler::HasInstance()) return std::string(key);
    return VQLocaleHandler::Instance()->GetLocalizedString(key);
}

// Without the hub the message is dropped silently.
void OrderAppLookup::Inform(const std::string& key, float seconds) {
    if (Managers::HasInstance()) Managers::Instance()->UtilShowInformMessageWithLocalizedKey(key, seconds);
}

}  // namespace cafe
