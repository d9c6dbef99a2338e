#pragma once
// The game director: the single task of the cafe level. Each time the play scene loads it rebuilds
// the cafe from the records, starts the day, and stays the hub the player, the staff, the desks,
// the HUD and the order queue report to. It never reports its own completion during play.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/OrderedMap.h"
#include "engine/nav/NavMesh.h"
#include "game/characters/links/IVQTaskMyGameMain.h"
#include "game/core/flow/VQTaskBase.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQCityChangeParam.h"
#include "game/data/vocabulary/VQGameTipType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Transform;
}

namespace cafe {

class ArchiveCityDataWrapper;
class VQStaticDataInventoryItemInfoWrapper;
class IVQPfNPCStaffBase;
class IVQPfUIDialogSpecialSkinEvent;
class IVQPfUIGuideNotEnoughEnergy;
class IVQPfUIHandClick;
class IVQPfUIMenuPlaying;
class IVQPfUIOrderApp;
class IVQPfUIOrderAppPageBase;
class IVQPfUITargetIndicator;
class VQDataTypeOrderInfo;
class VQLevelMapMyGame;
class VQPfCharacterPlayer;
class VQPfCity;
class VQPfGuideLineToTarget;
class VQPfInteractableObjectBase;
class VQPfTargetIndicator;
class VQPfTrashCanBase;
class VQTutorialBase;
struct VQStaticTaskInfoData;

class VQTaskMyGameMain : public VQTaskBase, public IVQTaskMyGameMain {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    using VQRecipeType = VQInteractableType::VQRecipeType;
    using VQStaffType = DescriptorElement::VQStaffType;
    using VQTabType = VQLocaleHandler::VQTabMenuItemType;
    using OrderAppExit = std::function<void(eng::Component*)>;

    // Temporary hires with fewer working seconds left are dropped at load.
    static constexpr float kMinRemainingTemporaryHireSeconds = 300.f;
    static constexpr int kSpawnCheckCount = 10;
    static constexpr float kSpawnCheckInterval = 0.25f;
    static constexpr float kHiredSpawnRadius = 0.1f;
    static constexpr float kJobSeekerSpawnRadius = 0.15f;
    static constexpr float kStaffReloadDelay = 0.1f;
    // Long enough to read the list of reset records.
    static constexpr float kSaveDamageNoticeSeconds = 8.f;
    static constexpr float kThrowAwayFade = 0.5f;
    // A gift crate comes this long (game time) after the last one went, and lasts as long.
    static constexpr float kADContainerBoxPeriod = 120.f;
    static constexpr float kADContainerBoxLifetime = 120.f;

    // --- Preparing the cafe ---
    VQPfCity* City() const;
    VQPfCharacterPlayer* MainCharacter() const;
    VQLevelMapMyGame* ParentLevel() const;
    eng::Vector3 CameraLookAtOriginalPosition() const { return _cameraLookAtOriginalPosition; }
    // Applies the light-map preset of that index (clamped there) to the cafe's applier.
    void TryToApplyCurrentLightMap(int sectionIndex);
    // True once the five-frame rebuild reached its last step.
    bool IsCafePrepared() const { return _cafePrepared; }

    // --- Task chain ---
    void UserTask_ProcessComplete(VQTaskType::VQTask type, VQType targetInteractable,
                                  VQRecipeType targetRecipe, VQStaffType targetStaff,
                                  DescriptorElement::VQOrderAppServiceType targetService,
                                  int32_t extra) override;

    // --- The day's start and the HUD ---
    void GameTip_SetCurrentTip(VQGameTipType::VQTipType tip);
    void GameTip_RemoveTip(VQGameTipType::VQTipType tip);
    // The HUD's energy counter; null when a link of the chain is missing.
    eng::Component* GameController_GetUIEnergy() const;
    bool IsHUDWired() const { return _hudWired; }

    // --- Order app and guides ---
    void LaunchOrderApp(VQTabType mainTab, VQTabType subTab, OrderAppExit onExit);
    void OnShowGuideForNotEnoughEnergy(DescriptorElement::VQReasonNotEnoughEnergy reason);

    // --- Guidance ---
    void TryToShowTargetIndicator(bool show);
    void TryToRemoveIndicatorForCashierDesk(VQType cashierDeskType);
    void NotifyInteractableObjectPickedUp(VQPfInteractableObjectBase* object);
    void NotifyInteractableObjectDropped(VQPfInteractableObjectBase* object);

    // --- Economy ---
    void AddCafeExpByCheckout(int count);
    void DailyReport_AddIncomeForSales(VQRecipeType recipe, bool save);
    void DailyReport_AddCustomerCount(bool save);
    void DailyReport_AddCustomerCarCount(bool save);
    void DailyReport_AddDeliveryOrderCount(bool save);
    void DailyReport_AddExpenseForOrder(VQType itemType);
    void DailyReport_AddExpenseForUpgradeStaff(VQStaffType staffType, int level);
    void DailyReport_AddExpenseForOpenService(DescriptorElement::VQCafeServiceType serviceType);
    void ShowMoneyCollectedEffectAt(eng::Vector3 worldPosition, float money);
    void TryToAddPointForSpecialSkinEvent(int points);
    // The gift crate's spawn attempt; true when a crate was placed.
    bool TryToCreateADContainerBox();

    // --- Completion ---
    void ProcessTaskFail();
    void ProcessTaskComplete(eng::Vector3 position);

    // --- Staff ---
    void NotifyStaffHiredPermanantly(VQStaffType staffType);
    void NotifyStaffHiredTemporarily(VQStaffType staffType);
    bool ProcessAssignBaristaWorkstation(VQStaffType baristaType, VQType cashierDeskType);
    void TryToLoadJobSeekerStaff();
    // The first type of the candidates without an NPC, unlocked at the cafe level and not hired;
    // empty when none qualifies.
    std::vector<VQStaffType> _FindToJobSeekerToLoad(ArchiveCityDataWrapper* cafe,
                                                    const std::vector<VQStaffType>& candidates) const;

    // --- Boxes ---
    void _OnHandleOrder(VQDataTypeOrderInfo* order, int maxBoxes);
    static float _RefundOfUndeliverableItem(const VQDataTypeOrderInfo& order,
                                            const VQStaticDataInventoryItemInfoWrapper& inventory);
    void _OnHandleTrashThrowAway(VQPfTrashCanBase* trashCan, VQPfInteractableObjectBase* object);

    // --- Framework steps ---
    void TaskAwake() override;
    eng::Routine CoroutinePrepareTask() override;
    eng::Routine CoroutineStartTask() override;
    eng::Routine CoroutineCompleteTask(bool succeeded) override;
    void CleanupByLevelComplete() override;

protected:
    void _MyUpdate() override;
    void _BeginCameraTask(IVQCMHandlerFreeLook* preset, bool instantly) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Prepare step, one piece per frame.
    void _PrepareFrame1();
    bool _PrepareCity();
    bool _PrepareAnchorsAndPlayer();
    void _PrepareSavedState();
    void _PrepareStaffSectionsAndPlace();
    // Tells the player, once, which parts of the saved cafe did not load and were reset.
    void _TellDamagedSave();
    void _RegisterDefaultObjects();
    void _GiveFreeCoffeeBeanBox();
    void _ReturnCustomerStockToPlates();
    void _LoadAllSavedObjects();
    void _RestorePendingDeliveryOrders();
    void _RefreshCafeSections();
    void _RefreshTipBoxes();
    void _SaveLastActiveTime();

    // Day start.
    void _WireHUD(IVQPfUIMenuPlaying* hud);
    void _UnwireHUD();
    void _OnAvailableRecipeChanged();
    void _OnClickedLaunchOrderApp();
    void _OnClickedAddMoney();
    void _OnClickedAddEnergy();
    void _OnClickedSpecialSkinEvent(eng::Component* button);
    void _OnSpecialSkinEventTimeComplete(eng::Component* button);
    void _EnableAllInput(bool enable);
    eng::Routine _CoroutineDayStart();
    eng::Routine _CoroutineIntroScreens();
    void _TryToProcessCurrentTask();
    void _TryToShowNextTaskUI();
    void _SpecialSkinEvent_Refresh();

    // Task chain.
    bool _IsCurrentTaskComplete(const VQStaticTaskInfoData& task) const;
    void _OnUserTaskStart(int index);
    void _OnUserTaskComplete(int index);
    void _LevelLog_LeaveStart(int index);
    void _LevelLog_LeaveComplete(int index);
    void _StartTask(int index);
    void _HideChainGuidance();

    // Guidance.
    void _ShowCurrentTaskGuide(int index);
    void _TryToShowCurrentTaskIndicator(int index);
    void _TryToShowCurrentTaskPathToDestination(int index);
    void _ClearPreviousTaskIndicator();
    void _ClearPreviousTaskPathToDestination();
    void _ShowHandOnPhoneButton();

    // Economy.
    void _OnCafeLevelUpgradedExit(int newLevel);
    void _UpdateADContainerBox(float deltaTime);
    std::vector<VQType> _GiftCrateCandidates() const;
    // One of the two most valuable candidates by box value; None for none.
    static VQType _PickGiftCrateStock(std::vector<VQType> candidates);
    void _TryToStartSpecialSkinEvent(int cafeLevel);
    void _UpdateUISpecialSkinEventButtonProgress(bool showScaleEffect);
    void _UpdateUISpecialSkinEventButtonVisibleStatus();
    bool _TryToCheckSpecialEventExpired();
    void _TryToShowSpecialSkinEventDialog(eng::Transform* fadeOutPoint);
    void _OnButtonClaimSpecialSkinEvent();

    // Order app.
    void _OnEventOrderAppClosing();
    void _OnCityChangedByOrderApp(IVQPfUIOrderAppPageBase* page, DescriptorElement::VQCityChangeEventType type,
                                  const VQCityChangeParam& param1, const VQCityChangeParam& param2,
                                  const VQCityChangeParam& param3);

    // Level-game routines the cafe never starts.
    eng::Routine _CoroutineProcessLevelFail(float delay);
    eng::Routine _CoroutineProcessLevelSuccess(float delay);
    eng::Routine _CoroutineProcessWaveFail();

    // Staff.
    void _TryToRemoveTemporaryHiredStaff();
    void _TryToLoadAllHiredStaff();
    eng::Routine _CoroutineTryToLoadAllHiredStaff(float delay);
    eng::Routine _CoroutineTryToLoadJobSeekerStaff(float delay);
    // Waits until the mesh lies within the radius of the point, at most ten checks.
    eng::Routine _CoroutineWaitForSpawnPoint(eng::Vector3 point, float radius);
    IVQPfNPCStaffBase* _CreateStaff(VQStaffType type, bool needsReadyPoint);
    void _DailyReport_AddExpenseForHireStaff(VQStaffType staffType);

    eng::Ref<VQTutorialBase> _tutorial;
    std::vector<eng::Ref<eng::Transform>> _posSuccessEffect;
    eng::Ref<VQLevelMapMyGame> _parentLevel;
    eng::Vector3 _cameraLookAtOriginalPosition{0};
    eng::Ref<VQPfCity> _city;
    eng::Ref<VQPfCharacterPlayer> _mainCharacter;
    eng::NavMeshDataInstance _currentNavMeshDataInstance;
    eng::Ref<IVQPfUIOrderApp> _uiOrderApp;
    eng::Ref<IVQPfUIGuideNotEnoughEnergy> _uiGuideNotEnoughEnergy;
    eng::Ref<IVQPfUIDialogSpecialSkinEvent> _dlgSpecialSkinEvent;
    eng::OrderedMap<VQTabType, bool> _orderAppShownPage;
    float _adContainerBoxElapsedFromLast = 0;
    float _adContainerBoxMinPeriod = 0;
    int _adContainerBoxSpawnCount = 0;
    int _adContainerBoxMaxSpawnCount = 1000;
    eng::Ref<IVQPfUITargetIndicator> _uiTargetIndicator;
    eng::Ref<VQPfTargetIndicator> _targetIndicator;
    eng::Ref<IVQPfUIHandClick> _handClick;
    eng::Ref<VQPfGuideLineToTarget> _guidePathToDestination;

    // The task the day-start pass already started, so showing it does not start it again.
    int _taskStartedAtDayStart = -1;
    bool _hudWired = false;
    bool _cafePrepared = false;
};

}  // namespace cafe
