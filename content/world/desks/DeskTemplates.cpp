/*
 * Ties the builders of the three pooled desk items to paths derived from their pool types.
 */
#include "content/world/desks/DeskTemplates.h"

#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {

void RegisterDeskTemplates() {
    using PT = VQObjectPoolItemType;
    // The tray's builder stamps this same enumerator on its component, so change the two together.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(PT::VQPfCustomerTray), BuildVQPfCustomerTray);
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(PT::VQPfCustomerTrayTrash),
                             BuildVQPfCustomerTrayTrash);
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(PT::VQPfEffectMoneyForTipBox),
                             BuildVQPfEffectMoneyForTipBox);
}

}  // namespace cafe::content
