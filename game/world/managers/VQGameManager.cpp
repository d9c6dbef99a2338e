/*
 * Sets up a single hub, collects its seven sub-managers and passes start, stop and clean-up on to
 * them in a fixed order. The hub is chosen either by its own Awake or by an earlier Instance call;
 * both go through _BecomeHub, which initialises it once. The static helpers for money, cafe data
 * and options work on the save records and static tables and need no hub.
 */
#include "game/world/managers/VQGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/events/EventBus.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/core/links/IVQMoneyAccount.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerLightMap.h"
#include "game/world/managers/VQGameManagerOrder.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

namespace {
// The template flow below the world adds money through this, so it too goes through AddMoney.
class HubMoneyAccount final : public IVQMoneyAccount {
public:
    // Registers itself on construction, so the file-level object below is all that is needed to
    // connect the account.
    HubMoneyAccount() { SetCurrent(this); }
    bool AddMoney(float amount, bool broadcast) override { return VQGameManager::AddMoney(amount, broadcast); }
};
HubMoneyAccount hubMoneyAccount;
}  // namespace

eng::Ref<VQGameManager> VQGameManager::_instance;

VQGameManager* VQGameManager::Instance() {
    // The search runs only while no live hub is known; later calls return here.
    if (VQGameManager* hub = _instance.Get()) return hub;
    VQGameManager* found = eng::FindObjectOfType<VQGameManager>();
    if (found) found->_BecomeHub();
    return found;
}

bool VQGameManager::HasInstance() {
    return _instance.IsAlive();
}

void VQGameManager::Awake() {
    VQGameManager* hub = _instance.Get();
    if (!hub) {
        _BecomeHub();
    } else if (hub != this) {
        // Destroys the whole object, so the sub-managers on the duplicate go with it.
        eng::Object::Destroy(gameObject());
    }
    // Already the hub (found by Instance first): _BecomeHub marked it persistent then.
}

void VQGameManager::_BecomeHub() {
    _instance = this;
    // The hook holds no pointer to this hub. It looks the hub up when called and does nothing once
    // the hub is gone.
    VQSceneManager::SetStopGameHook([] {
        if (HasInstance()) _instance->StopGame();
    });
    _Initialize();
    // Persistent whichever path made it the hub, so the daily reload never takes the registries.
    if (eng::Application::isPlaying()) eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQGameManager::_Initialize() {
    if (_initialized) return;
    // Set before the look-up, so a call back into here from a sub-manager's Initialize returns at
    // once.
    _initialized = true;
    auto* go = gameObject();
    _lightMapManager = go->GetComponent<VQGameManagerLightMap>();
    _dayAndNight = go->GetComponent<VQGameManagerDayAndNight>();
    _order = go->GetComponent<VQGameManagerOrder>();
    _stock = go->GetComponent<VQGameManagerStock>();
    _customer = go->GetComponent<VQGameManagerCustomer>();
    _staff = go->GetComponent<VQGameManagerStaff>();
    _deliveryService = go->GetComponent<VQGameManagerDelivery>();
    // Leaves _sequences empty, so start, stop and clean-up reach no sub-manager. The accessors
    // still return those that were found.
    if (!_lightMapManager || !_dayAndNight || !_order || !_stock || !_customer || !_staff ||
        !_deliveryService)
        return;
    // This order is the hook order for every pass, stop and clean-up included.
    _sequences = {_lightMapManager.Get(), _dayAndNight.Get(), _order.Get(),          _stock.Get(),
                  _customer.Get(),        _staff.Get(),       _deliveryService.Get()};
    // Runs after all seven references are set, so a sub-manager can reach the others through the
    // hub.
    for (VQGameManagerBase* m : Sequences())
        m->Initialize();
}

VQGameManagerLightMap* VQGameManager::LightMapManager() const {
    return _lightMapManager.Get();
}
VQGameManagerDayAndNight* VQGameManager::DayAndNight() const {
    return _dayAndNight.Get();
}
VQGameManagerOrder* VQGameManager::Order() const {
    return _order.Get();
}
VQGameManagerStock* VQGameManager::Stock() const {
    return _stock.Get();
}
VQGameManagerCustomer* VQGameManager::Customer() const {
    return _customer.Get();
}
VQGameManagerStaff* VQGameManager::Staff() const {
    return _staff.Get();
}
VQGameManagerDelivery* VQGameManager::DeliveryService() const {
    return _deliveryService.Get();
}

std::vector<VQGameManagerBase*> VQGameManager::Sequences() const {
    std::vector<VQGameManagerBase*> out;
    out.reserve(_sequences.size());
    // Sub-managers destroyed since the set-up are left out, so callers need no null check.
    for (const auto& m : _sequences)
        if (VQGameManagerBase* p = m.Get()) out.push_back(p);
    return out;
}

void VQGameManager::StartGame() {
    for (VQGameManagerBase* m : Sequences()) {
        // The flag is raised just before the sub-manager's own hook, so those later in the order
        // still count as stopped while an earlier hook runs.
        m->_gameStarted = true;
        m->_OnStartGame();
    }
}

void VQGameManager::StopGame() {
    for (VQGameManagerBase* m : Sequences()) {
        // Lowered before the hook, which therefore already sees itself as stopped.
        m->_gameStarted = false;
        m->_OnStopGame();
    }
}

void VQGameManager::Cleanup() {
    for (VQGameManagerBase* m : Sequences())
        m->Cleanup();
    // Box marks are dropped last, after the sub-managers have cleaned up.
    _containerBoxHeldByStaffCache.Clear();
}

ArchiveCityDataWrapper* VQGameManager::CurrentCityData() {
    if (!Managers::HasInstance()) return nullptr;
    ArchiveManager* archive = Managers::Instance()->Archive();
    return archive ? archive->CurrentCityData() : nullptr;
}

const VQStaticDataCafeOption* VQGameManager::CafeOption() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeOption() : nullptr;
}

float VQGameManager::UtilCalculateRecipeSellingPrice(VQInteractableType::VQRecipeType recipe) const {
    // None costs nothing, so such an entry in a list adds 0 to its sum.
    if (recipe == VQInteractableType::VQRecipeType::None) return 0;
    ArchiveCityDataWrapper* city = CurrentCityData();
    return city ? city->MenuPrice().GetPriceOf(recipe) : 0;
}

float VQGameManager::UtilCalculateRecipeSellingPrice(const RecipeList& recipes) const {
    if (recipes.empty() || !CurrentCityData()) return 0;
    float sum = 0;
    for (auto r : recipes)
        sum += UtilCalculateRecipeSellingPrice(r);
    // Rounded once at the end, so the fractions of single prices still count towards the sum.
    return AfxGlobal::RoundMoney(sum);
}

float VQGameManager::UtilCalculateRecipeSellingPrice(const RecipeList& recipes1,
                                                     const RecipeList& recipes2) const {
    // Each list is rounded before the two are added: sums of 1.004 and 1.004 give 2.00, while one
    // joined list would give 2.01. The outer rounding clears float residue.
    return AfxGlobal::RoundMoney(UtilCalculateRecipeSellingPrice(recipes1) +
                                 UtilCalculateRecipeSellingPrice(recipes2));
}

bool VQGameManager::AddMoney(float amount, bool broadcast) {
    if (!Managers::HasInstance()) return false;
    ArchiveManager* archive = Managers::Instance()->Archive();
    if (!archive) return false;
    ArchiveItems& items = archive->Items();
    // A balance of 10.00 plus 2.499 becomes 10.00 + 2.50 = 12.50. A negative amount lowers the
    // balance, and no check here stops it going below zero.
    items.SetMoney(AfxGlobal::RoundMoney(items.Money() + AfxGlobal::RoundMoney(amount)));
    items.Save();
    // Sent after the save, so listeners that read the record find the new balance.
    if (broadcast) eng::EventBus::Broadcast("EVENT_MONEY_CHANGED", items.Money());
    return true;
}

void VQGameManager::ContainerBox_SetHeldByStaff(uint64_t boxID) {
    // Only the key's presence counts. Marks aren't counted, so one removal frees the box however
    // often it was marked.
    _containerBoxHeldByStaffCache.Set(boxID, true);
}

void VQGameManager::ContainerBox_SetUnheldByStaff(uint64_t boxID) {
    _containerBoxHeldByStaffCache.Remove(boxID);
}

bool VQGameManager::ContainerBox_IsHeldByStaff(uint64_t boxID) const {
    return _containerBoxHeldByStaffCache.Contains(boxID);
}

}  // namespace cafe
