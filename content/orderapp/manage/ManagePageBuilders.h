#pragma once
// The management pages besides the menu price: recipe licences, cafe services and sections.
#include "content/orderapp/OrderAppParts.h"

namespace cafe::content {

struct ManagePageBuilders {
    static VQPfUIOrderAppPageBase* LicencePage(eng::Transform* area);
    static VQPfUIOrderAppPageBase* CafeServicePage(eng::Transform* area);
    static VQPfUIOrderAppPageBase* SectionPage(eng::Transform* area);
};

}  // namespace cafe::content
