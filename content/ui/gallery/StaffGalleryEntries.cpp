// Gallery entries of the phone's staff tab and of the hire and counter dialogs, over one fixture
// cafe: level 5, the staff pack owned, Barista1 hired for good and trained to level 2 at the first
// front desk, so Barista2 waits for a second counter.
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/GameObject.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/ui/dialogs/VQPfUIQueryBaristaWorkstation.h"
#include "game/ui/dialogs/VQPfUIQueryHireStaff.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe::content {

namespace {

using Tab = VQPfUIOrderAppPageBase::VQTabMenuItemType;
using Staff = DescriptorElement::VQStaffType;
using Desk = VQInteractableType::VQType;

template <class T>
T* Pop(VQObjectPoolItemType type) {
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
    return Managers::Instance()->ObjectPool()->PopupObject<T>(type, nullptr);
}

// The cafe hub the staff cards ask for; the gallery has no cafe of its own.
void CafeHub() {
    if (VQGameManager::HasInstance()) return;
    auto* go = eng::GameObject::Create("VQGameManager");
    go->SetActive(false);
    go->AddComponent<VQGameManager>();
    go->SetActive(true);
}

bool StaffRecords() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return false;
    ArchiveManager* archive = Managers::Instance()->Archive();
    ArchiveCityDataWrapper* city = archive->CurrentCityData();
    if (!city) return false;
    archive->Items().SetMoney(320);
    archive->Items().SetEnergy(180);
    city->GlobalData().CafeLevel_SetCurrentLevel(5, false);
    city->GlobalData().CashierDesk_SetOpened(Desk::CashierDesk_FrontDesk1, false);
    city->ExpansionPack().PurchaseExpansionPack(DescriptorElement::VQOrderAppServiceType::StaffPack, false);
    ArchiveCityDataStaff& staff = city->Staff();
    if (!staff.IsStaffHiredPermanantly(Staff::Barista1)) {
        staff.HireStaffPermanantly(Staff::Barista1, false);
        staff.UpgradeStaffLevelOf(Staff::Barista1, false);
    }
    staff.Barista_SetWorkingCashierDesk(Staff::Barista1, Desk::CashierDesk_FrontDesk1, false);
    CafeHub();
    return true;
}

void OrderAppStaff(eng::Transform* /*canvas*/) {
    if (!StaffRecords()) return;
    auto* app = Pop<VQPfUIOrderApp>(VQObjectPoolItemType::VQPfUIOrderApp);
    if (!app) return;
    app->SetActiveTabMenu(Tab::Staff, Tab::Staff_Barista);
    app->ShowDialog(nullptr);
}

void DialogHire(eng::Transform* /*canvas*/) {
    if (!StaffRecords()) return;
    auto* dialog = Pop<VQPfUIQueryHireStaff>(VQObjectPoolItemType::VQPfUIQueryHireStaff);
    if (dialog) dialog->ShowDialogBox(Staff::Busser1, false, true, [](bool, bool) {});
}

void DialogBarista(eng::Transform* /*canvas*/) {
    if (!StaffRecords()) return;
    // A second counter to choose.
    if (ArchiveCityDataWrapper* city = Managers::Instance()->Archive()->CurrentCityData())
        city->GlobalData().CashierDesk_SetOpened(Desk::CashierDesk_FrontDesk2, false);
    auto* dialog = Pop<VQPfUIQueryBaristaWorkstation>(VQObjectPoolItemType::VQPfUIQueryBaristaWorkstation);
    if (dialog) dialog->ShowDialogBox(Staff::Barista1, false, true, [](Desk) {});
}

}  // namespace

void UIGallery::RegisterStaffEntries() {
    Register("order_app_staff", OrderAppStaff);
    Register("dialog_hire", DialogHire);
    Register("dialog_barista", DialogBarista);
}

}  // namespace cafe::content
