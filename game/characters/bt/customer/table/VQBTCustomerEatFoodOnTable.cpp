/*
 * Runs a meal on two timers: one swaps the food in the customer's hand for the next item on the
 * tray, the other ends the task. OnAwake draws the bite period, OnStart sets both timers, OnUpdate
 * tests them on each tick and OnPause shifts both. Food moves by pop and push, so the item in hand
 * goes back to the tray before another is taken.
 */
#include "game/characters/bt/customer/table/VQBTCustomerEatFoodOnTable.h"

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

void VQBTCustomerEatFoodOnTable::DescribeFields(eng::bt::FieldBinder<VQBTCustomerEatFoodOnTable>& f) {
    f.Field("DurationEat", &VQBTCustomerEatFoodOnTable::DurationEat);
    f.Field("InitialDelayForEating", &VQBTCustomerEatFoodOnTable::InitialDelayForEating);
    f.Field("EatingAnimPeriodMin", &VQBTCustomerEatFoodOnTable::EatingAnimPeriodMin);
    f.Field("EatingAnimPeriodMax", &VQBTCustomerEatFoodOnTable::EatingAnimPeriodMax);
    f.Field("CurrentTable", &VQBTCustomerEatFoodOnTable::CurrentTable);
    f.Field("CurrentChairIndex", &VQBTCustomerEatFoodOnTable::CurrentChairIndex);
}

void VQBTCustomerEatFoodOnTable::OnAwake() {
    _customer = GetComponent<VQPfNPCCustomer>();
    // Drawn once per tree: every meal of this visit keeps the same rhythm.
    const float r = eng::Math::Clamp01(RandomGenerator::Instance().value());
    // With the defaults 6 and 8, a draw of 0.25 gives a period of 6 + 2 * 0.25 = 6.5.
    _eatingPeriod = eng::Math::Lerp(EatingAnimPeriodMin.GetValue(), EatingAnimPeriodMax.GetValue(), r);
}

void VQBTCustomerEatFoodOnTable::OnStart() {
    _startTime = Now();
    // Backdates the last bite so that the first falls due after the initial delay, not after a
    // full period. With a period of 7 and a delay of 1 at time 100, this stores 94, and the
    // difference reaches 7 at 101.
    _snapTime = Now() - _eatingPeriod + InitialDelayForEating.GetValue();
    // Read once per start, so a later change to DurationEat does not alter a meal under way.
    _waitDuration = DurationEat.GetValue();
}

void VQBTCustomerEatFoodOnTable::_PutBackEatenItem(VQPfTableBase* table, int chair) {
    VQPfNPCCustomer* customer = _customer.Get();
    if (!customer) return;
    // Nothing is in hand before the first bite; the pop then gives null and the tray is left
    // alone.
    if (VQPfInteractableObjectBase* food = customer->PopupEatingFood()) table->PushFoodIntoTray(chair, food);
}

eng::bt::TaskStatus VQBTCustomerEatFoodOnTable::OnUpdate() {
    VQPfNPCCustomer* customer = _customer.Get();
    if (!customer) return S::Failure;
    VQPfTableBase* table = CurrentTable.GetValue();
    const int chair = CurrentChairIndex.GetValue();
    const bool seated = table && chair >= 0;
    const float now = Now();
    // The end of the meal is tested before the bite, so the last tick returns the food in hand and
    // takes no new item.
    if (now > _startTime + _waitDuration) {
        if (seated) _PutBackEatenItem(table, chair);
        return S::Success;
    }
    if (now - _snapTime >= _eatingPeriod) {
        if (seated) {
            _PutBackEatenItem(table, chair);
            if (VQPfInteractableObjectBase* next = table->PopupFoodFromTray(chair))
                customer->PushEatingFood(next, true);
        }
        // Restarted even without a seat or a next item, so the next try waits a full period
        // instead of coming on the following tick.
        _snapTime = now;
    }
    return S::Running;
}

void VQBTCustomerEatFoodOnTable::OnPause(bool paused) {
    if (paused) {
        _pauseTime = Now();
        return;
    }
    const float span = Now() - _pauseTime;
    // Moving both marks by the paused span keeps the elapsed times as they were. Paused at 110 and
    // resumed at 130, a start of 100 becomes 120 and the meal still counts 10.
    _startTime += span;
    _snapTime += span;
}

void VQBTCustomerEatFoodOnTable::OnEnd() {
    if (VQPfNPCCustomer* customer = _customer.Get()) {
        if (VQAnimCustomer* anim = customer->Anim()) anim->AnimUpperNone();
    }
}

void VQBTCustomerEatFoodOnTable::OnReset() {
    // These match the initial values in the header; the meal duration and the seat variables are
    // not reset.
    InitialDelayForEating.MakeLocal(1.f);
    EatingAnimPeriodMin.MakeLocal(6.f);
    EatingAnimPeriodMax.MakeLocal(8.f);
}

}  // namespace cafe
