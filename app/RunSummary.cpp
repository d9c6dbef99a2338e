/*
 * Builds the run's summary by appending to one string, from the frame count through scene, clock
 * and money to the current task. It looks up each service or record and tests it before reading,
 * so a run without an archive ends the line early and one without a city skips only the city's
 * parts.
 */
#include "app/RunSummary.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQEnumNames.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe::app {

namespace {

// Seconds become whole minutes, rounded down: 34250 gives 570, shown as 09:30. Zero, negative and
// non-finite times show 00:00; converting a NaN or infinity to int would be undefined.
std::string ClockText(float secondsSinceMidnight) {
    const int minutes = std::isfinite(secondsSinceMidnight) && secondsSinceMidnight > 0
                            ? int(secondsSinceMidnight / 60.f)
                            : 0;
    char text[16];
    // The remainder keeps the hours to two digits. They do not wrap at 24, so 90000 seconds reads
    // 25:00.
    std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 100, minutes % 60);
    return text;
}

std::string TaskText(int taskIndex) {
    std::string text = "task " + std::to_string(taskIndex);
    if (!VQStaticData::HasInstance()) return text;
    const VQStaticDataTaskInfo* tasks = VQStaticData::Instance()->TaskInfo();
    const VQStaticTaskInfoData* row = tasks ? tasks->TaskOf(taskIndex) : nullptr;
    if (!row) return text + " (chain done)";
    const std::string_view name = VQEnumNames::NameOf(row->TaskType);
    if (!name.empty()) text += " (" + std::string(name) + ")";
    return text;
}

}  // namespace

std::string DescribeRun(long long framesRun) {
    std::string line = std::to_string(framesRun) + (framesRun == 1 ? " frame" : " frames");
    if (eng::Scene* scene = eng::SceneManager::GetActiveScene()) line += ", scene " + scene->name();
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    if (!archive) return line;
    if (ArchiveCityDataWrapper* city = archive->CurrentCityData()) {
        ArchiveCityDataDayAndNight& day = city->DayAndNight();
        line += ", day " + std::to_string(day.GetCurrentDay()) + " " + ClockText(day.GetElapsedSeconds());
    }
    line += ", money $" + AfxGlobal::MoneyToString(archive->Items().Money());
    line += ", energy " + std::to_string(archive->Items().Energy());
    // The city is fetched a second time so that the task comes last, after money and energy.
    if (ArchiveCityDataWrapper* city = archive->CurrentCityData())
        line += ", " + TaskText(city->Task().GetCurrentWorkingTaskIndex());
    return line;
}

}  // namespace cafe::app
