// Template of the reverse mask (58001): the screen dimmed everywhere but a hole, which is the
// button the hint is about; a hand beside the hole points into it and a line explains it.
// The hole carries a dark square with a see-through circle or rounded rectangle, and four dark
// panels hang off its edges to cover the rest of the screen, so the dimming follows the hole
// wherever it is placed and however it is scaled.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/effects/animators/AnimatorDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/director/tutorial/VQPfUITutorialReverseMask.h"

struct ReverseMaskTemplateTag;

namespace {

const eng::Color kDim{0.f, 0.f, 0.f, 0.72f};
constexpr float kFar = 6000.f;

void DimPanel(const char* name, eng::Transform* hole, eng::Vector2 anchorMin, eng::Vector2 anchorMax, eng::Vector2 pivot,
              eng::Vector2 size) {
    eng::RectTransform* rt = eng::UIFactory::CreateRect(name, hole, anchorMin, anchorMax, {0, 0}, size);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition({0, 0});
    // Takes the presses that miss the hole.
    rt->gameObject()->AddComponent<eng::Image>()->SetColor(kDim);
}

}  // namespace

template <>
struct eng::Designer<ReverseMaskTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using namespace cafe::content;
        const auto type = cafe::VQObjectPoolItemType::VQPfUITutorialReverseMask;
        eng::Canvas* canvas = CreateHintCanvas(cafe::ObjectPoolItemTypes::NameOf(type), parent, 260);
        eng::RectTransform* pivot = CreateFullRect("Pivot", canvas->transform());

        eng::Button* hole = eng::UIFactory::CreateButton("Hole", pivot, "", {0, 0}, {260, 260});
        if (eng::Transform* label = hole->transform()->Find("Label")) eng::Object::Destroy(label->gameObject());
        if (auto* holeImage = hole->gameObject()->GetComponent<eng::Image>()) holeImage->SetColor(eng::Color::Clear());
        auto* holeRect = eng::RectTransform::Of(hole->transform());

        eng::RectTransform* overlayRect = CreateFullRect("Overlay", holeRect);
        auto* overlay = overlayRect->gameObject()->AddComponent<eng::Image>();
        overlay->SetColor(kDim);
        overlay->SetRaycastTarget(false);
        DimPanel("DimLeft", holeRect, {0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {kFar, kFar * 2});
        DimPanel("DimRight", holeRect, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {kFar, kFar * 2});
        DimPanel("DimTop", holeRect, {0, 1}, {1, 1}, {0.5f, 0}, {0, kFar});
        DimPanel("DimBottom", holeRect, {0, 0}, {1, 0}, {0.5f, 1}, {0, kFar});

        eng::Image* hand =
            CreateSpriteImage("HandFrame", holeRect, TutorialSprite("TutorialHand", 256, 256), {120, -150}, {150, 150});
        hand->rectTransform()->SetPivot(kHandFingertipPivot);
        hand->rectTransform()->SetLocalEulerAngles({0, 0, 30});
        // The hand breathes to draw the eye: a tenth bigger over half a second and back, in real
        // time, as the hint holds the game still.
        eng::Designer<AnimatorContentTag>::SetScalePulse(
            *hand->gameObject()->AddComponent<cafe::ObstacleScaleByOffset>(), eng::Vector3{0.1f}, 0.5f, true);

        eng::Text* text = CreateLabel("Description", pivot, "", 46, {0, 0}, {1400, 140});
        auto* textRect = eng::RectTransform::Of(text->transform());
        textRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        textRect->SetAnchoredPosition({0, 200});
        text->SetColor(eng::Color::White());

        auto* mask = canvas->gameObject()->AddComponent<cafe::VQPfUITutorialReverseMask>();
        mask->_objectItemType = type;
        mask->_pivot = pivot;
        mask->_tutorialButton = holeRect;
        mask->_imageHandFrame = hand->transform();
        mask->_textDescription = text;
        mask->_imageMask = overlay;
        mask->_spriteMaskCircle = TutorialSprite("TutorialMaskCircle", 256, 256);
        mask->_spriteMaskRectangle = TutorialSprite("TutorialMaskRectangle", 256, 256);
        mask->_destroyOnMouseTouch = true;
        eng::Ref<cafe::VQPfUITutorialReverseMask> ref = mask;
        hole->onClick().AddListener([ref] {
            if (auto* m = ref.Get()) m->_OnButtonClicked();
        });
        return canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialReverseMask() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialReverseMask, &eng::Designer<ReverseMaskTemplateTag>::Build);
}

}  // namespace cafe::content
