#pragma once
// Sub-builders of the staff cards' small widgets: a cashier-desk choice and a row of level dots.
#include "content/orderapp/OrderAppParts.h"

namespace cafe::content {

struct OrderAppWidgetBuilders {
    static VQPfUICashierDeskItem* CashierDesk(eng::Transform* parent, eng::Vector2 pos,
                                              VQInteractableType::VQType deskType);
    static VQPfUIDotImageLevelProgress* LevelDots(eng::Transform* parent, eng::Vector2 pos);
};

}  // namespace cafe::content
