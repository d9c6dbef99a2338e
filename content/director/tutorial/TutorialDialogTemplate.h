#pragma once
// The look and move dialogs share one layout: a rounded panel near the top of the screen with an
// icon and a one-line hint; only the icon and the line differ.
#include <string_view>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

struct TutorialDialogLook {
    const char* iconSprite;
    const char* termKey;
    const char* english;
};

// `T` is the dialog class of the template; the root is named after it.
template <class T>
eng::GameObject* BuildTutorialDialog(eng::Transform* parent, const TutorialDialogLook& look);

}  // namespace cafe::content
