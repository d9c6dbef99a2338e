/*
 * Checks small visual components by stepping frames and reading the transform, sprite or texture
 * rectangle that they change: a scale bounce, a light sweeping over a masked button, a flip book
 * and two texture scrollers. Components that need designer values get them from the Designer
 * specialisation inside a BuildScope, before the scope closes. The expected values come from the
 * sizes and durations set here, with tolerances of about a frame where a moment cannot be hit
 * exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITestSupport.h"
#include "game/core/fx/VQFXScaleUpDown.h"
#include "game/effects/components/VQEffectRawImage.h"
#include "game/effects/components/VQPfUIButtonShiningEffect.h"
#include "game/effects/components/VQUIImageEffectTiling.h"
#include "game/effects/components/VQUISpriteAnimation.h"

template <>
struct eng::Designer<struct EffectComponentsTestTag> {
    // A straight line from 0 to 1 makes the light's position proportional to time, so halfway
    // through a sweep it is in the middle of the button.
    static void Shine(cafe::VQPfUIButtonShiningEffect& s, eng::Image* light) {
        s._imgShiningLight = light;
        s._movingPattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
    }
    // A duration of 0.3 s is shared by the sprites of one cycle, so three sprites last 0.1 s each.
    // With auto start on, the test never has to start the animation itself.
    static void Flip(cafe::VQUISpriteAnimation& a, eng::Image* image, std::vector<eng::Sprite*> sprites) {
        a._imageSprite = image;
        a._sprites.assign(sprites.begin(), sprites.end());
        a._duration = 0.3f;
        a._iteration = 2;
        a._autoStart = true;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<EffectComponentsTestTag>;
constexpr double kStep = 1.0 / 64.0;

class EffectComponentsTest : public eng::test::UITest {
protected:
    // Rounds to the nearest whole frame: 0.2 s becomes 13 frames, which is slightly more than
    // asked for.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
};

TEST_F(EffectComponentsTest, TheBounceReturnsItsLengthEndsAtItsScaleAndPlaysAtTimeScaleZero) {
    // The expectations are the same at scale 1 and scale 0, so the bounce has to run on unscaled
    // time.
    for (float timeScale : {1.f, 0.f}) {
        eng::Image* button = eng::UIFactory::CreateImage("Button", root(), {0, 0}, {200, 80}, eng::Color::White());
        button->transform()->SetLocalScale(eng::Vector3{2});
        auto* fx = button->gameObject()->AddComponent<VQFXScaleUpDown>();
        eng::Time::SetTimeScale(timeScale);
        EXPECT_FLOAT_EQ(fx->StartFX(), 0.2f);
        EXPECT_EQ(button->transform()->localScale(), eng::Vector3{2}) << "from the creation scale";
        Frames(6, kStep);
        // Six steps make 0.09375 s, and this shorter frame of 0.00625 s lands on 0.1 s, the middle
        // of the 0.2 s bounce. The peak is 1.05 although the button starts at 2, so it is an
        // absolute scale and not a factor, which would give 2.1.
        Frame(0.1 - 6 * kStep);
        EXPECT_NEAR(button->transform()->localScale().x, 1.05f, 1e-3f) << "time scale " << timeScale;
        Frames(4, kStep);
        fx->StartFX();  // restarts from the start scale
        EXPECT_EQ(button->transform()->localScale(), eng::Vector3{2});
        Seconds(0.25);
        EXPECT_EQ(button->transform()->localScale(), eng::Vector3{2});
        // Three frames are well inside the bounce, so the stop catches a scale on its way. StopFX
        // leaves it there, and ResetFX is what brings back the creation scale.
        fx->StartFX();
        Frames(3, kStep);
        fx->StopFX();
        const eng::Vector3 held = button->transform()->localScale();
        Seconds(0.2);
        EXPECT_EQ(button->transform()->localScale(), held);
        fx->ResetFX();
        EXPECT_EQ(button->transform()->localScale(), eng::Vector3{2});
        eng::Time::SetTimeScale(1);
    }
}

TEST_F(EffectComponentsTest, TheShineIsSizedToItsMaskAndSweepsEveryTwoSeconds) {
    eng::Sprite* band = eng::Sprite::FromPath("Sprites/UI/LightBand", 64, 256);
    eng::Image* face;
    eng::Image* light;
    VQPfUIButtonShiningEffect* shine;
    {
        eng::BuildScope scope;
        face = eng::UIFactory::CreateImage("Face", root(), {0, 0}, {300, 100}, eng::Color::White());
        face->gameObject()->AddComponent<eng::Mask>();
        light = eng::UIFactory::CreateImage("Light", face->transform(), {0, 0}, {10, 10}, eng::Color::White());
        light->SetSprite(band);
        shine = face->gameObject()->AddComponent<VQPfUIButtonShiningEffect>();
        D::Shine(*shine, light);
    }
    // The light takes the mask's height of 100 and keeps the sprite's 64 to 256 proportions, so
    // its width becomes 25 and the initial 10 by 10 is dropped. It starts and ends just outside
    // the face: 300 / 2 + 25 / 2 = 162.5 on either side.
    auto* lightRect = dynamic_cast<eng::RectTransform*>(light->transform());
    EXPECT_FLOAT_EQ(lightRect->height(), 100.f);
    EXPECT_FLOAT_EQ(lightRect->width(), 25.f);
    EXPECT_EQ(shine->ShiningLightFrom(), eng::Vector3(-162.5f, 0, 0));
    EXPECT_EQ(shine->ShiningLightTo(), eng::Vector3(162.5f, 0, 0));
    EXPECT_TRUE(shine->IsStarted());
    // Sweeps at 0, 2 and 4 s, each taking 1 s; the light waits at the right in between.
    struct Row {
        double at;
        float x;
    };
    const Row rows[] = {{0.5, 0}, {1.5, 162.5f}, {2.5, 0}, {3.5, 162.5f}, {4.5, 0}};
    double t = 0;
    for (const Row& r : rows) {
        Seconds(r.at - t);
        t = r.at;
        // A sweep covers 325 units in 1 s, about 5.1 per frame, so a tolerance of 6 allows the
        // light to be one frame early or late.
        EXPECT_NEAR(light->transform()->localPosition().x, r.x, 6.f) << "at " << r.at;
    }
    // The stop comes at 4.5 s, in the middle of the third sweep. The next three seconds pass the 6
    // s mark, so a sweep that was still scheduled would move the light.
    shine->StopEffect();
    const float held = light->transform()->localPosition().x;
    Seconds(3);
    EXPECT_EQ(light->transform()->localPosition().x, held);
    shine->Reset();
    EXPECT_EQ(light->transform()->localPosition(), shine->ShiningLightFrom());

    // Without a mask it stays inert.
    eng::Image* plain = eng::UIFactory::CreateImage("Plain", root(), {0, 0}, {300, 100}, eng::Color::White());
    eng::Image* plainLight = eng::UIFactory::CreateImage("Light", plain->transform(), {0, 0}, {10, 10}, eng::Color::White());
    VQPfUIButtonShiningEffect* inert;
    {
        eng::BuildScope scope;
        inert = plain->gameObject()->AddComponent<VQPfUIButtonShiningEffect>();
        D::Shine(*inert, plainLight);
    }
    Seconds(1);
    EXPECT_FALSE(inert->IsStarted());
    EXPECT_EQ(plainLight->transform()->localPosition(), eng::Vector3(0));
}

TEST_F(EffectComponentsTest, AFlipBookStepsThroughItsSpritesTwicePausingBeforeTheSecondCycle) {
    std::vector<eng::Sprite*> frames{eng::Sprite::FromPath("Sprites/UI/CoinSpin0", 64, 64),
                                     eng::Sprite::FromPath("Sprites/UI/CoinSpin1", 64, 64),
                                     eng::Sprite::FromPath("Sprites/UI/CoinSpin2", 64, 64)};
    eng::Image* image;
    VQUISpriteAnimation* flip;
    {
        eng::BuildScope scope;
        image = eng::UIFactory::CreateImage("Coin", root(), {0, 0}, {64, 64}, eng::Color::White());
        flip = image->gameObject()->AddComponent<VQUISpriteAnimation>();
        D::Flip(*flip, image, frames);
    }
    Frame(kStep);
    EXPECT_TRUE(flip->IsPlaying());
    std::vector<int> shown;
    // Gives the position of the displayed sprite in `frames`, or -1 if the image shows some other
    // sprite.
    auto index = [&] {
        for (size_t i = 0; i < frames.size(); ++i)
            if (image->sprite() == frames[i]) return int(i);
        return -1;
    };
    std::vector<double> changes;
    int last = index();
    shown.push_back(last);
    for (int f = 0; f < 64 * 2; ++f) {
        // The same sprite twice in a row reads as a step too.
        const int before = flip->NextSpriteIndex();
        Frame(kStep);
        if (flip->NextSpriteIndex() != before) {
            shown.push_back(index());
            // One frame ran before the loop, so the frame at f = 0 is the second one and ends at
            // two steps.
            changes.push_back((f + 2) * kStep);
        }
    }
    // The first 0 is what the image shows before the loop. The six steps after it are two cycles
    // of 0, 1, 2, and the first of them sets sprite 0 again, which comparing sprites alone would
    // miss.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 2, 0, 1, 2}));
    ASSERT_EQ(changes.size(), 6u);
    // Within a cycle the steps are 0.1 s apart. Entries 2 and 3 are the last step of the first
    // cycle and the first of the second, so the 0.3 s pause is added there.
    EXPECT_NEAR(changes[1] - changes[0], 0.1, 0.02);
    EXPECT_NEAR(changes[3] - changes[2], 0.3 + 0.1, 0.03) << "the pause before the second cycle";
    // After both cycles it still counts as playing and stays on the last sprite, until
    // StopAnimation is called.
    EXPECT_TRUE(flip->IsPlaying());
    EXPECT_EQ(index(), 2);
    flip->StopAnimation();
    EXPECT_FALSE(flip->IsPlaying());
}

TEST_F(EffectComponentsTest, RawImagesScrollTheirTexturesAtTheirSpeeds) {
    // T appears in no parameter and cannot be deduced, which is why the calls below spell out
    // operator() with the component type.
    auto make = [&]<class T>() {
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Stripes", root());
        auto* raw = go->AddComponent<eng::RawImage>();
        raw->SetUvRect({0, 0, 1, 1});
        go->AddComponent<T>();
        return raw;
    };
    eng::RawImage* offset = make.operator()<VQEffectRawImage>();
    eng::RawImage* tiling = make.operator()<VQUIImageEffectTiling>();
    Seconds(1);
    // After exactly 64 frames of 1/64 s the offset equals the speed per second. It is negative and
    // not wrapped into 0 to 1, and the size of the rectangle stays at 1.
    EXPECT_NEAR(offset->uvRect().x, -0.25f, 1e-4f);
    EXPECT_NEAR(offset->uvRect().y, -0.25f, 1e-4f);
    EXPECT_EQ(offset->uvRect().width, 1.f);
    EXPECT_NEAR(tiling->uvRect().x, -0.5f, 1e-4f);
    EXPECT_EQ(tiling->uvRect().height, 1.f);
}

}  // namespace
}  // namespace cafe
