// The gauge bar: the kit's dark frame, a darker inside inset by 6 on each side, the green gauge,
// two record gauges with their flags above the bar and a label; the inside carries the gradient
// maker that paints the background.
#include "content/core/DesignerWire.h"
#include "content/template/TemplateContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIFactory.h"
#include "game/template/widgets/VQPfUIProgressBar.h"

template <>
struct eng::Designer<struct TemplateBarsTag> {
    using Bar = cafe::VQPfUIProgressBar;
    // Records and markers are parallel lists: the marker at an index belongs to the record gauge
    // at the same index, so both must be filled in the same order.
    static void SetBar(Bar& b, eng::Image* outline, eng::Image* inside, eng::Image* gauge,
                       std::vector<eng::Image*> records, std::vector<eng::Image*> markers, eng::Text* label,
                       cafe::VQTextureGradientMakerUIImage* maker) {
        // Both flags are switched on here, so a bar from this template starts with its label and
        // its record gauges enabled.
        cafe::content::Wire(b, &Bar::_imgBackgroundOutline, outline, &Bar::_imgBackgroundInside, inside,
                            &Bar::_imgGuage, gauge, &Bar::_imgRecordGuage, records, &Bar::_imgRecordIndicator,
                            markers, &Bar::_textCustom, label, &Bar::_gradientMaker, maker, &Bar::_showCustomText,
                            true, &Bar::_showRecordGuage, true);
    }
    // The maker is handed the image it shares an object with. BuildGaugeBar calls this before it
    // gives the maker to the bar.
    static void SetMaker(cafe::VQTextureGradientMakerUIImage& m, eng::Image* img) { m._image = img; }
};

namespace cafe::content {

namespace {

using D = eng::Designer<TemplateBarsTag>;
using S = UIStyle;

constexpr eng::Vector2 kBarSize{600, 56};
constexpr float kInset = 6;

// Makes one centred layer of the bar. Slicing keeps the sprite's corners in shape when the image
// is stretched to a wide, low bar, and with the raycast target off the layer takes no pointer
// hits.
eng::Image* Sliced(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 size) {
    eng::Image* img = eng::UIFactory::CreateImage(name, parent, {0, 0}, size, eng::Color::White());
    img->SetSprite(S::Sprite(sprite));
    img->SetType(eng::Image::Type::Sliced);
    img->SetRaycastTarget(false);
    return img;
}

eng::GameObject* BuildGaugeBar(eng::Transform* parent) {
    eng::BuildScope scope;
    auto* root = eng::UIFactory::CreateRect("VQPfUIProgressBar", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kBarSize);
    // The layers are made back to front: outline, inside, record gauges, green gauge, label. A
    // later sibling is drawn over an earlier one, so moving a line here changes what covers what.
    eng::Image* outline = Sliced("BackgroundOutline", root, "Sprites/UI/BarBack", kBarSize);
    eng::Image* inside = Sliced("BackgroundInside", root, "Sprites/UI/Template/BarInside", {0, 0});
    // With the anchors at the parent's corners the size delta is added to the parent's size: 600 x
    // 56 with -12 on each axis gives 588 x 44. That is why the image is created with size 0, and
    // why the inside follows the bar if the root is resized.
    inside->rectTransform()->SetAnchors({0, 0}, {1, 1});
    inside->rectTransform()->SetSizeDelta({-2 * kInset, -2 * kInset});
    auto* maker = inside->gameObject()->AddComponent<VQTextureGradientMakerUIImage>();
    D::SetMaker(*maker, inside);
    std::vector<eng::Image*> records, markers;
    // Names count from 1, so the children are RecordGuage1, RecordIndicator1, RecordGuage2 and
    // RecordIndicator2.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        records.push_back(Sliced(("RecordGuage" + n).c_str(), root, "Sprites/UI/Template/BarRecord", kBarSize));
        // The marker's centre is at 56 * 0.5 + 26 = 54. At 56 high it reaches from 26 to 82, so
        // its foot dips 2 below the bar's top edge at 28.
        eng::Image* marker = S::Icon("RecordIndicator" + n, root, "Sprites/UI/Template/RecordMarker",
                                     {0, kBarSize.y * 0.5f + 26}, {56, 56});
        marker->SetRaycastTarget(false);
        markers.push_back(marker);
    }
    eng::Image* gauge = Sliced("Guage", root, "Sprites/UI/BarFill", kBarSize);
    // The label is 576 x 48, which keeps the text 12 from the bar's ends and 4 from its top and
    // bottom.
    eng::Text* label = S::Label("TextCustom", root, "", S::kTextSmall, {0, 0}, {kBarSize.x - 24, kBarSize.y - 8},
                                S::kWhite, true, eng::TextAnchor::MiddleCenter, true);
    auto* bar = root->gameObject()->AddComponent<VQPfUIProgressBar>();
    D::SetBar(*bar, outline, inside, gauge, records, markers, label, maker);
    return root->gameObject();
}

}  // namespace

void RegisterProgressBarTemplate() {
    eng::Templates::Register(std::string(kTemplateProgressBar), BuildGaugeBar);
}

}  // namespace cafe::content
