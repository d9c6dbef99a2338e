#pragma once
// One pre-placed order row of the delivery order screen.
#include <string>

#include "game/core/util/SceneBehaviourProperty.h"

namespace eng {
class WorldText;
}

namespace cafe {

class VQPfDeliveryOrderScreenItemOrder : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    void SetOrderText(const std::string& text);
    std::string OrderText() const;

private:
    eng::Ref<eng::WorldText> _textOrder;
};

}  // namespace cafe
