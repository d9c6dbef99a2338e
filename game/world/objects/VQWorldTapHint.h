#pragma once
// The tap hand on a world object, rationed by the tutorial record: every world hint (interactables,
// trays, tray trash, the open sign) opens through here so the counting rule lives in one place.
namespace eng {
class Transform;
}

namespace cafe {

class IVQPfUITutorialTap;

class VQWorldTapHint {
public:
    // Opens the hand (pool item 58003) on `target` while hint `tutorialID` has been shown fewer than
    // `maxCount` times, counts the showing and saves the record. Null when nothing was opened.
    static IVQPfUITutorialTap* Show(eng::Transform* target, int tutorialID, int maxCount,
                                    bool destroyOnTouch);
};

}  // namespace cafe
