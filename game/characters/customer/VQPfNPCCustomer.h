#pragma once
// The walk-in customer: the body and memory its behaviour tree drives. It holds what it wants and
// what it got, its drink orders with their completion marks, the line, table and chair it uses,
// its tray, the food it eats, its bubble, its payment token and its tips.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/OrderedMap.h"
#include "game/characters/npc/VQPfNPCBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/links/IVQPfNPCCustomer.h"

namespace eng {
class NavMeshAgent;
class Transform;
namespace bt {
class BehaviorTree;
}
}  // namespace eng

namespace cafe {

class VQAnimCustomer;
class VQCustomerWaitLine;
class VQPfChatDialogRecipe;
class VQPfCustomerTray;
class VQPfInteractableObjectBase;
class VQPfPaymentMethod;
class VQPfTableBase;

class VQPfNPCCustomer : public VQPfNPCBase, public virtual IVQPfNPCCustomer {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQCustomerStatus : int32_t {
        Stroll = 0,
        GoHome = 1,
        PurchaseStock = 2,
        PaymentComplete = 3,
        EatInTable = 4
    };
    using VQRecipeType = VQInteractableType::VQRecipeType;
    using VQType = VQInteractableType::VQType;
    using VQPaymentType = DescriptorElement::VQPaymentType;
    using RecipeList = std::vector<VQRecipeType>;
    using SharedRecipeList = std::shared_ptr<RecipeList>;

    // --- Properties ---
    DescriptorElement::VQCustomerType CustomerType() const { return _customerType; }
    VQAnimCustomer* Anim() const;
    bool IsFemale() const { return _isFemale; }
    eng::Transform* StartPoint() const;
    eng::Transform* ExitPoint() const;
    float TipOnCashierDesk() const { return _tipOnCashierDesk; }
    float TipOnTable() const { return _tipOnTable; }
    eng::Transform* TargetDestinationf() const;
    void SetTargetDestinationf(eng::Transform* t);
    VQCustomerStatus CurrentStatus() const { return _currentStatus; }
    void SetCurrentStatus(VQCustomerStatus s) { _currentStatus = s; }
    // The lists are shared with the tree's bound variables: both see one list.
    SharedRecipeList PurchaseRecipes() const { return _purchaseRecipes; }
    void SetPurchaseRecipes(SharedRecipeList list);
    int CurrentRecipe() const { return _currentRecipe; }
    void SetCurrentRecipe(int i) { _currentRecipe = i; }
    SharedRecipeList PurchaseFrontRecipesList() const { return _purchaseFrontRecipes; }
    void SetPurchaseFrontRecipesList(SharedRecipeList list);
    const RecipeList& PurchaseFrontRecipes() const override { return *_purchaseFrontRecipes; }
    void SetPurchaseFrontRecipes(RecipeList recipes) override;
    int CurrentFrontRecipe() const override { return _currentFrontRecipe; }
    void SetCurrentFrontRecipe(int index) override { _currentFrontRecipe = index; }
    VQType TargetCashierDeskType() const { return _targetCashierDeskType; }
    void SetTargetCashierDeskType(VQType t) { _targetCashierDeskType = t; }
    VQPfInteractableObjectBase* CurrentPurchasePlate() const;
    void SetCurrentPurchasePlate(VQPfInteractableObjectBase* p);
    VQCustomerWaitLine* CurrentWaitLine() const;
    void SetCurrentWaitLine(VQCustomerWaitLine* line);
    VQPfTableBase* CurrentTableToEat() const;
    void SetCurrentTableToEat(VQPfTableBase* table);
    int CurrentTableChairIndex() const { return _currentTableChairIndex; }
    void SetCurrentTableChairIndex(int i) { _currentTableChairIndex = i; }
    float EatingDurationAtTable() const { return _eatingDurationAtTable; }
    void SetEatingDurationAtTable(float d) { _eatingDurationAtTable = d; }
    bool DidPaymentComplete() const override { return _didPaymentComplete; }
    void SetDidPaymentComplete(bool value) override;
    bool TipOnCashierDeskHandled() const { return _tipOnCashierDeskHandled; }
    eng::NavMeshAgent* NavAgent() const;
    eng::bt::BehaviorTree* BehaviorTree() const;
    VQPfChatDialogRecipe* ChatDialogRecipe() const;
    VQPfCustomerTray* CustomerTray() const;
    VQPfInteractableObjectBase* CurrentEatingFood() const;
    VQPfPaymentMethod* PaymentMethod() const;

    // --- Introduced virtual operations, in slot order ---
    virtual void _VerifyOnAwake();
    virtual eng::Transform* GetParentHandOfPaymentMethod();
    void SetPosition(eng::Vector3 position) override;
    virtual eng::Vector3 GetPosition() const;
    void SetLookAt(eng::Vector3 point) override;
    void StartMoving(eng::Transform* startPoint, eng::Transform* exitPoint) override;
    virtual void PlaySfxPaymentResult(bool success);
    virtual void PlaySfxPaymentResultWityJoy();
    virtual void ShowChatDialogRecipeWith(VQRecipeType recipe);
    virtual void ShowChatDialogEmojiWith(DescriptorElement::VQNPCEmotionType emotion);
    virtual void HideChatDialogRecipeWith();
    virtual void _OnShowPaymentPassover(VQPaymentType paymentType, bool isRequestByPlayer);
    void RequestPayment(float totalPrice, VQPfCashierDeskBase* cashierDesk, bool requestByPlayer) override;
    virtual VQPaymentType PaymentMethod_GetMethod() const;
    virtual void PaymentMethod_SetMethod(VQPaymentType type);
    virtual void PaymentMethod_Show();
    virtual void PaymentMethod_Hide();
    virtual void PaymentMethod_ShowOutline(bool show);
    virtual void PaymentMethod_SetInteractable(bool interactable);
    virtual bool PaymentMethod_IsTapped() const;
    virtual void PaymentMethod_ForceTap();
    // The token is held out again, untapped, outlined and tappable (a checkout screen closed unpaid).
    virtual void PaymentMethod_HoldOutAgain();
    virtual bool PushCustomerTray(VQPfCustomerTray* tray);
    virtual VQPfCustomerTray* PopupCustomerTray();
    virtual void ReturnHoldingStocks();
    virtual void InvokeAnimPickUp(eng::Vector3 itemPosition);
    virtual void InvokeAnimWaitInCashierDesk();

    // --- Overrides ---
    void _MyAwake() override;
    void _MyStart() override;
    void Cleanup() override;
    void InvokeAnim(VQNPCAnimType animType) override;

    // --- Movement ---
    void SetAgentAvoidancePriority(int priority) override;
    void EnableBehaviourTree(bool enable);
    void EnableMovable(bool enable);

    // --- Orders and purchases ---
    bool HasFrontPurchase() const;
    VQRecipeType FrontRecipe_GetCurrentRecipe() const;
    bool FrontRecipe_IsCompleted(int index) const override;
    void FrontRecipe_SetComplete(int index);
    bool FrontRecipe_IsAllCompleted() const;
    void AddPurchasedRecipe(VQRecipeType recipe);
    const RecipeList& GetAllPurchasedRecipes() const { return _purchasedRecipe; }
    // The bill: the menu prices of what the customer has taken (its goods on the tray and the
    // drinks served), the same list the sales are booked from; 0 without the world hub.
    float SellingPriceOfPurchased() const;
    void PurchaseStockItem(VQPfInteractableObjectBase* stockItem, VQRecipeType recipeType,
                           bool resetPosition);
    void ResetStockItemInRightHand();
    bool HandOverItemInRightHandToLeft(bool withEffect);
    bool IsLeftHandFull() const;
    bool IsRightHandFull() const;
    void RefreshDrinkRecipe();
    void RefreshDessertRecipe() {}
    void NotifyCustomerPurchasableItemAdded() override {}
    // Order-insensitive equality of two drink lists that hold no repeated recipe.
    static bool IsSameRecipes(const RecipeList* a, const RecipeList* b);

    // --- Trays and eating ---
    bool PushEatingFood(VQPfInteractableObjectBase* food, bool playAnim);
    VQPfInteractableObjectBase* PopupEatingFood();

    // --- Payment ---
    void TryToLeaveCashierDeskTip(VQPfCashierDeskBase* cashierDesk, bool isByPlayer);
    void TryToShowTutorialHandClickForPayment();
    // The card probability the checkout tutorials ask for; negative when they ask nothing.
    static float _TryToCheckCreditCardPayment();
    // The cash handed over for a total: exact, overpaid or a banknote.
    static float ChooseCashAmount(float totalPrice);
    // The banknotes a customer may hand over for a total.
    static std::vector<float> BanknoteCandidates(float totalPrice);

    // An overpayment of 10 % to 90 % of the total, r in 0..1.
    static float OverpaidCash(float totalPrice, float r);
    // Tips for a total with a decoration bonus p (0.1 for 10 %), rounded to the cent.
    static float ApplyTipBonus(float tip, float p);

protected:
    void _DrawEatingDuration();

    eng::Ref<eng::Transform> _pivot;
    DescriptorElement::VQCustomerType _customerType = DescriptorElement::VQCustomerType::None;
    eng::Ref<eng::Transform> _rootTray;
    eng::Ref<VQAnimCustomer> _anim;
    eng::Ref<VQPfPaymentMethod> _paymentMethod;
    eng::Ref<eng::Transform> _rootForEatingFoodDisert;
    eng::Ref<eng::Transform> _rootForEatingFoodDrink;
    bool _isFemale = false;
    eng::Vector3 _localPosChatDialogRecipe{0.3f, 1.4f, 0.f};

    eng::Ref<eng::NavMeshAgent> _navAgent;
    eng::Ref<eng::bt::BehaviorTree> _behaviorTree;
    bool _awakeVerified = false;
    eng::Ref<VQPfChatDialogRecipe> _chatDialogRecipe;
    eng::Ref<VQPfCustomerTray> _customerTray;
    eng::Ref<VQPfInteractableObjectBase> _currentEatingFood;
    RecipeList _purchasedRecipe;
    eng::OrderedMap<int, bool> _completedFrontRecipe;
    eng::Ref<eng::Transform> _startPoint;
    eng::Ref<eng::Transform> _exitPoint;
    eng::Ref<eng::Transform> _targetDestination;
    VQCustomerStatus _currentStatus = VQCustomerStatus::Stroll;
    SharedRecipeList _purchaseRecipes = std::make_shared<RecipeList>();
    int _currentRecipe = 0;
    SharedRecipeList _purchaseFrontRecipes = std::make_shared<RecipeList>();
    int _currentFrontRecipe = 0;
    VQType _targetCashierDeskType = VQType::None;
    eng::Ref<VQPfInteractableObjectBase> _currentPurchasePlate;
    eng::Ref<VQCustomerWaitLine> _currentWaitLine;
    eng::Ref<VQPfTableBase> _currentTableToEat;
    int _currentTableChairIndex = -1;
    float _eatingDurationAtTable = 5;
    bool _didPaymentComplete = false;
    bool _tipOnCashierDeskHandled = false;
    float _tipOnCashierDesk = 0;
    float _tipOnTable = 0;
};

using VQCustomerStatus = VQPfNPCCustomer::VQCustomerStatus;

}  // namespace cafe
