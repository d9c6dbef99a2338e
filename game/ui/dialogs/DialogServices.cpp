#include "game/ui/dialogs/DialogServices.h"

#include "engine/events/EventBus.h"
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe {

bool DialogServices::SpendEnergy(int price, bool announceEarningEffect) {
    ArchiveManager* archive = Archive();
    if (!archive) return false;
    ArchiveItems& items = archive->Items();
    if (items.Energy() < price) return false;
    items.SetEnergy(items.Energy() - price);
    items.Save();
    eng::EventBus::Broadcast("EVENT_ENERGY_CHANGED", items.Energy());
    if (announceEarningEffect) eng::EventBus::Broadcast("EVENT_ENERGY_EARNING_EFFECT", -price);
    return true;
}

std::string DialogServices::Term(std::string_view key) {
    if (!VQLocaleHandler::HasInstance()) return {};
    return VQLocaleHandler::Instance()->GetLocalizedString(key);
}

}  // namespace cafe
