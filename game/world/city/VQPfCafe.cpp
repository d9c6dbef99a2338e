/*
 * Controls which parts of the cafe building are present: the section for the current level with
 * its extra desks and trash cans, and the opened or not-opened look of the drive-thru and delivery
 * services. Awake closes both services, gathers the built-in inventory items, builds the lookup
 * maps and then shows the current section. The lookups by section or staff type build their map on
 * first use, so they also work before Awake has run. Opening a service also registers its desk
 * with the stock manager and marks it in the city's saved data.
 */
#include "game/world/city/VQPfCafe.h"

#include <algorithm>

#include "engine/camera/SplinePath.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataID.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeService.h"
#include "game/data/static/VQStaticDataTipBoxInfo.h"
#include "game/world/city/VQPfCafeSection.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfInventoryItemBase.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

namespace {

// Switches a root to `on` only when its own flag differs.
void Switch(eng::GameObject* root, bool on) {
    if (root && root->activeSelf() != on) root->SetActive(on);
}

// Reads VQGameManager::Instance() unchecked, so callers must have tested HasInstance first, as
// CafeService_Open does. A missing stock manager skips only the registration; the desk is still
// marked as opened.
void RegisterAndMarkOpened(VQPfCashierDeskBase* desk, ArchiveCityDataWrapper& cafe) {
    if (!desk) return;
    if (VQGameManagerStock* stock = VQGameManager::Instance()->Stock()) stock->CashierDesk_Register(desk);
    cafe.GlobalData().CashierDesk_SetOpened(desk->InteractableType(), true);
}

void ShowUnlockLabel(eng::WorldText* label, DescriptorElement::VQCafeServiceType service) {
    if (!label) return;
    const VQStaticDataCafeService* table =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeService() : nullptr;
    // The level falls back to 0 when the static data or its table is missing. Otherwise it is put
    // into the localized text, so a service unlocked at level 5 shows that text with 5 in it.
    const int level = table ? table->GetUnlockLevelOf(service) : 0;
    if (!VQLocaleHandler::HasInstance()) return;
    label->SetText(
        eng::Format(VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::TextUnlockAt), level));
}

}  // namespace

VQPfSignBoardOpen* VQPfCafe::OpenSign() const {
    return _openSign.Get();
}

VQPfFrontDesk* VQPfCafe::FrontDesk() const {
    return _frontDesk.Get();
}

VQPfDriveThruDesk* VQPfCafe::DriveThruDesk() const {
    return _driveThruDesk.Get();
}

VQPfDeliveryDesk* VQPfCafe::DeliveryDesk() const {
    return _deliveryDesk.Get();
}

eng::SplinePath* VQPfCafe::DriveThruDrivingPath() const {
    return _driveThruDrivingPath.Get();
}

eng::Transform* VQPfCafe::GetFrontDoorRoot() const {
    return _frontDoorRoot.Get();
}

eng::Transform* VQPfCafe::GetCandidatePointForFurniture() const {
    return _posFurnitureInstallCandidate.Get();
}

// Reads the list assigned on the cafe itself, unlike GetAllDefaultBeverageMachines, which picks
// the machines out of the items found below the facility parents.
std::vector<VQPfBeverageMachineBase*> VQPfCafe::DefaultBeverageMachine() const {
    std::vector<VQPfBeverageMachineBase*> out;
    for (const auto& ref : _defaultBeverageMachine) {
        if (VQPfBeverageMachineBase* m = ref.Get()) out.push_back(m);
    }
    return out;
}

void VQPfCafe::SetSection(int sectionLevel) {
    const int last = std::max(0, int(_sections.size()) - 1);
    // The level is forced into the valid range: with three sections, 5 becomes 2 and -1 becomes 0.
    // With no sections the index is 0, and GetCurrentCafeSection then returns null.
    _currentSectionIndex = std::clamp(sectionLevel, 0, last);
    _RefreshSection();
}

VQPfCafeSection* VQPfCafe::GetCurrentCafeSection() const {
    if (_currentSectionIndex < 0 || _currentSectionIndex >= int(_sections.size())) return nullptr;
    return _sections[size_t(_currentSectionIndex)].Get();
}

VQPfCashierDeskBase* VQPfCafe::GetCashierDeskOfSection(int sectionLevel) {
    _BuildSectionContents();
    // Looks for an entry with exactly this level, not the nearest lower one; a level that adds
    // nothing gives null.
    const _VQNewContentsInSection* entry = _sectionContentsCache.Find(sectionLevel);
    return entry ? entry->CashierDesk.Get() : nullptr;
}

VQPfTrashCanBase* VQPfCafe::GetIndoorTrashCanOfSection(int sectionLevel) {
    _BuildSectionContents();
    const _VQNewContentsInSection* entry = _sectionContentsCache.Find(sectionLevel);
    return entry ? entry->IndoorTrashCan.Get() : nullptr;
}

// Returns false when the managers, the city data or one of the service's two roots is missing. A
// service other than delivery and drive-thru has nothing to switch here and returns true. Closing
// switches the roots back but leaves the desk's opened mark in the saved data as it is.
bool VQPfCafe::CafeService_Open(VQCafeServiceType serviceType, bool open) {
    if (!VQGameManager::HasInstance() || !Managers::HasInstance()) return false;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return false;
    if (serviceType == VQCafeServiceType::Delivery) {
        // Registered and marked opened before the roots are looked at; the content supplies both roots.
        if (open) RegisterAndMarkOpened(_deliveryDesk.Get(), *cafe);
        eng::GameObject* opened = _rootDeliveryOpened.Get();
        eng::GameObject* notOpened = _rootDeliveryNotOpened.Get();
        if (!opened || !notOpened) return false;
        Switch(opened, open);
        Switch(notOpened, !open);
        return true;
    }
    if (serviceType == VQCafeServiceType::DriveThru) {
        eng::GameObject* opened = _rootDriveThruOpened.Get();
        eng::GameObject* notOpened = _rootDriveThruNotOpened.Get();
        // Here the roots are checked first, so without them the drive-thru desk is neither
        // registered nor marked as opened.
        if (!opened || !notOpened) return false;
        Switch(opened, open);
        Switch(notOpened, !open);
        if (open) RegisterAndMarkOpened(_driveThruDesk.Get(), *cafe);
        // Shown from the unlock level on, on closing too; the not-opened root hides it then.
        const VQStaticDataTipBoxInfo* tips =
            VQStaticData::HasInstance() ? VQStaticData::Instance()->TipBox() : nullptr;
        VQPfDriveThruDesk* desk = _driveThruDesk.Get();
        // The unlock level itself counts: with an unlock level of 4, a cafe at level 4 shows the
        // box and one at level 3 leaves it untouched.
        if (tips && desk && cafe->GlobalData().CafeLevel_GetCurrentLevel() >= tips->TipBoxUnlockCafeLevel)
            desk->TipBox_Show(true);
        return true;
    }
    return true;
}

// The opened root's own active flag is the state; no separate flag is kept. Services without a
// root here, and a missing root, count as not opened.
bool VQPfCafe::CafeService_IsOpened(VQCafeServiceType serviceType) const {
    eng::GameObject* root = nullptr;
    if (serviceType == VQCafeServiceType::DriveThru) root = _rootDriveThruOpened.Get();
    if (serviceType == VQCafeServiceType::Delivery) root = _rootDeliveryOpened.Get();
    return root && root->activeSelf();
}

std::vector<VQPfInventoryItemBase*> VQPfCafe::GetAllDefaultInventories() {
    _CollectDefaultInventories();
    std::vector<VQPfInventoryItemBase*> out;
    for (const auto& ref : _defaultInventoryItems) {
        // The list is gathered once, so items destroyed since then are filtered out at each call.
        if (VQPfInventoryItemBase* item = ref.Get()) out.push_back(item);
    }
    return out;
}

std::vector<VQPfBeverageMachineBase*> VQPfCafe::GetAllDefaultBeverageMachines() {
    std::vector<VQPfBeverageMachineBase*> out;
    for (VQPfInventoryItemBase* item : GetAllDefaultInventories()) {
        // The cast keeps only the items that are beverage machines, in the order they were
        // collected.
        if (auto* machine = dynamic_cast<VQPfBeverageMachineBase*>(item)) out.push_back(machine);
    }
    return out;
}

// A staff type without a point of its own, or whose point is gone, uses the shared spawn point.
// GetStaffReadyPoint has no such fallback and returns null, so its callers must handle that.
eng::Transform* VQPfCafe::GetStaffSpawnPoint(VQStaffType staffType) {
    _BuildStaffPoints();
    if (const auto* point = _staffSpawnPositionCache.Find(staffType)) {
        if (eng::Transform* t = point->Get()) return t;
    }
    return _staffSpawnGlobalPosition.Get();
}

eng::Transform* VQPfCafe::GetStaffReadyPoint(VQStaffType staffType) {
    _BuildStaffPoints();
    const auto* point = _staffReadyPositionCache.Find(staffType);
    return point ? point->Get() : nullptr;
}

void VQPfCafe::Awake() {
    if (!_IsConfigured()) return;
    // Both services are closed before the items are collected, because the collection skips
    // inactive objects: anything below an opened root that was just switched off is left out.
    CafeService_Open(VQCafeServiceType::DriveThru, false);
    CafeService_Open(VQCafeServiceType::Delivery, false);
    _CollectDefaultInventories();
    _BuildStaffPoints();
    _BuildSectionContents();
    _RefreshSection();
}

void VQPfCafe::Start() {
    ShowUnlockLabel(_driveThruUnlockCondition.Get(), VQCafeServiceType::DriveThru);
    ShowUnlockLabel(_deliveryUnlockCondition.Get(), VQCafeServiceType::Delivery);
}

void VQPfCafe::_RefreshSection() {
    // With no sections the range check is skipped and the extra contents below are still updated;
    // otherwise exactly the section at the current index is shown.
    if (!_sections.empty()) {
        if (_currentSectionIndex < 0 || _currentSectionIndex >= int(_sections.size())) return;
        for (size_t i = 0; i < _sections.size(); ++i) {
            if (VQPfCafeSection* section = _sections[i].Get())
                section->ShowSection(int(i) == _currentSectionIndex);
        }
    }
    for (const _VQNewContentsInSection& entry : _sectionContents) {
        // Extra contents stay once reached, unlike the sections, which replace one another: an
        // entry of level 2 is hidden at index 1 and shown at 2, 3 and above.
        const bool show = _currentSectionIndex >= entry.SectionLevel;
        if (VQPfCashierDeskBase* desk = entry.CashierDesk.Get()) desk->ShowObject(show, false);
        if (VQPfTrashCanBase* can = entry.IndoorTrashCan.Get()) can->ShowObject(show, false);
    }
}

void VQPfCafe::_CollectDefaultInventories() {
    if (_defaultInventoriesCollected) return;
    // Set before the scan and never cleared here, so the result is fixed by the first call; an
    // item that is inactive at that moment is not picked up later.
    _defaultInventoriesCollected = true;
    for (const auto& parentRef : _parentDefaultFacilities) {
        eng::Transform* parent = parentRef.Get();
        if (!parent) continue;
        for (int i = 0; i < parent->childCount(); ++i) {
            eng::GameObject* child = parent->GetChild(i)->gameObject();
            auto* item = child->GetComponent<VQPfInventoryItemBase>();
            if (!item || !child->activeInHierarchy()) continue;
            // The first active item with a non-default ID ends the scan of this parent, so only
            // default items placed before it among the children are collected. The next parent is
            // still scanned.
            if (!ArchiveCityDataID::IsDefaultID(item->ID())) break;
            _defaultInventoryItems.emplace_back(item);
        }
    }
}

// Fills both staff maps once. Entries with type None or no point are skipped, so a lookup for them
// misses rather than returning an empty point.
void VQPfCafe::_BuildStaffPoints() {
    if (_mapsBuilt) return;
    _mapsBuilt = true;
    const auto fill = [](const std::vector<_VQStaffSpawnPositionInfo>& entries,
                         eng::OrderedMap<VQStaffType, eng::Ref<eng::Transform>>& map) {
        for (const _VQStaffSpawnPositionInfo& entry : entries) {
            if (entry.StaffType != VQStaffType::None && entry.SpawnPoint)
                map.Set(entry.StaffType, entry.SpawnPoint);
        }
    };
    fill(_staffSpawnPosition, _staffSpawnPositionCache);
    fill(_staffReadyPosition, _staffReadyPositionCache);
}

void VQPfCafe::_BuildSectionContents() {
    // The map's own emptiness serves as the built flag. If no contents are listed it stays empty,
    // and each call simply loops over nothing.
    if (!_sectionContentsCache.Empty()) return;
    for (const _VQNewContentsInSection& entry : _sectionContents)
        _sectionContentsCache.Set(entry.SectionLevel, entry);
}

// Awake stops if this fails, leaving services and sections as the scene has them. Every listed
// section must exist, since one empty slot is enough to fail; the staff points and unlock labels
// are optional and not checked.
bool VQPfCafe::_IsConfigured() const {
    if (_sections.empty()) return false;
    for (const auto& s : _sections) {
        if (!s) return false;
    }
    return _openSign && _frontDesk && _driveThruDesk && _deliveryDesk && _rootDriveThruOpened &&
           _rootDriveThruNotOpened && _rootDeliveryOpened && _rootDeliveryNotOpened &&
           _driveThruDrivingPath && _frontDoorRoot;
}

}  // namespace cafe
