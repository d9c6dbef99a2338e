#include "content/scenes/Scenes.h"

#include "content/scenes/SceneDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"

namespace cafe::content {

void BuildSplashLoading(eng::Scene&) {
    auto* canvas = eng::UIFactory::CreateCanvas("Canvas");
    eng::UIFactory::EnsureEventSystem();
    eng::Image* logo = Logo(canvas);
    eng::Slider* slider = eng::UIFactory::CreateSlider("Slider", canvas->transform(), {0, -300}, {900, 24});
    slider->SetInteractable(false);
    eng::Image* back = eng::UIFactory::CreateImage("Progress", canvas->transform(), {0, -360}, {900, 24},
                                                   eng::Color{0.2f, 0.2f, 0.2f, 1});
    eng::Image* fill = eng::UIFactory::CreateImage("Fill", back->transform(), {0, 0}, {900, 24});
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    auto* bar = back->gameObject()->AddComponent<VQPfUIProgressBarEx>();
    SceneDesigner::SetProgressFill(*bar, fill);
    auto* controller = eng::GameObject::Create("ControllerSplashLoading");
    auto* loading = controller->AddComponent<ControllerSplashLoading>();
    SceneDesigner::SetLoadingWidgets(*loading, {logo}, slider, bar);
}
}  // namespace cafe::content
