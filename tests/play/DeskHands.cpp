/*
 * Plays the cashier by walking, aiming and tapping, and keeps count of what was sold, tipped and
 * collected. A caller takes a desk first and then serves customers one at a time, since serving
 * fails when the player runs no desk. Serving reads the player's status over and over and does the
 * one thing that status waits for, until the customer has paid. Objects in the cafe are tapped
 * through a ray test from the camera, so the serving steps let the view come to rest first.
 * Amounts are compared in whole cents, and finished sales gather in one shared record until it is
 * cleared.
 */
#include "DeskHands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/MyHelper.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/ui/checkout/VQPfUICheckoutCard.h"
#include "game/ui/checkout/VQPfUICheckoutCash.h"
#include "game/ui/dialogs/VQPfUIQueryCollectTipBox.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/desks/VQPfTipBox.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe::test {
namespace {

using Action = VQInteractableType::VQInteractionType;
using Status = VQPfCharacterPlayer::VQPlayerStatus;
using Key = VQPfUICheckoutCardItem::ButtonType;
using VQCashType = DescriptorElement::VQCashType;
using VQType = VQInteractableType::VQType;

// Shared by serving and tip collecting. A sale is added only after its customer has paid, so a
// failed attempt leaves no half-filled entry behind.
DeskRecord g_record;
// How far from the front of the desk the player may stand and still take it over.
constexpr float kNearTheDesk = 1.5f;

// Prints only when CAFE_PLAY_TRACE starts with the character 1; the variable is looked up at each
// call.
void Trace(const std::string& what) {
    if (const char* on = std::getenv("CAFE_PLAY_TRACE"); on && *on == '1')
        std::fprintf(stderr, "desk: %s\n", what.c_str());
}

std::string Money(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

// Rounds to the nearest cent instead of cutting off: 4.35 as a float is slightly below 4.35, so
// truncating would give 434, while rounding gives 435.
long Cents(float value) {
    return std::lround(double(value) * 100.0);
}

// Null when any link from the director down to the cafe is not there yet; the callers check for
// it.
VQPfCashierDeskBase* FrontDesk() {
    VQTaskMyGameMain* director = PlayWorld::Director();
    VQPfCity* city = director ? director->City() : nullptr;
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    return cafe ? cafe->FrontDesk() : nullptr;
}

// A ray often meets a collider on a child part, so a hit anywhere below the root counts as a hit
// on the root.
bool IsUnder(const eng::GameObject* object, const eng::GameObject* root) {
    if (!object || !root) return false;
    return object == root || object->transform()->IsChildOf(root->transform());
}

template <class Screen>
Screen* OpenScreen() {
    // Being active is not enough: a screen whose payment type is None has no bill to settle and is
    // passed over.
    for (Screen* screen : eng::FindObjectsOfType<Screen>())
        if (screen->gameObject()->activeInHierarchy() &&
            screen->PaymentType() != DescriptorElement::VQPaymentType::None)
            return screen;
    return nullptr;
}

// The keys that type `amount` as a person would: the whole part, then the point and the cents
// without a trailing zero.
std::vector<Key> KeysFor(float amount) {
    // 12.50 becomes 1250 cents and the keys 1, 2, Dot, 5. An amount of zero gives no keys at all.
    const long cents = Cents(amount);
    std::vector<Key> keys;
    // Below 1.00 no leading zero is typed; the keys start with the point.
    if (cents >= 100)
        for (char c : std::to_string(cents / 100))
            keys.push_back(VQPfUICheckoutCardItem::KeyOfDigit(c - '0'));
    const long tenths = (cents % 100) / 10, hundredths = cents % 10;
    if (tenths || hundredths) {
        keys.push_back(Key::Dot);
        // The tenths are typed even when they are zero, or 0.05 would come out as 0.5: its keys
        // are Dot, 0, 5.
        keys.push_back(VQPfUICheckoutCardItem::KeyOfDigit(int(tenths)));
        if (hundredths) keys.push_back(VQPfUICheckoutCardItem::KeyOfDigit(int(hundredths)));
    }
    return keys;
}

// The pieces of `change`, largest first, from the denominations the drawer shows.
bool PiecesFor(const VQPfUICheckoutCash& screen, float change, std::vector<VQCashType>& pieces) {
    // Takes as many of each piece as fit before going on to the next, which relies on the types
    // being listed from largest to smallest. The pieces are appended, so the caller passes an
    // empty list.
    long left = Cents(change);
    for (VQCashType type : DescriptorElement::GetAllCashTypes()) {
        if (!screen.ButtonOf(type)) continue;
        const long value = DescriptorElement::CashAmountOfInCent(type);
        // The test for a positive value keeps a piece worth nothing from looping forever.
        while (value > 0 && left >= value) {
            pieces.push_back(type);
            left -= value;
        }
    }
    // False when the shown pieces cannot make up the rest, and also when the change is negative,
    // because then no piece is ever taken.
    return left == 0;
}

// With `slip` the last key is left out, as a hurried player might.
bool PayByCard(VQPfUICheckoutCard& screen, DeskTaking& taking, bool slip, std::string& why) {
    const float total = screen.TotalPrice();
    std::vector<Key> keys = KeysFor(total);
    // KeysFor never ends on a zero after the point, so leaving out the last key changes the
    // amount: 12.50 turns into 12, and 10 into 1.
    if (slip && !keys.empty()) keys.pop_back();
    for (Key key : keys) {
        VQPfUICheckoutCardItem* item = screen.KeyOf(key);
        if (!item || !PlayDriver::TapOn(item->Button())) {
            why = "the keypad has no key " + std::to_string(int(key));
            return false;
        }
    }
    // One test covers both cases: without a slip the shown amount must equal the bill, and with a
    // slip it must differ. Either way a mistyped entry is caught before the confirm tap.
    if ((Cents(screen.CurrentAmount()) == Cents(total)) == slip) {
        why = "the keypad shows " + screen.CurrentInputString() + " for a bill of " + Money(total);
        return false;
    }
    if (!PlayDriver::TapOn(screen.ConfirmButton())) {
        why = "the keypad has no confirm button";
        return false;
    }
    taking.card = true;
    taking.total = total;
    // A slipped payment brings in nothing; the second, correct go overwrites the whole entry.
    taking.amount = slip ? 0.f : total;
    return true;
}

// With `slip` the last piece of the change is left out; an exact payment has none to leave out,
// and `slip` is cleared.
bool PayByCash(VQPfUICheckoutCash& screen, DeskTaking& taking, bool& slip, std::string& why) {
    const float total = screen.TotalPrice(), handed = screen.SubmittedCash();
    Trace("the customer hands over " + Money(handed) + " for " + Money(total));
    std::vector<VQCashType> pieces;
    // Fails before anything is tapped if the customer handed over less than the bill or the drawer
    // cannot give the exact change.
    if (!PiecesFor(screen, handed - total, pieces)) {
        why = "no change of " + Money(handed - total) + " from the drawer";
        return false;
    }
    // The flag goes back to the caller, so after an exact payment Serve expects the sale to go
    // through and not to be turned down.
    slip = slip && !pieces.empty();
    const long missing = slip ? DescriptorElement::CashAmountOfInCent(pieces.back()) : 0;
    if (slip) pieces.pop_back();
    for (VQCashType piece : pieces) {
        VQPfUICheckoutCashItem* button = screen.ButtonOf(piece);
        if (!button || !PlayDriver::TapOn(button->Button())) {
            why = "the drawer has no button for a piece of " + Money(DescriptorElement::CashAmountOf(piece));
            return false;
        }
    }
    // For a bill of 7.25 paid with 10.00 the drawer must count 2.75. If the last piece was 0.25
    // and was left out by a slip, it must count 2.50.
    if (Cents(screen.CurrentCashAmount()) != Cents(handed) - Cents(total) - missing) {
        why = "the drawer counts " + Money(screen.CurrentCashAmount()) + " of change for " + Money(handed) +
              " on " + Money(total);
        return false;
    }
    // The register closes the drawer on the confirm tap, so what was counted is read first.
    taking.card = false;
    taking.total = total;
    // The sale is worked out from the change actually counted, not copied from the bill: 10.00
    // handed over less 2.75 of change is 7.25.
    taking.amount = slip ? 0.f : float(Cents(handed) - Cents(screen.CurrentCashAmount())) / 100.f;
    if (!PlayDriver::TapOn(screen.ConfirmButton())) {
        why = "the drawer has no confirm button";
        return false;
    }
    return true;
}

// Null both when nobody is waiting and when whoever waits is not a VQPfNPCCustomer.
VQPfNPCCustomer* CustomerAt(VQPfCashierDeskBase* desk) {
    return desk ? dynamic_cast<VQPfNPCCustomer*>(desk->PendingCustomer()) : nullptr;
}

// Tips are looked up by the desk's kind, so the figure is the running total for that kind and not
// one customer's tip.
float TipOf(VQPfCashierDeskBase* desk) {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    return cafe && desk ? cafe->TipBox().GetTip(desk->InteractableType()) : 0.f;
}

// Taps the armed lever of the machine once and waits for it to start; false when it never does.
bool PullTheLever(VQPfBeverageMachineBase& machine, std::string& why) {
    // Read once before the tap, so the wait at the end follows the pulled ingredient even if the
    // machine's ready one changes meanwhile.
    const VQType ingredient = machine.CurrentReadyIngredient();
    VQPfBeverageMachineLeverBase* lever = machine.LeverOf(ingredient);
    if (!lever) {
        why = "the machine shows no armed lever";
        return false;
    }
    WaitForTheViewToSettle();
    if (!TapInTheWorld({lever->gameObject()})) {
        why = "the lever " + lever->gameObject()->name() + " is not in view";
        return false;
    }
    // Completion counts as well as making, in case the ingredient is already done when it is
    // looked at.
    return PlayDriver::RunUntil(
        [&] { return machine.IsIngredientMaking(ingredient) || machine.IsIngredientComplete(ingredient); },
        2.f);
}

}  // namespace

// Adds up what was paid, not what was billed; for cash that depends on the change counted out.
float DeskRecord::Sales() const {
    float sum = 0;
    for (const DeskTaking& t : takings)
        sum += t.amount;
    return sum;
}

// What customers left at the desk, as distinct from tipsCollected, which grows only when the tip
// box is emptied.
float DeskRecord::TipsLeft() const {
    float sum = 0;
    for (const DeskTaking& t : takings)
        sum += t.tip;
    return sum;
}

// Pass true for card payments and false for cash; the two results add up to the number of takings.
int DeskRecord::Payments(bool card) const {
    int n = 0;
    for (const DeskTaking& t : takings)
        n += t.card == card ? 1 : 0;
    return n;
}

int DeskRecord::DrinksMade() const {
    int n = 0;
    for (const DeskTaking& t : takings)
        n += t.drinksMade;
    return n;
}

// Assigning a fresh record resets the collected tips together with the takings, and would cover a
// field added later too.
void DeskRecord::Clear() {
    *this = DeskRecord{};
}

// Hands out the live record, so a reference kept by a caller also shows later sales.
DeskRecord& TheDeskRecord() {
    return g_record;
}

// Returns after three seconds even if the camera is still moving, without reporting it, so the
// taps that follow must check their own result.
void WaitForTheViewToSettle() {
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return;
    eng::Vector3 last = camera->transform()->position();
    int still = 0;
    PlayDriver::RunUntil(
        [&] {
            const eng::Vector3 now = camera->transform()->position();
            // One larger move starts the count again, so four quiet checks in a row are needed and
            // a brief pause in a camera move does not pass as rest.
            still = eng::Math::Distance(now, last) < 0.0005f ? still + 1 : 0;
            last = now;
            return still >= 4;
        },
        3.f);
}

// Taps the first point where a player would really touch one of the targets, trying them in the
// given order. True means the tap was sent, not that the game answered it; callers wait for the
// effect themselves.
bool TapInTheWorld(const std::vector<eng::GameObject*>& targets) {
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return false;
    const float width = float(camera->pixelWidth()), height = float(camera->pixelHeight());
    for (eng::GameObject* target : targets) {
        if (!target || !target->activeInHierarchy()) continue;
        for (eng::Collider* collider : target->GetComponentsInChildren<eng::Collider>()) {
            // The ray below ignores triggers, so a point on one could never be confirmed as a hit.
            if (!collider || collider->isTrigger()) continue;
            const eng::Bounds box = collider->bounds();
            // The middle first, then points spread over the box, so a corner in view still counts.
            for (float u : {0.f, 0.3f, -0.3f, 0.6f, -0.6f})
                for (float v : {0.f, 0.3f, -0.3f, 0.6f, -0.6f}) {
                    // Depth shares its factor with width, so 25 points lie on a diagonal slice
                    // through the box. With u at 0.3 and v at -0.6 the point is 0.3 of the
                    // half-width and half-depth and -0.6 of the half-height from the centre.
                    const eng::Vector3 point =
                        box.center + eng::Vector3{box.extents.x * u, box.extents.y * v, box.extents.z * u};
                    const eng::Vector3 screen = camera->WorldToScreenPoint(point);
                    const eng::Vector2 at{screen.x, screen.y};
                    // Drops points behind the camera and those within a pixel of the screen's
                    // edge.
                    if (screen.z <= 0.f || at.x < 1.f || at.y < 1.f || at.x > width - 1.f ||
                        at.y > height - 1.f)
                        continue;
                    // A tap there would go to the interface lying on top, not to the object.
                    if (MyHelper::PointOverGui(at)) continue;
                    eng::RaycastHit hit;
                    // The first solid thing the ray meets must belong to the target; anything
                    // standing in front rules the point out and the next one is tried.
                    if (!eng::Physics::Raycast(camera->ScreenPointToRay(at), hit, eng::Physics::kInfinity,
                                               eng::LayerMask::kDefaultRaycastLayers,
                                               eng::QueryTriggerInteraction::Ignore) ||
                        !hit.collider() || !IsUnder(hit.collider()->gameObject(), target))
                        continue;
                    PlayDriver::Tap(at);
                    return true;
                }
        }
    }
    // Says what stands in the way at the middle of each target, for CAFE_PLAY_TRACE.
    for (eng::GameObject* target : targets) {
        if (!target) continue;
        for (eng::Collider* collider : target->GetComponentsInChildren<eng::Collider>(true)) {
            const eng::Vector3 screen = camera->WorldToScreenPoint(collider->bounds().center);
            eng::RaycastHit hit;
            const bool any = eng::Physics::Raycast(
                camera->ScreenPointToRay({screen.x, screen.y}), hit, eng::Physics::kInfinity,
                eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore);
            // Triggers and disabled colliders, which cannot be tapped, are listed too and marked,
            // since they often explain why no point was found.
            Trace(target->name() + "/" + collider->gameObject()->name() +
                  (collider->isTrigger() ? " (trigger)" : "") + (collider->enabled() ? "" : " (off)") +
                  " at " + std::to_string(int(screen.x)) + "," + std::to_string(int(screen.y)) + " depth " +
                  std::to_string(screen.z) +
                  (MyHelper::PointOverGui({screen.x, screen.y}) ? " under the UI" : "") + ", the ray meets " +
                  (any && hit.collider() ? hit.collider()->gameObject()->name() : std::string("nothing")));
        }
    }
    return false;
}

bool TakeTheFrontDesk(std::string& why) {
    return TakeTheDesk(FrontDesk(), why);
}

// Walks up, aims, taps the checkout button and waits until the game names this desk as the
// player's. A null desk is reported as a failure, so callers may pass on whatever they looked up.
bool TakeTheDesk(VQPfCashierDeskBase* desk, std::string& why) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player || !desk) {
        why = "no player or no such desk";
        return false;
    }
    // The player can run one desk at a time here, so another one is given up first; the desk
    // already held is kept.
    if (player->CurrentCashierDesk() && player->CurrentCashierDesk() != desk && !LeaveTheDesk(why)) return false;
    if (player->CurrentCashierDesk() == desk) return true;
    // The customer's side of the counter: the aim reaches the desk across it.
    const eng::Vector3 front = desk->transform()->position() + desk->GetStaffWorkingDirection() * 1.2f;
    // A short look drag on the way is a tap on what the marker rests on, the desk too: the
    // player may find themself at it before the walk is done.
    auto atTheDesk = [player, desk] { return player->CurrentCashierDesk() == desk; };
    // Customers queueing there may block the last steps; near enough, the aim still reaches.
    auto walkTo = [&](eng::Vector3 spot) {
        // The walk also counts as done when the player is already at the desk or has stopped
        // within kNearTheDesk of the spot.
        return PlayDriver::WalkTo(spot, 0.5f) || atTheDesk() ||
               eng::Math::Distance(player->GetPosition(), spot) <= kNearTheDesk;
    };
    // A window desk has its customers outside: it is reached from the staff's side.
    const eng::Vector3 behind = desk->transform()->position() - desk->GetStaffWorkingDirection() * 1.f;
    // The staff's side is tried only after the front has failed.
    if (!walkTo(front) && !walkTo(behind)) {
        why = "no walk to the desk " + desk->gameObject()->name();
        return false;
    }
    // Asked again after a failed aim, because the aiming itself may have put the player at the
    // desk.
    if (!atTheDesk() && !PlayDriver::AimAt(desk) && !atTheDesk()) {
        why = "the aim marker never rested on the desk " + desk->gameObject()->name();
        return false;
    }
    // The tap is repeated until it lands or the desk is taken, as the button may not show at once.
    if (!atTheDesk() &&
        !PlayDriver::RunUntil([&] { return atTheDesk() || PlayDriver::TapAction(Action::CashierDesk_StartCheckout); }, 3.f)) {
        why = "no checkout button at the desk; shown: " + PlayDriver::ShownActions();
        return false;
    }
    if (!PlayDriver::RunUntil(atTheDesk, 3.f)) {
        why = "the checkout button did not put the player at the desk";
        return false;
    }
    // Leaves the caller a still view to aim its first tap from.
    WaitForTheViewToSettle();
    return true;
}

bool LeaveTheDesk(std::string& why) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player) {
        why = "no player";
        return false;
    }
    // Having no desk is a success, so callers need not ask first.
    if (!player->IsOccupyingCashierDesk()) return true;
    // A screen sliding away may still lie over the button: tap again after a moment.
    bool seen = false;
    if (!PlayDriver::RunUntil(
            [&] {
                if (!player->IsOccupyingCashierDesk()) return true;
                // The tap stands before `seen` on purpose: the other way round, one successful tap
                // would stop all further tries.
                seen = PlayDriver::TapAction(Action::CashierDesk_StopCheckout) || seen;
                // Gives the game 20 steps to act on the tap before the next try.
                PlayWorld::Step(20);
                return !player->IsOccupyingCashierDesk();
            },
            5.f)) {
        why = seen ? "the leave button kept the player at the desk"
                   : "no leave button at the desk; shown: " + PlayDriver::ShownActions();
        return false;
    }
    WaitForTheViewToSettle();
    return true;
}

namespace {

// The payment screen's own reset, then the payment again; false when no reset button shows.
bool TapReset() {
    // Serve types the whole amount again afterwards, so what the slip left on the display has to
    // be gone by then.
    if (auto* card = OpenScreen<VQPfUICheckoutCard>()) return PlayDriver::TapOn(card->ResetButton());
    if (auto* cash = OpenScreen<VQPfUICheckoutCash>()) return PlayDriver::TapOn(cash->ResetButton());
    return false;
}

bool Serve(std::string& why, float waitSeconds, bool slip);

}  // namespace

// The wait limits only how long a customer may take to arrive, not how long serving takes.
bool ServeTheNextCustomer(std::string& why, float waitSeconds) {
    return Serve(why, waitSeconds, false);
}

// Slips once and then pays correctly. When cash is handed over exactly there is nothing to leave
// out, so the taking's `slips` stays 0.
bool ServeTheNextCustomerAfterASlip(std::string& why, float waitSeconds) {
    return Serve(why, waitSeconds, true);
}

namespace {

// In the loop below, `continue` looks at the new status straight away, while `break` out of the
// switch lets the game run one step first.
bool Serve(std::string& why, float waitSeconds, bool slip) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    VQPfCashierDeskBase* desk = player ? player->CurrentCashierDesk() : nullptr;
    if (!desk) {
        why = "the player runs no desk";
        return false;
    }
    // A customer who has not paid yet, standing at the desk.
    eng::Ref<VQPfNPCCustomer> customer;
    if (!PlayDriver::RunUntil(
            [&] {
                VQPfNPCCustomer* at = CustomerAt(desk);
                // Someone who has already paid may still be standing at the desk and must not be
                // served or counted twice.
                if (at && !at->DidPaymentComplete()) customer = at;
                return bool(customer);
            },
            waitSeconds)) {
        why = "no customer came to the desk in " + std::to_string(int(waitSeconds)) + " s";
        return false;
    }
    DeskTaking taking;
    // The tip total keeps growing from customer to customer, so this one's tip is the difference
    // at the end.
    const float tipBefore = TipOf(desk);
    // Each pass looks at what the desk waits for and does that; a customer served takes at most
    // a few minutes of play.
    const int passes = int(240.f / float(PlayWorld::kStep));
    Status lastStatus = Status::Normal;
    for (int pass = 0; pass < passes; ++pass) {
        VQPfNPCCustomer* at = customer.Get();
        // Must come before the next check: a customer who has paid may already have left the desk,
        // which is no failure.
        if (at && at->DidPaymentComplete()) break;
        if (!at || CustomerAt(desk) != at) {
            why = "the customer left the desk before paying, in state " +
                  std::to_string(int(player->PlayerStatus()));
            return false;
        }
        if (player->PlayerStatus() != lastStatus) {
            lastStatus = player->PlayerStatus();
            Trace("state " + std::to_string(int(lastStatus)));
        }
        // Looked up anew on each pass, since the desk may wait for another machine or for none.
        VQPfBeverageMachineBase* machine = desk->PendingBeverageMachine();
        switch (player->PlayerStatus()) {
            case Status::Order_WaitAccptOrder:
                Trace("the customer orders recipe " + std::to_string(int(desk->PendingOrder())));
                if (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::Order_AcceptOrder); },
                                          2.f)) {
                    why = "no accept button for the order; shown: " + PlayDriver::ShownActions();
                    return false;
                }
                PlayWorld::Step(2);
                continue;
            case Status::Order_WaitIngredientComplete:
                if (!machine) break;
                // A lever pulled once runs to its end; the desk moves on a frame later.
                if (const VQType armed = machine->CurrentReadyIngredient();
                    machine->IsIngredientMaking(armed) || machine->IsIngredientComplete(armed))
                    break;
                if (!PullTheLever(*machine, why)) return false;
                continue;
            case Status::Order_WaitRecipe: {
                // Until the drink is mixed there is nothing to pick up, so time just moves on.
                if (!machine || !machine->IsIngredentMixed()) break;
                VQPfCustomerCupBase* cup = machine->PeekCustomerCup();
                WaitForTheViewToSettle();
                if (!cup || !TapInTheWorld({cup->gameObject()})) {
                    why = "the finished cup is not in view";
                    return false;
                }
                PlayDriver::RunUntil([player] { return player->PlayerStatus() != Status::Order_WaitRecipe; },
                                     2.f);
                ++taking.drinksMade;
                continue;
            }
            case Status::Order_WaitDeliverOrder: {
                VQPfCustomerTray* tray = desk->PeekCustomerTray();
                std::vector<eng::GameObject*> items;
                if (tray)
                    for (VQPfInteractableObjectBase* item : tray->PeekAllFoods())
                        items.push_back(item->gameObject());
                // Set back to zero because this step can run more than once for the same tray.
                taking.goods = 0;
                // Cups are left out here; drinks are counted when they are picked up at the
                // machine.
                for (eng::GameObject* item : items)
                    taking.goods += item->GetComponent<VQPfCustomerCupBase>() ? 0 : 1;
                WaitForTheViewToSettle();
                if (items.empty() || !TapInTheWorld(items)) {
                    why = "nothing on the tray is in view";
                    return false;
                }
                PlayDriver::RunUntil(
                    [player] { return player->PlayerStatus() != Status::Order_WaitDeliverOrder; }, 2.f);
                continue;
            }
            case Status::Checkout_WaitPayFromCustomer: {
                VQPfPaymentMethod* method = at->PaymentMethod();
                // The customer may need a moment to hold out the card or cash.
                if (!method || !method->gameObject()->activeInHierarchy()) break;
                WaitForTheViewToSettle();
                if (!TapInTheWorld({method->gameObject()})) {
                    why = "the card or cash the customer holds out is not in view";
                    return false;
                }
                PlayDriver::RunUntil(
                    [player] { return player->PlayerStatus() != Status::Checkout_WaitPayFromCustomer; }, 2.f);
                continue;
            }
            case Status::Checkout_WaitPaymentComplete: {
                // The screen slides up; the keys are tapped where it comes to rest.
                PlayDriver::RunUntil([] { return false; }, 1.2f);
                // True only until the first slip has been made, so the second go is a proper
                // payment.
                bool slipNow = slip && taking.slips == 0;
                bool typed = false;
                if (auto* card = OpenScreen<VQPfUICheckoutCard>()) {
                    typed = PayByCard(*card, taking, slipNow, why);
                } else if (auto* cash = OpenScreen<VQPfUICheckoutCash>()) {
                    typed = PayByCash(*cash, taking, slipNow, why);
                } else {
                    why = "no checkout screen opened";
                }
                if (!typed) return false;
                // Tested after paying because PayByCash may have cleared the flag.
                if (slipNow) {
                    // The register must turn the slip down and keep the screen up for another go.
                    PlayDriver::RunUntil([] { return false; }, 1.f);
                    // A customer who is gone or has paid, or a status that has moved on, means the
                    // short payment was accepted.
                    if (!customer || customer->DidPaymentComplete() ||
                        player->PlayerStatus() != Status::Checkout_WaitPaymentComplete) {
                        why = "the register took a slipped payment";
                        return false;
                    }
                    ++taking.slips;
                    if (!TapReset()) {
                        why = "no reset button on the checkout screen";
                        return false;
                    }
                    // The status is unchanged, so the next pass comes back here and pays in full.
                    continue;
                }
                if (!PlayDriver::RunUntil([&] { return !customer || customer->DidPaymentComplete(); }, 3.f)) {
                    why = "the register refused " + Money(taking.amount) +
                          (taking.card ? " by card" : " in cash") + " on a bill of " + Money(taking.total);
                    return false;
                }
                continue;
            }
            // In other states the player has nothing to tap and the game carries on by itself.
            default:
                break;
        }
        PlayWorld::Step();
    }
    // Also catches the loop running out of passes with the bill unpaid.
    if (!customer || !customer->DidPaymentComplete()) {
        why = "the customer was never served; the desk waits in state " +
              std::to_string(int(player->PlayerStatus()));
        return false;
    }
    // Subtracts in cents so that float noise in a growing total does not show up as part of the
    // tip.
    taking.tip = float(Cents(TipOf(desk)) - Cents(tipBefore)) / 100.f;
    g_record.takings.push_back(taking);
    Trace((taking.card ? "card " : "cash ") + Money(taking.amount) + " on " + Money(taking.total) + ", tip " +
          Money(taking.tip) + ", drinks " + std::to_string(taking.drinksMade) + ", goods " +
          std::to_string(taking.goods) + ", slips " + std::to_string(taking.slips));
    return true;
}

}  // namespace

// Works on the front desk's box whichever desk was run before. It succeeds only if the player's
// money rises by exactly what the box held.
bool CollectTheTipBox(std::string& why) {
    if (!LeaveTheDesk(why)) return false;
    VQPfCashierDeskBase* desk = FrontDesk();
    VQPfTipBox* box = desk ? desk->TipBox() : nullptr;
    ArchiveItems* items = PlayWorld::Items();
    if (!box || !items) {
        why = "the front desk has no tip box";
        return false;
    }
    if (!box->IsVisible()) {
        why = "the tip box is not shown at this cafe level";
        return false;
    }
    const float inside = TipOf(desk);
    // An empty box counts as a failure, so a caller must let tips come in first.
    if (inside <= 0.f) {
        why = "the tip box is empty";
        return false;
    }
    const float before = items->Money();
    if (!PlayDriver::WalkTo(box->transform()->position(), 1.4f)) {
        why = "no walk to the tip box";
        return false;
    }
    if (!PlayDriver::AimAt(box)) {
        why = "the aim marker never rested on the tip box";
        return false;
    }
    VQPfUIQueryCollectTipBox* dialog = nullptr;
    // Searches afresh each time, so the second call, after the pause, does not rely on a dialog
    // that has closed since.
    auto shown = [&] {
        dialog = nullptr;
        for (VQPfUIQueryCollectTipBox* d : eng::FindObjectsOfType<VQPfUIQueryCollectTipBox>())
            if (d->gameObject()->activeInHierarchy()) dialog = d;
        return dialog != nullptr;
    };
    if (!TapInTheWorld({box->gameObject()}) || !PlayDriver::RunUntil(shown, 2.f)) {
        why = "a tap on the tip box opened no dialog";
        return false;
    }
    PlayDriver::RunUntil([] { return false; }, 0.8f);
    if (!shown() || !PlayDriver::TapOn(dialog->ButtonCollectByAD())) {
        why = "the tip dialog has no collect button";
        return false;
    }
    if (!PlayDriver::RunUntil([&] { return items->Money() > before; }, 3.f)) {
        why = "collecting the tip box paid nothing out";
        return false;
    }
    // Records what was really paid out, even when it differs from what the box held.
    g_record.tipsCollected += float(Cents(items->Money()) - Cents(before)) / 100.f;
    if (Cents(items->Money()) - Cents(before) != Cents(inside))
        why = "the tip box held " + Money(inside) + " but paid " + Money(items->Money() - before);
    // With 3.40 in the box and money going from 20.00 to 23.40, 2340 less 2000 matches 340.
    return Cents(items->Money()) - Cents(before) == Cents(inside);
}

}  // namespace cafe::test
