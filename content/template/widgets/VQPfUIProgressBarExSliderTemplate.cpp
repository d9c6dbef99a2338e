// The slider bar: a kit slider (dark track, green fill, white handle) with a label above it; it
// shows progress only, so it takes no drags.
#include "content/core/DesignerWire.h"
#include "content/template/TemplateContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "game/template/widgets/VQPfUIProgressBarExSlider.h"

// The tag is declared inside the template argument, which puts it in the global namespace and
// keeps this specialisation apart from other Designer ones. The alias D below refers to it.
template <>
struct eng::Designer<struct SliderBarTemplateTag> {
    using SliderBar = cafe::VQPfUIProgressBarExSlider;
    static void SetSlider(SliderBar& s, eng::RectTransform* pivot, eng::Slider* slider, eng::Text* label) {
        // Wire takes a field followed by its value, pair after pair, so a new field has to be
        // added together with its value.
        cafe::content::Wire(s, &SliderBar::_pivot, pivot, &SliderBar::_slider, slider, &SliderBar::_textCustom,
                            label, &SliderBar::_showCustomText, true);
    }
};

namespace cafe::content {

namespace {

using D = eng::Designer<SliderBarTemplateTag>;
using S = UIStyle;

eng::GameObject* BuildSliderBar(eng::Transform* parent) {
    eng::BuildScope scope;
    auto* root = eng::UIFactory::CreateRect("VQPfUIProgressBarExSlider", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                            {600, 120});
    auto* pivot = eng::UIFactory::CreateRect("Pivot", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    eng::Slider* slider = eng::UIFactory::CreateSlider("Slider", pivot, {0, -20}, {560, 48});
    slider->SetInteractable(false);
    // The factory's slider is repainted in kit sprites. White as the tint leaves the sprite's own
    // colours unchanged, and the null checks skip a part that has no image.
    if (auto* track = slider->gameObject()->GetComponent<eng::Image>()) {
        track->SetSprite(S::Sprite("Sprites/UI/BarBack"));
        track->SetType(eng::Image::Type::Sliced);
        track->SetColor(eng::Color::White());
    }
    if (eng::RectTransform* fill = slider->fillRect()) {
        if (auto* img = fill->gameObject()->GetComponent<eng::Image>()) {
            img->SetSprite(S::Sprite("Sprites/UI/BarFill"));
            img->SetType(eng::Image::Type::Sliced);
            img->SetColor(eng::Color::White());
        }
    }
    // Unlike the track and the fill, the handle keeps its image type, as it is not meant to
    // stretch with the bar.
    if (eng::RectTransform* handle = slider->handleRect()) {
        if (auto* img = handle->gameObject()->GetComponent<eng::Image>()) {
            img->SetSprite(S::Sprite("Sprites/UI/ToggleHandle"));
            img->SetColor(eng::Color::White());
        }
    }
    // The label is 40 high around 34, so it covers 14 to 54. The slider is 48 high around -20 and
    // covers -44 to 4, which leaves 10 between them inside the root's 120.
    eng::Text* label = S::Label("TextCustom", pivot, "", S::kTextSmall, {0, 34}, {560, 40}, S::kWhite, true,
                                eng::TextAnchor::MiddleCenter, true);
    auto* bar = root->gameObject()->AddComponent<VQPfUIProgressBarExSlider>();
    D::SetSlider(*bar, pivot, slider, label);
    return root->gameObject();
}

}  // namespace

void RegisterProgressBarExSliderTemplate() {
    // Only the builder is stored here. A bar is built each time the template is instantiated.
    eng::Templates::Register(std::string(kTemplateProgressBarSlider), BuildSliderBar);
}

}  // namespace cafe::content
