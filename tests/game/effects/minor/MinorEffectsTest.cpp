/*
 * Checks three small effects by stepping time and looking at them between steps: a number that
 * rises and fades, a set of pulsing rings, and a crane animation that vibrates the device and
 * destroys its object. The number comes from the object pool through a builder registered in the
 * fixture and goes back there by itself, while the rings and the crane are built inside their
 * tests. Haptics are counted in a store shared by the whole process, so the count is cleared
 * before it is read.
 */
#include <gtest/gtest.h>

#include "TestHub.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/effects/minor/VQPfEffectSpecialItemMoveByCrane.h"
#include "game/effects/minor/VQPfUIEffectLifeDecreased.h"
#include "game/effects/minor/VQUICircleEffect.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Gives the tests a way to fill the effects' underscore fields. The crane also gets its duration
// here, so one test can run it with a normal length and with zero.
template <>
struct eng::Designer<struct MinorEffectsTestTag> {
    static void Life(cafe::VQPfUIEffectLifeDecreased& e, eng::RectTransform* pivot, eng::Text* text) {
        e._pivot = pivot;
        e._text = text;
        e._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectLifeDecreased;
    }
    static void Rings(cafe::VQUICircleEffect& e, eng::Transform* root) { e._rootCircleEffect = root; }
    static void Crane(cafe::VQPfEffectSpecialItemMoveByCrane& e, eng::Animator* animator, float duration) {
        e._animator = animator;
        e._animationDuration = duration;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<MinorEffectsTestTag>;
using P = VQObjectPoolItemType;
constexpr double kStep = 1.0 / 100.0;
const eng::Vector2 kMid{0.5f, 0.5f};

class MinorEffectsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        // The height of 500 sets the rise of the life text: 2 % of it is 10 units.
        eng::Screen::SetSize(1000, 500);
        hub = test::BuildTestHub();
        eng::Haptics::Clear();
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectLifeDecreased), [](eng::Transform* parent) {
            eng::BuildScope scope;
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Life", parent);
            eng::RectTransform* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), kMid, kMid, {0, 0}, {0, 0});
            eng::Text* text = eng::UIFactory::CreateText("Text", pivot, "", 48, {0, 0}, {200, 60});
            auto* e = canvas->gameObject()->AddComponent<VQPfUIEffectLifeDecreased>();
            D::Life(*e, pivot, text);
            return canvas->gameObject();
        });
    }
    void TearDown() override {
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectLifeDecreased), {});
        EngineTest::TearDown();
    }
    // The half rounds to the nearest frame. A step of 1/100 is not exact in binary, so a plain
    // cast could drop a frame when the quotient lands just under a whole number.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(MinorEffectsTest, TheLifeTextShowsOneDecimalAtMostRisesAndGoesBack) {
    struct Case {
        float life;
        // The value is rounded to one decimal and a zero after the point is dropped, so 2.04
        // becomes "2" and not "2.0".
        const char* text;
    } cases[] = {{0.5f, "0.5"}, {3, "3"}, {2.04f, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* e = hub->ObjectPool()->PopupObject<VQPfUIEffectLifeDecreased>(P::VQPfUIEffectLifeDecreased, nullptr);
        ASSERT_NE(e, nullptr);
        e->SetFontSize(60);
        e->StartEffect(eng::Color::Red(), c.life, {0, 0, 0});
        EXPECT_EQ(e->Label()->text(), c.text);
        EXPECT_EQ(e->Label()->color().r, 1.f);
        // Two frames pass before the pivot is expected to be active and its height is read. The
        // later tolerance of 0.2 leaves room for what it may have moved by then.
        Seconds(0.02);
        ASSERT_TRUE(e->Pivot()->gameObject()->activeSelf());
        const float y0 = e->Pivot()->localPosition().y;
        // The checks fall at 0.27 s, before the fade starts, at 1.57 s, when it is almost over,
        // and at 1.67 s, when the effect is back in the pool. Going back also restores the font
        // size and hides the pivot.
        Seconds(0.25);
        EXPECT_FLOAT_EQ(e->Label()->alpha(), 1.f) << "the fade waits 0.3 s";
        Seconds(1.3);
        EXPECT_NEAR(e->Pivot()->localPosition().y, y0 + 0.02f * 500, 0.2f) << "2 % of the screen's height";
        EXPECT_LT(e->Label()->alpha(), 0.1f);
        Seconds(0.1);
        EXPECT_TRUE(e->IsObjectPooled());
        EXPECT_FLOAT_EQ(e->FontSize(), VQPfUIEffectLifeDecreased::DEFAULT_FONT_SIZE);
        EXPECT_FALSE(e->Pivot()->gameObject()->activeSelf());
    }
}

TEST_F(MinorEffectsTest, RingsStartOneAfterAnotherPulseEveryTwoSecondsAndStopHidden) {
    VQUICircleEffect* effect = nullptr;
    {
        eng::BuildScope scope;
        auto* canvas = eng::UIFactory::CreateCanvas("Rings");
        // This image lies outside the root and must not be counted, so four rings are expected
        // from the six images in the scene.
        eng::UIFactory::CreateImage("Own", canvas->transform(), {0, 0}, {10, 10});
        eng::RectTransform* root = eng::UIFactory::CreateRect("Root", canvas->transform(), kMid, kMid, {0, 0}, {0, 0});
        root->gameObject()->AddComponent<eng::Image>();  // the root's own image is no ring
        for (int i = 0; i < 4; ++i) eng::UIFactory::CreateImage("Ring", root, {0, 0}, {100, 100});
        effect = canvas->gameObject()->AddComponent<VQUICircleEffect>();
        D::Rings(*effect, root);
    }
    ASSERT_EQ(effect->Rings().size(), 4u);
    auto shown = [&] {
        int n = 0;
        for (const auto& r : effect->Rings()) n += r->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // In the second round four rings are still active from the first. Finding one active ring
        // 0.02 s later shows that a start hides the old ones.
        effect->StartCircleEffect();  // a second start begins again from the first ring
        const double starts[] = {0, 0.15, 0.3, 0.45};
        double t = 0;
        for (int i = 0; i < 4; ++i) {
            // Waits just the time left until 0.02 s after the next ring's start, so each check
            // sees one ring more. The loop ends 0.47 s after the start.
            Seconds(starts[i] + 0.02 - t);
            t = starts[i] + 0.02;
            EXPECT_EQ(shown(), i + 1);
        }
    }
    eng::Image* first = effect->Rings()[0].Get();
    // Now 1.27 s after the start. The ring stays at its end values, scale 1.8 and alpha 0, until
    // its next pulse; the wait after this leads to 2.03 s, 0.03 s into that pulse.
    Seconds(0.8);  // the first ring's pulse is over
    EXPECT_NEAR(first->transform()->localScale().x, 1.8f, 1e-3f);
    EXPECT_NEAR(first->alpha(), 0.f, 1e-3f);
    Seconds(0.76);  // 2 s after its start: a new pulse
    EXPECT_LT(first->transform()->localScale().x, 1.5f);
    EXPECT_GT(first->alpha(), 0.5f);
    effect->StopCircleEffect();
    EXPECT_EQ(shown(), 0);
    // Longer than the two seconds between pulses, so a pulse still waiting after the stop would
    // show up here.
    Seconds(3);
    EXPECT_EQ(shown(), 0);
}

TEST_F(MinorEffectsTest, TheCraneVibratesAtSevenTenthsAndIsDestroyedAtTheEnd) {
    struct Case {
        float duration;
        // Seven tenths of the duration: 1.25 * 0.7 = 0.875. With a duration of zero both the
        // vibration and the end fall at the start.
        double vibrateAt;
    } cases[] = {{1.25f, 0.875}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // Without this the second case would start with the vibration of the first already
        // counted.
        eng::Haptics::Clear();
        auto* go = eng::GameObject::Create("Crane");
        auto* animator = go->AddComponent<eng::Animator>();
        // Starts at 1, so the 0 written by AnimCatch is a real change and not the parameter's
        // first value.
        animator->AddParameter("Catch", eng::AnimatorControllerParameterType::Int, 1);
        auto* crane = go->AddComponent<VQPfEffectSpecialItemMoveByCrane>();
        D::Crane(*crane, animator, c.duration);
        crane->AnimCatch();
        EXPECT_EQ(animator->GetInteger("Catch"), 0);
        crane->AnimRelease();
        EXPECT_EQ(animator->GetInteger("Catch"), 1);
        // The crane destroys its own object, after which the raw pointer must not be used; this
        // reference can still be asked whether the object lives.
        eng::Ref<eng::GameObject> ref(go);
        crane->StartRoutine(crane->CoroutineStartEffect());
        // With no time to wait, the vibration comes inside StartRoutine, before a frame has
        // passed, and the object is gone after the next one. The timed checks below would not fit
        // this case.
        if (c.duration == 0) {
            EXPECT_EQ(eng::Haptics::Count(eng::HapticImpact::Light), 1u);
            Frame();
            EXPECT_FALSE(ref.IsAlive()) << "destroyed in the same frame";
            continue;
        }
        // Looks about 0.02 s before the expected moment and again shortly after it, so a vibration
        // that comes too early fails as well as a missing one.
        Seconds(c.vibrateAt - 0.02);
        EXPECT_EQ(eng::Haptics::Count(eng::HapticImpact::Light), 0u);
        Seconds(0.03);
        EXPECT_EQ(eng::Haptics::Count(eng::HapticImpact::Light), 1u);
        EXPECT_TRUE(ref.IsAlive());
        Seconds(1.25 - c.vibrateAt);
        EXPECT_FALSE(ref.IsAlive());
    }
}

}  // namespace
}  // namespace cafe
