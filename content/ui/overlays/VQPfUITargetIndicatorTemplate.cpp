// The screen arrow (40113): a yellow arrow with an upright exclamation sign, and a marker that
// sits on the target while it is on screen; on its own canvas above the HUD.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/overlays/OverlayTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/overlays/VQPfUITargetIndicator.h"

template <>
struct eng::Designer<struct TargetIndicatorTag> {
    // Besides the references this switches `_useTarget` on, which belongs with the marker passed
    // as `_rootTarget`: this template supplies one every time.
    static void Set(cafe::VQPfUITargetIndicator& t, eng::Transform* pivot, eng::RectTransform* marker,
                    eng::RectTransform* arrow, eng::Image* sign, eng::Canvas* canvas) {
        t._pivot = pivot;
        t._useTarget = true;
        t._rootTarget = marker;
        t._arrowImage = arrow;
        t._imageExclamation = sign;
        t._canvas = canvas;
    }
};

namespace cafe::content {

void RegisterTargetIndicatorTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUITargetIndicator, [](eng::Transform* parent) {
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUITargetIndicator", parent, 400);
        canvas->SetOverrideSorting(true);
        // The pivot spans the whole canvas, so the marker and the arrow are both placed in
        // full-screen coordinates.
        auto* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        eng::Image* marker = UIStyle::Icon("Marker", pivot, "Sprites/UI/Exclamation", {0, 0}, {96, 96});
        // With the pivot at the bottom centre, the marker stands on the point it is placed at
        // instead of covering it.
        marker->rectTransform()->SetPivot({0.5f, 0.f});
        eng::Image* arrow = UIStyle::Icon("Arrow", pivot, "Sprites/UI/Arrow", {0, 0}, {128, 128});
        // As a child of the arrow the sign moves and turns with it, so keeping it upright takes a
        // counter-turn of its own; the item gets its image for that reason as well as the arrow's
        // rect.
        eng::Image* sign = UIStyle::Icon("Exclamation", arrow->transform(), "Sprites/UI/Exclamation", {-30, 0}, {64, 64});
        auto* item = canvas->gameObject()->AddComponent<VQPfUITargetIndicator>();
        eng::Designer<TargetIndicatorTag>::Set(*item, pivot, marker->rectTransform(), arrow->rectTransform(), sign,
                                               canvas);
        return item;
    });
}

}  // namespace cafe::content
