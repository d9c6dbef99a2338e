/*
 * Builds the description text of a task from its static row and supplies the name table of the
 * task enumeration. The one-argument overload finds the locale handler and passes it on as the
 * text source; the other overload picks a pattern and, if it contains "{0}", lets the task type
 * decide which name goes in. That second overload uses only its arguments, so it works with any
 * IVQTaskTexts. Nothing is kept between calls.
 */
#include "game/data/vocabulary/VQTaskType.h"

#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/static/VQStaticTaskInfoData.h"
#include "game/data/vocabulary/IVQTaskTexts.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

namespace {

// The strings repeat the enumerators' spelling, "Permanantly" included, and the markers 10 and 236
// are listed along with the tasks.
constexpr VQEnumNameEntry kTaskNames[] = {
    {0, "None"},
    {10, "Task_Begin"},
    {11, "Task_TutorialTaskGoal"},
    {12, "Task_TutorialRotate"},
    {13, "Task_TutorialMove"},
    {101, "Task_PickUpContainerBox"},
    {102, "Task_OpenContainerBox"},
    {103, "Task_PlaceStockOnShelf"},
    {104, "Task_TrashEmptyContainerBox"},
    {105, "Task_TapMenuForCoffeeMachine"},
    {106, "Task_TapMenuForJuiceMachine"},
    {107, "Task_SetPriceOfMenu"},
    {108, "Task_OpenCafe"},
    {109, "Task_CheckoutCustomer"},
    {110, "Task_PlaceFurniture"},
    {111, "Task_OrderInventory"},
    {112, "Task_AcquireLicence"},
    {113, "Task_CleanTable"},
    {114, "Task_ExpandCafe"},
    {211, "Task_HireStaffPermanantly"},
    {212, "Task_HireStaffTemporarily"},
    {213, "Task_UpgradeStaff"},
    {231, "Task_OpenDriveThru"},
    {232, "Task_WaitOrderOrUseEnergy"},
    {233, "Task_TapMenuForBlenderMachine"},
    {234, "Task_UnlockServicePack"},
    {235, "Task_OpenDelivery"},
    {236, "Task_End"},
};

constexpr std::string_view kPlaceholder = "{0}";

// Every "{0}" takes the value, as composite formatting does; other braces stay as text.
std::string Fill(const std::string& pattern, const std::string& value) {
    // The result grows in a separate string while the search moves through the pattern only, so a
    // value that itself contains "{0}" is neither expanded nor able to keep the loop running. "{0}
    // and {0}" with "Milk" gives "Milk and Milk".
    std::string out;
    size_t from = 0;
    for (size_t at = pattern.find(kPlaceholder); at != std::string::npos;
         at = pattern.find(kPlaceholder, from)) {
        out.append(pattern, from, at - from);
        out += value;
        from = at + kPlaceholder.size();
    }
    // Adds the tail, or the whole pattern when nothing matched. If the pattern ends in a
    // placeholder, from equals its size, which append accepts as an empty piece.
    out.append(pattern, from, std::string::npos);
    return out;
}

}  // namespace

std::string VQTaskType::DescriptionOfTask(const VQStaticTaskInfoData* row, const IVQTaskTexts& texts) {
    if (row == nullptr) return {};
    std::string pattern;
    // An override replaces only the wording; the task type still decides below what fills its
    // placeholder. If the override's text comes back empty, the result is empty, with no return to
    // the task's own text.
    if (!row->OverrideWhatToDo.empty()) {
        pattern = texts.TextOf(row->OverrideWhatToDo);
    } else {
        pattern = texts.DescriptionOfTask(row->TaskType);
    }
    // Leaving here spares the name lookups when there is nothing to fill.
    if (pattern.empty() || pattern.find(kPlaceholder) == std::string::npos) return pattern;

    using T = VQInteractableType::VQType;
    switch (row->TaskType) {
        case VQTask::Task_PlaceStockOnShelf:
        case VQTask::Task_PlaceFurniture:
        case VQTask::Task_OrderInventory:
            return Fill(pattern, texts.NameOfType(row->TargetInteractableType));
        // For the three machine tasks the task type itself settles the machine, so the row's
        // TargetInteractableType is not read.
        case VQTask::Task_TapMenuForCoffeeMachine:
            return Fill(pattern, texts.NameOfType(T::CoffeeMachine_CoffeeMachine));
        case VQTask::Task_TapMenuForJuiceMachine:
            return Fill(pattern, texts.NameOfType(T::Juicer_Juicer));
        case VQTask::Task_TapMenuForBlenderMachine:
            return Fill(pattern, texts.NameOfType(T::Blender_Blender));
        case VQTask::Task_SetPriceOfMenu:
        case VQTask::Task_AcquireLicence:
            return Fill(pattern, texts.NameOfRecipe(row->TargetRecipeType));
        case VQTask::Task_CheckoutCustomer:
            if (row->TargetRecipeType == VQInteractableType::VQRecipeType::None) return pattern;
            return Fill(pattern, texts.NameOfRecipe(row->TargetRecipeType));
        case VQTask::Task_HireStaffPermanantly:
        case VQTask::Task_HireStaffTemporarily:
        case VQTask::Task_UpgradeStaff:
            return Fill(pattern, texts.RoleOfStaff(row->TargetStaffType));
        case VQTask::Task_UnlockServicePack:
            return Fill(pattern, texts.NameOfOrderAppService(row->TargetOrderAppServiceType));
        // Task types without a case get their pattern back unchanged, so one whose text starts to
        // use "{0}" needs a case above.
        default:
            return pattern;
    }
}

std::string VQTaskType::DescriptionOfTask(const VQStaticTaskInfoData* row) {
    if (row == nullptr) return {};
    // Asking HasInstance() first means that a call made without a locale handler yields an empty
    // string.
    VQLocaleHandler* texts = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    return texts ? DescriptionOfTask(row, *texts) : std::string();
}

// The span points at a constant array with static storage, so it stays valid for the whole run.
std::span<const VQEnumNameEntry> VQEnumNameTable<VQTaskType::VQTask>::Names() {
    return kTaskNames;
}

}  // namespace cafe
