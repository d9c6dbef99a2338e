#pragma once
// Builders of the desk templates: the cashier desks the cafe places (front desks 11 to 13 and the
// drive-through desk 31) with their POS devices and tip boxes, the pooled tray, tray trash and tip
// money, and the payment token the customers and drivers hold.
#include <string_view>
#include <vector>

#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfCashierDeskBase;
class VQPfFurnitureInstallableArea;
}  // namespace cafe

namespace cafe::content {

// The counter line every desk stands on, and its depth.
inline constexpr float kCounterHeight = 1.05f;
inline constexpr float kCounterDepth = 0.7f;
// The counter, the register, the card reader, the tip jar and the tray are seen from this model.
inline constexpr std::string_view kCounterModel = "Models/Counter";

// A front desk of `deskType` (11, 12 or 13) `length` metres long along x, with `waitPoints` points
// of its customers' line. Customers face it from -z; the worker stands behind it at +z.
eng::GameObject* BuildVQPfFrontDesk(eng::Transform* parent, VQInteractableType::VQType deskType, float length,
                                    int waitPoints);
// The drive-through desk 31: the same counter, its customer side at the window (-z).
eng::GameObject* BuildVQPfDriveThruDesk(eng::Transform* parent, float length);
// The machine install areas that serve a desk, which the cafe builds on its back counter.
void ConnectMachineAreas(VQPfCashierDeskBase& desk, const std::vector<VQPfFurnitureInstallableArea*>& areas);

// The parts of a desk, also built on their own. The POS screen and the tip box face -z.
eng::GameObject* BuildVQPfPosDevice(eng::Transform* parent);
eng::GameObject* BuildVQPfTipBox(eng::Transform* parent);

// Pooled: tray 13011, tray trash 13012, tip money 33901.
eng::GameObject* BuildVQPfCustomerTray(eng::Transform* parent);
eng::GameObject* BuildVQPfCustomerTrayTrash(eng::Transform* parent);
eng::GameObject* BuildVQPfEffectMoneyForTipBox(eng::Transform* parent);

// The payment token for the hand of a customer or driver template: a blue card and green notes.
eng::GameObject* BuildVQPfPaymentMethod(eng::Transform* parent);

// Registers the pooled templates above under their pool paths.
void RegisterDeskTemplates();

}  // namespace cafe::content
