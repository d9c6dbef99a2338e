/*
 * Keeps the state of a customer's visit and carries out its steps. StartMoving stores the route,
 * restarts the tree and enables the agent. Goods and drinks taken gather in one purchased list,
 * which is also what the bill is priced from. RequestPayment fixes both tips, picks card or cash,
 * holds out the token and then tells the desk; TryToLeaveCashierDeskTip pays out the desk tip
 * worked out there, so it has to come later. Cleanup stops the tree first and then clears the
 * visit, so the pooled body starts empty.
 */
#include "game/characters/customer/VQPfNPCCustomer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/bt/BehaviorManager.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/characters/npc/NPCChatBubble.h"
#include "game/characters/npc/NPCPaymentToken.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/util/UtilShuffler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/objects/VQWorldTapHint.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

namespace {
ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}
void ApplyMoveSpeed(eng::NavMeshAgent* agent) {
    if (!agent) return;
    const auto* options = VQGameManager::CafeOption();
    // Without loaded options the agent still gets a usable speed of 3.5.
    agent->SetSpeed(options ? options->CustomerMoveSpeed : 3.5f);
}
}  // namespace

// --- Properties ---

VQAnimCustomer* VQPfNPCCustomer::Anim() const {
    return _anim.Get();
}
eng::Transform* VQPfNPCCustomer::StartPoint() const {
    return _startPoint.Get();
}
eng::Transform* VQPfNPCCustomer::ExitPoint() const {
    return _exitPoint.Get();
}
eng::Transform* VQPfNPCCustomer::TargetDestinationf() const {
    return _targetDestination.Get();
}
void VQPfNPCCustomer::SetTargetDestinationf(eng::Transform* t) {
    _targetDestination = t;
}
VQPfInteractableObjectBase* VQPfNPCCustomer::CurrentPurchasePlate() const {
    return _currentPurchasePlate.Get();
}
void VQPfNPCCustomer::SetCurrentPurchasePlate(VQPfInteractableObjectBase* p) {
    _currentPurchasePlate = p;
}
VQCustomerWaitLine* VQPfNPCCustomer::CurrentWaitLine() const {
    return _currentWaitLine.Get();
}
void VQPfNPCCustomer::SetCurrentWaitLine(VQCustomerWaitLine* line) {
    _currentWaitLine = line;
}
VQPfTableBase* VQPfNPCCustomer::CurrentTableToEat() const {
    return _currentTableToEat.Get();
}
void VQPfNPCCustomer::SetCurrentTableToEat(VQPfTableBase* table) {
    _currentTableToEat = table;
}
eng::NavMeshAgent* VQPfNPCCustomer::NavAgent() const {
    return _navAgent.Get();
}
eng::bt::BehaviorTree* VQPfNPCCustomer::BehaviorTree() const {
    return _behaviorTree.Get();
}
VQPfChatDialogRecipe* VQPfNPCCustomer::ChatDialogRecipe() const {
    return _chatDialogRecipe.Get();
}
VQPfCustomerTray* VQPfNPCCustomer::CustomerTray() const {
    return _customerTray.Get();
}
VQPfInteractableObjectBase* VQPfNPCCustomer::CurrentEatingFood() const {
    return _currentEatingFood.Get();
}
VQPfPaymentMethod* VQPfNPCCustomer::PaymentMethod() const {
    return _paymentMethod.Get();
}

void VQPfNPCCustomer::SetPurchaseRecipes(SharedRecipeList list) {
    // Null becomes an empty list, because Cleanup clears the list through the pointer without
    // testing it.
    _purchaseRecipes = list ? std::move(list) : std::make_shared<RecipeList>();
}

void VQPfNPCCustomer::SetPurchaseFrontRecipesList(SharedRecipeList list) {
    // PurchaseFrontRecipes() dereferences this pointer unchecked, so null is turned into an empty
    // list here too.
    _purchaseFrontRecipes = list ? std::move(list) : std::make_shared<RecipeList>();
}

void VQPfNPCCustomer::SetPurchaseFrontRecipes(RecipeList recipes) {
    // This makes a new list object, so a holder of the earlier shared pointer keeps the earlier
    // orders. RefreshDrinkRecipe, by contrast, changes the contents in place.
    _purchaseFrontRecipes = std::make_shared<RecipeList>(std::move(recipes));
}

void VQPfNPCCustomer::SetDidPaymentComplete(bool value) {
    // Repeating the current value does nothing, so the token is hidden just once, on the change
    // from unpaid to paid.
    if (_didPaymentComplete == value) return;
    _didPaymentComplete = value;
    if (value) PaymentMethod_Hide();
}

// --- Creation and movement ---

void VQPfNPCCustomer::_MyAwake() {
    // Leaving here keeps _awakeVerified false, so _MyStart and StartMoving can try again once the
    // parts are set.
    if (!InventoryManager() || !_pivot || _customerType == DescriptorElement::VQCustomerType::None ||
        !_rootTray || !_anim || !_paymentMethod || !_rootForEatingFoodDisert || !_rootForEatingFoodDrink)
        return;
    _VerifyOnAwake();
}

void VQPfNPCCustomer::_VerifyOnAwake() {
    // Guards against a second pass, which would stop a tree that may already be running.
    if (_awakeVerified) return;
    _navAgent = GetComponent<eng::NavMeshAgent>();
    _behaviorTree = GetComponent<eng::bt::BehaviorTree>();
    // The tree runs only once the spawner sets the customer walking.
    if (auto* tree = _behaviorTree.Get()) tree->StopBehavior();
    _awakeVerified = true;
    ApplyMoveSpeed(_navAgent.Get());
}

void VQPfNPCCustomer::_MyStart() {
    // A body whose parts were set after its Awake (built outside a build scope) checks them here.
    if (!_awakeVerified) _MyAwake();
    // The speed is applied again because the options may not have been there at Awake, when the
    // fallback was used.
    ApplyMoveSpeed(_navAgent.Get());
    _DrawEatingDuration();
}

void VQPfNPCCustomer::_DrawEatingDuration() {
    const auto* options = VQGameManager::CafeOption();
    // Without options the present duration stands, which is 5 on a new body and after Cleanup.
    if (!options) return;
    // The random value picks a point between the two limits: with limits 4 and 8, a draw of 0.25
    // gives 5.
    const float r = eng::Math::Clamp01(RandomGenerator::Instance().value());
    _eatingDurationAtTable =
        eng::Math::Lerp(options->EatingDurationAtTableMin, options->EatingDurationAtTableMax, r);
}

void VQPfNPCCustomer::SetPosition(eng::Vector3 position) {
    // A body with an agent is placed through the agent, which otherwise keeps its own idea of
    // where it is; writing the transform is left for bodies without one.
    if (auto* agent = _navAgent.Get()) {
        AfxGlobal::NavMesh_SetAgentPosition(agent, position, 0.25f);
    } else {
        transform()->SetPosition(position);
    }
}

eng::Vector3 VQPfNPCCustomer::GetPosition() const {
    return transform()->position();
}

void VQPfNPCCustomer::SetLookAt(eng::Vector3 point) {
    transform()->LookAt(point);
}

void VQPfNPCCustomer::StartMoving(eng::Transform* startPoint, eng::Transform* exitPoint) {
    // Sent out before its first frame, a body built outside a build scope has not checked its
    // parts yet; without this it would stand where it spawned, its agent off and its tree idle.
    if (!_awakeVerified) _MyAwake();
    if (auto* tree = _behaviorTree.Get()) {
        // The route is stored before the restart, so tasks that read it when the tree begins find
        // this visit's points and not the nulls left by Cleanup.
        _startPoint = startPoint;
        _exitPoint = exitPoint;
        // Before any tree ran there is no manager to restart through; the tree restarts itself.
        if (eng::bt::BehaviorManager::HasInstance()) {
            eng::bt::BehaviorManager::Instance().Restart(tree);
        } else {
            tree->RestartBehavior();
        }
        tree->SetEnabled(true);
    }
    // Cleanup leaves the agent disabled, so a pooled customer cannot walk until this call.
    EnableMovable(true);
}

void VQPfNPCCustomer::SetAgentAvoidancePriority(int priority) {
    if (auto* agent = _navAgent.Get()) agent->SetAvoidancePriority(priority);
}

void VQPfNPCCustomer::EnableBehaviourTree(bool enable) {
    if (auto* tree = _behaviorTree.Get()) tree->SetEnabled(enable);
}

void VQPfNPCCustomer::EnableMovable(bool enable) {
    if (auto* agent = _navAgent.Get()) agent->SetEnabled(enable);
}

// --- Orders and purchases ---

bool VQPfNPCCustomer::HasFrontPurchase() const {
    return _purchaseFrontRecipes && !_purchaseFrontRecipes->empty();
}

VQInteractableType::VQRecipeType VQPfNPCCustomer::FrontRecipe_GetCurrentRecipe() const {
    // An index below zero or past the end yields None, so a caller may step beyond the last drink
    // and read None as the end of the orders.
    if (!_purchaseFrontRecipes || _currentFrontRecipe < 0 ||
        _currentFrontRecipe >= int(_purchaseFrontRecipes->size()))
        return VQRecipeType::None;
    return (*_purchaseFrontRecipes)[size_t(_currentFrontRecipe)];
}

bool VQPfNPCCustomer::FrontRecipe_IsCompleted(int index) const {
    // Marks are kept by position in the list, not by recipe, and a position without a mark counts
    // as not completed.
    const bool* done = _completedFrontRecipe.Find(index);
    return done && *done;
}

void VQPfNPCCustomer::FrontRecipe_SetComplete(int index) {
    _completedFrontRecipe.Set(index, true);
}

bool VQPfNPCCustomer::FrontRecipe_IsAllCompleted() const {
    // No list and an empty list both count as completed, so a customer without drinks has nothing
    // left to wait for.
    if (!_purchaseFrontRecipes) return true;
    for (int i = 0; i < int(_purchaseFrontRecipes->size()); ++i) {
        if (!FrontRecipe_IsCompleted(i)) return false;
    }
    return true;
}

float VQPfNPCCustomer::SellingPriceOfPurchased() const {
    // Without the game manager there are no prices to ask for, and the bill is zero.
    if (!VQGameManager::HasInstance()) return 0.f;
    return VQGameManager::Instance()->UtilCalculateRecipeSellingPrice(_purchasedRecipe);
}

void VQPfNPCCustomer::AddPurchasedRecipe(VQRecipeType recipe) {
    // None is filtered out here, so an empty order slot adds no line to the bill.
    if (recipe != VQRecipeType::None) _purchasedRecipe.push_back(recipe);
}

void VQPfNPCCustomer::PurchaseStockItem(VQPfInteractableObjectBase* stockItem, VQRecipeType recipeType,
                                        bool resetPosition) {
    if (auto* hands = InventoryManager())
        hands->PushInteractableObjectInRightHand(stockItem, resetPosition, true);
    // Booked whatever the hand did: the pick-up task tests the hand before taking anything.
    _purchasedRecipe.push_back(recipeType);
}

void VQPfNPCCustomer::ResetStockItemInRightHand() {
    if (auto* hands = InventoryManager()) hands->ResetStockItemInRightHand(true);
}

bool VQPfNPCCustomer::HandOverItemInRightHandToLeft(bool withEffect) {
    auto* hands = InventoryManager();
    return hands && hands->HandOverFoodInRightHandToLeft(withEffect);
}

bool VQPfNPCCustomer::IsLeftHandFull() const {
    auto* hands = InventoryManager();
    // A body without hands reports full, which keeps callers that test first from giving it
    // something it cannot hold. The right hand follows the same rule.
    return !hands || hands->IsLeftHandFull();
}

bool VQPfNPCCustomer::IsRightHandFull() const {
    auto* hands = InventoryManager();
    return !hands || hands->IsRightHandFull();
}

bool VQPfNPCCustomer::IsSameRecipes(const RecipeList* a, const RecipeList* b) {
    // Two empty lists do not count as the same, and neither does a null one. Equal sizes let the
    // loop check one direction only.
    if (!a || !b || a->empty() || a->size() != b->size()) return false;
    std::unordered_multiset<int> rest;
    for (VQRecipeType r : *b)
        rest.insert(int(r));
    for (VQRecipeType r : *a) {
        auto it = rest.find(int(r));
        if (it == rest.end()) return false;
        // Each match is used up, so repeats have to agree in number: {A, A, B} against {A, B, B}
        // fails at the second A.
        rest.erase(it);
    }
    return true;
}

void VQPfNPCCustomer::RefreshDrinkRecipe() {
    // With no drinks ordered there is nothing to renew, and this test also makes the dereference
    // below valid.
    if (!HasFrontPurchase() || !VQGameManager::HasInstance()) return;
    VQGameManagerStock* stock = VQGameManager::Instance()->Stock();
    if (!stock) return;
    RecipeList fresh = stock->RefreshFrontRecipeFrom(_targetCashierDeskType, *_purchaseFrontRecipes);
    // An empty answer keeps the old orders, and the same drinks in another order leave the list
    // and the current index alone, so progress is not reset for nothing.
    if (fresh.empty() || IsSameRecipes(&fresh, _purchaseFrontRecipes.get())) return;
    // Assign into the list the tree shares rather than replacing it.
    *_purchaseFrontRecipes = std::move(fresh);
    // The old index pointed into the old list and might lie past the end of the new one.
    _currentFrontRecipe = 0;
}

// --- Trays and eating ---

bool VQPfNPCCustomer::PushCustomerTray(VQPfCustomerTray* tray) {
    if (!eng::IsAlive(tray) || !_rootTray) return false;
    // The customer carries one tray, so an earlier one is given up first. Pushing the same tray
    // again must not destroy it, hence the comparison.
    if (auto* old = _customerTray.Get(); old && old != tray) old->DestroySelf(0, 0);
    // The parent is set before the local reset, since the reset works relative to the parent and
    // would otherwise place the tray elsewhere.
    tray->transform()->SetParent(_rootTray.Get());
    tray->DOLocalReset(true, true, true);
    tray->SetInteractable(false);
    _customerTray = tray;
    return true;
}

VQPfCustomerTray* VQPfNPCCustomer::PopupCustomerTray() {
    VQPfCustomerTray* tray = _customerTray.Get();
    // Dropping the reference hands the tray to the caller; Cleanup will no longer destroy it.
    _customerTray = nullptr;
    return tray;
}

bool VQPfNPCCustomer::PushEatingFood(VQPfInteractableObjectBase* food, bool playAnim) {
    // One item is eaten at a time. False means the food was not taken and stays with the caller.
    if (!eng::IsAlive(food) || _currentEatingFood) return false;
    const VQType type = food->InteractableType();
    // Cups and stocked beverages count as drinks; everything else goes to the dessert root and
    // uses the eating animation.
    const bool drink = VQInteractableType::IsInteractableKindCustomerCup(type) ||
                       VQInteractableType::IsInteractableKindInventoryBeverage(type);
    eng::Transform* root = drink ? _rootForEatingFoodDrink.Get() : _rootForEatingFoodDisert.Get();
    // A missing root falls back to the body itself, so the food still follows the customer.
    if (!root) root = transform();
    food->transform()->SetParent(root);
    if (playAnim) {
        if (auto* anim = _anim.Get()) {
            if (drink) {
                anim->AnimUpperDrinking();
            } else {
                anim->AnimUpperEating();
            }
        }
    }
    food->DOLocalReset(0.f, true, true, true, nullptr);
    _currentEatingFood = food;
    return true;
}

VQPfInteractableObjectBase* VQPfNPCCustomer::PopupEatingFood() {
    VQPfInteractableObjectBase* food = _currentEatingFood.Get();
    // As with the tray, the caller now has to dispose of the food, because Cleanup no longer sees
    // it.
    _currentEatingFood = nullptr;
    return food;
}

// --- Bubble, animation and voice ---

void VQPfNPCCustomer::ShowChatDialogRecipeWith(VQRecipeType recipe) {
    // The member pointer tells the shared helper which field of this customer holds the bubble.
    NPCChatBubble::Show(this, &VQPfNPCCustomer::_chatDialogRecipe, _localPosChatDialogRecipe,
                        NPCChatBubble::Placement::LocalOnPop, recipe);
}

void VQPfNPCCustomer::ShowChatDialogEmojiWith(DescriptorElement::VQNPCEmotionType /*emotion*/) {}

void VQPfNPCCustomer::HideChatDialogRecipeWith() {
    NPCChatBubble::Hide(_chatDialogRecipe);
}

void VQPfNPCCustomer::InvokeAnim(VQNPCAnimType animType) {
    if (auto* anim = _anim.Get()) anim->InvokeAnim(animType);
}

void VQPfNPCCustomer::InvokeAnimPickUp(eng::Vector3 itemPosition) {
    auto* anim = _anim.Get();
    if (!anim) return;
    // The heights 0.8 and 1.2 themselves fall in the middle band: 0.79 reaches low, 1.2 is middle
    // and 1.21 is high.
    if (itemPosition.y < 0.8f) {
        anim->AnimPickUpLow();
    } else if (itemPosition.y > 1.2f) {
        anim->AnimPickUpHigh();
    } else {
        anim->AnimPickUpMiddle();
    }
}

void VQPfNPCCustomer::InvokeAnimWaitInCashierDesk() {
    if (auto* anim = _anim.Get()) anim->AnimIdleNormal();
}

void VQPfNPCCustomer::PlaySfxPaymentResult(bool success) {
    NPCPaymentToken::PlaySfxResult(success, _isFemale);
}

void VQPfNPCCustomer::PlaySfxPaymentResultWityJoy() {
    NPCPaymentToken::PlaySfxResultWithJoy(_isFemale);
}

// --- Payment token ---

eng::Transform* VQPfNPCCustomer::GetParentHandOfPaymentMethod() {
    return NPCPaymentToken::HandOf(_paymentMethod.Get(), transform());
}

DescriptorElement::VQPaymentType VQPfNPCCustomer::PaymentMethod_GetMethod() const {
    return NPCPaymentToken::GetMethod(_paymentMethod.Get());
}

void VQPfNPCCustomer::PaymentMethod_SetMethod(VQPaymentType type) {
    NPCPaymentToken::SetMethod(_paymentMethod.Get(), type);
}

void VQPfNPCCustomer::PaymentMethod_Show() {
    NPCPaymentToken::Show(_paymentMethod.Get());
}

void VQPfNPCCustomer::PaymentMethod_Hide() {
    NPCPaymentToken::Hide(_paymentMethod.Get());
}

void VQPfNPCCustomer::PaymentMethod_ShowOutline(bool show) {
    NPCPaymentToken::ShowOutline(_paymentMethod.Get(), show);
}

void VQPfNPCCustomer::PaymentMethod_SetInteractable(bool interactable) {
    NPCPaymentToken::SetInteractable(_paymentMethod.Get(), interactable);
}

bool VQPfNPCCustomer::PaymentMethod_IsTapped() const {
    return NPCPaymentToken::IsTapped(_paymentMethod.Get());
}

void VQPfNPCCustomer::PaymentMethod_HoldOutAgain() {
    NPCPaymentToken::HoldOutAgain(_paymentMethod.Get());
}

void VQPfNPCCustomer::PaymentMethod_ForceTap() {
    NPCPaymentToken::ForceTap(_paymentMethod.Get());
}

void VQPfNPCCustomer::_OnShowPaymentPassover(VQPaymentType paymentType, bool isRequestByPlayer) {
    NPCPaymentToken::HoldOut(_paymentMethod.Get(), paymentType, isRequestByPlayer);
    if (auto* anim = _anim.Get()) anim->AnimPassOver();
}

// --- Payment ---

float VQPfNPCCustomer::ApplyTipBonus(float tip, float p) {
    // Without a bonus the tip is returned as it came, not rounded here. With one, a tip of 2.00
    // and p = 0.1 gives 2.20.
    if (p <= 0) return tip;
    // Money stays in whole cents: the bonus is rounded like every other amount.
    return AfxGlobal::RoundMoney(tip * (1 + p));
}

float VQPfNPCCustomer::OverpaidCash(float totalPrice, float r) {
    // The clamp holds the extra share within its limits. For a total of 10 and r = 0.5 the share
    // is 0.5, so 15 is handed over.
    return totalPrice +
           AfxGlobal::RoundMoney(totalPrice * eng::Math::Lerp(0.1f, 0.9f, eng::Math::Clamp01(r)));
}

std::vector<float> VQPfNPCCustomer::BanknoteCandidates(float totalPrice) {
    std::vector<float> out;
    // The tests are not exclusive, so every note that covers the total is offered: 20 gives 20, 50
    // and 100, while 35 gives 50 and 100.
    if (totalPrice <= 20) out.push_back(20);
    if (totalPrice <= 50) out.push_back(50);
    if (totalPrice <= 100) out.push_back(100);
    // Above 100 the sum is the next full hundred: 130 gives 200 and 250 gives 300. The lower limit
    // of 2 guards against a total barely over 100 whose quotient rounds to 1, which would fall
    // short.
    if (totalPrice > 100) out.push_back(100.f * std::max(2.f, std::ceil(totalPrice / 100.f)));
    return out;
}

float VQPfNPCCustomer::ChooseCashAmount(float totalPrice) {
    auto& rng = RandomGenerator::Instance();
    float cash;
    // The second draw is made only if the first fails. So about 5 % pay exactly, 38 % (0.95 × 0.4)
    // overpay by a share and 57 % hand over a banknote amount.
    if (AfxGlobal::CheckProbability(0.05f)) {
        cash = totalPrice;
    } else if (AfxGlobal::CheckProbability(0.4f)) {
        cash = OverpaidCash(totalPrice, rng.value());
    } else {
        std::vector<float> candidates = BanknoteCandidates(totalPrice);
        // Any ordinary total has at least one candidate; the list stays empty just for a total
        // that is not a number, since each comparison is then false. The fallback keeps front()
        // below valid.
        if (candidates.empty()) candidates.push_back(OverpaidCash(totalPrice, rng.value()));
        // Shuffling and then taking the front is the random pick; a single candidate needs no
        // shuffle.
        if (candidates.size() >= 2) UtilShuffler::ShuffleList(candidates, 5);
        cash = candidates.front();
    }
    return cash > 0 ? AfxGlobal::RoundMoney(cash) : cash;
}

float VQPfNPCCustomer::_TryToCheckCreditCardPayment() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return -1;
    const auto& record = Managers::Instance()->Archive()->Tutorial();
    const int c = record.GetTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::Checkout_Cash));
    const int d = record.GetTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::Checkout_Card));
    // Three showings finish a tutorial. With both finished, nothing is asked for and the caller
    // uses its own odds.
    if (c >= 3 && d >= 3) return -1;
    // When one tutorial is finished the other method is forced: cash done gives 1, a certain card,
    // and card done gives 0, certain cash.
    if (c >= 3) return 1;
    if (d >= 3) return 0;
    if (c == d) return -1;
    // Before that, the tutorial shown less often is favoured: cash 2 and card 1 gives 1, so a card
    // comes next. Equal counts were left to chance above.
    return c > d ? 1.f : 0.f;
}

void VQPfNPCCustomer::RequestPayment(float totalPrice, VQPfCashierDeskBase* cashierDesk,
                                     bool requestByPlayer) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    // Without city data there is no bonus, and ApplyTipBonus passes the tips through unchanged.
    const float p = cafe ? cafe->StockEtc().GetAdditionalTipPercentage() : 0.f;
    VQGameManagerCustomer* customers =
        VQGameManager::HasInstance() ? VQGameManager::Instance()->Customer() : nullptr;
    // The customer manager's tip is preferred; the balancing formula stands in when there is no
    // manager.
    const float deskTip = customers ? customers->GetTipOnCashierDeak(totalPrice)
                                    : AfxNumberBalancing::GetTipOnCashierDeak(totalPrice);
    const float tableTip =
        customers ? customers->GetTipOnTable(totalPrice) : AfxNumberBalancing::GetTipOnTable(totalPrice);
    // The amounts are stored now, since the desk tip is paid out by a later call and the table tip
    // is read through TipOnTable.
    _tipOnCashierDesk = ApplyTipBonus(deskTip, p);
    _tipOnTable = ApplyTipBonus(tableTip, p);

    const float tutorial = _TryToCheckCreditCardPayment();
    // Zero is a real answer here, meaning certain cash, so the test has to be >= 0; only a
    // negative value falls back to even odds.
    const float cardProbability = tutorial >= 0 ? tutorial : 0.5f;
    VQPaymentType type = VQPaymentType::CreditCard;
    // Stays 0 for a card, so the desk gets a cash amount only with a cash payment.
    float cash = 0;
    if (!AfxGlobal::CheckProbability(cardProbability)) {
        type = VQPaymentType::Cash;
        cash = ChooseCashAmount(totalPrice);
    }
    // The token is held out with its type set before the desk hears of the request, so both sides
    // agree on the method by the time the desk acts.
    _OnShowPaymentPassover(type, requestByPlayer);
    if (eng::IsAlive(cashierDesk)) cashierDesk->PendingOrder_SubmitRequestPayment(totalPrice, type, cash);
}

void VQPfNPCCustomer::TryToLeaveCashierDeskTip(VQPfCashierDeskBase* cashierDesk, bool isByPlayer) {
    // The flag allows one payout per visit. The early returns leave it unset, so a call that fails
    // for want of a tip box or of city data can be repeated later.
    if (_tipOnCashierDeskHandled || !eng::IsAlive(cashierDesk) || !cashierDesk->TipBox_IsValid()) return;
    if (_tipOnCashierDesk <= 0 || !Managers::HasInstance() || !VQStaticData::HasInstance()) return;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    const VQType deskType = cashierDesk->TipBox_GetConnectedCashierDesk();
    // The tip is booked under the desk's type, so a box that is not connected to a cashier desk
    // cannot take one.
    if (!VQInteractableType::IsInteractableKindCashierDesk(deskType)) return;
    auto* hands = InventoryManager();
    // The tip starts from the right hand, or from the body when there are no hands. This call
    // feeds the desk's box, and the next one books the same amount in the city data.
    cashierDesk->TipBox_AddTip(_tipOnCashierDesk, hands ? hands->GetRightHand() : transform(), isByPlayer);
    cafe->TipBox().AddTip(deskType, _tipOnCashierDesk, true);
    _tipOnCashierDeskHandled = true;
}

void VQPfNPCCustomer::TryToShowTutorialHandClickForPayment() {
    auto* token = _paymentMethod.Get();
    if (!token) return;
    VQWorldTapHint::Show(token->transform(), int(VQTutorialID::TutorialID::TapPaymentMethod_UIHand), 3, true);
}

void VQPfNPCCustomer::ReturnHoldingStocks() {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    const auto* held = cafe->StockInCustomer().GetPendingStocksOf(ID());
    // No pending record means nothing was taken from stock, so hands and plates are left as they
    // are.
    if (!held) return;
    VQGameManagerStock* stock = VQGameManager::HasInstance() ? VQGameManager::Instance()->Stock() : nullptr;
    ObjectPoolManager* pool = Pool();
    auto* hands = InventoryManager();
    eng::Transform* firstSlot = hands ? hands->GetHandOf(0) : nullptr;
    // The loop works on a copy, so it does not depend on the customer's record staying unchanged
    // while the stock is put back.
    const auto entries = *held;
    for (const auto& [type, count] : entries) {
        if (type == VQType::None || !stock || !pool) continue;
        for (int n = 0; n < count; ++n) {
            // The plate is looked up again for each unit, because the unit placed before may have
            // filled the last one. Three held items can end up on three plates.
            VQPfPlateBase* plate = stock->FindPlateToFillWith(type, false);
            VQPfPlateContainer* container = plate ? plate->PlateContainerRef.Get() : nullptr;
            if (!container || plate->PlateIndex < 0) continue;
            // One new ID goes to both the archive entry and the item in the world, which ties the
            // two together.
            const uint64_t id = cafe->ID().GetNextInteractableID();
            cafe->StockEtc().AddItemInPlate(container->ID(), plate->PlateIndex, type, id, false);
            auto* item = pool->PopupInteractableItem<VQPfInteractableObjectBase>(type, transform());
            if (!item) continue;
            item->SetID(id);
            // The item appears where the customer held it, in the first hand slot, or at the body
            // if there is no slot.
            eng::Transform* from = firstSlot ? firstSlot : transform();
            item->transform()->SetPosition(from->position());
            item->transform()->SetRotation(from->rotation());
            item->ResetLocalScale();
            // A plate that refuses the item would leave it hanging at the hand, so it is given up.
            if (!plate->PushInventoryItemInContainerSpace(item, false, false)) item->DestroySelf(0, 0);
        }
    }
    // The hands are emptied after the loop, which still reads the slot's position. What they held
    // has been replaced on the plates by new items.
    if (hands) hands->Cleanup();
    cafe->StockEtc().Save();
    cafe->StockInCustomer().RemoveStockOfCustomer(ID(), true);
    // This comes last, so that availability is worked out from the refilled plates and without
    // this customer's pending goods.
    if (stock) stock->RefreshAvailableStockAndRecipe();
}

// --- Pool clean-up ---

void VQPfNPCCustomer::Cleanup() {
    VQPfNPCBase::Cleanup();

    // The tree is stopped before its data goes, so no task runs on a half-cleared customer.
    if (auto* tree = _behaviorTree.Get()) tree->StopBehavior();
    _purchasedRecipe.clear();
    HideChatDialogRecipeWith();
    NPCPaymentToken::Cleanup(_paymentMethod.Get());

    _startPoint = nullptr;
    _exitPoint = nullptr;
    _targetDestination = nullptr;
    _currentStatus = VQCustomerStatus::Stroll;
    // Both lists are emptied in place, so the tree's variables that share them see them empty as
    // well.
    _purchaseRecipes->clear();
    _currentRecipe = 0;
    _purchaseFrontRecipes->clear();
    _currentFrontRecipe = 0;
    _currentPurchasePlate = nullptr;
    _currentWaitLine = nullptr;
    _currentTableToEat = nullptr;
    _currentTableChairIndex = -1;
    // The default is set first because the draw changes nothing when no options are loaded; the
    // last visit's duration would otherwise remain.
    _eatingDurationAtTable = 5;
    _DrawEatingDuration();
    _didPaymentComplete = false;
    // Cleared together with the amounts, so the next visit can leave its own tip.
    _tipOnCashierDeskHandled = false;
    _tipOnCashierDesk = 0;
    _tipOnTable = 0;
    _completedFrontRecipe.Clear();

    // A tray or food still held goes with the customer. One taken out earlier through a Popup
    // method is no longer referenced here and is left alone.
    if (auto* tray = _customerTray.Get()) tray->DestroySelf(0, 0);
    _customerTray = nullptr;
    if (auto* food = _currentEatingFood.Get()) food->DestroySelf(0, 0);
    _currentEatingFood = nullptr;

    // The path is reset only while the agent stands on the mesh, and before it is disabled below.
    if (auto* agent = _navAgent.Get(); agent && agent->isOnNavMesh()) agent->ResetPath();
    if (auto* hands = InventoryManager()) hands->Cleanup();

    EnableBehaviourTree(true);
    EnableMovable(false);
    _targetCashierDeskType = VQType::None;
}

}  // namespace cafe
