// Template 33201: a small crane on its own canvas, a rail with a trolley and a two-fingered claw
// holding a gem. The claw's controller follows "Catch": 0 lowers the claw and closes it on the
// item, 1 opens it again.
#include <memory>

#include "content/effects/EffectsContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/minor/VQPfEffectSpecialItemMoveByCrane.h"

// Gives the effect its pivot and the claw's animator. The animator sits on the claw, not on the
// effect's own object, so the reference has to be passed across.
template <>
struct eng::Designer<struct CraneTemplateTag> {
    static void Set(cafe::VQPfEffectSpecialItemMoveByCrane& e, eng::Transform* pivot, eng::Animator* animator) {
        e._pivot = pivot;
        e._animator = animator;
    }
};

namespace cafe::content {

namespace {

// Rest height of the claw. The template places the claw here and both clips end here, so neither
// state leaves it at another height.
constexpr float kClawY = -40;
constexpr float kClawDrop = 90;
constexpr float kClosedWidth = 0.72f;

// Plays one grab in 0.6 s. The height goes from -40 to -130 at 0.3 s and back to -40, while the
// width holds at 1 until the lowest point, narrows to 0.72 by 0.4 s and stays there, so the claw
// closes as it starts to rise.
std::shared_ptr<eng::AnimationClip> CatchClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    using P = eng::AnimatedProperty;
    eng::AnimationCurve y;
    y.AddKey(0, kClawY);
    y.AddKey(0.3f, kClawY - kClawDrop);
    y.AddKey(0.6f, kClawY);
    clip->SetCurve(P::PositionY, y);
    eng::AnimationCurve width;
    width.AddKey(0, 1);
    width.AddKey(0.3f, 1);
    width.AddKey(0.4f, kClosedWidth);
    width.AddKey(0.6f, kClosedWidth);
    clip->SetCurve(P::ScaleX, width);
    return clip;
}

std::shared_ptr<eng::AnimationClip> ReleaseClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    using P = eng::AnimatedProperty;
    // Holding the height constant makes this clip set Y as well, so a release that interrupts a
    // catch brings the claw back to -40 instead of leaving it where it was.
    clip->SetCurve(P::PositionY, eng::AnimationCurve::Constant(0, 0.25f, kClawY));
    clip->SetCurve(P::ScaleX, eng::AnimationCurve::Linear(0, kClosedWidth, 0.25f, 1));
    return clip;
}

void BuildClawController(eng::Animator& a) {
    using Mode = eng::AnimatorConditionMode;
    const int id = eng::Animator::StringToHash(VQPfEffectSpecialItemMoveByCrane::_animValueName);
    // The default of 1 meets the Release condition below, so a new claw starts open and drops only
    // after the value is set to 0.
    a.AddParameter(VQPfEffectSpecialItemMoveByCrane::_animValueName, eng::AnimatorControllerParameterType::Int, 1);
    const int open = a.AddState("Release", ReleaseClip());
    const int caught = a.AddState("Catch", CatchClip());
    // Both transitions leave from any state, so the value alone picks the state and no order of
    // catch and release is required.
    a.AddTransition(eng::Animator::kAnyState, caught, {eng::AnimatorCondition{Mode::Equals, id, 0}});
    a.AddTransition(eng::Animator::kAnyState, open, {eng::AnimatorCondition{Mode::Equals, id, 1}});
}

}  // namespace

void RegisterSpecialItemMoveByCraneTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfEffectSpecialItemMoveByCrane, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfEffectSpecialItemMoveByCrane", parent, 840);
        const eng::Vector2 mid{0.5f, 0.5f};
        eng::RectTransform* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), mid, mid, {0, 0}, {0, 0});
        eng::Image* rail = UIStyle::Icon("Rail", pivot, "Sprites/Effects/CraneRail", {0, 120}, {256, 256});
        rail->SetRaycastTarget(false);
        eng::Image* claw = UIStyle::Icon("Claw", pivot, "Sprites/Effects/CraneClaw", {0, kClawY}, {160, 160});
        claw->SetRaycastTarget(false);
        // As a child of the claw, the gem drops, rises and narrows with it: at full grip its width
        // of 72 shows as about 52.
        eng::Image* item = UIStyle::Icon("Item", claw->transform(), "Sprites/Icons/Currency/Gem", {0, -56}, {72, 72});
        item->SetRaycastTarget(false);
        auto* animator = claw->gameObject()->AddComponent<eng::Animator>();
        BuildClawController(*animator);
        auto* crane = canvas->gameObject()->AddComponent<VQPfEffectSpecialItemMoveByCrane>();
        eng::Designer<CraneTemplateTag>::Set(*crane, pivot, animator);
        return crane;
    });
}

}  // namespace cafe::content
