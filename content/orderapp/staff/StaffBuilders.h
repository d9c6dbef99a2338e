#pragma once
// Sub-builders of the staff tab: the router with its three list pages, the staff card (also the
// hire dialog's) and the barista card of the counter dialog.
#include "content/orderapp/OrderAppParts.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaff.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffItem.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem.h"

namespace cafe::content {

struct StaffBuilders {
    static constexpr const char* kStaffCard = "StaffCard";
    static constexpr float kListCardWidth = 1240;
    static constexpr float kDialogCardWidth = 1000;
    static constexpr float kCardHeight = 330;

    static VQPfUIOrderAppPageStaff* StaffRouter(eng::Transform* parent);
    // A staff card `width` wide, centred in its parent; it shows Barista1 until given a type.
    static VQPfUIOrderAppPageStaffItem* StaffCard(eng::Transform* parent, float width);
    static VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem* WorkstationCard(eng::Transform* slot);
    // The cards the hire and counter dialogs embed.
    static void RegisterDialogCards();
};

}  // namespace cafe::content
