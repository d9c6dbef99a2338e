#pragma once
// The kit's tab bar: one tab per type, each with its not-active, active and locked looks, an
// icon, a name, a badge and an upgrade marker, laid out by the bar itself.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/tabs/VQPfUITabMenuControl.h"

namespace eng {
class Transform;
}

namespace cafe::content {

class TabBar {
public:
    using Type = VQPfUITabMenuControl::VQTabMenuItemType;
    static VQPfUITabMenuControl* Build(std::string name, eng::Transform* parent, eng::Vector2 pos,
                                       eng::Vector2 size, const std::vector<Type>& types);
};

}  // namespace cafe::content
