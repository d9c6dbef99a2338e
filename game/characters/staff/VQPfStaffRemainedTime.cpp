/*
 * Turns a staff type's hire record into a countdown text. Update turns the label on each call and
 * runs Refresh once per period; Refresh reads the start day, start second and duration from the
 * current city's staff record, subtracts the working time reported by the day clock and passes the
 * rest to RemainedText. A missing text, manager or city leaves the shown text unchanged.
 */
#include "game/characters/staff/VQPfStaffRemainedTime.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

namespace cafe {

eng::WorldText* VQPfStaffRemainedTime::TextRemainedTime() const {
    return _textRemainedTime.Get();
}

void VQPfStaffRemainedTime::SetTextRemainedTime(eng::WorldText* text) {
    _textRemainedTime = text;
}

// Refreshes at once, so the label does not keep the former type's time until the next period.
void VQPfStaffRemainedTime::SetStaffType(DescriptorElement::VQStaffType type) {
    _staffType = type;
    Refresh();
}

std::string VQPfStaffRemainedTime::RemainedText(int startDay, float remainingSeconds) {
    // A negative start day marks a type with no hire entry.
    if (startDay < 0) return {};
    return AfxGlobal::TimeToStringHourMin(std::max(0.f, remainingSeconds));
}

void VQPfStaffRemainedTime::Refresh() {
    eng::WorldText* text = _textRemainedTime.Get();
    if (!text || !Managers::HasInstance() || !VQGameManager::HasInstance()) return;
    ArchiveManager* archive = Managers::Instance()->Archive();
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    if (!cafe) return;
    const ArchiveCityDataStaff& staff = cafe->Staff();
    const int startDay = staff.GetHiredStartDay(_staffType);
    const float startSecond = staff.GetHiredStartSeconds(_staffType);
    const float duration = staff.GetTemporarilyStaffHiredDuration(_staffType);
    const VQGameManagerDayAndNight* clock = VQGameManager::Instance()->DayAndNight();
    // Without a clock or a hire nothing counts as worked; with 7200 s hired and 1800 s worked,
    // 5400 s remain.
    const float worked =
        (clock && startDay >= 0) ? clock->ElapsedSecondsForWorkingHour(startDay, startSecond) : 0.f;
    text->SetText(RemainedText(startDay, duration - worked));
}

void VQPfStaffRemainedTime::Update() {
    _FaceCamera();
    _elapsed += eng::Time::deltaTime();
    if (_elapsed < _period) return;
    // Subtracting keeps the overshoot: 1.02 leaves 0.02, so the refreshes do not drift later.
    _elapsed -= _period;
    Refresh();
}

void VQPfStaffRemainedTime::_FaceCamera() {
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return;
    eng::Vector3 target = camera->transform()->position();
    const eng::Vector3 own = transform()->position();
    // Levelling the target with the label keeps the label from tilting.
    target.y = own.y;
    // Straight above or below the label there is no heading to take.
    if (eng::Math::Distance(target, own) < 1e-4f) return;
    transform()->LookAt(target);
}

}  // namespace cafe
