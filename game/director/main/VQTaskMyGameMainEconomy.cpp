// What checkouts and the phone app feed: cafe experience and its level-up screen and reward, the
// day's counts and expenses for the daily report, the coin burst of collected money, the gift
// crate that shows up every two minutes, and the special skin event.
#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/events/EventBus.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/core/hub/Managers.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/links/IVQPfUICafeLevelUpgraded.h"
#include "game/director/links/IVQPfUIDialogSpecialSkinEvent.h"
#include "game/director/links/IVQPfUIQueryApplySkinInstantly.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQPfUIWhatToDo.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

namespace {

using Result = DescriptorElement::VQEventResult;
using Skin = DescriptorElement::VQSkinType;

// Handles the cafe's progress and rewards, working from the current city's records and skipping
// work when the managers or data it needs are absent. Checkouts become experience, and a level
// gained opens a screen whose closing announces the money, refreshes staff and tip boxes, and may
// start a skin event. That event then gathers points until it is claimed or expires, with its
// button and dialog redrawn from the stored record. The gift crate runs on its own timer, and the
// daily report methods pass counts and prices on to the city's report.
constexpr int kFreeCheckouts = 3;
constexpr float kMinSecondsBeforeClosingForGift = 3600.f;
// Compared with the current day number, so day 1 brings no crate.
constexpr int kFirstGiftDay = 2;
constexpr const char* kEventMoneyChanged = "EVENT_MONEY_CHANGED";

// These helpers return null when their manager or singleton does not exist, so callers test the
// result instead of checking HasInstance themselves.
ArchiveManager* Archive() {
    return Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
}

ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

const VQStaticData* Tables() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance() : nullptr;
}

VQGameManagerStock* Stock() {
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    return world ? world->Stock() : nullptr;
}

IVQPfUIMenuPlaying* Hud(const VQLevelMapMyGame* level) {
    return level ? level->MenuPlaying() : nullptr;
}

}  // namespace

// --- Cafe experience ---

void VQTaskMyGameMain::AddCafeExpByCheckout(int count) {
    ArchiveManager* archive = Archive();
    if (!archive) return;
    ArchiveStatus& status = archive->Status();
    // The first checkouts are counted but earn no experience. The test uses the total before the
    // addition, so with a total of 2 a call with count 2 raises it to 4 and still earns nothing.
    // From then on the total is no longer raised here.
    if (status.TotalCheckoutCount < kFreeCheckouts) {
        status.TotalCheckoutCount += count;
        status.Save();
        return;
    }
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    const float exp = AfxNumberBalancing::CafeLevel_GetExpFromCheckoutCount(count);
    if (exp <= 0) return;
    // Read only after an upgrade, when it holds the level that was reached.
    int newLevel = 0;
    const bool upgraded = cafe->GlobalData().CafeLevel_AddAndTryToUpgrade(exp, true, newLevel);
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (!upgraded) {
        if (level) level->UIDayAndTime_CafeLevel_Refresh(true, exp);
        return;
    }
    const float reward = AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(newLevel);
    if (reward > 0) VQGameManager::AddMoney(reward, false);  // the screen announces it when it closes
    ObjectPoolManager* pool = Pool();
    auto* screen = pool ? pool->PopupObject<IVQPfUICafeLevelUpgraded>(VQObjectPoolItemType::VQPfUICafeLevelUpgraded,
                                                                      nullptr)
                        : nullptr;
    // The experience and the reward were booked above, so a missing screen loses neither.
    if (!screen) {
        if (level) level->UIDayAndTime_CafeLevel_Refresh(true, exp);
        return;
    }
    // The bar is held full while the screen is open; _OnCafeLevelUpgradedExit redraws it for the
    // new level.
    if (level) level->UIDayAndTime_CafeLevel_SetFull(true, exp);
    // The screen calls back later, when the task may be gone, so the callback goes through a
    // reference it can test rather than a bare this. The level is captured by value because the
    // local will no longer exist.
    const eng::Ref<VQTaskMyGameMain> self(this);
    screen->ShowDialogBox(newLevel, reward, false, true, [self, newLevel](IVQPfUICafeLevelUpgraded*) {
        if (VQTaskMyGameMain* d = self.Get()) d->_OnCafeLevelUpgradedExit(newLevel);
    });
}

// Does the follow-up work of a level-up once the player has closed the screen, so that a skin
// event dialog does not open while the level screen is still up.
void VQTaskMyGameMain::_OnCafeLevelUpgradedExit(int newLevel) {
    // Passes 0 because the experience gained was already handed to the bar before the screen
    // opened.
    if (VQLevelMapMyGame* level = _parentLevel.Get()) level->UIDayAndTime_CafeLevel_Refresh(true, 0);
    // The reward was added without its announcement, so listeners learn the new balance here.
    if (ArchiveManager* archive = Archive()) eng::EventBus::Broadcast(kEventMoneyChanged, archive->Items().Money());
    TryToLoadJobSeekerStaff();
    _RefreshTipBoxes();
    _TryToStartSpecialSkinEvent(newLevel);
}

// --- Daily report ---

void VQTaskMyGameMain::DailyReport_AddIncomeForSales(VQRecipeType recipe, bool save) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    // Books the sale at the menu price in force at the time of the call.
    cafe->DailyReport().AddIncomeForSales(recipe, cafe->MenuPrice().GetPriceOf(recipe), save);
}

void VQTaskMyGameMain::DailyReport_AddCustomerCount(bool save) {
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData()) cafe->DailyReport().AddCustomerCount(save);
}

void VQTaskMyGameMain::DailyReport_AddCustomerCarCount(bool save) {
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData()) cafe->DailyReport().AddCustomerCarCount(save);
}

void VQTaskMyGameMain::DailyReport_AddDeliveryOrderCount(bool save) {
    // A delivery order has no counter of its own and adds to the customer count.
    DailyReport_AddCustomerCount(save);
}

void VQTaskMyGameMain::DailyReport_AddExpenseForOrder(VQType itemType) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticData* tables = Tables();
    const auto* inventory = tables ? tables->InventoryItemInfo() : nullptr;
    const auto* row = inventory ? inventory->InventoryInfoItemOf(itemType) : nullptr;
    // An item without an inventory row has no price, so no expense is recorded. The staff and
    // service methods below differ: they record the entry with a price of 0 when their table is
    // missing.
    if (!cafe || !row) return;
    cafe->DailyReport().AddExpenseForOrderedInventory(itemType, row->BoxPrice(), true);
}

void VQTaskMyGameMain::DailyReport_AddExpenseForUpgradeStaff(VQStaffType staffType, int level) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticData* tables = Tables();
    if (!cafe) return;
    // A missing table makes the price 0, but the upgrade itself still reaches the report.
    const float price = tables && tables->StaffInfo() ? tables->StaffInfo()->UpgradingPriceOf(staffType, level) : 0.f;
    cafe->DailyReport().AddExpenseForUpgradeStaff(staffType, level, price, true);
}

void VQTaskMyGameMain::DailyReport_AddExpenseForOpenService(DescriptorElement::VQCafeServiceType serviceType) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticData* tables = Tables();
    if (!cafe) return;
    const float cost = tables && tables->CafeService() ? tables->CafeService()->GetOpeningCost(serviceType) : 0.f;
    cafe->DailyReport().AddExpenseForOpenService(serviceType, cost, true);
}

void VQTaskMyGameMain::_DailyReport_AddExpenseForHireStaff(VQStaffType staffType) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticData* tables = Tables();
    if (!cafe) return;
    // The price is energy: the record takes the notice and keeps it out of the money total.
    const float price =
        tables && tables->StaffInfo() ? float(tables->StaffInfo()->PermanantHirePriceOf(staffType)) : 0.f;
    cafe->DailyReport().AddExpenseForHireStaff(staffType, price, true);
}

// --- Collected money ---

void VQTaskMyGameMain::ShowMoneyCollectedEffectAt(eng::Vector3 worldPosition, float money) {
    ObjectPoolManager* pool = Pool();
    auto* burst = pool ? pool->PopupObject<VQPfUIEffectCoinCollectedCircle>(
                             VQObjectPoolItemType::VQPfUIEffectCoinCollectedCircle, nullptr)
                       : nullptr;
    if (!burst) return;
    const IVQPfUIMenuPlaying* hud = Hud(_parentLevel.Get());
    // Without a HUD the coins head for the zero position instead of the money icon.
    const eng::Vector3 destination = hud ? hud->MoneyIconPosition() : eng::Vector3{0};
    burst->SetPositionInWorld(worldPosition);
    // The amount is only handed to the effect; this method books no money itself.
    burst->ShowEffect(true, destination, true, 1, money, nullptr);
}

// --- Gift crate ---

void VQTaskMyGameMain::_UpdateADContainerBox(float deltaTime) {
    if (!IsTaskStarted() || !VQGameManager::HasInstance()) return;
    VQGameManagerStock* stock = Stock();
    if (stock && stock->HasADContainerBoxInMap()) {
        // The timer is held at zero while a crate is on the map, so the period runs from the
        // moment the last one is gone.
        _adContainerBoxElapsedFromLast = 0;
        return;
    }
    _adContainerBoxElapsedFromLast += deltaTime;
    if (_adContainerBoxElapsedFromLast < kADContainerBoxPeriod) return;
    TryToCreateADContainerBox();
    // Reset whether or not a crate was made, so a refused attempt waits a full period before the
    // next instead of retrying every frame.
    _adContainerBoxElapsedFromLast = 0;
}

// Lists the stock types a crate may hold: what can be placed on a plate, minus the five types
// named in the switch. The list is empty when there is no stock manager.
std::vector<VQTaskMyGameMain::VQType> VQTaskMyGameMain::_GiftCrateCandidates() const {
    std::vector<VQType> candidates;
    VQGameManagerStock* stock = Stock();
    if (!stock) return candidates;
    for (VQType type : stock->FindAllStockPlacableOnPlate()) {
        switch (type) {
            case VQType::FreeFoodIngredient_Water:
            case VQType::FreeFoodIngredient_Ice:
            case VQType::FoodIngredient_Milk:
            case VQType::FoodIngredient_CinnamonPowder:
            case VQType::FoodIngredient_ChocorateSyrup:
                // Inside the switch, continue moves the surrounding loop on to the next type, so
                // the excluded one is never added.
                continue;
            default:
                candidates.push_back(type);
        }
    }
    return candidates;
}

// Picks at random between the two candidates with the most valuable boxes. The list is taken by
// value because it gets sorted here.
VQTaskMyGameMain::VQType VQTaskMyGameMain::_PickGiftCrateStock(std::vector<VQType> candidates) {
    if (candidates.empty()) return VQType::None;
    const VQStaticData* tables = Tables();
    const auto* inventory = tables ? tables->InventoryItemInfo() : nullptr;
    auto boxValue = [inventory](VQType type) {
        const auto* row = inventory ? inventory->InventoryInfoItemOf(type) : nullptr;
        // Types without a row count as worth 0 and sort to the front, so they are picked only when
        // there are too few priced ones.
        return row ? row->BoxPrice() : 0.f;
    };
    // A stable sort keeps types of equal value in the order the stock manager gave them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&boxValue](VQType a, VQType b) { return boxValue(a) < boxValue(b); });
    const int n = int(candidates.size());
    // With 5 candidates first is 3, so the pick is index 3 or 4, the two dearest. With 2 it is 0
    // and both are in play; a single candidate skips the random draw.
    const int first = std::max(n - 2, 0);
    const int pick = n == 1 ? 0 : RandomGenerator::Instance().GetRange(first, n);
    // The clamp keeps the index inside the list even if the random range were to include its upper
    // bound.
    return candidates[size_t(std::clamp(pick, first, n - 1))];
}

bool VQTaskMyGameMain::TryToCreateADContainerBox() {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    const VQStaticData* tables = Tables();
    if (!world || !tables || !cafe) return false;
    if (_adContainerBoxSpawnCount > _adContainerBoxMaxSpawnCount) return false;
    if (cafe->DayAndNight().GetCurrentDay() < kFirstGiftDay) return false;
    VQGameManagerDayAndNight* clock = world->DayAndNight();
    // A crate needs more than 3600 seconds left before closing; exactly 3600 is refused. If there
    // is no clock, this condition is skipped.
    if (clock && clock->RemainedSecondsToClosingTime() <= kMinSecondsBeforeClosingForGift) return false;
    const VQType type = _PickGiftCrateStock(_GiftCrateCandidates());
    const auto* inventory = tables->InventoryItemInfo();
    const auto* row = inventory ? inventory->InventoryInfoItemOf(type) : nullptr;
    // The crate is filled to the capacity of the item's box. An item without a row gives 0, which
    // the combined check below rejects.
    const int count = row ? VQInteractableType::ContainableCountOf(row->SpaceType) : 0;
    VQPfCity* city = _city.Get();
    eng::Transform* point = city ? city->GetADContainerBoxSpawnPoint() : nullptr;
    VQGameManagerStock* stock = world->Stock();
    // The crate already on the map is checked here as well, so the method does not rely on its
    // caller having done it. None is what the picker returns for an empty candidate list.
    if (type == VQType::None || count <= 0 || !point || !stock || stock->HasADContainerBoxInMap()) return false;
    stock->CreateNewADContainerBoxAt(type, count, point, kADContainerBoxLifetime);
    // Counted only after a crate was requested, so refused attempts do not use up the allowance.
    ++_adContainerBoxSpawnCount;
    // The message is optional: without its panel or the locale data, the crate still arrives and
    // the method still returns true.
    if (IVQPfUIWhatToDo::HasInstance() && VQLocaleHandler::HasInstance()) {
        IVQPfUIWhatToDo::Instance()->ShowWhatToDo(
            "<#00ff00>" + VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::TextNewGiftArrived) +
            "</color>");
    }
    if (AudioManager* audio = Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr)
        audio->PlaySfxGiftArrived();
    return true;
}

// --- Special skin event ---

void VQTaskMyGameMain::_SpecialSkinEvent_Refresh() {
    // Expiry comes first because it can remove the event. Visibility follows, and progress is last
    // because it does nothing while the button is hidden.
    _TryToCheckSpecialEventExpired();
    _UpdateUISpecialSkinEventButtonVisibleStatus();
    _UpdateUISpecialSkinEventButtonProgress(false);
}

// Starts at most one event per call, and none while an event is recorded or its dialog is open.
void VQTaskMyGameMain::_TryToStartSpecialSkinEvent(int cafeLevel) {
    const VQStaticData* tables = Tables();
    const VQStaticDataSkin* skins = tables ? tables->Skin() : nullptr;
    if (_dlgSpecialSkinEvent.Get() || !skins) return;
    const std::vector<Skin> candidates = skins->SpecialEventSkinToOpen(cafeLevel);
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (candidates.empty() || !cafe || cafe->Skin()._SpecialSkinEvent_HasEvent()) return;
    ArchiveCityDataSkin& record = cafe->Skin();
    for (Skin skin : candidates) {
        // Skins already owned or marked completed are passed over. Expired events are marked
        // completed too, so a missed skin is not offered again.
        if (record.HasSkinType(skin) || record.SpecialSkinEvent_IsEventCompleted(skin)) continue;
        const auto* entry = skins->SpecialEventSkinOf(skin);
        if (!entry) return;
        const bool registered = record.SpecialSkinEvent_RegisterNewEvent(
            skin, entry->AcquireCondition, 0, eng::Clock::UtcNow(), float(entry->EventDurationInSeconds), true);
        // The button is shown before the dialog opens, because its transform is passed on as the
        // dialog's fade-out point.
        _UpdateUISpecialSkinEventButtonVisibleStatus();
        if (registered) {
            VQLevelMapMyGame* level = _parentLevel.Get();
            eng::Component* button = level ? level->UISpecialSkinEvent_GetButton() : nullptr;
            _TryToShowSpecialSkinEventDialog(button ? button->transform() : nullptr);
        }
        // The first eligible skin ends the search, whether or not its registration succeeded.
        return;
    }
}

void VQTaskMyGameMain::TryToAddPointForSpecialSkinEvent(int points) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe || !cafe->Skin().HasValidEvent()) return;
    // The result tells whether the goal is reached, and it switches the badge on the event button.
    const bool reached = cafe->Skin().SpecialSkinEvent_AddCurrentValue(points, true);
    _UpdateUISpecialSkinEventButtonProgress(true);
    if (VQLevelMapMyGame* level = _parentLevel.Get()) level->UISpecialSkinEvent_ShowBadge(reached);
}

void VQTaskMyGameMain::_UpdateUISpecialSkinEventButtonProgress(bool showScaleEffect) {
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (!level || !level->UISpecialSkinEvent_IsVisible()) return;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    float value = 0;
    if (cafe && cafe->Skin().HasValidEvent()) {
        const VQSpecialSkinEventInfo* event = cafe->Skin().SpecialSkinEvent_GetCurrentEvent();
        // A goal of 0 would divide by zero, so the bar stays at 0. Otherwise 3 of 10 points gives
        // 0.3, and 12 of 10 is capped at 1.
        if (event && event->EventValueGoal > 0)
            value = std::clamp(float(event->EventValueCurrent) / float(event->EventValueGoal), 0.f, 1.f);
    }
    level->UISpecialSkinEvent_SetProgress(value, false, showScaleEffect);
}

void VQTaskMyGameMain::_UpdateUISpecialSkinEventButtonVisibleStatus() {
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (!level) return;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    // Asks for a recorded event rather than a valid one, so a completed event keeps its button
    // until it is claimed.
    const VQSpecialSkinEventInfo* event =
        cafe && cafe->Skin()._SpecialSkinEvent_HasEvent() ? cafe->Skin().SpecialSkinEvent_GetCurrentEvent() : nullptr;
    if (!event) {
        level->UISpecialSkinEvent_ShowButton(false);
        level->UISpecialSkinEvent_ShowBadge(false);
        return;
    }
    level->UISpecialSkinEvent_ShowButton(true);
    level->UISpecialSkinEvent_SetEventStartTime(event->EventStartTime, event->EventDurationSeconds);
    // The badge marks an event whose goal is met and whose skin is waiting to be claimed.
    level->UISpecialSkinEvent_ShowBadge(event->EventResult == Result::EventCompleted);
}

// Clears an event whose time ran out before its goal was met, and returns true only when it
// removed one.
bool VQTaskMyGameMain::_TryToCheckSpecialEventExpired() {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe || !cafe->Skin()._SpecialSkinEvent_HasEvent()) return false;
    ArchiveCityDataSkin& record = cafe->Skin();
    const VQSpecialSkinEventInfo* event = record.SpecialSkinEvent_GetCurrentEvent();
    // A completed event is left alone, so its skin can still be claimed after the time is up.
    if (!event || event->SkinType == Skin::None || event->EventResult == Result::EventCompleted ||
        record.HasValidEvent())
        return false;
    // The skin type is read from the event before the event is removed; the pointer must not be
    // used after that. Both changes are then stored by one Save.
    record.SpecialSkinEvent_SetEventCompleted(event->SkinType, false);
    record.SpecialSkinEvent_RemoveCurrentEvent(false);
    record.Save();
    _UpdateUISpecialSkinEventButtonVisibleStatus();
    return true;
}

void VQTaskMyGameMain::_OnClickedSpecialSkinEvent(eng::Component* /*button*/) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQSpecialSkinEventInfo* event =
        cafe && cafe->Skin()._SpecialSkinEvent_HasEvent() ? cafe->Skin().SpecialSkinEvent_GetCurrentEvent() : nullptr;
    // An event that ran out unfinished opens no dialog; its button is hidden instead. A completed
    // one still opens, however late the click.
    if (event && event->EventResult != Result::EventCompleted && event->IsExpired()) {
        if (VQLevelMapMyGame* level = _parentLevel.Get()) level->UISpecialSkinEvent_ShowButton(false);
        return;
    }
    _TryToShowSpecialSkinEventDialog(nullptr);
}

void VQTaskMyGameMain::_OnSpecialSkinEventTimeComplete(eng::Component* /*button*/) {
    _TryToCheckSpecialEventExpired();
}

void VQTaskMyGameMain::_TryToShowSpecialSkinEventDialog(eng::Transform* fadeOutPoint) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    // The stored reference keeps a second dialog from opening over the first.
    if (_dlgSpecialSkinEvent.Get() || !cafe || !cafe->Skin()._SpecialSkinEvent_HasEvent()) return;
    const VQSpecialSkinEventInfo* event = cafe->Skin().SpecialSkinEvent_GetCurrentEvent();
    ObjectPoolManager* pool = Pool();
    auto* dialog = pool && event ? pool->PopupObject<IVQPfUIDialogSpecialSkinEvent>(
                                       VQObjectPoolItemType::VQPfUIDialogSpecialSkinEvent, transform())
                                 : nullptr;
    if (!dialog) return;
    // Set before the dialog is shown, because the claim handler finds the dialog through this
    // member.
    _dlgSpecialSkinEvent = dialog;
    const eng::Ref<VQTaskMyGameMain> self(this);
    dialog->ShowDialog(
        event->SkinType, fadeOutPoint,
        [self] {
            if (VQTaskMyGameMain* d = self.Get()) d->_OnButtonClaimSpecialSkinEvent();
        },
        [self] {
            VQTaskMyGameMain* d = self.Get();
            if (!d) return;
            d->_UpdateUISpecialSkinEventButtonVisibleStatus();
            d->_UpdateUISpecialSkinEventButtonProgress(false);
            // Forgotten before the expiry check, which clears an event that ran out while the
            // dialog was open.
            d->_dlgSpecialSkinEvent = nullptr;
            d->_TryToCheckSpecialEventExpired();
        });
    dialog->SetOnBrowserSkin([self] {
        if (VQTaskMyGameMain* d = self.Get()) d->LaunchOrderApp(VQTabType::Service, VQTabType::Service_Skin_Cafe, nullptr);
    });
}

// Hands over the skin of a completed event. If the event cannot be claimed yet, the dialog stays
// open and is redrawn; if there is no event left, it is closed.
void VQTaskMyGameMain::_OnButtonClaimSpecialSkinEvent() {
    IVQPfUIDialogSpecialSkinEvent* dialog = _dlgSpecialSkinEvent.Get();
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    auto closeDialog = [this] {
        if (IVQPfUIDialogSpecialSkinEvent* open = _dlgSpecialSkinEvent.Get()) open->DestroySelf(0, 0);
        // Returning the dialog drops its completion handler, so it is forgotten here.
        _dlgSpecialSkinEvent = nullptr;
    };
    if (!Managers::HasInstance() || !cafe) {
        if (dialog) dialog->RefreshUI();
        return;
    }
    ArchiveCityDataSkin& record = cafe->Skin();
    const VQSpecialSkinEventInfo* event = record._SpecialSkinEvent_HasEvent() ? record.SpecialSkinEvent_GetCurrentEvent() : nullptr;
    if (!event || event->SkinType == Skin::None) {
        closeDialog();
        return;
    }
    if (event->EventResult != Result::EventCompleted) {
        if (dialog) dialog->RefreshUI();
        return;
    }
    // Copied out because the event is removed below, while the skin is still needed for the log
    // entry and the question.
    const Skin skin = event->SkinType;
    record.AddRetainedSkinType(skin, false);
    record.SpecialSkinEvent_SetEventCompleted(skin, false);
    record.SpecialSkinEvent_RemoveCurrentEvent(false);
    // The new skin, the completed mark and the event's removal are written together, before
    // anything is shown to the player.
    record.Save();
    if (AnalyticsWrapper::HasInstance()) AnalyticsWrapper::Instance()->AddLogForSkinAcquire(skin);
    _UpdateUISpecialSkinEventButtonVisibleStatus();
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxUpgraded();
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* question = pool ? pool->CreateObject<IVQPfUIQueryApplySkinInstantly>(
                                VQObjectPoolItemType::VQPfUIQueryApplySkinInstantly, transform())
                          : nullptr;
    if (!question) return;
    // The event dialog is closed first, so the question does not appear on top of it.
    closeDialog();
    const eng::Ref<VQTaskMyGameMain> self(this);
    question->ShowDialogBox(skin, true, [self](bool applyNow) {
        // Agreeing does not apply the skin here; it opens the order app at the cafe skin tab.
        if (VQTaskMyGameMain* d = self.Get(); d && applyNow)
            d->LaunchOrderApp(VQTabType::Service, VQTabType::Service_Skin_Cafe, nullptr);
    });
}

}  // namespace cafe
