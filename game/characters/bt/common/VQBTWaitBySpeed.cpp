/*
 * Waits for a time that is fixed once per start and measured on a clock scaled by TimeSpeed.
 * OnStart picks the duration, OnUpdate compares the scaled time with it, and OnPause shifts the
 * start so that a pause adds nothing.
 */
#include "game/characters/bt/common/VQBTWaitBySpeed.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/bt/common/VQBTLookup.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableChairBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTWaitBySpeed::DescribeFields(eng::bt::FieldBinder<VQBTWaitBySpeed>& f) {
    f.Field("waitTime", &VQBTWaitBySpeed::waitTime);
    f.Field("randomWait", &VQBTWaitBySpeed::randomWait);
    f.Field("randomWaitMin", &VQBTWaitBySpeed::randomWaitMin);
    f.Field("randomWaitMax", &VQBTWaitBySpeed::randomWaitMax);
    f.Field("TimeSpeed", &VQBTWaitBySpeed::TimeSpeed);
}

void VQBTWaitBySpeed::OnStart() {
    _startTime = Now();
    // A random length is drawn once here, not per update, so the goal does not shift while
    // waiting.
    _waitDuration = randomWait.GetValue() ? RandomGenerator::Instance().GetRange(randomWaitMin.GetValue(),
                                                                                 randomWaitMax.GetValue())
                                          : waitTime.GetValue();
}

eng::bt::TaskStatus VQBTWaitBySpeed::OnUpdate() {
    // TimeSpeed is read on each update and applies to the whole time since the start: a wait of 3
    // s at speed 2 ends after 1.5 s, and at speed 0 a positive wait does not end.
    _elapsedTime = (Now() - _startTime) * TimeSpeed.GetValue();
    return _elapsedTime >= _waitDuration ? S::Success : S::Running;
}

void VQBTWaitBySpeed::OnPause(bool paused) {
    if (paused) {
        _pauseTime = Now();
    } else {
        // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at
        // 17, it becomes 15, so 2 s have elapsed as before.
        _startTime += Now() - _pauseTime;
    }
}

void VQBTWaitBySpeed::OnReset() {
    waitTime.MakeLocal(1.f);
    randomWait.MakeLocal(false);
    randomWaitMin.MakeLocal(1.f);
    randomWaitMax.MakeLocal(1.f);
    _waitDuration = 0;
}

}  // namespace cafe
