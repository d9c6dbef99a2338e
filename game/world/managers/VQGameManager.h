#pragma once
// The hub of the cafe simulation: one component on the object that also carries the seven
// sub-managers. It fixes their hook order, keeps the set of boxes held by staff and sums recipe
// selling prices. The hub object survives scene loads; a second hub destroys itself.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/OrderedMap.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataWrapper;
class VQGameManagerBase;
class VQGameManagerLightMap;
class VQGameManagerDayAndNight;
class VQGameManagerOrder;
class VQGameManagerStock;
class VQGameManagerCustomer;
class VQGameManagerStaff;
class VQGameManagerDelivery;
class VQStaticDataCafeOption;

class VQGameManager : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using RecipeList = std::vector<VQInteractableType::VQRecipeType>;

    // The hub; when none is set, the loaded scenes are searched (active objects only) and a found
    // hub becomes the hub. Null when there is none.
    static VQGameManager* Instance();
    // Does nothing: the hub is chosen by creation and by Instance.
    static void SetInstance(VQGameManager* /*unused*/) {}
    // Set and still alive; never searches.
    static bool HasInstance();

    VQGameManagerLightMap* LightMapManager() const;
    VQGameManagerDayAndNight* DayAndNight() const;
    VQGameManagerOrder* Order() const;
    VQGameManagerStock* Stock() const;
    VQGameManagerCustomer* Customer() const;
    VQGameManagerStaff* Staff() const;
    VQGameManagerDelivery* DeliveryService() const;

    // In hook order: LightMap, DayAndNight, Order, Stock, Customer, Staff, Delivery.
    void StartGame();
    void StopGame();
    // Each sub-manager's clean-up, then the held-by-staff set emptied; started flags stay.
    void Cleanup();

    // Saved menu prices; 0 without a current cafe record.
    float UtilCalculateRecipeSellingPrice(VQInteractableType::VQRecipeType recipe) const;
    // Rounded sum of a list.
    float UtilCalculateRecipeSellingPrice(const RecipeList& recipes) const;
    // Rounded sum of the two rounded list sums.
    float UtilCalculateRecipeSellingPrice(const RecipeList& recipes1, const RecipeList& recipes2) const;

    // The one way play changes the player's money: the amount and the new balance are rounded to
    // the cent, the record is saved and "EVENT_MONEY_CHANGED" carries the balance. Needs only the
    // save records, not a hub; false without them.
    // broadcast false: the caller announces the change itself later (the level-up screen does).
    static bool AddMoney(float amount, bool broadcast = true);

    void ContainerBox_SetHeldByStaff(uint64_t boxID);
    void ContainerBox_SetUnheldByStaff(uint64_t boxID);
    bool ContainerBox_IsHeldByStaff(uint64_t boxID) const;

    // The sub-managers in hook order; empty when the hub is missing one of the seven.
    std::vector<VQGameManagerBase*> Sequences() const;

    // The current cafe's record set through the save manager; null without one.
    static ArchiveCityDataWrapper* CurrentCityData();
    // The designer table of cafe options; null before the tables are loaded.
    static const VQStaticDataCafeOption* CafeOption();

protected:
    void Awake() override;

private:
    // Becomes the hub: initialises it and marks its object persistent.
    void _BecomeHub();
    void _Initialize();

    static eng::Ref<VQGameManager> _instance;

    bool _initialized = false;
    eng::Ref<VQGameManagerLightMap> _lightMapManager;
    eng::Ref<VQGameManagerDayAndNight> _dayAndNight;
    eng::Ref<VQGameManagerOrder> _order;
    eng::Ref<VQGameManagerStock> _stock;
    eng::Ref<VQGameManagerCustomer> _customer;
    eng::Ref<VQGameManagerStaff> _staff;
    eng::Ref<VQGameManagerDelivery> _deliveryService;
    std::vector<eng::Ref<VQGameManagerBase>> _sequences;
    eng::OrderedMap<uint64_t, bool> _containerBoxHeldByStaffCache;
};

}  // namespace cafe
