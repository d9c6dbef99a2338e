#pragma once
// The query dialogs, the energy guide and the close-cafe question, one builder file each.
namespace cafe::content {

void RegisterQueryApplySkinInstantlyTemplate();
void RegisterQueryBaristaWorkstationTemplate();
void RegisterQueryCollectTipBoxTemplate();
void RegisterQueryHireStaffTemplate();
void RegisterQueryRecipePriceTemplate();
void RegisterGuideNotEnoughEnergyTemplate();
void RegisterQueryCloseCafeTemplate();

inline void RegisterDialogTemplates() {
    RegisterQueryApplySkinInstantlyTemplate();
    RegisterQueryBaristaWorkstationTemplate();
    RegisterQueryCollectTipBoxTemplate();
    RegisterQueryHireStaffTemplate();
    RegisterQueryRecipePriceTemplate();
    RegisterGuideNotEnoughEnergyTemplate();
    RegisterQueryCloseCafeTemplate();
}

}  // namespace cafe::content
