#pragma once
// The player: a first-person body that walks with the on-screen stick, turns and tilts its view
// with look drags and aims with the crosshair. This is the frame the action menu, carrying,
// placement, the checkout and closing build on; its per-frame steps run in a fixed order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/characters/customer/VQCheckoutCustomerMark.h"
#include "game/characters/input/VQPfUIAim.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/links/IVQPfUIInteractableActions.h"
#include "game/characters/links/IVQTaskMyGameMain.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/world/links/IVQPfCharacterPlayer.h"

namespace cafe {

class ControllerGame;
class IVQPfNPCStaffBase;
class VQPfCashierDeskBase;
class VQPfContainerBox;
class VQPfFurnitureInstallableArea;
class IVQPfUICheckoutMethodBase;
class IVQPfUITutorialDirectionToTarget;
class VQPfInteractableObjectBase;
class VQPfNPCCustomer;
class VQPfTipBox;
struct VQStaticTaskInfoData;

class VQPfCharacterPlayer : public eng::Component, public IVQPfCharacterPlayer {
public:
    enum class VQPlayerStatus : int32_t {
        Normal = 0,
        Order_WaitCustomer = 1,
        Order_WaitAccptOrder = 2,
        Order_Start = 3,
        Order_BeginIngredient = 4,
        Order_WaitIngredientReady = 5,
        Order_WaitIngredientComplete = 6,
        Order_WaitIngredientMix = 7,
        Order_WaitRecipe = 8,
        Order_DeliverOrder = 9,
        Order_CheckAllOrder = 10,
        Order_WaitDeliverOrder = 11,
        Checkout_WaitPayFromCustomer = 12,
        Checkout_WaitPaymentComplete = 13,
    };

    static constexpr float _MoveDirectionNomalizeFactor = 0.70710653f;
    static constexpr float _DampenFactor = 12.f;
    static constexpr float _lastCheckTimePeriod = 0.075f;

    ControllerGame* gameController() const;
    void SetGameController(ControllerGame* controller);
    IVQTaskMyGameMain* ParentTask() const { return _parentTask.Get(); }
    void SetParentTask(IVQTaskMyGameMain* task) { _parentTask = task; }
    void SetParentHand(eng::Transform* hand) { _parentHand = hand; }
    eng::Transform* ParentHand() const { return _parentHand.Get(); }

    void EnableInput(bool enabled);
    void SetPosition(eng::Vector3 position);
    eng::Vector3 GetPosition() const;
    // Turns the body to face the point at its own height.
    void SetLookAt(eng::Vector3 point);
    void SetHorizontalRotateAngle(float angle);
    eng::Transform* GetBodyEyePoint() const;
    eng::Transform* GetBodyWaistPoint() const;
    eng::VirtualCamera* GetCharacterCamera() const { return _characterCamera.Get(); }
    // Starts the automatic turn towards the target; nothing for none.
    void TryToShowCameraAtTarget(eng::Transform* target);
    void DestroySelf();

    void NotifyPaymentComplement() override;
    bool IsOccupyingCashierDesk() const;
    // The director skips its order-app hint for the set-price task while this is up.
    bool IsQueryRecipePriceShowing() const;
    VQPfCashierDeskBase* CurrentCashierDesk() const;

    // --- The teaching aids of the guided tasks (VQPfCharacterPlayerTutorial.cpp) ---
    // The look and walk dialogs of the first two tasks; the director runs the routine on its own
    // object, one step a frame on game time. Other tasks end it at once.
    eng::Routine CoroutineTryToStartTutorialForTask(VQTaskType::VQTask taskType);
    // The direction line for the box and shelf tasks; null data does nothing.
    void NotifyUserTaskStart(int taskIndex, const VQStaticTaskInfoData* task);
    // Ends the direction line, and offers the leave-desk hand while an order is on its way.
    void NotifyUserTaskComplete(int taskIndex, const VQStaticTaskInfoData* task);
    // The bar's hand on that action's button; false without the bar or the button.
    bool TryToShowTutorialForActionMenu(VQInteractableType::VQInteractionType type);

    // The carried object as a box when it is one.
    VQPfContainerBox* GetHoldingContainerBox() const;
    VQPfInteractableObjectBase* CurrentTargetInteractable() const;
    IVQPfNPCStaffBase* CurrentTargetStaff() const;
    VQPfInteractableObjectBase* CurrentHoldingInteractable() const;
    VQPfInteractableObjectBase* CurrentInstallableFurniture() const;
    VQPfFurnitureInstallableArea* CurrentFurnitureInstallableArea() const;

    // Read-outs of the state the frame drives.
    VQPlayerStatus PlayerStatus() const { return _playerStatus; }
    float CurrentSpeed() const { return _currentSpeed; }
    float TargetRotateH() const { return _targetRotateH; }
    float TargetCameraLookAtPos() const { return _targetCameraLootAtPos; }
    float CameraLookAtMinPos() const { return _cameraLootAtMinPos; }
    float CameraLookAtMaxPos() const { return _cameraLootAtMaxPos; }
    float CameraLookAtMoveSpeed() const { return _cameraLookAtMoveSpeed; }
    bool IsSimulatingInput() const { return _simulateInputFlag; }
    float SimulateInputDuration() const { return _simulateInputDuration; }
    float LastCheckTimeAiming() const { return _lastCheckTimeAiming; }
    eng::CharacterController* CharacterController() const { return _characterController.Get(); }
    eng::NavMeshAgent* NavAgent() const { return _navAgent.Get(); }
    VQPfUIInputHandlerSimulator* InputSimulator() const { return _inputSimulator.Get(); }
    VQPfUIAim* Aim() const { return _aim.Get(); }
    eng::Transform* CameraLookAt() const { return _cameraLookAt.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    ENG_DESIGNER_ACCESS;
    void _CacheComponents();
    void _CalculateLookRange();
    // Step 1: walking, yaw and pitch.
    void _UpdateForMove(float dt);
    void _UpdateForRotateH(float dt);
    void _UpdateForRotateV(float dt);
    // Steps 2 and 3: aim tracking (VQPfCharacterPlayerAim.cpp) and placement
    // (VQPfCharacterPlayerFurniture.cpp); 4 and 5 belong to the checkout and closing code.
    void _UpdateForAimingStaff();
    void _UpdateForAimingInteractable();
    void _UpdateForAimingInstallableArea();
    void _UpdateForPositionOfInstallableItem();
    void _UpdateForCheckout();
    void _UpdateForWaitForClosingCafe();
    // Step 6: the automatic turn.
    void _UpdateForSimulateInput(float dt);

    void _OnRotatingDelta(float dx, float dy);
    void _OnTouchHoldStaffBegin(IVQPfNPCStaffBase*) {}
    void _OnTouchHoldingStaff(IVQPfNPCStaffBase*, float) {}
    void _OnTouchHoldStaffEnd(IVQPfNPCStaffBase*, bool) {}
    void _OnCafeClosing();

    using ActionEntry = IVQPfUIInteractableActions::ActionEntry;
    using ActionEntries = IVQPfUIInteractableActions::ActionEntries;
    using VQType = VQInteractableType::VQType;
    using VQInteractionType = VQInteractableType::VQInteractionType;

    // --- Aim tracking, highlights, hints and labels (VQPfCharacterPlayerAim.cpp) ---
    IVQPfNPCStaffBase* _GetAimedStaff() const;
    VQPfInteractableObjectBase* _GetAimedInteractableObject() const;
    void _OnEnterStaff(IVQPfNPCStaffBase* staff);
    void _OnExitStaff(IVQPfNPCStaffBase* staff);
    void _OnEnterInteractable(VQPfInteractableObjectBase* object);
    void _OnExitInteractable(VQPfInteractableObjectBase* object);
    void _TryToCreateUIContainerBoxContentsFor(VQType type, int count);
    void _TryToCreateUITipBoxInfo(VQPfTipBox* tipBox);
    void _TryToClearUIContainerBoxContents();
    void _TryToClearUITipBoxContents();
    void _TryToClearUIContainerBoxItemCount();
    // Replaces the label the player keeps in `slot` by a fresh one of that pool type, parented to
    // the player; null when the pool has none.
    VQObjectPoolItemBase* _PopupOwnedLabel(VQObjectPoolItemType type, eng::Ref<VQObjectPoolItemBase>& slot);
    static void _ShowWhatToDo(std::string_view key);
    static void _ShowToast(std::string_view key, float seconds);
    bool _AreControlsEnabled() const;

    // --- The action list, taps and dispatch (VQPfCharacterPlayerActions.cpp) ---
    void _RefreshInteractableActions();
    ActionEntries _GetCurrentAvailableInteractionActions() const;
    // Null while a desk is run, an install area is aimed or a ghost exists.
    std::optional<ActionEntries> _GetCurrentAvailableInteractionActionsForTap() const;
    // Steps 3 to 6 of the action list, each only while the list is still empty.
    void _AppendTargetActions(ActionEntries& actions) const;
    void _OnInvokeInteractionType(eng::Component* button, VQInteractionType type, int32_t parameter);
    void _OnTapObject(VQPfInteractableObjectBase* object);
    void _OnHandleTapObjectTrayTrash(VQPfInteractableObjectBase* object);

    // --- Carrying and boxes (VQPfCharacterPlayerCarry.cpp) ---
    bool _HandleInteractableActionPickUp();
    bool _HandleInteractableActionDrop();
    bool _HandleInteractableActionBoxOpen();
    bool _HandleInteractableActionBoxClose();
    bool _HandleInteractableActionBoxPlaceItem();
    bool _HandleInteractableActionBoxThrowAway();
    bool _IsBoxTooCloseToWall(VQPfInteractableObjectBase* object) const;
    eng::Vector3 _GetDropForce() const;
    void _DropInteractableItemTo(VQPfInteractableObjectBase* object, eng::Vector3 force);
    void _TryToCreateUIContainerBoxItemCountFor(VQPfContainerBox* box);
    void _ReportTask(VQTaskType::VQTask task, VQType target = VQType::None);
    static void _CountHintOnce(int tutorialID);

    // --- Furniture placement and relocation (VQPfCharacterPlayerFurniture.cpp) ---
    VQPfInteractableObjectBase* _GetInstallableFurnitureInContainerBox() const;
    bool _IsFurnitureInstallable(VQPfInteractableObjectBase* object,
                                 VQPfFurnitureInstallableArea* area) const;
    bool _IsFurnitureInAttachArea(VQPfInteractableObjectBase* object) const;
    VQPfFurnitureInstallableArea* _FindInstallableAreaAt(VQPfInteractableObjectBase* object,
                                                         const eng::Ray& ray, float length) const;
    void _OnTouchHoldBegin(VQPfInteractableObjectBase* object);
    void _OnTouchHolding(VQPfInteractableObjectBase* object, float factor);
    void _OnTouchHoldEnd(VQPfInteractableObjectBase* object, bool success);
    void _TryToShowInstallablePlaceForBeverageMachine(VQPfInteractableObjectBase* object);
    void _TryToHideInstallablePlaceForBeverageMachine();
    bool _HandleInteractableActionPlaceFurniture();
    bool _HandleInteractableActionRotateFurniture();
    bool _HandleInteractableActionRepackFurniture();
    static bool _CanHoldInteractable(VQType type);
    void _ShowPlaceHand(bool show);

    // --- Handlers the action menu and taps reach (checkout, open sign, dialogs, tutorials) ---
    bool _HandleInteractableActionStartCashierDeskCheckout(VQPfCashierDeskBase* desk);
    bool _HandleInteractableActionStopCashierDeskCheckout(VQPfCashierDeskBase* desk);
    bool _HandleInteractableActionAcceptOrder();
    bool _HandleInteractableActionSetPrice();
    void _OnHandleTapObjectSignBoardOpen(VQPfInteractableObjectBase* object);
    void _OnHandleTapObjectTipBox(VQPfInteractableObjectBase* object);
    void _OnHandleTapObjectADContainerBox(VQPfInteractableObjectBase* object);
    void _OnTapStaff(IVQPfNPCStaffBase* staff);
    void _TryToShowUIQueryRecipePriceForStock(VQInteractableType::VQRecipeType recipe);

    // --- Teaching aids (VQPfCharacterPlayerTutorial.cpp) ---
    static eng::Routine _RunTutorialForTask(eng::Ref<VQPfCharacterPlayer> self, VQTaskType::VQTask taskType);
    // Shows the dialog of that pool type with the exit callback that reports `task`; null when it
    // cannot be made or shown.
    static VQObjectPoolItemBase* _ShowTutorialInputDialog(VQObjectPoolItemType type, VQTaskType::VQTask task,
                                                          eng::Ref<IVQTaskMyGameMain> director);
    // The task the chain works on now, while one remains.
    static const VQStaticTaskInfoData* _CurrentWorkingTask();
    void _TryToShowTutorialActionForTask();
    void _TryToShowTutorialActionForMakeRecipe(const ActionEntries& actions);
    // The direction-line tutorial: hidden while its target is aimed, shown again afterwards and
    // after a pick-up, hidden on a drop.
    IVQPfUITutorialDirectionToTarget* _DirectionLine() const;
    void _TryToCreateTutorialDirectionToTarget(VQPfInteractableObjectBase* object, eng::Transform* point);
    void _TryToClearTutorialDirectionToTarget();
    void _TryToHideTutorialDirectionForTarget(VQPfInteractableObjectBase* object);
    bool _CanShowTutorialDirectionToTarget() const;
    void _TryToShowTutorialDirectionAgain();
    void _TryToHideTutorialDirection();

    // --- The checkout at a desk (VQPfCharacterPlayerCheckout.cpp) ---
    using VQPaymentType = DescriptorElement::VQPaymentType;
    static VQPfNPCCustomer* _PendingCustomerAt(const VQPfCashierDeskBase* desk);
    IVQPfUICheckoutMethodBase* _CheckoutScreen() const;
    // The ease-in blend is the one override of the brain's default.
    void _ActivateCamera(eng::VirtualCamera* camera, bool easeIn);
    // Raises the hint's count and saves it while it was shown fewer than `repeats` times.
    static bool _CountHintWhileBelow(int tutorialID, int repeats);
    // The text with its "{0}" filled, when it has one.
    static std::string _FillPattern(std::string text, const std::string& value);
    void _TryToShowDeliveryDeskWarningAtEntering(VQPfCashierDeskBase* desk);
    void _TryToClearUIPendingCircle();
    void _TryToClearCheckoutScreen();
    void _StepWaitCustomer(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer);
    void _StepStart(VQPfCashierDeskBase* desk);
    void _StepIngredient(VQPfCashierDeskBase* desk);
    void _StepCheckAllOrder(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer);
    void _StepWaitDeliverOrder(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer);
    void _StepWaitPayFromCustomer(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer);
    // The checkout's customer left, or another stands there: the screen and hints go, the view
    // returns to the desk and the next customer is served from the start.
    bool _StartOverIfCustomerChanged(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer);
    // A checkout screen closed unpaid (closing time): the customer holds its payment out again.
    void _ReturnToPaymentFromCustomer();
    void _TransitCheckoutStatusTo(VQPlayerStatus status) { _playerStatus = status; }
    void _OnPaymentValueChanged(VQPaymentType type, float value);

    // --- Judging and booking the payment (VQPfCharacterPlayerPayment.cpp) ---
    void _OnPaymentComplete(VQPaymentType type, float value);
    static float _AllowableMaxChangeInCashPayment(float totalPrice, float cash);
    bool _CanUseInCheckoutTask(const std::vector<VQInteractableType::VQRecipeType>* recipes) const;
    void _OnPaymentFailed(VQPaymentType type, std::string_view messageKey);
    // The checkout screen's guided tutorial and bubble (VQPfCharacterPlayerTutorial.cpp).
    void _TryToShowTutorialForCheckout(IVQPfUICheckoutMethodBase* screen, VQPaymentType type);
    void _TryToClearTutorialForCheckout();

    // --- Opening, closing and the end of the day (VQPfCharacterPlayerOpenClose.cpp) ---
    void _SetCafeOpened(bool opened);
    void _ShowUICloseCafe();
    void _OnButtonCloseCafe();
    void _OnCloseUIDailyReport();
    // Closes a hire or workstation dialog the way its own exit would: the view returns to the
    // player's current one.
    void _TryToClearStaffDialogsWithRestore();
    // The staff member a closed workstation dialog had paused goes back to work.
    void _OnStaffDialogClosedAtClosing();

    // --- Staff, tip-box and price dialogs (VQPfCharacterPlayerDialogs.cpp) ---
    void _SetControlsEnabled(bool enabled);
    void _TryToShowQueryBaristaWorkstation(IVQPfNPCStaffBase* staff);
    void _ResumePausedBarista();
    void _OnStaffHiredPermanantly(DescriptorElement::VQStaffType type);
    void _OnStaffHiredByAD(DescriptorElement::VQStaffType type, bool forFree);
    void _HandleNotEnoughEnergy();
    void _ProcessCollectingTipBox(VQPfTipBox* tipBox, bool updateCollectDay);
    void _ShowQueryRecipePrice(VQInteractableType::VQRecipeType recipe, bool afterPlacingStock);
    void _ReportTaskForRecipe(VQTaskType::VQTask task, VQInteractableType::VQRecipeType recipe);
    // The turn towards the outdoor trash can once new stock is priced
    // (VQPfCharacterPlayerTutorial.cpp).
    void _TryToShowCameraAtTrashCan();

    void _UnregisterCafeClosing();
    void _SetLookAtHeight(float height);

    // Designer references and tuning.
    eng::Ref<VQPfUIInputHandlerSimulator> _inputSimulator;
    eng::Ref<VQPfUIAim> _aim;
    eng::Ref<IVQPfUIInteractableActions> _uiInteractableAction;
    eng::Ref<eng::VirtualCamera> _characterCamera;
    eng::Ref<eng::Transform> _cameraLookAt;
    float _minVerticalAngle = -45.f;
    float _maxVerticalAngle = 60.f;
    float _horizontalRotateSensitiveness = 10.f;
    bool _inverseRotateHorizontally = false;
    float _verticalRotateSensitiveness = 10.f;
    bool _inverseRotateVertically = false;
    eng::Ref<eng::Transform> _posEye;
    eng::Ref<eng::Transform> _posWaist;
    float _moveSpeed = 5.f;
    float _gravity = -9.8f;
    float _accelaration = 10.f;
    bool _moveByNavMesh = true;
    float _furnitureDefaultDistance = 8.f;
    int _layerToCheckInstallable = -1;

    // Set by the director.
    eng::Ref<ControllerGame> _gameController;
    eng::Ref<IVQTaskMyGameMain> _parentTask;
    eng::Ref<eng::Transform> _parentHand;

    // Run time.
    VQPlayerStatus _playerStatus = VQPlayerStatus::Normal;
    eng::Ref<VQPfCashierDeskBase> _currentCashierDesk;
    float _currentSpeed = 0.f;
    eng::Ref<eng::CharacterController> _characterController;
    eng::Ref<eng::NavMeshAgent> _navAgent;
    eng::Vector2 _inputMove{0};
    float _targetRotateH = 0.f;
    float _targetCameraLootAtPos = 0.f;
    bool _flagRotateH = false;
    bool _flagRotateV = false;
    float _cameraLootAtMinPos = 0.f;
    float _cameraLootAtMaxPos = 0.f;
    float _cameraLookAtMoveSpeed = 1.f;
    eng::Ref<VQPfInteractableObjectBase> _currentTargetInteractable;
    eng::Ref<IVQPfNPCStaffBase> _currentTargetStaff;
    eng::Ref<VQPfInteractableObjectBase> _currentHoldingInteractable;
    eng::Ref<VQPfInteractableObjectBase> _currentInstallableFurniture;
    eng::Ref<VQPfFurnitureInstallableArea> _currentFurnitureInstallableArea;
    eng::Ref<VQObjectPoolItemBase> _dlgQueryRecipePrice;
    eng::Ref<VQObjectPoolItemBase> _dlgQueryHireStaff;
    eng::Ref<VQObjectPoolItemBase> _dlgQueryBaristaWorkstation;
    eng::Ref<IVQPfNPCStaffBase> _pausedBarista;
    eng::Ref<VQObjectPoolItemBase> _uiPaymentMethod;
    VQCheckoutCustomerMark _checkoutCustomer;
    bool _waitForShowingCloseCafe = false;
    eng::Ref<VQObjectPoolItemBase> _uiCloseCafe;
    eng::Ref<VQObjectPoolItemBase> _uiDailyReport;
    eng::Ref<VQObjectPoolItemBase> _uiQueryCollectTipBox;
    eng::Ref<VQObjectPoolItemBase> _uiPendingCircle;
    eng::Ref<VQObjectPoolItemBase> _uiContainerBoxItemCount;
    eng::Ref<VQObjectPoolItemBase> _uiContainerBoxContents;
    eng::Ref<VQObjectPoolItemBase> _uiTipBoxContents;
    eng::Ref<VQObjectPoolItemBase> _tutorialDirectionToTarget;
    eng::Ref<VQObjectPoolItemBase> _uiTutorialCheckoutChatDialog;
    bool _simulateInputFlag = false;
    float _simulateInputSpeedH = 180.f;
    eng::Quaternion _simulateInputHStart = eng::Math::Identity();
    eng::Quaternion _simulateInputHEnd = eng::Math::Identity();
    float _simulateInputElapsed = 0.f;
    float _simulateInputDuration = 0.01f;
    float _simulateInputVStart = 0.f;
    float _simulateInputVEnd = 0.f;
    float _lastCheckTimeAiming = 0.f;
    bool _inputOffAtCreation = false;
    bool _inputSwitchedByOwner = false;
};

}  // namespace cafe
