// The scene fade (40002): one full-screen image on a canvas in front of everything.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/overlays/OverlayTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/overlays/VQPfUISceneFadeInOut.h"

template <>
struct eng::Designer<struct SceneFadeTag> {
    static void Set(cafe::VQPfUISceneFadeInOut& f, eng::Image* img) { f._imgFade = img; }
};

namespace cafe::content {

void RegisterSceneFadeTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUISceneFadeInOut, [](eng::Transform* parent) {
        // Order 1000 is above the gain text at 850 and the screen arrow at 400. Overriding the
        // sorting makes that number count even when the parent lies within another canvas.
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUISceneFadeInOut", parent, 1000);
        canvas->SetOverrideSorting(true);
        // Starts as black with zero alpha, so a fresh instance hides nothing until its alpha is
        // raised. The colour tints the sprite set below.
        eng::Image* img = eng::UIFactory::CreateBlocker("Fade", canvas->transform(), eng::Color{0, 0, 0, 0});
        img->SetSprite(UIStyle::Sprite("Sprites/UI/White"));
        auto* item = canvas->gameObject()->AddComponent<VQPfUISceneFadeInOut>();
        eng::Designer<SceneFadeTag>::Set(*item, img);
        return item;
    });
}

}  // namespace cafe::content
