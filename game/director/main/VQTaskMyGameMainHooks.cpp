// The task chain, guidance, order-app launch and economy hooks the director offers. Their
// behaviour arrives with the task chain and the daily economy; until then they change nothing.
#include "game/director/main/VQTaskMyGameMain.h"

namespace cafe {



void VQTaskMyGameMain::DailyReport_AddExpenseForOrder(VQType) {}
void VQTaskMyGameMain::DailyReport_AddExpenseForUpgradeStaff(VQStaffType, int) {}
void VQTaskMyGameMain::DailyReport_AddExpenseForOpenService(DescriptorElement::VQCafeServiceType) {}

void VQTaskMyGameMain::AddCafeExpByCheckout(int) {}
void VQTaskMyGameMain::DailyReport_AddIncomeForSales(VQRecipeType, bool) {}
void VQTaskMyGameMain::DailyReport_AddCustomerCount(bool) {}
void VQTaskMyGameMain::DailyReport_AddCustomerCarCount(bool) {}
void VQTaskMyGameMain::DailyReport_AddDeliveryOrderCount(bool) {}
void VQTaskMyGameMain::_DailyReport_AddExpenseForHireStaff(VQStaffType) {}
void VQTaskMyGameMain::ShowMoneyCollectedEffectAt(eng::Vector3, float) {}
void VQTaskMyGameMain::TryToAddPointForSpecialSkinEvent(int) {}
void VQTaskMyGameMain::TryToCreateADContainerBox() {}
void VQTaskMyGameMain::_OnClickedSpecialSkinEvent(eng::Component*) {}
void VQTaskMyGameMain::_OnSpecialSkinEventTimeComplete(eng::Component*) {}
void VQTaskMyGameMain::_SpecialSkinEvent_Refresh() {}

}  // namespace cafe
