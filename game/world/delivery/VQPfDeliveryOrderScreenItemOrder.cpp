/*
 * Writes and reads the text of one order row, ignoring writes and returning an empty string when
 * the label is not assigned.
 */
#include "game/world/delivery/VQPfDeliveryOrderScreenItemOrder.h"

#include "engine/render/WorldText.h"

namespace cafe {

void VQPfDeliveryOrderScreenItemOrder::SetOrderText(const std::string& text) {
    if (eng::WorldText* label = _textOrder.Get()) label->SetText(text);
}

std::string VQPfDeliveryOrderScreenItemOrder::OrderText() const {
    const eng::WorldText* label = _textOrder.Get();
    return label ? label->text() : std::string();
}

}  // namespace cafe
