#pragma once
// What the director reads of the order-app page that raised a city-change event.
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe {

class IVQPfUIOrderAppPageBase {
public:
    using VQTabMenuItemType = VQLocaleHandler::VQTabMenuItemType;

    virtual ~IVQPfUIOrderAppPageBase() = default;
    virtual VQTabMenuItemType TabPageType() const = 0;
    // The page's object exists and is visible in the hierarchy.
    virtual bool IsPageVisibleInHierarchy() const = 0;
};

}  // namespace cafe
