// Template of the bobbing arrow (58103): a fat yellow arrow drawn pointing up, turned toward
// its anchor by the widget.
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/director/tutorial/VQPfUITutorialArrowIndicator.h"

// Only a name for the specialization below, which gives the builder access to the widget's
// underscore fields.
struct ArrowIndicatorTemplateTag;

template <>
struct eng::Designer<ArrowIndicatorTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using namespace cafe::content;
        const auto type = cafe::VQObjectPoolItemType::VQPfUITutorialArrowIndicator;
        // Order 240 draws the arrow over the dialogs at 220 and the checkout bubble at 230, but
        // under the hand at 250.
        eng::Canvas* canvas = CreateHintCanvas(cafe::ObjectPoolItemTypes::NameOf(type), parent, 240);
        // The image is itself the pivot, so turning or shifting it leaves the canvas root alone.
        eng::Image* arrow =
            CreateSpriteImage("Pivot", canvas->transform(), TutorialSprite("TutorialArrow", 128, 128), {0, 0}, {96, 96});
        auto* indicator = canvas->gameObject()->AddComponent<cafe::VQPfUITutorialArrowIndicator>();
        indicator->_objectItemType = type;
        indicator->_pivot = arrow->rectTransform();
        return canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialArrowIndicator() {
    // Passes the builder function and not a finished object; if this type already has a template,
    // that one stays.
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialArrowIndicator,
                         &eng::Designer<ArrowIndicatorTemplateTag>::Build);
}

}  // namespace cafe::content
