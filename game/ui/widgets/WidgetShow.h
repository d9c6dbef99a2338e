#pragma once
// Shows or hides a widget part's object, touching it only when its own flag differs.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

struct WidgetShow {
    static void Set(eng::Component* part, bool show) {
        if (part && part->gameObject()->activeSelf() != show) part->gameObject()->SetActive(show);
    }
};

}  // namespace cafe
