// Template of the direction line (58104): from a pulsing ring low on the screen, where the
// player's body is, a line of small chevrons flows to a dot on the target. The origin and the
// dot share the centre anchor, so their anchored distance is the line's length.
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/director/tutorial/VQPfUITutorialDirectionToTarget.h"

// This type is never defined in the file. An incomplete type is enough to pick out the Designer
// specialisation below, which writes the hint component's underscored fields directly.
struct DirectionToTargetTemplateTag;

template <>
struct eng::Designer<DirectionToTargetTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using namespace cafe::content;
        const auto type = cafe::VQObjectPoolItemType::VQPfUITutorialDirectionToTarget;
        const eng::Color tint{0.45f, 0.95f, 1.f, 1.f};
        eng::Canvas* canvas = CreateHintCanvas(cafe::ObjectPoolItemTypes::NameOf(type), parent, 210);
        eng::RectTransform* pivot = CreateFullRect("Pivot", canvas->transform());
        // Sits 400 units below the centre and is the parent of both the line and the ring, so
        // moving or turning it carries the two along. The end dot hangs off the pivot instead and
        // stays put.
        eng::RectTransform* origin =
            eng::UIFactory::CreateRect("LineOrigin", pivot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {8, 8});

        // The width starts at zero, so no chevrons show until the line is given a length; only the
        // thickness of 18 is fixed here.
        eng::RectTransform* lineRect =
            eng::UIFactory::CreateRect("LineToTarget", origin, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 18});
        // With the pivot at the middle of the left edge, the line grows away from the origin: a
        // width of 300 covers x from 0 to 300. A centred pivot would spread it from -150 to 150,
        // half of it behind the ring.
        lineRect->SetPivot({0.f, 0.5f});
        lineRect->SetAnchoredPosition({0, 0});
        auto* line = lineRect->gameObject()->AddComponent<eng::RawImage>();
        line->SetTexture(eng::TextureRef{{}, "Sprites/Tutorial/TutorialChevron", 128, 64});
        line->SetColor(tint);
        // The line is only a pointer, so it must not take presses meant for what lies under it.
        line->SetRaycastTarget(false);

        eng::Image* aim = CreateSpriteImage("AimCircle", origin, TutorialSprite("TutorialRing", 128, 128), {0, 0}, {90, 90});
        eng::Image* end = CreateSpriteImage("EndCircle", pivot, TutorialSprite("TutorialCircle", 128, 128), {0, 0}, {44, 44});
        end->SetColor(tint);

        auto* d = canvas->gameObject()->AddComponent<cafe::VQPfUITutorialDirectionToTarget>();
        d->_objectItemType = type;
        d->_pivot = pivot;
        d->_rootForImage = origin;
        d->_imageAimCircle = aim;
        d->_aimCircleColorStart = tint;
        // Same hue as the start colour at a quarter of the opacity, so the ring's fade changes
        // only its alpha.
        d->_aimCircleColorEnd = tint.WithAlpha(0.25f);
        d->_durationAimCircleFade = 0.5f;
        d->_imageLineToTarget = line;
        d->_lineFlowSpeed = 1.f;
        d->_lineUVBaseWidth = 5.f;
        d->_imageEndCircle = end;
        return canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialDirectionToTarget() {
    // Build itself is handed over, not a built object, so whoever calls it supplies the parent.
    // The type here has to match the one Build stamps into _objectItemType.
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialDirectionToTarget,
                         &eng::Designer<DirectionToTargetTemplateTag>::Build);
}

}  // namespace cafe::content
