#pragma once
// The count badge on buttons and tabs.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace cafe {

class VQPfUIBadge : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void ShowBadge(bool show);
    void SetBadgeCount(int count);

private:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Text> _textBadgeCount;
};

}  // namespace cafe
