#include "content/scenes/Scenes.h"

#include "content/characters/PlacementContentChecks.h"
#include "content/core/CoreContentChecks.h"
#include "content/scenes/SceneDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "game/core/hub/Managers.h"
#include "game/data/static/VQStaticData.h"

namespace cafe::content {

namespace {

// The UI kit's bar pictures on the factory's slider, with a round handle riding along. The slider
// only shows progress, so it keeps its colours rather than the greyed look of a disabled one.
void StyleSlider(eng::Slider& slider) {
    auto paint = [](eng::Component* part, const char* sprite, eng::Image::Type type) {
        auto* image = part ? part->GetComponent<eng::Image>() : nullptr;
        if (!image) return;
        image->SetSprite(eng::Sprite::Load(sprite));
        image->SetType(type);
        image->SetColor(eng::Color::White());
    };
    paint(&slider, "Sprites/UI/BarBack", eng::Image::Type::Sliced);
    paint(slider.fillRect(), "Sprites/UI/BarFill", eng::Image::Type::Sliced);
    paint(slider.handleRect(), "Sprites/UI/ToggleHandle", eng::Image::Type::Simple);
    eng::Selectable::ColorBlock colors = slider.colors();
    colors.disabledColor = eng::Color::White();
    slider.SetColors(colors);
}

}  // namespace

void BuildSplashLoading(eng::Scene&) {
    // The hub and the tables have woken by now (they only exist as objects while the splash builds).
    ReportContentFindings(CheckPlacementContent(
        Managers::HasInstance() ? Managers::Instance()->Materials() : nullptr,
        VQStaticData::HasInstance() ? VQStaticData::Instance()->RaycastPriority() : nullptr));
    auto* canvas = eng::UIFactory::CreateCanvas("Canvas");
    eng::UIFactory::EnsureEventSystem();
    Backdrop(canvas);
    eng::Image* logo = Logo(canvas, "GameLogo", kGameLogoSprite, {0, 110}, {1024, 512});
    // The slider shows the progress with a handle riding along; the bar below it eases after it.
    eng::Slider* slider = eng::UIFactory::CreateSlider("Slider", canvas->transform(), {0, -270}, {900, 40});
    slider->SetInteractable(false);
    StyleSlider(*slider);
    eng::Image* back = eng::UIFactory::CreateImage("Progress", canvas->transform(), {0, -340}, {900, 16},
                                                   eng::Color{0.36f, 0.22f, 0.13f, 0.35f});
    eng::Image* fill = eng::UIFactory::CreateImage("Fill", back->transform(), {0, 0}, {900, 16},
                                                   eng::Color{0.47f, 0.29f, 0.17f, 1});
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    auto* bar = back->gameObject()->AddComponent<VQPfUIProgressBarEx>();
    SceneDesigner::SetProgressFill(*bar, fill);
    auto* controller = eng::GameObject::Create("ControllerSplashLoading");
    auto* loading = controller->AddComponent<ControllerSplashLoading>();
    SceneDesigner::SetLoadingWidgets(*loading, {logo}, slider, bar);
}
}  // namespace cafe::content
