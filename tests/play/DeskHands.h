#pragma once
// A player's hands at the front desk, built on the play driver: take the desk over, serve the
// customer at it (accept each drink, pull the machine's levers, tap the cup, hand the tray over,
// take the card on the keypad or count the change on the cash screen) and empty the tip box.
// The world is read only to know where to look and what the screens show; every act is a touch.
#include <string>
#include <vector>

namespace eng {
class GameObject;
}
namespace cafe {
class VQPfCashierDeskBase;
}

namespace cafe::test {

// One payment taken at the desk, as the player saw it.
struct DeskTaking {
    bool card = false;
    // The bill the register showed.
    float total = 0;
    // What went into the till: the card amount, or the cash handed over less the change.
    float amount = 0;
    // What the customer left in the desk's tip box after paying.
    float tip = 0;
    // Drinks the player made on a machine for this customer.
    int drinksMade = 0;
    // Goods from the plates that went over on the tray besides the drinks.
    int goods = 0;
    // Payments the register turned down before this one.
    int slips = 0;
};

// What the desk hands took since the last Clear: the ledger adds the takings and the tips
// collected to the money.
struct DeskRecord {
    std::vector<DeskTaking> takings;
    float tipsCollected = 0;

    float Sales() const;
    float TipsLeft() const;
    int Payments(bool card) const;
    int DrinksMade() const;
    void Clear();
};

DeskRecord& TheDeskRecord();

// Walks to the front desk, aims at it and taps its checkout button; true once the player runs it.
bool TakeTheFrontDesk(std::string& why);
// The same at any cashier desk (the drive-through's window): leaves another desk first.
bool TakeTheDesk(VQPfCashierDeskBase* desk, std::string& why);
// Taps the leave button of the desk the player runs; true once the player walks again.
bool LeaveTheDesk(std::string& why);
// Serves the next customer who comes to the desk the player runs, waiting up to `waitSeconds` of
// play for one, through to a payment the register accepts; the payment goes on the record.
bool ServeTheNextCustomer(std::string& why, float waitSeconds = 180.f);
// The same, but the first payment leaves the last key or piece of change out; the register must
// turn it down, and the payment is entered again after the screen's reset.
bool ServeTheNextCustomerAfterASlip(std::string& why, float waitSeconds = 180.f);
// Leaves any desk, walks to the front desk's tip box, taps it and collects its tips through the
// dialog; the amount goes on the record. False when the box is hidden or holds nothing.
bool CollectTheTipBox(std::string& why);

// Taps the screen where a ray from the camera meets one of `targets` (or a child of one) first;
// false when none of them can be seen unobstructed.
bool TapInTheWorld(const std::vector<eng::GameObject*>& targets);
// Runs frames until the camera has stopped moving (a blend between views has ended).
void WaitForTheViewToSettle();

}  // namespace cafe::test
