/*
 * Asks the day clock whether the cafe's closing time has come.
 */
#include "game/characters/bt/staff/VQBTIsCafeClosingTime.h"

#include "game/characters/bt/common/VQBTLookup.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

namespace cafe {

using S = eng::bt::TaskStatus;

eng::bt::TaskStatus VQBTIsCafeClosingTime::OnUpdate() {
    const VQGameManagerDayAndNight* clock = VQBTLookup::DayAndNight();
    // Without a clock the answer is failure, the same as not closed yet.
    return clock && clock->IsTimeCafeClosed() ? S::Success : S::Failure;
}

}  // namespace cafe
