/*
 * Takes floating count texts from the hub's object pool and follows them from their start to their
 * return. SetUp points the archives at a temporary folder, builds the hub and registers a builder
 * under the pool item's path, which must be there before Take() asks the pool for a text. The
 * tests start the effect, step the clock in frames of 1/64 s and read the label and the moving
 * part at chosen moments. TearDown withdraws the builder before the engine goes down.
 */
#include <gtest/gtest.h>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/effects/texts/VQPfUIEffectTextCount.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

template <>
struct eng::Designer<struct TextCountTestTag> {
    static void Wire(cafe::VQPfUIEffectTextCount& t, eng::RectTransform* pivot, eng::Text* text) {
        t._pivot = pivot;
        t._text = text;
        // Has to match the type Take() asks for and the path the builder is registered under.
        t._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectTextCount;
    }
};

namespace cafe {
namespace {

using P = VQObjectPoolItemType;
constexpr double kStep = 1.0 / 64.0;

class TextCountTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectTextCount), [](eng::Transform* parent) {
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Count", parent);
            auto* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 0}, {200, 80});
            eng::Text* text = eng::UIFactory::CreateText("Text", pivot, "", 64, {0, 0}, {200, 80});
            auto* t = canvas->gameObject()->AddComponent<VQPfUIEffectTextCount>();
            eng::Designer<TextCountTestTag>::Wire(*t, pivot, text);
            return canvas->gameObject();
        });
    }
    // Test builders must not outlive the test: the paths go back to unregistered.
    static void ForgetTemplates() {
        for (P t : {P::VQPfUIEffectTextCount})
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(t), {});
    }
    void TearDown() override {
        ForgetTemplates();
        EngineTest::TearDown();
    }
    VQPfUIEffectTextCount* Take() {
        return hub->ObjectPool()->PopupObject<VQPfUIEffectTextCount>(P::VQPfUIEffectTextCount, nullptr);
    }
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(TextCountTest, ACountPopsUpBobsFadesAndGoesBack) {
    // A negative count is shown as zero, so -5 reads "+0" just like 0 itself.
    struct Case {
        int count;
        const char* text;
    } cases[] = {{7, "+7"}, {0, "+0"}, {-5, "+0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        VQPfUIEffectTextCount* t = Take();
        eng::RectTransform* part = t->MovingPart();
        const float y0 = part->localPosition().y;
        t->StartEffect(c.count, 0);
        EXPECT_EQ(t->Label()->text(), c.text);
        // By frame 17, just past 0.25 s, the part has risen by 128 and reached full scale.
        Seconds(0.25 + kStep);
        EXPECT_NEAR(part->localPosition().y, y0 + 128, 0.5f);
        EXPECT_NEAR(part->localScale().x, 1.f, 1e-3f);
        Seconds(0.5);
        EXPECT_LT(part->localPosition().y, y0 + 128 - 20) << "bobbing down by 32";
        // 105 frames in all, about 1.64 s: the label is partly faded, yet the object is still out.
        // Another 32 frames, at about 2.14 s, find it pooled.
        Seconds(0.875);  // the fade is running
        EXPECT_LT(t->Label()->alpha(), 1.f);
        EXPECT_FALSE(t->IsObjectPooled());
        Seconds(0.5);
        EXPECT_TRUE(t->IsObjectPooled());
        // Going back restores alpha and scale, so a reused text does not start out faded.
        EXPECT_FLOAT_EQ(t->Label()->alpha(), 1.f);
        EXPECT_FLOAT_EQ(part->localScale().x, 1.f);
        // Position is not among the values checked after the return; the test puts it back by hand
        // before the next case takes a text.
        part->SetLocalPosition({0, y0, 0});
    }
}

TEST_F(TextCountTest, ADelayedCountWaitsOnGameTime) {
    VQPfUIEffectTextCount* t = Take();
    t->StartEffect(3, 1);
    EXPECT_EQ(t->Label()->text(), "");
    // Five seconds of frames at time scale 0 must not use up the 1 s delay. Once the scale is
    // back, 65 frames, which is 1 s and one step, bring the text.
    eng::Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_EQ(t->Label()->text(), "");
    eng::Time::SetTimeScale(1);
    Seconds(1 + kStep);
    EXPECT_EQ(t->Label()->text(), "+3");
}

}  // namespace
}  // namespace cafe
