/*
 * Stands in for players, customers, staff, widgets and tap detectors, so world code can run
 * without the real ones. The fakes store arguments, count calls and answer from public fields that
 * a test sets; they do not move, wait or animate. World code calls them through the link
 * interfaces, while the test holds the concrete type and reads the records. The pooled fakes end
 * their DestroySelf with ReturnToPoolOrDestroy, after recording what they need. What a pool
 * cleanup resets differs from class to class, so check it before reading records of a reused
 * object.
 */
#pragma once
// Recording fakes of what the cafe world needs of the subsystems above it: each remembers the
// calls it got, so a test can check what the world asked for.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"
#include "game/characters/links/IVQTaskMyGameMain.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/world/links/IVQInputHandler3DClick.h"
#include "game/world/links/IVQNPCSpawnPoints.h"
#include "game/world/links/IVQPfCharacterPlayer.h"
#include "game/world/links/IVQPfNPCCustomerCar.h"
#include "game/world/links/IVQPfNPCCustomerDummy.h"
#include "game/world/links/IVQPfNPCDeliveryMan.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/links/IVQPfUIDeliveryOrderApp.h"
#include "game/world/links/IVQPfUITutorialTap.h"
#include "game/world/links/IVQPfUIWhatToDo.h"

namespace cafe::test {

// Back to the pool when the service hub has one, else destroyed.
inline void ReturnToPoolOrDestroy(VQObjectPoolItemBase* item) {
    // HasInstance is asked first, so Instance is not called when there is no hub. The item must
    // not be null. Callers make this their last step, since the item may be destroyed or given to
    // someone else afterwards.
    if (Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(item);
    } else {
        eng::Object::Destroy(item->gameObject());
    }
}

// A tap detector whose taps a test makes with Click.
class RecordingInputHandler3DClick : public eng::Component, public IVQInputHandler3DClick {
public:
    // Counts every call, even one that does not change the state, so a test can spot repeated
    // enabling.
    void SetEnabled(bool enabled) override {
        _enabled = enabled;
        ++setEnabledCalls;
    }
    bool GetEnabled() const override { return _enabled; }
    // Hands out the callback itself, so the owner can assign or clear its handler through the
    // reference.
    eng::Callback<eng::Collider*>& OnClickObject() override { return _onClick; }
    // A finished tap on the collider: raised only while enabled and registered.
    bool Click(eng::Collider* collider) {
        // The result tells whether the handler ran. False covers three cases: the detector is
        // disabled, no handler is set, or the collider is null.
        if (!_enabled || !_onClick || !collider) return false;
        _onClick(collider);
        return true;
    }
    int setEnabledCalls = 0;

private:
    // Starts disabled, so a tap before the owner enables the detector has no effect.
    bool _enabled = false;
    eng::Callback<eng::Collider*> _onClick;
};

class RecordingTutorialTap : public eng::Component, public IVQPfUITutorialTap {
public:
    void SetDestroyOnMouseTouch(bool value) override { destroyOnMouseTouch = value; }
    void SetIsTargetInWorld(bool value) override { isTargetInWorld = value; }
    void SetTapTarget(eng::Transform* target) override { tapTarget = target; }
    eng::Callback<>& OnExit() override { return _onExit; }
    // Only notes the delay; nothing is scheduled. The size of the list is the number of starts.
    void StartTutorial(float delay) override { startDelays.push_back(delay); }
    void ShowTutorial(bool bShow) override {
        shown = bShow;
        ++showCalls;
    }
    // The widget removes itself the way a touch would end it.
    void ExitNow() {
        // The exit callback runs first, while the widget still exists, so its handler can still
        // use the object.
        _onExit();
        eng::Object::Destroy(gameObject());
    }

    // These flags start as true, so finding false proves that the owner set it. Finding true does
    // not tell a call from the default.
    bool destroyOnMouseTouch = true;
    bool isTargetInWorld = true;
    eng::Ref<eng::Transform> tapTarget;
    std::vector<float> startDelays;
    bool shown = true;
    int showCalls = 0;

private:
    eng::Callback<> _onExit;
};

// Collects the hint texts in the order they were shown, repeats included.
class RecordingWhatToDo : public eng::Component, public IVQPfUIWhatToDo {
public:
    void ShowWhatToDo(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;

protected:
    // Makes this component the shared instance, so code that looks up the hint widget through the
    // interface reaches the fake. Add it before the code under test asks for it.
    void Awake() override { IVQPfUIWhatToDo::SetInstance(this); }
};

class RecordingDeliveryOrderApp : public VQObjectPoolItemBase, public IVQPfUIDeliveryOrderApp {
public:
    void InitializeObjectPool() override {}
    // Drops the exit handler so that a reused dialog cannot call its former owner. The shown
    // orders, the error state and the counters stay, so a test can read them after the dialog has
    // closed.
    void CleanupObjectPool() override {
        showing = false;
        _onExit = nullptr;
    }
    eng::Callback<OrderPtr>& OnButtonAcceptOrder() override { return _accept; }
    eng::Callback<OrderPtr>& OnButtonDeclineOrder() override { return _decline; }
    // A second call while the dialog is open is ignored as a whole: neither the orders nor the new
    // exit handler replace the first ones.
    void ShowDialog(const OrderList& orders, std::function<void(IVQPfUIDeliveryOrderApp*)> onExit) override {
        if (showing) return;
        showing = true;
        shownOrders = orders;
        _onExit = std::move(onExit);
    }
    // Works whether or not the dialog is open, and counts even when the list is unchanged.
    void RefreshOrderList(const OrderList& orders) override {
        shownOrders = orders;
        ++refreshCalls;
    }
    void ShowErrorMessage(bool bShow) override { errorShown = bShow; }
    void SetErrorMessage(const std::string& text) override { errorText = text; }
    // The exit handler is moved out and `showing` cleared before the handler runs. If the handler
    // calls DestroySelf again, it is therefore not called a second time. The explicit null is
    // needed because a moved-from std::function may hold anything. The return to the pool comes
    // last, as the handler still receives this object.
    void DestroySelf(float /*delay*/, float /*duration*/) override {
        ++destroyCalls;
        auto exit = std::move(_onExit);
        _onExit = nullptr;
        showing = false;
        if (exit) exit(this);
        ReturnToPoolOrDestroy(this);
    }

    bool showing = false;
    OrderList shownOrders;
    int refreshCalls = 0;
    bool errorShown = false;
    std::string errorText;
    int destroyCalls = 0;

private:
    eng::Callback<OrderPtr> _accept;
    eng::Callback<OrderPtr> _decline;
    std::function<void(IVQPfUIDeliveryOrderApp*)> _onExit;
};

class RecordingCharacterPlayer : public eng::Component, public IVQPfCharacterPlayer {
public:
    // Counts the notices, so a test can tell one payment from a doubled one.
    void NotifyPaymentComplement() override { ++paymentComplements; }
    int paymentComplements = 0;
};

class RecordingNPCSpawnPoints : public eng::Component, public IVQNPCSpawnPoints {
public:
    // Answers the pairs in turn (the real list picks one at random).
    const VQNPCSpawnPointInfo* GetRandomSpawnPoint() const override {
        // With no pairs the answer is null, which lets a test play a scene without spawn points.
        if (pairs.empty()) return nullptr;
        // Goes round in order: with three pairs the indices are 0, 1, 2, 0. The pointer leads into
        // the vector, so adding or removing pairs can invalidate it.
        return &pairs[size_t(_next++) % pairs.size()];
    }
    std::vector<VQNPCSpawnPointInfo> pairs;

private:
    // Mutable because the interface's getter is const but still has to move on to the next pair.
    mutable int _next = 0;
};

// A pooled walk-in customer.
class RecordingNPCCustomer : public VQObjectPoolItemBase, public virtual IVQPfNPCCustomer {
public:
    void InitializeObjectPool() override {}
    // Clears the ID and the started flag only. Drinks, payment state and records carry over to the
    // next use, so a test that reuses a customer must reset those it relies on.
    void CleanupObjectPool() override {
        _id = 0;
        started = false;
    }
    uint64_t ID() const override { return _id; }
    void SetID(uint64_t id) override { _id = id; }
    // Stores delay and effect time for checking but does not wait for them; the customer leaves
    // right away.
    void DestroySelf(float delay, float durationEffect) override {
        destroyCalls.push_back({delay, durationEffect});
        ReturnToPoolOrDestroy(this);
    }
    void SetPosition(eng::Vector3 position) override { transform()->SetPosition(position); }
    void SetLookAt(eng::Vector3 point) override { lookAt = point; }
    // Keeps both points and sets the flag; the customer does not move by itself.
    void StartMoving(eng::Transform* spawnPoint, eng::Transform* exitPoint) override {
        spawn = spawnPoint;
        exit = exitPoint;
        started = true;
    }
    void SetAgentAvoidancePriority(int priority) override { avoidancePriority = priority; }
    void NotifyCustomerPurchasableItemAdded() override { ++purchasableNotices; }
    // Records the request without paying. The test completes the payment itself, for instance with
    // SetDidPaymentComplete.
    void RequestPayment(float totalPrice, VQPfCashierDeskBase* /*desk*/, bool requestByPlayer) override {
        paymentRequests.push_back({totalPrice, requestByPlayer});
    }
    // An index below 0 or past the end answers false instead of reading outside the list.
    bool FrontRecipe_IsCompleted(int index) const override {
        return index >= 0 && size_t(index) < completed.size() && completed[size_t(index)];
    }
    bool DidPaymentComplete() const override { return _paid; }
    void SetDidPaymentComplete(bool value) override { _paid = value; }
    const std::vector<VQInteractableType::VQRecipeType>& PurchaseFrontRecipes() const override {
        return _drinks;
    }
    // Resets completion to match the new list: three drinks give three false entries. The current
    // index is left alone, so set it separately when the new list is shorter.
    void SetPurchaseFrontRecipes(std::vector<VQInteractableType::VQRecipeType> recipes) override {
        _drinks = std::move(recipes);
        completed.assign(_drinks.size(), false);
    }
    int CurrentFrontRecipe() const override { return _current; }
    void SetCurrentFrontRecipe(int index) override { _current = index; }

    struct Payment {
        float total;
        bool byPlayer;
    };
    struct DestroyCall {
        float delay;
        float effect;
    };
    eng::Vector3 lookAt{0};
    eng::Ref<eng::Transform> spawn;
    eng::Ref<eng::Transform> exit;
    bool started = false;
    // -1 means that no priority has been set.
    int avoidancePriority = -1;
    int purchasableNotices = 0;
    std::vector<Payment> paymentRequests;
    // A test finishes drink i by setting completed[i] to true, after the recipes have been set;
    // setting them again wipes it.
    std::vector<bool> completed;
    std::vector<DestroyCall> destroyCalls;

private:
    uint64_t _id = 0;
    bool _paid = false;
    std::vector<VQInteractableType::VQRecipeType> _drinks;
    int _current = 0;
};

// A pooled drive-through car that "drives" when a test sets movedDistance.
class RecordingNPCCustomerCar : public RecordingNPCCustomer, public virtual IVQPfNPCCustomerCar {
public:
    // The parameter hides the field of the same name, hence `this->`. The path is kept as a plain
    // pointer, so it has to outlive the car's use of it.
    void SetDrivingPath(eng::SplinePath* path, float stoppingDistanceToDesk) override {
        this->path = path;
        stoppingDistance = stoppingDistanceToDesk;
    }
    float CurrentMovedDistance() const override { return movedDistance; }

    eng::SplinePath* path = nullptr;
    float stoppingDistance = 0;
    // The test plays the driving by raising this value, which CurrentMovedDistance reports as it
    // stands.
    float movedDistance = 0;
};

// The delivery desk's own customer.
class RecordingNPCCustomerDummy : public RecordingNPCCustomer, public virtual IVQPfNPCCustomerDummy {
public:
    // Brings the desk's lasting customer back to a state without an order: no drinks, no
    // completion flags, first index, not paid. This is separate from CleanupObjectPool, which
    // clears other fields. The counter shows how often the desk has reset its customer.
    void Cleanup() override {
        ++cleanups;
        SetPurchaseFrontRecipes({});
        SetCurrentFrontRecipe(0);
        SetDidPaymentComplete(false);
    }
    int cleanups = 0;
};

// A rider that notes its orders but stays in place; a test moves it by hand when the desk should
// see it arrive.
class RecordingNPCDeliveryMan : public VQObjectPoolItemBase, public IVQPfNPCDeliveryMan {
public:
    void InitializeObjectPool() override {}
    // Only the working flag is reset; the last spawn and home points stay readable.
    void CleanupObjectPool() override { working = false; }
    void SetPosition(eng::Vector3 position) override { transform()->SetPosition(position); }
    void SetLookAt(eng::Vector3 point) override { lookAt = point; }
    void SetAgentAvoidancePriority(int priority) override { avoidancePriority = priority; }
    // The flag turns true here and goes back to false in the pool cleanup, so it marks a rider
    // that is on duty.
    void StartWork(eng::Transform* spawnPoint, eng::Transform* homePoint) override {
        spawn = spawnPoint;
        home = homePoint;
        working = true;
    }
    void DestroySelf(float /*delay*/, float /*durationEffect*/) override { ReturnToPoolOrDestroy(this); }

    eng::Vector3 lookAt{0};
    int avoidancePriority = -1;
    eng::Ref<eng::Transform> spawn;
    eng::Ref<eng::Transform> home;
    bool working = false;
};

class RecordingNPCStaff : public VQObjectPoolItemBase, public virtual IVQPfNPCStaffBase {
public:
    void InitializeObjectPool() override {}
    // Forgets the job and the parent task, so a reused member does not point to its former task.
    // ID, speed and counters stay. The status is written directly and so does not count as a
    // hiring change.
    void CleanupObjectPool() override {
        _hiring = VQHiringStatus::None;
        _status = VQStaffStatus::None;
        parentTask = nullptr;
    }
    uint64_t ID() const override { return _id; }
    void SetID(uint64_t id) override { _id = id; }
    void DestroySelf(float /*delay*/, float /*durationEffect*/) override { ReturnToPoolOrDestroy(this); }
    DescriptorElement::VQStaffType StaffType() const override { return staffType; }
    VQHiringStatus HiringStatus() const override { return _hiring; }
    // Counts real changes only: setting the same status twice adds one at most. The comparison has
    // to come before the assignment, or no change would be seen.
    void SetHiringStatus(VQHiringStatus status) override {
        if (status != _hiring) ++hiringChanges;
        _hiring = status;
    }
    VQStaffStatus StaffStatus() const override { return _status; }
    void SetStaffStatus(VQStaffStatus status) override { _status = status; }
    float ActionSpeed() const override { return _speed; }
    void SetParentTask(IVQTaskMyGameMain* task) override { parentTask = task; }
    void SetPosition(eng::Vector3 position) override { transform()->SetPosition(position); }
    void SetPointInfo(eng::Transform* spawnPoint, eng::Transform* readyPoint) override {
        spawn = spawnPoint;
        ready = readyPoint;
    }
    // Zero and negative speeds become 0.01, so dividing by the speed stays possible. Small
    // positive values pass unchanged: 0.005 stays 0.005.
    void SetActionSpeed(float speed) override { _speed = speed <= 0 ? 0.01f : speed; }
    void StartWork() override { ++startWorkCalls; }
    void YieldToPlayer() override { ++yieldCalls; }
    void NotifyPaymentComplement() override { ++paymentComplements; }

    // Set by the test before the member is used, as the interface only reads it here.
    DescriptorElement::VQStaffType staffType = DescriptorElement::VQStaffType::None;
    eng::Ref<eng::Transform> spawn;
    eng::Ref<eng::Transform> ready;
    eng::Ref<IVQTaskMyGameMain> parentTask;
    int hiringChanges = 0;
    int startWorkCalls = 0;
    int yieldCalls = 0;
    int paymentComplements = 0;

private:
    uint64_t _id = 0;
    VQHiringStatus _hiring = VQHiringStatus::None;
    VQStaffStatus _status = VQStaffStatus::None;
    float _speed = 1;
};

}  // namespace cafe::test
