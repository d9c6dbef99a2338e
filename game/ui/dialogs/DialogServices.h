#pragma once
// The hub services the dialogs spend from, each null when missing.
#include <optional>
#include <string>

#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"

namespace cafe {

class ArchiveCityDataWrapper;
class VQPfUISimpleButton;
class VQPfUITutorialTap;

struct DialogServices {
    static Managers* Hub() { return Managers::HasInstance() ? Managers::Instance() : nullptr; }
    static ArchiveManager* Archive() {
        Managers* hub = Hub();
        return hub ? hub->Archive() : nullptr;
    }
    static ArchiveCityDataWrapper* City() {
        ArchiveManager* archive = Archive();
        return archive ? archive->CurrentCityData() : nullptr;
    }
    static void PlayUpgraded() {
        Managers* hub = Hub();
        if (AudioManager* audio = hub ? hub->Audio() : nullptr) audio->PlaySfxUpgraded();
    }
    // Takes `price` energy when the player has it, saves and announces the new balance (and the
    // spending, for the earning effect); false and nothing changed otherwise.
    static bool SpendEnergy(int price, bool announceEarningEffect);
    // The first-time hand over a button on screen: shown, counted and saved only while the
    // tutorial `tutorialID` has never been shown, drawn at `sortOrder` when given. Null when it
    // was shown before or cannot be made.
    static VQPfUITutorialTap* ShowFirstTimeTapHint(VQPfUISimpleButton* button, int tutorialID, bool destroyOnTouch,
                                                   std::optional<int> sortOrder = std::nullopt);
    // The localised term, or empty without the localisation front end.
    static std::string Term(std::string_view key);
};

}  // namespace cafe
