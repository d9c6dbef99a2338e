#pragma once
// A player's hands for the task chain past the first day, built on the play driver: furniture
// carried in its box and placed where the crosshair finds an install area that takes it, a table
// cleared, a machine's menu card tapped, staff hired and trained and packs and services bought on
// the phone. Every act is a touch; the world is read only to know where to look and touch.
#include <string>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {
class VQPfCashierDeskBase;
}

namespace cafe::test {

// Picks up the nearest box holding `piece`, opens it, walks to the install areas that take the
// piece (nearest first; a drink machine on the counter of `forDesk` first, as a player puts it
// where they serve) and turns the view over each until the Place button puts the piece down;
// then throws the empty box away.
bool PlaceTheDeliveredFurniture(VQInteractableType::VQType piece, std::string& why,
                                VQInteractableType::VQType forDesk = VQInteractableType::VQType::CashierDesk_FrontDesk1);
// The desk where `recipe` can be made: the front desk when a machine of its kind works for it,
// else another front desk, else the drive-through's window; null when no machine makes it.
cafe::VQPfCashierDeskBase* DeskThatMakes(VQInteractableType::VQRecipeType recipe);
// True when some drink machine works for `desk`.
bool AnyMachineWorksFor(VQInteractableType::VQType desk);
// A coffee machine bought on the phone, waited for and placed on the counter of `desk`, for a desk
// no drink machine works for yet (the drive-through's window once it opens).
bool SetAMachineUpFor(VQInteractableType::VQType desk, std::string& why);
// Taps the tray a customer left on a table. False with `why` empty when no table holds one.
bool ClearATable(std::string& why);
// Walks to the first machine of `machine`'s type, aims at its menu card, taps its price button and
// closes the app that comes up, prices kept (left open on the menu prices unless `closeTheApp`).
bool TapTheMenuOf(VQInteractableType::VQType machine, std::string& why, bool closeTheApp = true);
// The staff page's card of `staff`: its permanent hire, or the day's hire (free when the card
// offers it, else for energy; never by an advert).
bool HireByPhone(DescriptorElement::VQStaffType staff, bool permanently, std::string& why);
bool TrainByPhone(DescriptorElement::VQStaffType staff, std::string& why);
// The services page's card of `pack`, bought for energy.
bool BuyServicePack(DescriptorElement::VQOrderAppServiceType pack, std::string& why);
// The manage page's card of a cafe service (the drive-through, delivery), opened for money.
bool OpenCafeService(DescriptorElement::VQCafeServiceType service, std::string& why);
// Takes the drive-through's window, as TakeTheFrontDesk takes the front desk.
bool TakeTheDriveThroughDesk(std::string& why);

}  // namespace cafe::test
