/*
 * Opens a pooled tap hand on a world object and counts the showing in the tutorial record, in one
 * static call.
 */
#include "game/world/objects/VQWorldTapHint.h"

#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/links/IVQPfUITutorialTap.h"

namespace cafe {

IVQPfUITutorialTap* VQWorldTapHint::Show(eng::Transform* target, int tutorialID, int maxCount,
                                         bool destroyOnTouch) {
    if (tutorialID == 0 || !target || !Managers::HasInstance()) return nullptr;
    Managers* hub = Managers::Instance();
    ArchiveManager* archive = hub->Archive();
    if (!archive || !hub->ObjectPool()) return nullptr;
    // With maxCount 1, a stored count of 0 passes and a stored count of 1 returns null.
    if (archive->Tutorial().GetTutorialShowCountForTutorialID(tutorialID) >= maxCount) return nullptr;
    auto* tap =
        hub->ObjectPool()->CreateObject<IVQPfUITutorialTap>(VQObjectPoolItemType::VQPfUITutorialTap, nullptr);
    if (!tap) return nullptr;
    tap->SetDestroyOnMouseTouch(destroyOnTouch);
    tap->SetIsTargetInWorld(true);
    tap->SetTapTarget(target);
    tap->StartTutorial(0.f);
    // Counted only once the hand exists, so a failed creation does not use up a showing.
    archive->Tutorial().AddTutorialShowCountForTutorialID(tutorialID, 1);
    archive->Tutorial().Save();
    return tap;
}

}  // namespace cafe
