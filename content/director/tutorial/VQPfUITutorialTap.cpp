// Template of the tap hand (58003): its own canvas, a pivot and the pointing hand, whose rect
// pivot sits on the fingertip so the tip lands on the target.
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"

struct TapTemplateTag;

template <>
struct eng::Designer<TapTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using cafe::VQObjectPoolItemType;
        const auto type = VQObjectPoolItemType::VQPfUITutorialTap;
        eng::Canvas* canvas = cafe::content::CreateHintCanvas(cafe::ObjectPoolItemTypes::NameOf(type), parent, 250);
        eng::RectTransform* pivot = cafe::content::CreateFullRect("Pivot", canvas->transform());
        eng::Image* hand = cafe::content::CreateSpriteImage(
            "Hand", pivot, cafe::content::TutorialSprite("TutorialHand", 256, 256), {0, 0}, {150, 150});
        hand->rectTransform()->SetPivot(cafe::content::kHandFingertipPivot);

        auto* tap = canvas->gameObject()->AddComponent<cafe::VQPfUITutorialTap>();
        tap->_objectItemType = type;
        tap->_pivot = pivot;
        tap->_moveObject = hand->rectTransform();
        tap->_destroyOnMouseTouch = true;
        tap->_isTargetInWorld = true;
        return canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialTap() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialTap, &eng::Designer<TapTemplateTag>::Build);
}

}  // namespace cafe::content
