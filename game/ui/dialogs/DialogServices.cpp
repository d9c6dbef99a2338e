/*
 * Gives dialogs one place to spend energy, show a one-time tap hint and look up text. Each call
 * looks up its services afresh and returns false, null or an empty string when one is missing, so
 * callers need only test the result.
 */
#include "game/ui/dialogs/DialogServices.h"

#include "engine/events/EventBus.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

bool DialogServices::SpendEnergy(int price, bool announceEarningEffect) {
    ArchiveManager* archive = Archive();
    if (!archive) return false;
    ArchiveItems& items = archive->Items();
    // A balance equal to the price is enough: 5 energy at price 5 leaves 0.
    if (items.Energy() < price) return false;
    items.SetEnergy(items.Energy() - price);
    // Saved before the broadcasts, so listeners react to a balance already stored.
    items.Save();
    eng::EventBus::Broadcast("EVENT_ENERGY_CHANGED", items.Energy());
    // The spending goes out as a negative amount, so a price of 5 sends -5.
    if (announceEarningEffect) eng::EventBus::Broadcast("EVENT_ENERGY_EARNING_EFFECT", -price);
    return true;
}

VQPfUITutorialTap* DialogServices::ShowFirstTimeTapHint(VQPfUISimpleButton* button, int tutorialID,
                                                        bool destroyOnTouch, std::optional<int> sortOrder) {
    Managers* hub = Hub();
    ArchiveManager* archive = Archive();
    if (!hub || !archive || !button || !hub->ObjectPool()) return nullptr;
    if (archive->Tutorial().GetTutorialShowCountForTutorialID(tutorialID) != 0) return nullptr;
    auto* tap = hub->ObjectPool()->CreateObject<VQPfUITutorialTap>(VQObjectPoolItemType::VQPfUITutorialTap, nullptr);
    if (!tap) return nullptr;
    // A screen-space target: the button's centre is already in screen pixels.
    tap->SetIsTargetInWorld(false);
    tap->SetTapTarget(button->GetCenterPoint());
    tap->SetDestroyOnMouseTouch(destroyOnTouch);
    if (sortOrder) tap->SetCanvasSortOrder(*sortOrder);
    tap->StartTutorial(0);
    // Counted only once the hint exists; if creating it failed, the count stays 0 and a later call
    // can try again.
    archive->Tutorial().AddTutorialShowCountForTutorialID(tutorialID, 1);
    archive->Tutorial().Save();
    return tap;
}

std::string DialogServices::Term(std::string_view key) {
    if (!VQLocaleHandler::HasInstance()) return {};
    return VQLocaleHandler::Instance()->GetLocalizedString(key);
}

}  // namespace cafe
