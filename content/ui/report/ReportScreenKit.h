#pragma once
// What the end-of-day screens share in their templates: a titled dialog frame without a close
// button (each screen's own button is the only way on), and the screen component on the frame's
// canvas with the frame's pivot and scaling panel wired in.
#include <string_view>

#include "content/ui/dialogs/DialogKit.h"
#include "engine/ui/Canvas.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"

template <>
struct eng::Designer<struct ReportScreenKitTag> {
    static void Frame(cafe::VQPfUIDialogBase& d, const cafe::content::DialogFrame& f) {
        d._pivot = f.pivot;
        d._rootScale = f.panel;
    }
};

namespace cafe::content {

class ReportScreenKit {
public:
    static DialogFrame Frame(std::string_view name, eng::Transform* parent, eng::Vector2 panelSize,
                             std::string_view title) {
        return DialogKit::Frame(name, parent, panelSize, title, false);
    }

    template <class Screen>
    static Screen* AddScreen(const DialogFrame& f) {
        auto* screen = f.canvas->gameObject()->AddComponent<Screen>();
        eng::Designer<ReportScreenKitTag>::Frame(*screen, f);
        return screen;
    }
};

}  // namespace cafe::content
