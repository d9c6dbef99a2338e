/*
 * Builds the images and the amount label switched off, then gives the effect the label and the
 * images' common root. The images are not handed over one by one, so they are reached as children
 * of that root.
 */
#include "content/effects/collect/CollectSetKit.h"

#include <cmath>

#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

template <>
struct eng::Designer<struct ImageSetTemplateTag> {
    static void Set(cafe::VQPfUIEffectImageSetCollected& e, eng::RectTransform* root, eng::Text* text) {
        e._imageRoot = root;
        e._textCoin = text;
    }
};

namespace cafe::content {

namespace {
constexpr float kFanRadius = 150;
constexpr float kFanDegrees = 100;
const eng::Color kGold{1.f, 0.84f, 0.25f, 1.f};
}  // namespace

void BuildImageSet(eng::Canvas* canvas, VQPfUIEffectImageSetCollected& effect, const std::string& sprite, int count,
                   float size) {
    using S = UIStyle;
    const eng::Vector2 mid{0.5f, 0.5f};
    eng::RectTransform* root = eng::UIFactory::CreateRect("ImageRoot", canvas->transform(), mid, mid, {0, 0}, {0, 0});
    // A fan over the centre: the images sit on an arc above the point the set rises from.
    for (int i = 0; i < count; ++i) {
        // Runs from 0 at the first image to 1 at the last. A single image takes 0.5, the top of
        // the arc, which also avoids dividing by zero.
        const float t = count > 1 ? float(i) / float(count - 1) : 0.5f;
        // The angle falls from 140 to 40 degrees, left to right. Taking the radius off the height
        // puts the arc's top at the root's own point: the first of eight images lands near (-115,
        // -54).
        const float a = (90.f + kFanDegrees * (0.5f - t)) * 3.14159265f / 180.f;
        eng::Image* image = S::Icon("Image" + std::to_string(i), root, sprite,
                                    {std::cos(a) * kFanRadius, std::sin(a) * kFanRadius - kFanRadius}, {size, size});
        image->SetRaycastTarget(false);
        image->gameObject()->SetActive(false);
    }
    eng::Text* text = S::Label("TextCoin", canvas->transform(), "", S::kTextTitle, {0, 80}, {320, 72}, kGold, true,
                               eng::TextAnchor::MiddleCenter, true);
    text->SetRaycastTarget(false);
    text->gameObject()->SetActive(false);
    eng::Designer<ImageSetTemplateTag>::Set(effect, root, text);
}

}  // namespace cafe::content
