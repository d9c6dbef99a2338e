/*
 * Checks an effect that sends copies of a template image upwards at a fixed period, fading them as
 * they rise, and keeps finished copies for later use. The tests run it frame by frame and compare
 * the effect's own counts of pending and idle images with what is found under the canvas, where
 * the copies appear as siblings of the template.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/world/mechanics/VQPfEffectSpriteBeam.h"
#include "support/EngineFixture.h"

template <>
struct eng::Designer<struct BeamTestTag> {
    static void Set(cafe::VQPfEffectSpriteBeam& b, eng::Image* prefab, eng::Color from, eng::Color to) {
        b._imageBeamPrefab = prefab;
        b._colFadeOutFrom = from;
        b._colFadeOutTo = to;
    }
};

namespace cafe {
namespace {

// The two colours differ in alpha alone, so alpha by itself tells how far a fade has come.
const eng::Color kFrom{1, 1, 1, 1};
const eng::Color kTo{1, 1, 1, 0};

class SpriteBeamTest : public eng::test::EngineTest {
protected:
    VQPfEffectSpriteBeam* MakeBeam() {
        auto* canvas = eng::UIFactory::CreateCanvas("Canvas");
        prefab = eng::UIFactory::CreateImage("Beam", canvas->transform(), {0, 0}, {40, 40});
        auto* go = eng::GameObject::Create("Effect");
        // The object is inactive while the component is added and its fields are written, so the
        // template and colours are in place before it first becomes active.
        go->SetActive(false);
        auto* beam = go->AddComponent<VQPfEffectSpriteBeam>();
        eng::Designer<BeamTestTag>::Set(*beam, prefab, kFrom, kTo);
        go->SetActive(true);
        return beam;
    }
    int ActiveCopies() const {
        int n = 0;
        for (eng::Transform* child : prefab->transform()->parent()->children())
            if (child != prefab->transform() && child->gameObject()->activeSelf()) ++n;
        return n;
    }
    // The template is a child of the same parent, hence the one taken off; active and idle copies
    // both count.
    int AllCopies() const { return int(prefab->transform()->parent()->childCount()) - 1; }
    eng::Image* prefab = nullptr;
};

TEST_F(SpriteBeamTest, ImagesLeaveEveryPeriodRiseForASecondAndFadeBackAndForth) {
    VQPfEffectSpriteBeam* beam = MakeBeam();
    EXPECT_FALSE(prefab->gameObject()->activeSelf());  // the template itself stays hidden
    beam->StartEffect();
    Frame();
    ASSERT_EQ(beam->PendingImageCount(), 1u);
    eng::Image* first = nullptr;
    for (eng::Transform* child : prefab->transform()->parent()->children())
        if (child != prefab->transform()) first = child->GetComponent<eng::Image>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->color(), kFrom);
    Frames(15);  // the fade leg is 0.25 s
    EXPECT_NEAR(first->color().a, 0.f, 0.05f);
    Frames(15);
    EXPECT_NEAR(first->color().a, 1.f, 0.05f);
    // 1 + 15 + 15 = 31 frames have passed at 60 a second, so the image has risen 0.45 * 31 / 60,
    // about 0.23.
    EXPECT_NEAR(first->transform()->localPosition().y, 0.45f * 31 / 60, 0.02f);

    Frames(120);
    // One image every 0.3 s (launched on the first frame past the period), each rising for 1 s.
    EXPECT_GE(beam->PendingImageCount(), 3u);
    EXPECT_LE(beam->PendingImageCount(), 4u);
    EXPECT_EQ(ActiveCopies(), int(beam->PendingImageCount()));
    EXPECT_LE(AllCopies(), 5);  // returned images are used again
}

TEST_F(SpriteBeamTest, StoppingReturnsEveryImageAtOnceAndARestartLaunchesOnTheFirstFrame) {
    VQPfEffectSpriteBeam* beam = MakeBeam();
    beam->StartEffect();
    // 50 frames are about 0.83 s, less than the 1 s rise, so the copies made so far are still in
    // flight and must all turn up as idle after the stop.
    Frames(50);
    ASSERT_GT(beam->PendingImageCount(), 1u);
    const int copies = AllCopies();
    beam->StopEffect();
    EXPECT_EQ(beam->PendingImageCount(), 0u);
    EXPECT_EQ(ActiveCopies(), 0);
    EXPECT_EQ(beam->IdleImageCount(), size_t(copies));
    // Half a second is longer than the 0.3 s period, so a launch after the stop would show here.
    Frames(30);
    EXPECT_EQ(ActiveCopies(), 0);

    beam->StartEffect();
    beam->StartEffect();  // already running: nothing changes
    Frame();
    EXPECT_EQ(beam->PendingImageCount(), 1u);
    EXPECT_EQ(AllCopies(), copies);  // taken from the idle images, no new copy
    beam->Cleanup();
    EXPECT_FALSE(beam->IsStarted());
    beam->StopEffect();  // not running: nothing
}

}  // namespace
}  // namespace cafe
