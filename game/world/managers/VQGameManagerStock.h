/*
 * Stores placed objects in maps by ID, with separate maps for boxes, plate containers, tables and
 * each kind of machine, so that a search walks one kind without filtering the rest. Entries are
 * references that may yield null, and the searches test each one before use. Most lookups only
 * read; taking a table and choosing a box to carry also change the object they return. Several
 * getters hand out the containers themselves by const reference, so what a caller holds follows
 * later changes.
 */
#pragma once
// The cafe's world registry: every placed interactable by ID with typed caches, the registered
// cashier desks, the beverage-machine install areas and the rewarded-ad bonus crate; the stock and
// recipe caches with the order choice; and the lookups of customers, staff and guidance.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/io/OrderedMap.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/managers/VQGameManagerBase.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfNPCCustomer;
class VQDataTypeInteractableInfo;
class VQPfADContainerBox;
class VQPfBeverageMachineBase;
class VQPfCafe;
class VQPfCashierDeskBase;
class VQPfContainerBox;
class VQPfDeliveryDesk;
class VQPfDriveThruDesk;
class VQPfFrontDesk;
class VQPfFurnitureInstallableArea;
class VQPfInteractableObjectBase;
class VQPfPlateBase;
class VQPfPlateContainer;
class VQPfPriceTag;
class VQPfTableBase;

// A caller that walks one of the returned maps or lists should not register, remove or clear
// objects during the walk, since it is walking the manager's own container. Copying the entries
// first avoids this.
class VQGameManagerStock : public VQGameManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    using VQRecipeType = VQInteractableType::VQRecipeType;
    using RecipeList = std::vector<VQRecipeType>;
    using TableMap = eng::OrderedMap<uint64_t, eng::Ref<VQPfTableBase>>;
    using CashierDeskMap = eng::OrderedMap<VQType, eng::Ref<VQPfCashierDeskBase>>;

    // --- Registry and creation ---
    eng::Transform* RootInteractableObject() const;
    // Builds a box from its record; registers it when its ID is new.
    VQPfContainerBox* CreateNewContainerBoxAt(const VQDataTypeInteractableInfo& info, eng::Vector3 position,
                                              eng::Quaternion rotation);
    VQPfPlateContainer* CreateOrAddPlateContainerAt(const VQDataTypeInteractableInfo& info,
                                                    eng::Vector3 position, eng::Quaternion rotation,
                                                    bool refreshRetainingStock);
    bool CreateNewInventoryAt(const VQDataTypeInteractableInfo& info, eng::Vector3 position,
                              eng::Quaternion rotation);
    bool AddOrUpdateInstallableInventoryItem(VQPfInteractableObjectBase* item, bool enableInteractable,
                                             bool parentingAtManager);
    bool RemoveInteractableObject(uint64_t id, float durationEffect, bool destroyObject);
    // Consumes one item of that stock from the first plate holding it; outputs 0 and -1 on failure.
    bool RemoveStockInRandomPlate(VQType stockType, uint64_t& outPlateContainerID, int& outPlateIndex);
    VQPfTableBase* GetTableOf(uint64_t tableID) const;
    // No copy is made, and an entry can yield null, so callers must test each table before using
    // it.
    const TableMap& GetAllTables() const { return _tableCache; }
    // Moves wall-mounted furniture onto the current section's wall area.
    void NotifyCafeSectionChanged(VQPfCafe* cafe);
    void NotifyCafeServiceOpened(DescriptorElement::VQCafeServiceType serviceType, VQPfCafe* cafe);
    // The registered object with that ID, or null.
    VQPfInteractableObjectBase* GetInteractableOf(uint64_t id) const;

    // --- Cashier desks ---
    void CashierDesk_Register(VQPfCashierDeskBase* desk);
    VQPfCashierDeskBase* CashierDesk_Get(VQType deskType) const;
    // This is the manager's own map, keyed by desk type; test each reference before use.
    const CashierDeskMap& CashierDesk_GetAll() const { return _cashierDesksCache; }
    VQPfDriveThruDesk* CashierDesk_GetDriveThruDeskForCustomer() const;
    VQPfDeliveryDesk* CashierDesk_GetDeliveryDesk() const;

    // --- Beverage-machine install areas ---
    void InstallAreaForBeverageMachine_Show(VQPfBeverageMachineBase* machine);
    void InstallAreaForBeverageMachine_Hide();
    VQPfFurnitureInstallableArea* InstallAreaGetNearestFrom(eng::Vector3 position) const;

    // --- Rewarded-ad bonus crate ---
    void CreateNewADContainerBoxAt(VQType productType, int productCount, eng::Transform* spawnTransform,
                                   float duration);
    bool HasADContainerBoxInMap() const;
    void TryToPauseADContainerBoxTime();
    void TryToResumeADContainerBoxTime();
    void TryToClearADContainerBox();
    bool IsADContainerBoxPaused() const { return _adContainerBoxPaused; }
    // Stores the flag and nothing else: the duration and the elapsed time keep their values.
    void SetADContainerBoxPaused(bool paused) { _adContainerBoxPaused = paused; }

    // --- Recipe availability and order choice ---
    // Single slot, called after every recipe refresh.
    eng::BoundCallback<> OnAvailableRecipeChanged;
    void NotifyPurchasableItemChanged(VQPfPlateBase* plate, bool refreshRetainingStock);
    void RefreshAvailableStockAndRecipe();
    bool HasStockInCafe() const;
    bool HasRecipeToPurchase() const;
    // Empty when there is nothing to choose.
    RecipeList GetNextCustomerPurchaseRecipe(VQType cashierDeskType, bool chooseDrinkOnly);
    RecipeList RefreshFrontRecipeFrom(VQType cashierDeskType, const RecipeList& currentRecipes);
    std::vector<VQPfBeverageMachineBase*> FindBeverageMachineForCashierDesk(VQType cashierDeskType) const;
    bool HasBeverageMachineForCashierDesk(VQType cashierDeskType) const;
    void NotifyMenuPriceChanged(VQRecipeType menu);
    RecipeList GetNextCustomerFrontPurchaseRecipe(VQType cashierDeskType, int maxCount);
    bool IsRecipePurchasable(VQRecipeType recipe) const;
    const eng::OrderedMap<VQType, int>& GetAllIngredients() const { return _allStocksCache; }
    // The four recipe lists are returned by reference, so one that is kept changes with the next
    // change to the cache. Copy it when a stable choice is needed.
    const RecipeList& AvailableCoffeeRecipes() const { return _availableCoffeeRecipesCache; }
    const RecipeList& AvailableJuiceRecipes() const { return _availableJuiceRecipesCache; }
    const RecipeList& AvailableBlenderRecipes() const { return _availableBlenderRecipesCache; }
    const RecipeList& AvailableEtcRecipes() const { return _availableEtcRecipesCache; }

    // --- Lookups ---
    VQPfFrontDesk* CashierDesk_GetFrontDeskForCustomer() const;
    // Meant for recipes with exactly one ingredient; others give null. The flag asks for a plate
    // that has a wait line, not for one with a free place.
    VQPfPlateBase* FindPlateForRecipe(VQRecipeType recipe, bool excludeFullWaitLine) const;
    VQPfPriceTag* FindPriceTagForPlate(VQRecipeType recipe) const;
    // Knows the coffee machine, the juicer and the blender; any other type gives null.
    VQPfPriceTag* FindPriceTagForBeverageMachine(VQType machineType) const;
    // Finding a machine does not occupy it. The caller has to claim it, and should do so before
    // another customer runs the same search.
    VQPfBeverageMachineBase* FindNearestUnoccupiedBeverageMachineFor(VQType cashierDeskType,
                                                                     eng::Vector3 position,
                                                                     VQRecipeType recipe) const;
    // When this returns true the chair is already taken, and the table and index must be kept for
    // UnoccupyCustomerFromTable.
    bool TryOccupyTableByCustomer(IVQPfNPCCustomer* customer, VQPfTableBase*& outTable, int& outChairIndex);
    void UnoccupyCustomerFromTable(VQPfTableBase* table, int chairIndex, IVQPfNPCCustomer* customer);
    // Reports a chair without reserving it, so two callers can be given the same one.
    bool FindTableToClean(VQPfTableBase*& outTable, int& outChairIndex) const;
    int FindChairToClean(uint64_t tableID) const;
    VQPfContainerBox* FindContainerBoxWith(VQType stockType) const;
    VQPfContainerBox* FindEmptyContainerBoxWith() const;
    // Not const like its neighbours because it reserves the box it returns. Use
    // HasContainerBoxTocarry to ask without reserving.
    VQPfContainerBox* FindContainerBoxToCarry();
    // A looser question than FindContainerBoxToCarry: true here does not promise that a box will
    // be returned there.
    bool HasContainerBoxTocarry() const;
    // With the flag false, a partly filled plate that still takes the item will do; with it true,
    // only an empty plate qualifies.
    VQPfPlateBase* FindPlateToFillWith(VQType stockType, bool findTotalyEmptyPlate) const;
    // Empty when nothing qualifies.
    std::vector<VQType> FindAllStockPlacableOnPlate() const;
    // Always null, so callers must be ready to do without a target.
    VQPfInteractableObjectBase* GetCustomerVisitableInteractable() const { return nullptr; }

    // --- Hooks ---
    void _OnAwake() override {}
    void _OnUpdate() override;
    void _OnStopGame() override;
    void Cleanup() override;

private:
    eng::OrderedMap<uint64_t, eng::Ref<VQPfBeverageMachineBase>>* _MachineCacheOf(VQType machineType);
    void _ForgetCashierDesks();
    void _ClearRegistryCaches();

    eng::Ref<eng::Transform> _rootInteractableObject;
    // Keyed by desk type, so it holds at most one desk of each type.
    CashierDeskMap _cashierDesksCache;
    // A list, unlike the single slots for the drive-through and delivery desks, because the
    // customer's choice compares the wait lines of several front desks.
    std::vector<eng::Ref<VQPfFrontDesk>> _frontDeskCache;
    eng::Ref<VQPfDriveThruDesk> _driveThruDeskCache;
    eng::Ref<VQPfDeliveryDesk> _deliveryDeskCache;
    std::vector<eng::Ref<VQPfFurnitureInstallableArea>> _beverageMachineInstallableAreaCache;
    WeakSet<VQPfFurnitureInstallableArea> _beverageMachineInstallableAreaCacheMap;
    bool _installAreaForBeverageMachineShowing = false;
    eng::OrderedMap<uint64_t, eng::Ref<VQPfInteractableObjectBase>> _interactables;
    // The box searches walk this map and return the first match, so its order decides between
    // boxes that suit equally well.
    eng::OrderedMap<uint64_t, eng::Ref<VQPfContainerBox>> _containerBoxCaches;
    // Plates are reached through their container, by index from 0 to GetPlateCount() - 1.
    eng::OrderedMap<uint64_t, eng::Ref<VQPfPlateContainer>> _plateContainerCaches;
    // Machines are split into three maps so that the group of a recipe, coffee, juice or blender,
    // selects the one map to search.
    eng::OrderedMap<uint64_t, eng::Ref<VQPfBeverageMachineBase>> _coffeeMachineCache;
    eng::OrderedMap<uint64_t, eng::Ref<VQPfBeverageMachineBase>> _juiceMachineCache;
    eng::OrderedMap<uint64_t, eng::Ref<VQPfBeverageMachineBase>> _blenderMachineCache;
    TableMap _tableCache;
    WeakSet<VQPfPlateBase> _allStockIngredientCache;
    // Holds plates, not stock types. FindPlateForRecipe searches it, so a plate absent from it
    // cannot be found for a recipe.
    WeakSet<VQPfPlateBase> _allStockSelfSellableCache;
    eng::OrderedMap<VQType, int> _allStocksCache;
    RecipeList _availableCoffeeRecipesCache;
    RecipeList _availableJuiceRecipesCache;
    RecipeList _availableBlenderRecipesCache;
    RecipeList _availableEtcRecipesCache;
    eng::Ref<VQPfADContainerBox> _adContainerBox;
    float _adContainerBoxDuration = 0;
    float _adContainerBoxElapsed = 0;
    // Kept apart from the duration and the elapsed time, and open to direct change through
    // SetADContainerBoxPaused.
    bool _adContainerBoxPaused = false;
};

}  // namespace cafe
