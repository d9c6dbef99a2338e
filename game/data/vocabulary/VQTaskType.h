#pragma once
// The kinds of task in the guided task chain, and the one-line text that tells the player what the
// current task asks. The chain itself is the task table (VQStaticDataTaskInfo).
#include <cstdint>
#include <span>
#include <string>

#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

struct VQStaticTaskInfoData;
class IVQTaskTexts;

class VQTaskType {
public:
    enum class VQTask : int32_t {
        None = 0,
        Task_Begin = 10,
        Task_TutorialTaskGoal = 11,
        Task_TutorialRotate = 12,
        Task_TutorialMove = 13,
        Task_PickUpContainerBox = 101,
        Task_OpenContainerBox = 102,
        Task_PlaceStockOnShelf = 103,
        Task_TrashEmptyContainerBox = 104,
        Task_TapMenuForCoffeeMachine = 105,
        Task_TapMenuForJuiceMachine = 106,
        Task_SetPriceOfMenu = 107,
        Task_OpenCafe = 108,
        Task_CheckoutCustomer = 109,
        Task_PlaceFurniture = 110,
        Task_OrderInventory = 111,
        Task_AcquireLicence = 112,
        Task_CleanTable = 113,
        Task_ExpandCafe = 114,
        Task_HireStaffPermanantly = 211,
        Task_HireStaffTemporarily = 212,
        Task_UpgradeStaff = 213,
        Task_OpenDriveThru = 231,
        Task_WaitOrderOrUseEnergy = 232,
        Task_TapMenuForBlenderMachine = 233,
        Task_UnlockServicePack = 234,
        Task_OpenDelivery = 235,
        Task_End = 236,
    };

    // The localised text of the task with its target filled in; empty for a missing row or text.
    static std::string DescriptionOfTask(const VQStaticTaskInfoData* row, const IVQTaskTexts& texts);
    // The same through the game's localisation front end.
    static std::string DescriptionOfTask(const VQStaticTaskInfoData* row);
};

template <>
struct VQEnumNameTable<VQTaskType::VQTask> {
    static std::span<const VQEnumNameEntry> Names();
};

}  // namespace cafe
