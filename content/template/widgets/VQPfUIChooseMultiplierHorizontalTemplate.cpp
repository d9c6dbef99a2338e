// The multiplier chooser: a panel with five labels x2, x3, x5, x3, x2 on a line, the picker
// above them sliding between two end marks. The curve runs 0 to 1 in a second and ping-pongs, so
// the picker sweeps to and fro and the middle, which pays most, is the hardest to stop on.
#include "content/core/DesignerWire.h"
#include "content/template/TemplateContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIFactory.h"
#include "game/template/widgets/VQPfUIChooseMultiplierHorizontal.h"

template <>
struct eng::Designer<struct ChooseMultiplierTag> {
    using C = cafe::VQPfUIChooseMultiplierHorizontal;
    static void Set(C& c, eng::RectTransform* pivot, eng::Transform* picker, eng::Transform* from,
                    eng::Transform* to, std::vector<C::VQPickerItem> items, eng::AnimationCurve curve) {
        cafe::content::Wire(c, &C::_pivot, pivot, &C::_picker, picker, &C::_pickerPosFrom, from, &C::_pickerPosTo, to,
                            &C::_pickerItemInfo, std::move(items), &C::_curveMovePattern, std::move(curve),
                            &C::_durationForOneSpin, 1.f);
    }
};

namespace cafe::content {

void RegisterChooseMultiplierTemplate() {
    eng::Templates::Register(std::string(kTemplateChooseMultiplier), [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        auto* root = eng::UIFactory::CreateRect("VQPfUIChooseMultiplierHorizontal", parent, {0.5f, 0.5f},
                                                {0.5f, 0.5f}, {0, 0}, {900, 240});
        auto* pivot = eng::UIFactory::CreateRect("Pivot", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        S::Inset("Background", pivot, {0, -28}, {880, 150});
        constexpr float kHalfPath = 340;
        eng::Image* from = S::Icon("PickerPosFrom", pivot, "Sprites/UI/Template/PathEnd", {-kHalfPath, 76}, {40, 40});
        eng::Image* to = S::Icon("PickerPosTo", pivot, "Sprites/UI/Template/PathEnd", {kHalfPath, 76}, {40, 40});
        const float multipliers[] = {2, 3, 5, 3, 2};
        std::vector<VQPfUIChooseMultiplierHorizontal::VQPickerItem> items;
        for (int i = 0; i < 5; ++i) {
            const float x = -kHalfPath + 2 * kHalfPath * float(i) / 4.f;
            // The label's text is written from its multiplier when the widget wakes.
            eng::Text* label = S::Label("TextMultiplier" + std::to_string(i + 1), pivot, "", S::kTextButton,
                                        {x, -28}, {150, 64}, i == 2 ? S::kAccent : S::kInk, true);
            items.push_back({label, multipliers[i]});
        }
        eng::Image* picker = S::Icon("Picker", pivot, "Sprites/UI/Template/Picker", {-kHalfPath, 76}, {72, 72});
        eng::AnimationCurve curve{{eng::Keyframe{0, 0, 0, 0}, eng::Keyframe{1, 1, 0, 0}}};
        curve.SetPostWrapMode(eng::WrapMode::PingPong);
        auto* chooser = root->gameObject()->AddComponent<VQPfUIChooseMultiplierHorizontal>();
        eng::Designer<ChooseMultiplierTag>::Set(*chooser, pivot, picker->transform(), from->transform(),
                                                to->transform(), std::move(items), std::move(curve));
        return root->gameObject();
    });
}

}  // namespace cafe::content
