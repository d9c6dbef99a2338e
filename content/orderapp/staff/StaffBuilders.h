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

    // A label that shrinks to fit its box, empty until drawn.
    static eng::Text* Fit(std::string name, eng::Transform* parent, float size, eng::Vector2 pos, eng::Vector2 box,
                          eng::Color color = UIStyle::kInk, bool bold = false,
                          eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter);
    // A currency icon with an amount right of it, the pair centred on `pos`.
    static eng::Text* Amount(std::string name, eng::Transform* parent, const char* icon, eng::Vector2 pos);
};

}  // namespace cafe::content
