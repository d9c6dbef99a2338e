/*
 * Builds customers, their wait lines and a desk worker from plain objects, so character tests need
 * no full scene. BuildTestCustomer assembles one customer and returns pointers to its parts, while
 * the Register functions put the customer and bubble builders behind pool paths for code that
 * creates them by type. ScriptedServer then plays the worker: stepped once per frame, it reads the
 * desk's pending customer and moves that visit on by at most one action.
 */
#pragma once
// A walk-in customer built in code for the character tests: hands with three left slots, a
// payment token, a recording animator bridge, a navigation agent and, when asked, the customer
// tree; plus a pool template of it and the bubble, and a scripted server for whole visits.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "world/RecordingWorldLinks.h"

// Writes component fields directly, filling in the references that connect the separately created
// parts of the rig.
template <>
struct eng::Designer<struct CustomerRigTag> {
    static void SetCustomer(cafe::VQPfNPCCustomer& c, eng::Transform* pivot, eng::Transform* tray,
                            cafe::VQAnimCustomer* anim, cafe::VQPfPaymentMethod* token, eng::Transform* food,
                            eng::Transform* drink, cafe::VQObjectPoolItemType type) {
        // The customer type is the same for all rigs; only the pool item type comes from the
        // caller.
        c._pivot = pivot;
        c._customerType = cafe::DescriptorElement::VQCustomerType::Customer1;
        c._rootTray = tray;
        c._anim = anim;
        c._paymentMethod = token;
        c._rootForEatingFoodDisert = food;
        c._rootForEatingFoodDrink = drink;
        c._objectItemType = type;
    }
    static void SetToken(cafe::VQPfPaymentMethod& t, eng::Transform* card, eng::Transform* cash) {
        t._rootCredit = card;
        t._rootCash = cash;
    }
    static void SetAnimator(cafe::VQAnimCustomer& a, eng::Animator* animator) { a._animator = animator; }
    static void SetBubble(cafe::VQPfChatDialogRecipe& b, eng::Transform* pivot, eng::Image* icon) {
        b._pivot = pivot;
        b._imageIcon = icon;
        b._objectItemType = cafe::VQObjectPoolItemType::VQPfChatDialogRecipe;
    }
    static void SetWaitLine(cafe::VQPfInteractableObjectBase& o, cafe::VQCustomerWaitLine* line) {
        o._waitLine = line;
    }
};

namespace cafe::test {

// Plain pointers that own nothing: they hold only as long as the customer object lives. The agent
// and tree stay null when the options leave them out.
struct CustomerRig {
    VQPfNPCCustomer* customer = nullptr;
    VQPfNPCHandManager* hands = nullptr;
    eng::Animator* animator = nullptr;
    VQAnimCustomer* anim = nullptr;
    VQPfPaymentMethod* token = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    eng::bt::BehaviorTree* tree = nullptr;
};

// By default a customer has an agent, no tree and no pool type; graph is read only when withTree
// is set.
struct CustomerRigOptions {
    bool withAgent = true;
    bool withTree = false;
    const char* graph = "bt/customer.xml";
    VQObjectPoolItemType itemType = VQObjectPoolItemType::None;
    // Built on an active object, so the customer wakes before its parts are set.
    bool awakeBeforeParts = false;
};

// The position is relative to the parent, so points under the pivot move with it.
inline eng::Transform* RigPoint(const char* name, eng::Transform* parent, eng::Vector3 at = eng::Vector3{0}) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

inline CustomerRig BuildTestCustomer(eng::Transform* parent = nullptr, CustomerRigOptions options = {}) {
    using D = eng::Designer<CustomerRigTag>;
    CustomerRig rig;
    auto* go = eng::GameObject::Create("Customer", parent);
    // Normally the object stays inactive while parts are added and connected, and the
    // SetActive(true) at the end wakes a complete customer. With awakeBeforeParts it is active
    // throughout, for testing the other order.
    if (!options.awakeBeforeParts) go->SetActive(false);
    eng::Transform* pivot = RigPoint("Pivot", go->transform());
    eng::Transform* right = RigPoint("HandRight", pivot, {0.3f, 1.f, 0.2f});
    std::vector<eng::Transform*> slots;
    // Three slots on the left at x -0.3, at z 0, 0.1 and 0.2.
    for (int i = 0; i < 3; ++i)
        slots.push_back(RigPoint("Slot", pivot, {-0.3f, 1.f, 0.1f * float(i)}));
    rig.hands = go->AddComponent<VQPfNPCHandManager>();
    rig.hands->SetHands(slots, right);
    if (options.withAgent) {
        rig.agent = go->AddComponent<eng::NavMeshAgent>();
        rig.agent->SetStoppingDistance(0.1f);
        rig.agent->SetRadius(0.3f);
        // The agent is left off, and nothing further down in this function turns it on.
        rig.agent->SetEnabled(false);
    }
    if (options.withTree) {
        rig.tree = go->AddComponent<eng::bt::BehaviorTree>();
        rig.tree->SetGraphAsset(options.graph);
    }
    rig.animator = go->AddComponent<eng::Animator>();
    // No states: the animator just keeps what the bridge sets, so tests can read it back.
    using PT = eng::AnimatorControllerParameterType;
    rig.animator->AddParameter("AnimValue", PT::Int);
    rig.animator->AddParameter("AnimUpperValue", PT::Int);
    for (const char* trigger :
         {"TriggerPaymentSuccess", "TriggerPaymentFail", "TriggerPaymentSuccessWithJoy"})
        rig.animator->AddParameter(trigger, PT::Trigger);
    rig.anim = go->AddComponent<VQAnimCustomer>();
    D::SetAnimator(*rig.anim, rig.animator);
    // The token hangs from the right hand and therefore follows it.
    auto* tokenGo = eng::GameObject::Create("Token", right);
    tokenGo->AddComponent<eng::BoxCollider>();
    tokenGo->AddComponent<RecordingInputHandler3DClick>();
    rig.token = tokenGo->AddComponent<VQPfPaymentMethod>();
    D::SetToken(*rig.token, RigPoint("Card", tokenGo->transform()), RigPoint("Cash", tokenGo->transform()));
    rig.customer = go->AddComponent<VQPfNPCCustomer>();
    D::SetCustomer(*rig.customer, pivot, RigPoint("Tray", pivot, {0, 1, 0.4f}), rig.anim, rig.token,
                   RigPoint("Food", pivot, {0, 1.4f, 0.2f}), RigPoint("Drink", pivot, {0, 1.45f, 0.2f}),
                   options.itemType);
    go->SetActive(true);
    return rig;
}

// The customer rig under a pool type, with the customer tree.
inline void RegisterTestCustomerTemplate(VQObjectPoolItemType type, const char* graph = "bt/customer.xml") {
    // The builder keeps the graph pointer, not a copy of the text, so the string must live as long
    // as the template is in use; a literal does.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type, graph](eng::Transform* parent) {
        CustomerRigOptions options;
        options.withTree = true;
        options.graph = graph;
        options.itemType = type;
        return BuildTestCustomer(parent, options).customer->gameObject();
    });
}

inline void RegisterTestBubble() {
    const auto type = VQObjectPoolItemType::VQPfChatDialogRecipe;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Bubble", parent);
        // Inactive until the pivot and icon are set, for the same reason as the customer.
        go->SetActive(false);
        eng::Transform* pivot = RigPoint("Pivot", go->transform());
        auto* icon = eng::GameObject::Create("Icon", pivot)->AddComponent<eng::Image>();
        auto* bubble = go->AddComponent<VQPfChatDialogRecipe>();
        eng::Designer<CustomerRigTag>::SetBubble(*bubble, pivot, icon);
        go->SetActive(true);
        return go;
    });
}

// A line of `count` points spaced along -z from `front`, ordered like a queue.
inline VQCustomerWaitLine* AddTestWaitLine(VQPfInteractableObjectBase* owner, eng::Vector3 front, int count,
                                           bool ordered = true) {
    auto* go = eng::GameObject::Create("WaitLine", owner->transform());
    std::vector<eng::Transform*> points;
    for (int i = 0; i < count; ++i) {
        auto* p = eng::GameObject::Create("Point", go->transform());
        // Placed with SetPosition, not the local setter RigPoint uses, so `front` is a world
        // position whatever the owner's. From z 2, three points stand at 2, 0.8 and -0.4.
        p->transform()->SetPosition(front + eng::Vector3{0, 0, -1.2f * float(i)});
        points.push_back(p->transform());
    }
    auto* line = go->AddComponent<VQCustomerWaitLine>();
    line->SetWaitPoints(points, ordered);
    eng::Designer<CustomerRigTag>::SetWaitLine(*owner, line);
    return line;
}

// Serves whoever registers at a desk the way a quick worker would: stands at the desk, hands over
// each ordered drink, asks for the payment once the tray is ready and takes it a frame later.
class ScriptedServer {
public:
    // Takes the desk at once with a recording player, so the desk is staffed before the first
    // Step.
    explicit ScriptedServer(VQPfCashierDeskBase* desk) : _desk(desk) {
        auto* go = eng::GameObject::Create("Server");
        _player = go->AddComponent<RecordingCharacterPlayer>();
        desk->Occupy(_player.Get());
    }
    // Call once per frame.
    void Step(float total = 10.f) {
        // Each call does one thing at most: serve a drink, ask for payment or take it. A customer
        // with two drinks needs at least four calls, after which drinksServed is 2 and payments is
        // 1.
        VQPfCashierDeskBase* desk = _desk.Get();
        if (!desk) return;
        auto* customer = dynamic_cast<VQPfNPCCustomer*>(desk->PendingCustomer());
        if (!customer) return;
        // The desk's pending order and its index are read several times here, so ClearCustomer
        // comes last. Returning afterwards leaves payment to a later call, which looks at the desk
        // afresh.
        if (desk->PendingOrder() != VQInteractableType::VQRecipeType::None) {
            customer->FrontRecipe_SetComplete(desk->PendingOrderIndex());
            drinks.push_back(desk->PendingOrder());
            customer->AddPurchasedRecipe(desk->PendingOrder());
            desk->ClearCustomer();
            ++drinksServed;
            return;
        }
        // This customer was asked in an earlier call, so the payment falls at least one Step after
        // the request. DidPaymentComplete keeps it from being taken twice while the customer still
        // stands at the desk.
        if (customer == _asked.Get()) {
            if (!customer->DidPaymentComplete()) {
                // The purchases are noted before the customer is told to leave, so each entry of
                // paidFor matches one payment, in order.
                paidFor.push_back(customer->GetAllPurchasedRecipes());
                customer->SetDidPaymentComplete(true);
                customer->TryToLeaveCashierDeskTip(desk, true);
                ++payments;
            }
            return;
        }
        // Ready means the tray can be seen, the front recipes are complete, nothing is left in the
        // inventory and the recipe index has passed the end: with two recipes it must be 2. With
        // no front recipes that last test holds at once.
        const bool trayReady = desk->PeekCustomerTray() && customer->FrontRecipe_IsAllCompleted() &&
                               customer->InventoryManager()->GetInteractableObjectCount() == 0 &&
                               customer->CurrentFrontRecipe() >= int(customer->PurchaseFrontRecipes().size());
        if (!trayReady) return;
        customer->RequestPayment(total, desk, true);
        // Only one customer is remembered; asking the next one replaces the last.
        _asked = customer;
    }
    // Results for tests to read; drinks lists what was served across all customers, in serving
    // order.
    int drinksServed = 0;
    int payments = 0;
    std::vector<VQInteractableType::VQRecipeType> drinks;
    // What each paying customer had got by then.
    std::vector<std::vector<VQInteractableType::VQRecipeType>> paidFor;

private:
    eng::Ref<VQPfCashierDeskBase> _desk;
    eng::Ref<RecordingCharacterPlayer> _player;
    eng::Ref<VQPfNPCCustomer> _asked;
};

}  // namespace cafe::test
