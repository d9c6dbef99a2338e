// Template of the drag hand (58002): its own canvas, a pivot and the pointing hand on its
// fingertip; three 3-second drags with a second between them.
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/director/tutorial/VQPfUITutorialDrag.h"

struct DragTemplateTag;

template <>
struct eng::Designer<DragTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using cafe::VQObjectPoolItemType;
        const auto type = VQObjectPoolItemType::VQPfUITutorialDrag;
        const cafe::content::HandHintParts parts = cafe::content::CreateHandHint(type, parent);
        auto* drag = parts.canvas->gameObject()->AddComponent<cafe::VQPfUITutorialDrag>();
        drag->_objectItemType = type;
        drag->_pivot = parts.pivot;
        drag->_moveObject = parts.hand;
        drag->_duration = 3.f;
        drag->_coolTime = 1.f;
        drag->_iterationCount = 3;
        drag->_destroyOnMouseTouch = true;
        drag->_isTargetInWorld = true;
        return parts.canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialDrag() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialDrag, &eng::Designer<DragTemplateTag>::Build);
}

}  // namespace cafe::content
