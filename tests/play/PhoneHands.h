#pragma once
// A player's hands on the phone: the order app opened from the HUD, stock bought on the store's
// cards and cart, the delivery waited for (or hurried with energy), and the delivered box carried
// in, opened and emptied onto plates that take its stock. Everything is a touch on what the screen
// shows, through the play driver; the world is only read to know where to touch.
#include <string>

#include "game/data/vocabulary/VQInteractableType.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

namespace cafe::test {

// Taps the HUD's phone button (past its one-time explanation) until the app has slid up.
bool OpenTheOrderApp(std::string& why);
// In the open app: the store tab, the product tab that lists `item`, `count` taps on the item's
// card, then buy; the app closes itself. Other lines left in the cart are removed first.
bool OrderStock(VQInteractableType::VQType item, int count, std::string& why);
// Opens the app (when it is not up) and taps its strip to the `main` tab, then that page's strip to
// `sub` (none: the main tab alone).
bool OpenThePhoneAt(VQPfUIOrderAppPageBase::VQTabMenuItemType main, VQPfUIOrderAppPageBase::VQTabMenuItemType sub,
                    std::string& why);
// Taps the app's exit button; true at once when no app is open.
bool CloseTheOrderApp(std::string& why);
// Waits until every pending stock order has been delivered and its boxes lie still, tapping the
// HUD's speed-up while the next delivery is still some time off and the energy is there to pay.
bool WaitForTheDeliveryOrUseEnergy(std::string& why, bool useEnergy = true);
// Taps the stop-checkout button while the player works a cashier desk; true when free to walk.
bool LeaveTheCashierDesk(std::string& why);
// Leaves a cashier desk first, walks to a box delivered since the last order, picks it up, opens it and puts
// its stock on plates that take it until the box is empty or no plate takes more. The box stays in hand.
bool UnpackAndStockTheDeliveredBox(std::string& why);
// The same for any box in the world that holds `stock`, delivered when it may.
bool UnpackAndStockABoxOf(VQInteractableType::VQType stock, std::string& why);
// Carries the empty box in hand to the nearest outdoor trash can and throws it in; true at once
// with empty hands.
bool ThrowAwayTheEmptyBox(std::string& why);

// What the cart's total showed at each buy since the last reset: the ledger's stock bought.
double MoneySpentOnStock();
void ResetMoneySpentOnStock();
// Items of the last unpacked box that went onto plates.
int ItemsStockedFromTheLastBox();

}  // namespace cafe::test
