// Template of the tap hand (58003): its own canvas, a pivot and the pointing hand, whose rect
// pivot sits on the fingertip so the tip lands on the target.
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"

struct TapTemplateTag;

template <>
struct eng::Designer<TapTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using cafe::VQObjectPoolItemType;
        const auto type = VQObjectPoolItemType::VQPfUITutorialTap;
        const cafe::content::HandHintParts parts = cafe::content::CreateHandHint(type, parent);
        auto* tap = parts.canvas->gameObject()->AddComponent<cafe::VQPfUITutorialTap>();
        tap->_objectItemType = type;
        tap->_pivot = parts.pivot;
        tap->_moveObject = parts.hand;
        tap->_destroyOnMouseTouch = true;
        tap->_isTargetInWorld = true;
        return parts.canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialTap() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialTap, &eng::Designer<TapTemplateTag>::Build);
}

}  // namespace cafe::content
