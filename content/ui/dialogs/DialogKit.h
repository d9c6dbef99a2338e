#pragma once
// The frame every dialog template shares: its own canvas, a full-screen pivot with the dimmed
// blocker (which doubles as the border exit), a panel that pops in, a header and a close button
// at the panel's top right.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class Canvas;
class RectTransform;
class Transform;
class Text;
}  // namespace eng

namespace cafe {
class VQPfUISimpleButton;
}

namespace cafe::content {

// Sorting order of a dialog's canvas: above the HUD and the checkout screens, under the
// close-cafe hint (299) and the settings screen.
inline constexpr int kDialogCanvasOrder = 240;
inline constexpr int kSettingsCanvasOrder = 260;
inline constexpr int kIntroCanvasOrder = 280;

struct DialogFrame {
    eng::Canvas* canvas = nullptr;
    eng::Transform* pivot = nullptr;
    eng::RectTransform* panel = nullptr;
    VQPfUISimpleButton* border = nullptr;
    VQPfUISimpleButton* close = nullptr;
    eng::Text* title = nullptr;
};

class DialogKit {
public:
    // `withClose` adds the close button at the panel's top right.
    static DialogFrame Frame(std::string_view name, eng::Transform* parent, eng::Vector2 panelSize,
                             std::string_view title, bool withClose = true,
                             int sortingOrder = kDialogCanvasOrder);
    // A wrapped body text on the panel.
    static eng::Text* Body(eng::Transform* panel, std::string_view text, eng::Vector2 pos, eng::Vector2 box);
};

}  // namespace cafe::content
