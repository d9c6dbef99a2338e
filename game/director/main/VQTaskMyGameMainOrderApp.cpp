// The phone's order app: at most one open, and the world changes its pages ask for (services,
// staff, skins, removed boxes), the task reports they make and the day's expenses they book.
#include "game/characters/links/IVQPfUIGuideNotEnoughEnergy.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/VQSkinManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/director/links/IVQPfUIHandClick.h"
#include "game/director/links/IVQPfUIOrderApp.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

namespace {

using Event = DescriptorElement::VQCityChangeEventType;
using Task = VQTaskType::VQTask;
using Service = DescriptorElement::VQCafeServiceType;
using Pack = DescriptorElement::VQOrderAppServiceType;
using Param = VQCityChangeParam;

// Opens the phone's order app and turns the events of its pages into world changes, task reports
// and expense bookings. LaunchOrderApp keeps the open app in a member and connects two callbacks
// before showing it: one for page events, one for closing. Page events carry loosely typed
// parameters, which the handler converts before it acts on them. The pages shown are noted while
// the app is open, and closing it uses that note to complete the price task. The guide for missing
// energy is held the same way, one at a time, and can lead into the app's bank tab.
bool CurrentTaskIs(Task type) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticDataTaskInfo* table = VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
    if (!cafe || !table || cafe->Task().IsAllTaskCleared()) return false;
    const VQStaticTaskInfoData* task = table->TaskOf(cafe->Task().GetCurrentWorkingTaskIndex());
    return task && task->TaskType == type;
}

}  // namespace

// An app that is already open only switches its main tab: the subTab and onExit of the second call
// are not used, and the first caller's onExit stays in force.
void VQTaskMyGameMain::LaunchOrderApp(VQTabType mainTab, VQTabType subTab, OrderAppExit onExit) {
    if (IVQPfUIOrderApp* open = _uiOrderApp.Get()) {
        open->SetActiveTabMenu(mainTab);
        return;
    }
    // Each opening starts with no pages noted, so a price page seen in an earlier session cannot
    // complete the task.
    _orderAppShownPage.Clear();
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    IVQPfUIOrderApp* app = pool ? pool->PopupObject<IVQPfUIOrderApp>(VQObjectPoolItemType::VQPfUIOrderApp, nullptr)
                                : nullptr;
    if (!app) return;
    _uiOrderApp = app;
    const eng::Ref<VQTaskMyGameMain> self(this);
    // Both callbacks are set before the first tab is chosen and the dialog shown, so events raised
    // by the opening page already find their handler.
    app->OnEventAppClosing().Set([self] {
        if (VQTaskMyGameMain* d = self.Get()) d->_OnEventOrderAppClosing();
    });
    app->OnEventCityChanged().Set(
        [self](IVQPfUIOrderAppPageBase* page, Event type, const Param& p1, const Param& p2, const Param& p3) {
            if (VQTaskMyGameMain* d = self.Get()) d->_OnCityChangedByOrderApp(page, type, p1, p2, p3);
        });
    app->SetActiveTabMenu(mainTab, subTab);
    app->ShowDialog([self, onExit = std::move(onExit)](IVQPfUIOrderApp* closed) {
        // The caller's exit runs first and does not depend on the director still existing; the
        // reference is dropped after it.
        if (onExit) onExit(dynamic_cast<eng::Component*>(closed));
        if (VQTaskMyGameMain* d = self.Get()) d->_uiOrderApp = nullptr;
    });
    // The hand has led the player to the button, so it goes once the app is up. If no app could be
    // created, the early return above leaves it in place.
    if (IVQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    _handClick = nullptr;
}

// Seeing the price page is enough to complete the price task here; no price has to change. The
// page is looked up before the map is cleared, since the answer would be lost afterwards.
void VQTaskMyGameMain::_OnEventOrderAppClosing() {
    const bool pricePageSeen = _orderAppShownPage.Contains(VQTabType::Manage_MenuPrice);
    // The map only lives while the app is open, whatever the task.
    _orderAppShownPage.Clear();
    if (!Managers::HasInstance() || !pricePageSeen || !CurrentTaskIs(Task::Task_SetPriceOfMenu)) return;
    UserTask_ProcessComplete(Task::Task_SetPriceOfMenu, VQType::None, VQRecipeType::None, VQStaffType::None,
                             Pack::None, -1);
}

// Each case converts the parameters it needs and does nothing when one does not fit, so a
// malformed event books no expense and reports no task.
void VQTaskMyGameMain::_OnCityChangedByOrderApp(IVQPfUIOrderAppPageBase* page, Event type, const Param& param1,
                                                const Param& param2, const Param& /*param3*/) {
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    switch (type) {
        case Event::Cafe_InventoryOrdered:
            // The ordered type goes along with the report, so that the task can be matched to its
            // stock.
            if (const auto item = param1.AsEnum<VQType>()) {
                UserTask_ProcessComplete(Task::Task_OrderInventory, *item, VQRecipeType::None, VQStaffType::None,
                                         Pack::None, -1);
                DailyReport_AddExpenseForOrder(*item);
            }
            break;
        case Event::Cafe_RecipePriceChanged:
            // Reports the recipe whose price was changed, while the report on closing names none.
            // Both ask whether the price task is still the current one.
            if (const auto recipe = param1.AsEnum<VQRecipeType>(); recipe && CurrentTaskIs(Task::Task_SetPriceOfMenu))
                UserTask_ProcessComplete(Task::Task_SetPriceOfMenu, VQType::None, *recipe, VQStaffType::None,
                                         Pack::None, -1);
            break;
        case Event::Cafe_StaffHiredPermantly:
            if (const auto staff = param1.AsEnum<VQStaffType>()) NotifyStaffHiredPermanantly(*staff);
            break;
        case Event::Cafe_StaffHiredTemporarily:
            if (const auto staff = param1.AsEnum<VQStaffType>()) NotifyStaffHiredTemporarily(*staff);
            break;
        case Event::Cafe_StaffUpgraded: {
            const auto staff = param1.AsEnum<VQStaffType>();
            const auto level = param2.AsInt();
            // The level is needed for the expense, so an event without it is dropped before the
            // staff manager is told.
            if (!staff || !level) break;
            // A missing staff manager skips only this notice; the task report and the expense
            // still follow.
            if (VQGameManagerStaff* staffManager = world ? world->Staff() : nullptr)
                staffManager->NotifyStaffUpgraded(*staff);
            UserTask_ProcessComplete(Task::Task_UpgradeStaff, VQType::None, VQRecipeType::None, *staff, Pack::None,
                                     -1);
            DailyReport_AddExpenseForUpgradeStaff(*staff, int(*level));
            break;
        }
        case Event::CafeService_Opened: {
            const auto service = param1.AsEnum<Service>();
            if (!service) break;
            VQPfCity* city = _city.Get();
            VQPfCafe* cafe = city ? city->Cafe() : nullptr;
            if (!cafe) break;
            cafe->CafeService_Open(*service, true);
            // Other services are opened in the cafe and stop here, without a task report, an
            // expense or a reload of job seekers.
            if (*service != Service::DriveThru && *service != Service::Delivery) break;
            UserTask_ProcessComplete(*service == Service::DriveThru ? Task::Task_OpenDriveThru : Task::Task_OpenDelivery,
                                     VQType::None, VQRecipeType::None, VQStaffType::None, Pack::None, -1);
            DailyReport_AddExpenseForOpenService(*service);
            TryToLoadJobSeekerStaff();
            break;
        }
        case Event::Archive_ContainerBoxRemoved:
            // The condition covers both the manager and the parameter's kind, so AsIds below is
            // reached only when the parameter really holds IDs.
            if (VQGameManagerStock* stock = world && param1.IsIds() ? world->Stock() : nullptr) {
                for (uint64_t id : param1.AsIds())
                    stock->RemoveInteractableObject(id, 0, true);
            }
            break;
        case Event::ExpansionPack_Unlocked: {
            const auto pack = param1.AsEnum<Pack>();
            if (!pack) break;
            // Only these two packs reload the job seekers, whereas the task report goes out for
            // every pack.
            if (*pack == Pack::StaffPack || *pack == Pack::CafeGrowthPack) TryToLoadJobSeekerStaff();
            UserTask_ProcessComplete(Task::Task_UnlockServicePack, VQType::None, VQRecipeType::None, VQStaffType::None,
                                     *pack, -1);
            break;
        }
        case Event::Barista_ChangeWorkPlace: {
            const auto barista = param1.AsEnum<VQStaffType>();
            const auto desk = param2.AsEnum<VQType>();
            if (barista && desk) ProcessAssignBaristaWorkstation(*barista, *desk);
            break;
        }
        case Event::Skin_Applied: {
            const auto skin = param1.AsEnum<DescriptorElement::VQSkinType>();
            ArchiveCityDataWrapper* records = VQGameManager::CurrentCityData();
            if (!skin || !records) break;
            // The event's skin only tells which kind changed; the skin put on is read back from
            // the records. For a staff skin this is whatever the records hold as current for
            // staff, so the page must have recorded its choice before raising the event.
            const auto current = records->Skin().GetCurrentSkin(DescriptorElement::SkinKindOf(*skin));
            if (current != DescriptorElement::VQSkinType::None && VQSkinManager::HasInstance())
                VQSkinManager::Instance()->ChangeStoreSkinTo(current);
            break;
        }
        case Event::OrderApp_OnShowPage:
            // A page that is not visible in the hierarchy does not count as seen. What is stored
            // here is what the closing handler looks up.
            if (page && page->IsPageVisibleInHierarchy()) _orderAppShownPage.Set(page->TabPageType(), true);
            break;
        default:
            break;
    }
}

void VQTaskMyGameMain::OnShowGuideForNotEnoughEnergy(DescriptorElement::VQReasonNotEnoughEnergy /*reason*/) {
    // A second shortage while the guide is open changes nothing.
    if (!Managers::HasInstance() || _uiGuideNotEnoughEnergy.Get()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* guide = pool ? pool->PopupObject<IVQPfUIGuideNotEnoughEnergy>(
                             VQObjectPoolItemType::VQPfUIGuideNotEnoughEnergy, nullptr)
                       : nullptr;
    if (!guide) return;
    _uiGuideNotEnoughEnergy = guide;
    if (VQLocaleHandler::HasInstance())
        guide->SetReasonText(
            VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::MessageNoEnergyReasonRetry));
    const eng::Ref<VQTaskMyGameMain> self(this);
    guide->ShowDialogBox(false, true, [self](bool toBank) {
        VQTaskMyGameMain* d = self.Get();
        if (!d) return;
        // Dropped before the app is launched, so a new shortage can open the guide again.
        d->_uiGuideNotEnoughEnergy = nullptr;
        if (toBank) d->LaunchOrderApp(VQTabType::Bank, VQTabType::Bank_Bank, nullptr);
    });
}

}  // namespace cafe
