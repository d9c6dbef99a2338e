/*
 * Plays whole chores in a running cafe with the inputs a player has: walking, aiming, tapping
 * buttons and using the phone. The public functions return a bool and describe a failure in `why`.
 * The phone chores share one path: leave the cashier desk, open the app at a tab, wait for the
 * card, bring its button on screen and tap it, wait until the saved data shows the result while
 * answering dialogs, then close the app. SetAMachineUpFor joins ordering, delivery and placing
 * into one chain.
 */
#include "ChainHands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "DayEndHands.h"
#include "DeskHands.h"
#include "PhoneHands.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeService.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageCafeServiceItem.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemBase.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffItem.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPriceTag.h"
#include "game/world/facilities/VQPfStaffOccupyFacilityBase.h"

// The staff card's buttons, as the player sees them on the card.
template <>
struct eng::Designer<struct ChainHandsTag> {
    using Card = cafe::VQPfUIOrderAppPageStaffItem;
    // These return the card's own button pointers, which can be null or belong to a hidden button.
    // TapOnStaffCard checks them with Shown before it taps.
    static cafe::VQPfUISimpleButton* Permanent(const Card& c) { return c._btnHirePermanantly.Get(); }
    static cafe::VQPfUISimpleButton* Free(const Card& c) { return c._btnHireForFree.Get(); }
    static cafe::VQPfUISimpleButton* ByEnergy(const Card& c) { return c._btnHireTemporarilyByEnergy.Get(); }
    static cafe::VQPfUISimpleButton* Train(const Card& c) { return c._btnUpgrade.Get(); }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<ChainHandsTag>;
using Action = VQInteractableType::VQInteractionType;
using VQType = VQInteractableType::VQType;
using Tab = VQPfUIOrderAppPageBase::VQTabMenuItemType;
using Staff = DescriptorElement::VQStaffType;

// Distance on the floor that stays clear around the point in front of a desk. It applies in both
// placing passes, unlike the room around furniture, which is given up in the second.
constexpr float kKeepFreeBeforeADesk = 3.f;
constexpr float kRoomAroundFurniture = 2.f;

// Collects the components whose object is active, parents included, so cards on a closed page or
// objects switched off are left out. The pointers are raw: a caller that lets frames pass and may
// lose the object keeps an eng::Ref to it.
template <class T>
std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* found : eng::FindObjectsOfType<T>())
        if (found->gameObject()->activeInHierarchy()) out.push_back(found);
    return out;
}

bool Shown(const VQPfUISimpleButton* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsVisible();
}

// Null as long as the director, its city or its cafe does not exist, so callers can ask at any
// time.
VQPfCafe* Cafe() {
    VQTaskMyGameMain* director = PlayWorld::Director();
    VQPfCity* city = director ? director->City() : nullptr;
    return city ? city->Cafe() : nullptr;
}

// Spots across the face of an area a piece goes on, inset from its edges, middle first.
std::vector<eng::Vector3> SpotsOn(const VQPfFurnitureInstallableArea& area, bool alongACounter) {
    std::vector<eng::Vector3> spots;
    const auto* box = area.GetComponent<eng::BoxCollider>();
    // Without a box there is no face to spread over, so the area's own position is the one
    // candidate.
    if (!box) return {area.transform()->position()};
    const eng::Bounds b = box->bounds();
    const eng::Vector3 e = b.extents;
    if (area.AttachAreaType() == VQInteractableType::VQAttachAreaType::Wall) {
        // The thinner horizontal axis is the wall's depth, and the spots spread along the other
        // one. With extents x 0.1 and z 3 they lie at the centre and at 1.2 and 2.1 to either side
        // along z, at the height of the centre.
        const bool acrossX = e.x < e.z;
        for (float f : {0.f, -0.4f, 0.4f, -0.7f, 0.7f}) {
            eng::Vector3 p = b.center;
            (acrossX ? p.z : p.x) += f * (acrossX ? e.z : e.x);
            spots.push_back(p);
        }
        return spots;
    }
    // A counter is long and narrow, and the machines on it stand in a row: spots along it.
    if (alongACounter) {
        // The row runs along x at the middle of the depth, on the top face. For an x extent of 2
        // the offsets are 0, -1, 1, -0.5, 0.5, -1.5 and 1.5.
        for (float fx : {0.f, -0.5f, 0.5f, -0.25f, 0.25f, -0.75f, 0.75f})
            spots.push_back({b.center.x + fx * e.x, b.center.y + e.y, b.center.z});
        return spots;
    }
    // A grid of 25 spots on the top face, starting at the centre and reaching 80 percent of the
    // way to each edge.
    for (float fx : {0.f, -0.5f, 0.5f, -0.8f, 0.8f})
        for (float fz : {0.f, -0.5f, 0.5f, -0.8f, 0.8f})
            spots.push_back({b.center.x + fx * e.x, b.center.y + e.y, b.center.z + fz * e.z});
    return spots;
}

VQPfContainerBox* NearestBoxOf(VQType piece, eng::Vector3 from) {
    VQPfContainerBox* best = nullptr;
    for (VQPfContainerBox* box : Live<VQPfContainerBox>()) {
        const VQPfContainerSpace* space = box->ContainerSpace();
        // The null and empty checks come before the type, so a box without a space or without
        // contents is never a match.
        if (!space || space->IsEmpty() || space->CurrentInventoryItemType() != piece) continue;
        if (!best || eng::Math::Distance(box->transform()->position(), from) <
                         eng::Math::Distance(best->transform()->position(), from))
            best = box;
    }
    return best;
}

bool NearADesk(eng::Vector3 spot) {
    for (VQPfCashierDeskBase* desk : Live<VQPfCashierDeskBase>()) {
        // The point 1.5 from the desk along the staff's working direction. For a desk at the
        // origin working towards +z, a spot at z 4 is 2.5 away and refused, while one at z 5 is
        // 3.5 away and allowed. Height is ignored.
        const eng::Vector3 front = desk->transform()->position() + desk->GetStaffWorkingDirection() * 1.5f;
        if (std::hypot(front.x - spot.x, front.z - spot.z) < kKeepFreeBeforeADesk) return true;
    }
    return false;
}

// A piece on the floor keeps a walk around the others, so each stays in reach.
bool NearOtherFurniture(eng::Vector3 spot, const VQPfInteractableObjectBase* ghost) {
    for (VQPfInteractableObjectBase* piece : Live<VQPfInteractableObjectBase>()) {
        // The ghost is the very piece being placed. Were it not skipped, its own position could
        // rule out the spot it is meant for. Objects that are not installable furniture do not
        // count either.
        if (piece == ghost || !VQInteractableType::CanInstallInteractableTypeAtPlace(piece->InteractableType())) continue;
        const eng::Vector3 at = piece->transform()->position();
        if (std::hypot(at.x - spot.x, at.z - spot.z) < kRoomAroundFurniture) return true;
    }
    return false;
}

int ItemsIn(const VQPfContainerBox& box) {
    const VQPfContainerSpace* space = box.ContainerSpace();
    return space ? space->GetCurrentOccupyCount() : 0;
}

// With the ghost out of the box in hand, sweeps the view down over `spot` and taps Place each time
// the crosshair rests on `area`; true once the piece has left the box.
bool SweepAndPlace(VQPfCharacterPlayer& player, VQPfContainerBox& box, VQPfFurnitureInstallableArea& area,
                   eng::Vector3 spot) {
    // Success is read from the box, not from the tap: the count drops only when the piece has
    // really left, and this also works for a box that holds several pieces.
    const int before = ItemsIn(box);
    for (float side : {0.f, 8.f, -8.f}) {
        // Each sideways attempt first turns back to the spot, so the offsets of +40 and -40 do not
        // add up.
        if (!PlayDriver::TurnTowards(spot, 3.f)) return false;
        if (side != 0.f) PlayDriver::LookDrag({side * 5.f, 0});
        // Starts above the target, then the loop lowers the view by 20 a step. Its 45 steps cover
        // 900, which ends 500 below the starting view.
        PlayDriver::LookDrag({0, 400});
        for (int step = 0; step < 45; ++step) {
            PlayWorld::Step(4);
            // Compared with this exact area, because a tap while the crosshair rests on a
            // neighbouring one would put the piece there.
            if (player.CurrentFurnitureInstallableArea() == &area) {
                PlayDriver::TapAction(Action::PlaceFurniture_Place);
                PlayWorld::Step(6);
                // A tap may leave the piece in the box; the sweep then goes on lower and tries
                // again.
                if (ItemsIn(box) < before) return true;
            }
            PlayDriver::LookDrag({0, -20});
        }
    }
    return ItemsIn(box) < before;
}

}  // namespace

// Takes the piece from its box to a place in the cafe: get the box in hand, open it, rank the
// areas that accept the piece, try spot after spot, then throw the box away. `forDesk` matters
// only for beverage machines. A box already in the player's hand is used as it is, so the caller
// makes sure that it holds `piece`.
bool PlaceTheDeliveredFurniture(VQType piece, std::string& why, VQType forDesk) {
    if (!LeaveTheCashierDesk(why)) return false;
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player) {
        why = "no player";
        return false;
    }
    VQPfContainerBox* box = player->GetHoldingContainerBox();
    if (!box) {
        box = NearestBoxOf(piece, player->GetPosition());
        if (!box) {
            why = "no box holds furniture type " + std::to_string(int(piece));
            return false;
        }
        if (!PlayDriver::WalkTo(box->transform()->position(), 1.4f)) {
            why = "no walk to the furniture's box";
            return false;
        }
        if (!PlayDriver::AimAt(box)) {
            why = "the aim marker never rested on the furniture's box";
            return false;
        }
        // Two waits, because the pick-up button may need a moment to appear and the box needs more
        // time to reach the hand after the tap. The shown actions go into `why` to tell which
        // button was on screen instead.
        if (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::CommonPickUp); }, 3.f) ||
            !PlayDriver::RunUntil([box] { return box->IsBoxHeld(); }, 5.f)) {
            why = "the furniture's box was not picked up; shown: " + PlayDriver::ShownActions();
            return false;
        }
    }
    // A box that was in hand from the start may be open already, and then there is no open button
    // to wait for.
    if (!box->IsBoxOpened() &&
        (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::BoxOpen); }, 3.f) ||
         !PlayDriver::RunUntil([box] { return box->IsBoxOpened(); }, 5.f))) {
        why = "the furniture's box did not open; shown: " + PlayDriver::ShownActions();
        return false;
    }
    std::vector<VQPfFurnitureInstallableArea*> areas;
    for (VQPfFurnitureInstallableArea* area : Live<VQPfFurnitureInstallableArea>())
        if (area->CanInteractableTypeBeInstalled(piece)) areas.push_back(area);
    if (areas.empty()) {
        why = "no install area of the cafe takes furniture type " + std::to_string(int(piece));
        return false;
    }
    // Taken once, before any walking between areas, so the sort below measures all distances from
    // the same point.
    const eng::Vector3 from = player->GetPosition();
    // A drink machine works only for the desks of the counter it stands on.
    const bool machine = VQInteractableType::IsInteractableKindBeverageMachine(piece);
    auto servesTheDesk = [machine, forDesk](VQPfFurnitureInstallableArea* area) {
        if (!machine) return true;
        const std::vector<VQType>& desks = area->ConnectedCashierDeskType();
        return std::find(desks.begin(), desks.end(), forDesk) != desks.end();
    };
    // Areas that serve the desk come first, then the nearer ones. For anything but a machine the
    // first test is equal for all, and distance alone decides. Areas that do not serve the desk
    // stay in the list as a last resort, so a caller who needs a certain desk has to check
    // afterwards.
    std::sort(areas.begin(), areas.end(), [&](auto* a, auto* b) {
        if (servesTheDesk(a) != servesTheDesk(b)) return servesTheDesk(a);
        return eng::Math::Distance(a->transform()->position(), from) <
               eng::Math::Distance(b->transform()->position(), from);
    });
    // A set, because both passes visit the same areas and each name should appear once in the
    // message.
    std::set<std::string> tried;
    // Room kept around the other pieces first; a full cafe takes what space there is.
    for (int pass = 0; pass < 2; ++pass)
    for (VQPfFurnitureInstallableArea* area : areas) {
        tried.insert(area->gameObject()->name());
        // The distance rules concern floor areas alone; walls and counters skip them. In the
        // second pass a floor spot may be close to other furniture, but still not before a desk.
        for (const eng::Vector3& spot : SpotsOn(*area, machine)) {
            // A player keeps the floor before the counters free: the queue and the walk to the
            // desks go there.
            if (area->AttachAreaType() == VQInteractableType::VQAttachAreaType::Floor &&
                (NearADesk(spot) || (pass == 0 && NearOtherFurniture(spot, box->ContainerSpace()->PeekInventoryItem()))))
                continue;
            if (!PlayDriver::WalkTo(spot, 1.6f)) continue;
            if (SweepAndPlace(*player, *box, *area, spot)) {
                if (const char* on = std::getenv("CAFE_PLAY_TRACE"); on && *on == '1')
                    std::fprintf(stderr, "furniture %d placed on %s near %.2f, %.2f, %.2f\n", int(piece),
                                 area->gameObject()->name().c_str(), spot.x, spot.y, spot.z);
                PlayWorld::Step(20);
                // The result is that of throwing the box away, so false can also mean that the
                // piece stands in place but its box could not be disposed of.
                return ThrowAwayTheEmptyBox(why);
            }
        }
    }
    why = "no install area took furniture type " + std::to_string(int(piece)) + "; tried";
    for (const std::string& name : tried)
        why += " " + name;
    return false;
}

bool ClearATable(std::string& why) {
    // Cleared first, because false with an empty `why` means there was no tray to clear, while
    // false with a text means the attempt failed. That check also comes before leaving the desk,
    // so the player does not walk off for nothing.
    why.clear();
    std::vector<VQPfCustomerTrayTrash*> trays = Live<VQPfCustomerTrayTrash>();
    if (trays.empty()) return false;
    if (!LeaveTheCashierDesk(why)) return false;
    VQPfCustomerTrayTrash* tray = trays.front();
    // The tray can be destroyed or switched off by the tap below, and the wait keeps looking at
    // it. The reference notices this, where the raw pointer would dangle.
    const eng::Ref<VQPfCustomerTrayTrash> held(tray);
    if (!PlayDriver::WalkTo(tray->transform()->position(), 1.3f)) {
        why = "no walk to the table's tray";
        return false;
    }
    if (!PlayDriver::AimAt(tray)) {
        why = "the aim marker never rested on the table's tray";
        return false;
    }
    // Taps again on each check until the tray is gone, so one missed tap does not fail the chore.
    // Gone means destroyed or inactive.
    if (!PlayDriver::RunUntil(
            [&held] {
                if (held && held->gameObject()->activeInHierarchy()) PlayDriver::TapAimed();
                return !held || !held->gameObject()->activeInHierarchy();
            },
            3.f)) {
        why = "a tap on the tray left it on the table";
        return false;
    }
    return true;
}

// Opens the price page through the menu card of the first machine of this type that has one. With
// `closeTheApp` false the page is left open for the caller to work on.
bool TapTheMenuOf(VQType machineType, std::string& why, bool closeTheApp) {
    if (!LeaveTheCashierDesk(why)) return false;
    VQPfPriceTag* tag = nullptr;
    // The tag is assigned inside the condition, so a machine without a menu card is passed over
    // and the search goes on to the next of the type.
    for (VQPfBeverageMachineBase* machine : Live<VQPfBeverageMachineBase>())
        if (machine->InteractableType() == machineType && (tag = machine->GetPriceTagForMenu(0))) break;
    if (!tag) {
        why = "no machine of type " + std::to_string(int(machineType)) + " with a menu card stands in the cafe";
        return false;
    }
    // Where its staff stands first, then around the card, until the marker rests on it.
    const auto* facility = dynamic_cast<const VQPfStaffOccupyFacilityBase*>(tag->ConnectedContainer());
    const eng::Transform* point = facility ? facility->GetStaffWorkingPoint() : nullptr;
    std::vector<std::pair<eng::Vector3, float>> stands;
    // Tried first when the machine has a working point; the ring around the card serves when there
    // is none or the card cannot be aimed at from there.
    if (point) stands.push_back({point->position(), 0.4f});
    const eng::Vector3 at = tag->transform()->position();
    for (float d : {1.1f, 1.5f})
        for (int i = 0; i < 8; ++i) {
            // Steps of an eighth of a turn, pi / 4. For the inner ring, i = 2 gives 1.5708 and
            // thus a stand 1.1 away along z. The two rings make 16 stands.
            const float a = float(i) * 0.785398f;
            stands.push_back({{at.x + d * std::cos(a), 0.f, at.z + d * std::sin(a)}, 0.3f});
        }
    bool aimed = false;
    // Remembers whether any stand was reached, so that the message can tell a blocked way from a
    // card that could not be aimed at.
    bool walked = false;
    for (const auto& [stand, near] : stands) {
        if (!PlayDriver::WalkTo(stand, near)) continue;
        walked = true;
        if ((aimed = PlayDriver::AimAt(tag))) break;
    }
    if (!aimed) {
        why = walked ? "the aim marker never rested on the machine's menu card" : "no walk to the machine";
        return false;
    }
    if (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::Price_SetPrice); }, 3.f)) {
        why = "no price button at the machine; shown: " + PlayDriver::ShownActions();
        return false;
    }
    PlayWorld::Step(30);
    return !closeTheApp || CloseTheOrderApp(why);
}

namespace {

// Declared here because TapOnStaffCard uses it ahead of its definition.
bool TapOnTheList(VQPfUISimpleButton* button, std::string& why);

VQPfUIOrderAppPageStaffItem* StaffCard(Staff staff) {
    for (VQPfUIOrderAppPageStaffItem* card : Live<VQPfUIOrderAppPageStaffItem>())
        if (card->StaffType() == staff) return card;
    return nullptr;
}

// Staff who are neither barista nor stock clerk fall through to the busser tab.
Tab StaffTab(Staff staff) {
    return DescriptorElement::Staff_IsTypeBarista(staff)      ? Tab::Staff_Barista
           : DescriptorElement::Staff_IsTypeStockClerk(staff) ? Tab::Staff_StockClerk
                                                              : Tab::Staff_Busser;
}

// The shared path of hiring and training. `pick` selects the button once the card exists, and
// `done` reads the saved data to tell whether the tap had its effect.
bool TapOnStaffCard(Staff staff, VQPfUISimpleButton* (*pick)(const VQPfUIOrderAppPageStaffItem&),
                    const std::function<bool()>& done, std::string& why) {
    if (!OpenThePhoneAt(Tab::Staff, StaffTab(staff), why)) {
        // A separate string, so that closing the app cannot overwrite the reason already in `why`.
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    VQPfUIOrderAppPageStaffItem* card = nullptr;
    // The outcome of the wait is not tested here; a card that never came stays null and is
    // reported below.
    PlayDriver::RunUntil([&] { return (card = StaffCard(staff)) != nullptr; }, 2.f);
    VQPfUISimpleButton* button = card ? pick(*card) : nullptr;
    if (!Shown(button)) {
        why = card ? "the staff card of " + std::to_string(int(staff)) + " shows no such button"
                   : "no staff card of " + std::to_string(int(staff));
        CloseTheOrderApp(why);
        return false;
    }
    if (!TapOnTheList(button, why)) {
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    // Waits on both sides of the dialogs: one may have to be answered before the change happens,
    // or may appear because of it. If the change is already there, the second wait ends at once.
    PlayDriver::RunUntil([&] { return done(); }, 3.f);
    AnswerTheRaisedDialogs();
    const bool ok = PlayDriver::RunUntil([&] { return done(); }, 3.f);
    std::string closing;
    CloseTheOrderApp(closing);
    if (!ok) why = "the staff card's button did not do it for " + std::to_string(int(staff));
    return ok;
}

// Taps a button on a card of a phone list, swiping the list along first while the card lies
// outside the screen.
bool TapOnTheList(VQPfUISimpleButton* button, std::string& why) {
    // Swiping lets frames pass in which the list may drop the card, so the button is followed by
    // reference and checked again before each use.
    const eng::Ref<VQPfUISimpleButton> held(button);
    for (int swipe = 0; swipe < 8 && held; ++swipe) {
        eng::Vector2 at;
        if (!PlayDriver::ScreenCentreOf(held.Get(), at)) break;
        const float height = float(eng::Screen::height());
        // A button within 80 pixels of the top or bottom edge counts as outside and is swiped
        // further in before the tap.
        if (at.y > 80.f && at.y < height - 80.f) return TapButton(held.Get(), why);
        // Screen y grows upwards: a swipe up brings the later rows in.
        const float direction = at.y <= 80.f ? 1.f : -1.f;
        // On a screen 1000 high, a card too low is fetched by a drag from 350 up to 650, a card
        // too high by the same drag reversed. The finger stays at the card's own x.
        PlayDriver::Drag({at.x, height * 0.5f - direction * height * 0.15f},
                         {at.x, height * 0.5f + direction * height * 0.15f}, 12);
        // A flung list glides on: the tap waits until the card rests.
        eng::Vector2 last{-1.f, -1.f};
        int still = 0;
        PlayDriver::RunUntil(
            [&] {
                eng::Vector2 now;
                if (!held || !PlayDriver::ScreenCentreOf(held.Get(), now)) return true;
                // At rest means four checks in a row with less than half a pixel of movement.
                // `last` starts off screen, so the first check normally counts as movement. A card
                // that vanishes ends the wait.
                still = std::abs(now.x - last.x) + std::abs(now.y - last.y) < 0.5f ? still + 1 : 0;
                last = now;
                return still >= 4;
            },
            3.f);
    }
    // Reached when eight swipes were not enough or the position could not be found; a button that
    // still exists gets one last attempt.
    return held && TapButton(held.Get(), why);
}

}  // namespace

bool HireByPhone(Staff staff, bool permanently, std::string& why) {
    if (!LeaveTheCashierDesk(why)) return false;
    // Fetches the saved data anew on each call, since it is polled over many frames, and asks for
    // the kind of hire that was requested.
    auto hired = [staff, permanently] {
        ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
        return cafe && (permanently ? cafe->Staff().IsStaffHiredPermanantly(staff)
                                    : cafe->Staff().IsStaffHiredTemporarily(staff));
    };
    if (permanently) {
        const VQStaticDataStaffInfo* table = VQStaticData::HasInstance() ? VQStaticData::Instance()->StaffInfo() : nullptr;
        ArchiveItems* items = PlayWorld::Items();
        // Checked before the phone comes out. If the table or the items cannot be had, the check
        // is passed over and the card itself decides.
        if (table && items && items->Energy() < table->PermanantHirePriceOf(staff)) {
            why = "energy " + std::to_string(items->Energy()) + " of the hire's " +
                  std::to_string(table->PermanantHirePriceOf(staff));
            return false;
        }
        return TapOnStaffCard(staff, &Probe::Permanent, hired, why);
    }
    return TapOnStaffCard(
        staff,
        [](const VQPfUIOrderAppPageStaffItem& card) {
            // Prefers the free hire and falls back to paying with energy. If that button is hidden
            // too, TapOnStaffCard reports that the card shows no such button.
            return Shown(Probe::Free(card)) ? Probe::Free(card) : Probe::ByEnergy(card);
        },
        hired, why);
}

bool TrainByPhone(Staff staff, std::string& why) {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    // Read before the tap: it prices the next step, so level 2 looks up the price of level 3, and
    // it is the mark the level must exceed for the training to count as done.
    const int level = cafe ? cafe->Staff().GetStaffLevel(staff) : 0;
    const VQStaticDataStaffInfo* table = VQStaticData::HasInstance() ? VQStaticData::Instance()->StaffInfo() : nullptr;
    if (ArchiveItems* items = PlayWorld::Items();
        table && items && items->Money() < table->UpgradingPriceOf(staff, level + 1)) {
        // The message cuts the amounts to whole numbers while the comparison uses the exact ones,
        // so 99.6 against 99.9 fails and reads as 99 of 99.
        why = "money " + std::to_string(int(items->Money())) + " of the training's " +
              std::to_string(int(table->UpgradingPriceOf(staff, level + 1)));
        return false;
    }
    if (!LeaveTheCashierDesk(why)) return false;
    return TapOnStaffCard(
        staff, &Probe::Train,
        [staff, level] {
            ArchiveCityDataWrapper* c = PlayWorld::Cafe();
            return c && c->Staff().GetStaffLevel(staff) > level;
        },
        why);
}

bool BuyServicePack(DescriptorElement::VQOrderAppServiceType pack, std::string& why) {
    if (!LeaveTheCashierDesk(why)) return false;
    if (!OpenThePhoneAt(Tab::Service, Tab::Service_Service, why)) {
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    VQPfUIOrderAppPageServiceServiceItemBase* card = nullptr;
    PlayDriver::RunUntil(
        [&] {
            for (auto* c : Live<VQPfUIOrderAppPageServiceServiceItemBase>())
                if (c->OrderAppServieType() == pack) card = c;
            return card != nullptr;
        },
        2.f);
    // The price is taken from the card, so unlike the other chores this one can compare it only
    // after the phone is open, and has to close the phone when the energy falls short.
    if (ArchiveItems* items = PlayWorld::Items(); card && items && items->Energy() < card->EnergyPrice()) {
        why = "energy " + std::to_string(items->Energy()) + " of the pack's " + std::to_string(card->EnergyPrice());
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    // The null test comes first, because Button() is called on the card in the same condition.
    if (!card || !TapOnTheList(card->Button(), why)) {
        if (!card) why = "no card of service pack " + std::to_string(int(pack));
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    // The purchase counts once it stands in the saved data, not when the button has been tapped.
    auto owned = [pack] {
        ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
        return cafe && cafe->ExpansionPack().IsExpansionPackPurchased(pack);
    };
    PlayDriver::RunUntil(owned, 3.f);
    AnswerTheRaisedDialogs();
    const bool ok = PlayDriver::RunUntil(owned, 3.f);
    std::string closing;
    CloseTheOrderApp(closing);
    if (!ok) why = "the pack's card did not buy pack " + std::to_string(int(pack));
    return ok;
}

bool OpenCafeService(DescriptorElement::VQCafeServiceType service, std::string& why) {
    // Its price first, as the card shows it: the phone comes out once it can be paid.
    const VQStaticDataCafeService* services = VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeService() : nullptr;
    // The level is checked before the money, so a service that is still locked is reported as
    // locked even when the money is short as well.
    if (ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
        services && cafe && cafe->GlobalData().CafeLevel_GetCurrentLevel() < services->GetUnlockLevelOf(service)) {
        why = "level " + std::to_string(cafe->GlobalData().CafeLevel_GetCurrentLevel()) + " of the service's " +
              std::to_string(services->GetUnlockLevelOf(service));
        return false;
    }
    if (ArchiveItems* items = PlayWorld::Items();
        services && items && items->Money() < services->GetOpeningCost(service)) {
        why = "money " + std::to_string(int(items->Money())) + " of the service's " +
              std::to_string(int(services->GetOpeningCost(service)));
        return false;
    }
    if (!LeaveTheCashierDesk(why)) return false;
    if (!OpenThePhoneAt(Tab::Manage, Tab::Manage_ServiceGrowth, why)) {
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    VQPfUIOrderAppPageManageCafeServiceItem* card = nullptr;
    PlayDriver::RunUntil(
        [&] {
            for (auto* c : Live<VQPfUIOrderAppPageManageCafeServiceItem>())
                if (c->CafeServiceType() == service) card = c;
            return card != nullptr;
        },
        2.f);
    // A card without a visible open button gets its own message, apart from a card that never
    // appeared.
    if (!card || !Shown(card->OpenButton())) {
        why = card ? "the card of cafe service " + std::to_string(int(service)) + " shows no open button"
                   : "no card of cafe service " + std::to_string(int(service));
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    if (!TapOnTheList(card->OpenButton(), why)) {
        std::string closing;
        CloseTheOrderApp(closing);
        return false;
    }
    auto opened = [service] {
        ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
        return cafe && cafe->GlobalData().CafeService_IsOpened(service);
    };
    PlayDriver::RunUntil(opened, 3.f);
    AnswerTheRaisedDialogs();
    const bool ok = PlayDriver::RunUntil(opened, 3.f);
    std::string closing;
    CloseTheOrderApp(closing);
    if (!ok) why = "the open button did not open cafe service " + std::to_string(int(service));
    return ok;
}

namespace {

// Anything that is not a coffee, juice or blender drink, such as a cake, gives None, and
// DeskThatMakes then finds no desk.
VQType MachineTypeFor(VQInteractableType::VQRecipeType recipe) {
    if (VQInteractableType::IsRecipeTypeCoffee(recipe)) return VQType::CoffeeMachine_CoffeeMachine;
    if (VQInteractableType::IsRecipeTypeJuice(recipe)) return VQType::Juicer_Juicer;
    if (VQInteractableType::IsRecipeTypeBlender(recipe)) return VQType::Blender_Blender;
    return VQType::None;
}

VQPfCashierDeskBase* DeskOfType(VQType type) {
    for (VQPfCashierDeskBase* desk : Live<VQPfCashierDeskBase>())
        if (desk->InteractableType() == type) return desk;
    return nullptr;
}

}  // namespace

// Any kind of machine counts here, not only the coffee machine that SetAMachineUpFor places.
bool AnyMachineWorksFor(VQType desk) {
    for (VQPfBeverageMachineBase* machine : Live<VQPfBeverageMachineBase>())
        if (machine->CashierDesk_CanWork(desk)) return true;
    return false;
}

// FrontDesk1 wins as soon as any suitable machine serves it. Other desks are only remembered in
// `found`, where the first one stays. If the first machine works for the drive-through and the
// second for FrontDesk1, the result is FrontDesk1; if the second works for another front desk, it
// remains the drive-through.
VQPfCashierDeskBase* DeskThatMakes(VQInteractableType::VQRecipeType recipe) {
    const VQType kind = MachineTypeFor(recipe);
    VQPfCashierDeskBase* found = nullptr;
    for (VQPfBeverageMachineBase* machine : Live<VQPfBeverageMachineBase>()) {
        if (kind == VQType::None || machine->InteractableType() != kind) continue;
        if (machine->CashierDesk_CanWork(VQType::CashierDesk_FrontDesk1))
            if (VQPfCashierDeskBase* front = DeskOfType(VQType::CashierDesk_FrontDesk1)) return front;
        // Another front desk, else the drive-through's window, where cars order it too.
        for (VQType type : VQInteractableType::GetAllCashierDeskTypes())
            if (!found && VQInteractableType::IsInteractableTypeFrontDesk(type) && machine->CashierDesk_CanWork(type))
                found = DeskOfType(type);
        if (!found && machine->CashierDesk_CanWork(VQType::CashierDesk_DriveThru1))
            found = DeskOfType(VQType::CashierDesk_DriveThru1);
    }
    return found;
}

// Skips ordering when a coffee machine is already in the player's hand or boxed somewhere in the
// cafe, so a repeated call after a failed placement does not buy a second one.
bool SetAMachineUpFor(VQType desk, std::string& why) {
    const VQType machine = VQType::CoffeeMachine_CoffeeMachine;
    VQPfCharacterPlayer* player = PlayWorld::Player();
    const bool inHand = player && player->GetHoldingContainerBox() && player->GetHoldingContainerBox()->ContainerSpace() &&
                        player->GetHoldingContainerBox()->ContainerSpace()->CurrentInventoryItemType() == machine;
    // Only the existence of such a box matters here, so the origin will do as a position when
    // there is no player.
    if (!inHand && !NearestBoxOf(machine, player ? player->GetPosition() : eng::Vector3{})) {
        if (!LeaveTheCashierDesk(why) || !OpenTheOrderApp(why)) return false;
        if (!OrderStock(machine, 1, why)) {
            std::string closing;
            CloseTheOrderApp(closing);
            return false;
        }
        if (!CloseTheOrderApp(why) || !WaitForTheDeliveryOrUseEnergy(why, false)) return false;
    }
    if (!PlaceTheDeliveredFurniture(machine, why, desk)) return false;
    // Needed because placing merely prefers areas that serve the desk and may end on another. The
    // check accepts any machine that works for the desk, including one that stood there before.
    if (!AnyMachineWorksFor(desk)) {
        why = "the coffee machine was placed where it does not work for desk " + std::to_string(int(desk));
        return false;
    }
    return true;
}

bool TakeTheDriveThroughDesk(std::string& why) {
    VQPfCafe* cafe = Cafe();
    // Null while the cafe is not up; TakeTheDesk is handed that null as it is.
    VQPfCashierDeskBase* desk = cafe ? cafe->DriveThruDesk() : nullptr;
    return TakeTheDesk(desk, why);
}

}  // namespace cafe::test
