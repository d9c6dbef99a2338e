#pragma once
// The checkout screens at the counter: the card keypad (40202), the cash drawer (40201) and the
// coin or bill lying on the change tray (12011).
namespace cafe::content {

void RegisterCheckoutCardTemplate();
void RegisterCheckoutCashTemplate();
void RegisterCashItemTemplate();

// The sorting order of the checkout screens' own canvases: above the HUD, under dialogs.
inline constexpr int kCheckoutCanvasOrder = 120;

}  // namespace cafe::content
