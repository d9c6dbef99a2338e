/*
 * Keeps one builder per card in a map created on first use; registering a card again replaces its
 * earlier builder.
 */
#include "content/ui/dialogs/QueryDialogCards.h"

#include <map>

namespace cafe::content {

namespace {
std::map<QueryDialogCards::Card, QueryDialogCards::Builder>& Builders() {
    static std::map<QueryDialogCards::Card, QueryDialogCards::Builder> b;
    return b;
}
}  // namespace

void QueryDialogCards::Register(Card card, Builder builder) {
    Builders()[card] = std::move(builder);
}

bool QueryDialogCards::Has(Card card) {
    return Builders().count(card) > 0;
}

eng::Component* QueryDialogCards::Build(Card card, eng::Transform* slot) {
    auto it = Builders().find(card);
    // An empty std::function can be registered too, and calling it would throw, so it also gives
    // null.
    return it == Builders().end() || !it->second ? nullptr : it->second(slot);
}

void QueryDialogCards::Clear() {
    Builders().clear();
}

}  // namespace cafe::content
