#pragma once
// Three dialogs embed a card of the order app. The order app's content registers a builder per
// card; a dialog template builds the card into its slot when one is registered and otherwise
// shows the dialog's frame alone (the dialog then returns at once when shown).
#include <functional>

namespace eng {
class Component;
class Transform;
}  // namespace eng

namespace cafe::content {

class QueryDialogCards {
public:
    enum class Card { ManageMenuPriceItem, StaffItem, StaffQueryBaristaWorkstationItem };
    // Builds the card under `slot` (a rectangle filling the dialog's card area) and returns the
    // component that implements the card's interface.
    using Builder = std::function<eng::Component*(eng::Transform* slot)>;

    static void Register(Card card, Builder builder);
    static bool Has(Card card);
    // Null when no builder is registered.
    static eng::Component* Build(Card card, eng::Transform* slot);
    static void Clear();
};

}  // namespace cafe::content
