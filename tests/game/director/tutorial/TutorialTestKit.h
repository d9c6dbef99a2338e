/*
 * Builds one hint component at a time, with just the child objects it needs, and returns a raw
 * pointer for the test to drive. The builders write the component's own fields through a tagged
 * eng::Designer, and where they open a BuildScope it stays open until those fields are set. The
 * helpers after them supply what a hint reacts to: injected pointer events, a main camera and
 * frames of a chosen length. A typical test builds a hint, shows it, runs time forward with RunFor
 * and compares positions or existence.
 */
#pragma once
// Small hint objects built by hand (designer fields set directly), presses injected through the
// input layer, and a camera for world-to-screen checks.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/director/tutorial/PfUITutorialMoveJoystick.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/RawImage.h"
#include "game/director/tutorial/VQPfGuideLineToTarget.h"
#include "game/director/tutorial/VQPfUITutorialArrowIndicator.h"
#include "game/director/tutorial/VQPfUITutorialCheckoutChatDialog.h"
#include "game/director/tutorial/VQPfUITutorialDescription.h"
#include "game/director/tutorial/VQPfUITutorialDirectionToTarget.h"
#include "game/director/tutorial/VQPfUITutorialHowTo.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"
#include "game/director/tutorial/VQPfTargetIndicator.h"
#include "game/director/tutorial/VQPfUITutorialInputControlRotate.h"
#include "game/director/tutorial/VQPfUITutorialReverseMask.h"
#include "game/director/tutorial/VQPfUITutorialDrag.h"
#include "game/director/tutorial/VQPfUITutorialDragAndDrop.h"
#include "game/director/tutorial/VQPfUITutorialMoveHandMultiplePoint.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "support/EngineFixture.h"

// Left undefined because it is used only as a template argument, to keep these builders apart from
// other specialisations of eng::Designer.
struct TutorialTestTag;

template <>
struct eng::Designer<TutorialTestTag> {
    // A test changes just the values it cares about and leaves the rest; Tap copies each one into
    // the component.
    struct TapValues {
        float initialDelay = 0.5f;
        float duration = 0.2f;
        float coolTime = 2.f;
        int iterations = 3;
        bool destroyOnTouch = true;
        bool pauseTime = false;
        float autoDestroyTime = 0.f;
        bool unscaledTime = false;
    };
    // The three lead-in times default to zero, so a test that leaves them alone has only duration
    // and coolTime to reckon with.
    struct DragValues {
        float initialDelay = 0.f;
        float startPause = 0.f;
        float clickTime = 0.f;
        float duration = 3.f;
        float coolTime = 1.f;
        int iterations = 3;
    };

    // Root (the component) > Pivot > Hand.
    template <class T>
    static T* MakeHint(const char* name, eng::Transform** hand) {
        // Covers the pivot assignment only, because it ends when this function returns. Callers
        // with more fields to set must open a scope of their own first. The hand comes back
        // through the pointer argument, as the field that holds it has a different name in each
        // hint class.
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create(name);
        auto* pivot = eng::GameObject::Create("Pivot", root->transform());
        auto* handObject = eng::GameObject::Create("Hand", pivot->transform());
        *hand = handObject->transform();
        T* hint = root->AddComponent<T>();
        hint->_pivot = pivot->transform();
        return hint;
    }

    static cafe::VQPfUITutorialTap* Tap(const TapValues& v) {
        eng::Transform* hand = nullptr;
        // Opened before MakeHint so that it outlives the scope inside it; otherwise the fields
        // below would be set after the last scope had closed.
        eng::BuildScope scope;
        auto* tap = MakeHint<cafe::VQPfUITutorialTap>("Tap", &hand);
        tap->_moveObject = hand;
        tap->_initialDelay = v.initialDelay;
        tap->_duration = v.duration;
        tap->_coolTime = v.coolTime;
        tap->_iterationCount = v.iterations;
        tap->_destroyOnMouseTouch = v.destroyOnTouch;
        tap->_pauseTime = v.pauseTime;
        tap->_autoDestroyTime = v.autoDestroyTime;
        tap->_unscaledTime = v.unscaledTime;
        tap->_isTargetInWorld = false;
        return tap;
    }

    static cafe::VQPfUITutorialDrag* Drag(const DragValues& v) {
        eng::Transform* hand = nullptr;
        eng::BuildScope scope;
        auto* drag = MakeHint<cafe::VQPfUITutorialDrag>("Drag", &hand);
        drag->_moveObject = hand;
        drag->_initialDelay = v.initialDelay;
        drag->_dragStartPauseTime = v.startPause;
        drag->_clickTime = v.clickTime;
        drag->_duration = v.duration;
        drag->_coolTime = v.coolTime;
        drag->_iterationCount = v.iterations;
        // An injected press must not end the hint while its movement is being measured. Tap leaves
        // this choice to its values instead.
        drag->_destroyOnMouseTouch = false;
        drag->_isTargetInWorld = false;
        return drag;
    }

    // Marker root > Pivot, stamped as the pool's marker type.
    static eng::GameObject* Marker(eng::Transform* parent) {
        // Takes a parent and returns the root object, the same shape as a template factory, so it
        // can be registered under the marker's pool path.
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create("VQPfTargetIndicator", parent);
        auto* pivot = eng::GameObject::Create("Pivot", root->transform());
        auto* marker = root->AddComponent<cafe::VQPfTargetIndicator>();
        marker->_objectItemType = cafe::VQObjectPoolItemType::VQPfTargetIndicator;
        marker->_pivot = pivot->transform();
        return root;
    }

    // A line with its own shared material; without a line when asked.
    static cafe::VQPfGuideLineToTarget* GuideLine(bool withLine = true) {
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create("VQPfGuideLineToTarget");
        auto* guide = root->AddComponent<cafe::VQPfGuideLineToTarget>();
        // Without a line, _lineForeground stays unset, which lets a test run the guide with
        // nothing to draw.
        if (withLine) {
            auto* line = root->AddComponent<eng::LineRenderer>();
            // A new material for every guide keeps a change made to one from showing up on
            // another.
            line->SetSharedMaterial(eng::Material::Create("Cafe/UnlitTransparent", "GuideLine"));
            guide->_lineForeground = line;
        }
        return guide;
    }

    static cafe::VQPfUITutorialInputControlRotate* Dialog(bool pivotActive) {
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create("Dialog");
        auto* pivot = eng::GameObject::Create("Pivot", root->transform());
        // The active state is set before the component is added, so the dialog finds its pivot in
        // that state from the beginning.
        pivot->SetActive(pivotActive);
        auto* dialog = root->AddComponent<cafe::VQPfUITutorialInputControlRotate>();
        dialog->_pivot = pivot->transform();
        return dialog;
    }

    // Hands the test the parts the mask works on, so it can check them directly without searching
    // the hierarchy.
    struct MaskParts {
        cafe::VQPfUITutorialReverseMask* mask = nullptr;
        eng::RectTransform* hole = nullptr;
        eng::Transform* hand = nullptr;
        eng::Image* overlay = nullptr;
        eng::Sprite* circle = nullptr;
        eng::Sprite* rectangle = nullptr;
    };
    static MaskParts Mask(bool pauseTime) {
        MaskParts p;
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create("Mask");
        auto* pivot = eng::GameObject::CreateWith<eng::RectTransform>("Pivot", root->transform());
        auto* hole = eng::GameObject::CreateWith<eng::RectTransform>("Hole", pivot->transform());
        p.hole = eng::RectTransform::Of(hole->transform());
        // A scale of 2, like the hand's 30 degrees below, is deliberately not the default. If code
        // resets the value to 1 or 0 instead of putting the original back, the difference shows.
        p.hole->SetLocalScale(eng::Vector3{2});
        auto* overlay = eng::GameObject::CreateWith<eng::RectTransform>("Overlay", hole->transform());
        p.overlay = overlay->AddComponent<eng::Image>();
        auto* hand = eng::GameObject::Create("Hand", hole->transform());
        hand->transform()->SetLocalEulerAngles({0, 0, 30});
        p.hand = hand->transform();
        auto* text = eng::GameObject::CreateWith<eng::RectTransform>("Text", pivot->transform())->AddComponent<eng::Text>();
        // Two separate sprites, so comparing pointers tells which shape the mask has chosen.
        p.circle = eng::Sprite::FromPath("Sprites/Test/Circle", 8, 8);
        p.rectangle = eng::Sprite::FromPath("Sprites/Test/Rectangle", 8, 8);
        p.mask = root->AddComponent<cafe::VQPfUITutorialReverseMask>();
        p.mask->_pivot = pivot->transform();
        p.mask->_tutorialButton = p.hole;
        p.mask->_imageHandFrame = p.hand;
        p.mask->_textDescription = text;
        p.mask->_imageMask = p.overlay;
        p.mask->_spriteMaskCircle = p.circle;
        p.mask->_spriteMaskRectangle = p.rectangle;
        p.mask->_pauseTime = pauseTime;
        p.mask->_destroyOnMouseTouch = false;
        return p;
    }

    // Creates the object with a RectTransform in place of a plain transform and returns it as
    // such. A null parent makes a root object.
    static eng::RectTransform* Rect(const char* name, eng::Transform* parent) {
        return eng::RectTransform::Of(eng::GameObject::CreateWith<eng::RectTransform>(name, parent)->transform());
    }
    // Adds a graphic of the given type on a rect of its own, so the result can go straight into
    // the matching field.
    template <class G>
    static G* Graphic(const char* name, eng::Transform* parent) {
        return Rect(name, parent)->gameObject()->AddComponent<G>();
    }

    // Root rect at the world origin > Pivot > (Origin > Line, EndCircle, Icon, texts); UI world
    // positions are then screen pixels, as on an overlay canvas of scale 1.
    static cafe::VQPfUITutorialCheckoutChatDialog* Bubble() {
        eng::BuildScope scope;
        eng::RectTransform* root = Rect("Bubble", nullptr);
        eng::RectTransform* pivot = Rect("Pivot", root);
        eng::RectTransform* origin = Rect("Origin", pivot);
        auto* line = Graphic<eng::Image>("Line", origin);
        // With the pivot at the left end and half height, a line of width 100 reaches from 0 to
        // 100 along its own axis and turns about its starting point. A centred pivot would spread
        // it from -50 to 50.
        line->rectTransform()->SetPivot({0, 0.5f});
        auto* bubble = root->gameObject()->AddComponent<cafe::VQPfUITutorialCheckoutChatDialog>();
        bubble->_pivot = pivot;
        bubble->_rootForImage = Rect("ImageRoot", pivot);
        bubble->_iconPaymentType = Graphic<eng::Image>("Icon", pivot);
        bubble->_lineParent = origin;
        bubble->_textDescription = Graphic<eng::Text>("Description", pivot);
        bubble->_textPrice = Graphic<eng::Text>("Price", pivot);
        bubble->_imageLine = line;
        bubble->_imageEndCircle = Graphic<eng::Image>("EndCircle", pivot);
        return bubble;
    }

    static cafe::VQPfUITutorialDirectionToTarget* DirectionLine(eng::Color start, eng::Color end) {
        eng::BuildScope scope;
        eng::RectTransform* root = Rect("DirectionLine", nullptr);
        eng::RectTransform* pivot = Rect("Pivot", root);
        eng::RectTransform* origin = Rect("Origin", pivot);
        auto* line = Graphic<eng::RawImage>("Line", origin);
        line->rectTransform()->SetPivot({0, 0.5f});
        line->rectTransform()->SetSizeDelta({10, 24});
        // The offsets start away from zero so that adding to them and overwriting them give
        // different results: moving x by 0.5 gives 0.8, while replacing it gives 0.5.
        line->SetUvRect({0.3f, 0.2f, 1.f, 1.f});
        auto* d = root->gameObject()->AddComponent<cafe::VQPfUITutorialDirectionToTarget>();
        d->_pivot = pivot;
        // The origin serves as the image root and also holds the line and the aim circle, so
        // turning or moving it carries both along. The end circle hangs from the pivot and does
        // not follow.
        d->_rootForImage = origin;
        d->_imageAimCircle = Graphic<eng::Image>("AimCircle", origin);
        d->_aimCircleColorStart = start;
        d->_aimCircleColorEnd = end;
        d->_imageLineToTarget = line;
        d->_imageEndCircle = Graphic<eng::Image>("EndCircle", pivot);
        return d;
    }

    static cafe::VQPfUITutorialMenuButton* MenuButton() {
        eng::BuildScope scope;
        eng::RectTransform* root = Rect("MenuButton", nullptr);
        auto* m = root->gameObject()->AddComponent<cafe::VQPfUITutorialMenuButton>();
        m->_textDescription = Graphic<eng::Text>("Description", root);
        m->_textTapToContinue = Graphic<eng::Text>("TapToContinue", root);
        auto* icon = Graphic<eng::Image>("Icon", root);
        // Starts at 1.5 so that an animation that scales relative to the original size can be told
        // from one that assumes 1.
        icon->transform()->SetLocalScale(eng::Vector3{1.5f});
        m->_icon = icon;
        return m;
    }

    static cafe::VQPfUITutorialArrowIndicator* Arrow() {
        eng::BuildScope scope;
        eng::RectTransform* root = Rect("Arrow", nullptr);
        auto* a = root->gameObject()->AddComponent<cafe::VQPfUITutorialArrowIndicator>();
        a->_pivot = Rect("Pivot", root);
        return a;
    }

    static cafe::VQPfUITutorialDescription* Description() {
        eng::RectTransform* root = Rect("Description", nullptr);
        auto* d = root->gameObject()->AddComponent<cafe::VQPfUITutorialDescription>();
        // Has to be assigned before the text is made, because the next line reads it back as the
        // text's parent.
        d->_posFrame = Rect("Frame", root);
        d->_textDescription = Graphic<eng::Text>("Text", d->_posFrame.Get());
        return d;
    }

    static cafe::VQPfUITutorialHowTo* HowTo(int steps) {
        auto* root = eng::GameObject::Create("HowTo");
        auto* h = root->AddComponent<cafe::VQPfUITutorialHowTo>();
        // The list keeps creation order, so index 0 is the first step; a count of 0 leaves it
        // empty.
        for (int i = 0; i < steps; ++i) h->_rootStep.push_back(eng::GameObject::Create("Step", root->transform())->transform());
        return h;
    }

    // The hand sits directly under the root and no pivot is set, which is why this builder does
    // not go through MakeHint.
    static cafe::VQPfUITutorialDragAndDrop* DragAndDrop(float moveDuration, float breakTime) {
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create("DragAndDrop");
        auto* hand = eng::GameObject::Create("Hand", root->transform());
        auto* hint = root->AddComponent<cafe::VQPfUITutorialDragAndDrop>();
        hint->_moveObject = hand->transform();
        hint->_moveDuration = moveDuration;
        hint->_breakTimeForNextIteration = breakTime;
        return hint;
    }

    // The movements are taken by value and moved into the component, so a test can pass a
    // temporary list.
    static cafe::VQPfUITutorialMoveHandMultiplePoint* MultiplePoint(
        std::vector<cafe::VQPfUITutorialMoveHandMultiplePoint::HandMovement> moves, int iterations) {
        eng::Transform* hand = nullptr;
        eng::BuildScope scope;
        auto* hint = MakeHint<cafe::VQPfUITutorialMoveHandMultiplePoint>("MultiplePoint", &hand);
        hint->_moveRoot = hand;
        hint->_movement = std::move(moves);
        hint->_iterationCount = iterations;
        hint->_destroyOnMouseTouch = false;
        return hint;
    }

    static cafe::PfUITutorialMoveJoystick* Joystick(std::vector<eng::Vector3> path, float oneway, float total) {
        eng::Transform* hand = nullptr;
        eng::BuildScope scope;
        auto* hint = MakeHint<cafe::PfUITutorialMoveJoystick>("Joystick", &hand);
        hint->_handRoot = hand;
        // A sibling of the pivot rather than its child, so moving or hiding the pivot leaves the
        // path points where they are.
        auto* pathRoot = eng::GameObject::Create("Path", hint->transform());
        for (const eng::Vector3& p : path) {
            // Points become children in the order given, which keeps the route in the child order,
            // and each is placed in world space.
            eng::GameObject::Create("Point", pathRoot->transform())->transform()->SetPosition(p);
        }
        hint->_pathRoot = pathRoot->transform();
        hint->_durationOneway = oneway;
        hint->_totalDuration = total;
        hint->_destroyOnMouseTouch = false;
        return hint;
    }
};

namespace cafe::test {

using Kit = eng::Designer<TutorialTestTag>;

// Sends a single phase, so a full tap takes one call for the press and another for the release.
// The id is fixed at 1, which makes successive calls belong to the same pointer; two fingers at
// once cannot be played this way. Pressure drops to 0 on release and is 1 in any other phase.
inline void Pointer(eng::PointerKind kind, eng::PointerPhase phase, eng::Vector2 at = {40.f, 40.f}) {
    eng::PointerEvent e;
    e.kind = kind;
    e.phase = phase;
    e.id = 1;
    e.position = at;
    e.pressure = phase == eng::PointerPhase::Up ? 0.f : 1.f;
    eng::Input::InjectPointer(e);
}

// A camera at the origin looking down +Z, tagged as the main camera.
inline eng::Camera* MainCamera() {
    // The transform is left untouched, so the view relies on the default position and rotation of
    // a new object. The tag is set before the camera component is added.
    auto* go = eng::GameObject::Create("Camera");
    go->SetTag(eng::Tags::kMainCamera);
    return go->AddComponent<eng::Camera>();
}

class TutorialTest : public eng::test::EngineTest {
protected:
    // Steps frames of `dt` until `seconds` of real time have passed since the last call.
    void RunFor(float seconds, float dt = 0.05f) {
        // Rounds to the nearest whole frame, because a float division that lands just under a
        // whole number would otherwise lose a frame. One second at 0.05 gives 20 frames. A time
        // that is no multiple of the step is off by up to half a frame: 0.12 gives 2 frames, or
        // 0.1 seconds, and 0.02 gives none.
        const int frames = int(seconds / dt + 0.5f);
        Frames(frames, dt);
    }
};

}  // namespace cafe::test
