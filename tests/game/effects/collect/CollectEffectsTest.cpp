/*
 * Runs the pooled collect effects (a coin burst, an energy icon and a set of images) against
 * templates built in code. SetUp prepares a hub and registers a builder under the path of each
 * pool type; a test then takes an effect from the hub's pool, starts it with a completion callback
 * and steps time in short frames. The checks read positions, scales and texts at chosen moments,
 * and then that the callback ran and the object is back in the pool. Several tests take a second
 * time to see what survives the return and what is reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"
#include "game/core/fx/VQPfUIEffectEnergyCollected.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/effects/collect/VQPfUIEffectCoinCollected.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using Burst = cafe::VQPfUIEffectCoinCollectedCircle;

// The tag is declared right in the argument list, which gives these tests a specialisation of
// their own.
template <>
struct eng::Designer<struct CollectTestTag> {
    // Inside this struct the name Burst means this function, so the class has to be written as
    // ::Burst.
    static void Burst(::Burst& e, eng::Image* prefab, eng::RectTransform* initial, eng::RectTransform* root,
                      eng::RectTransform* idle, eng::Text* text, ::Burst::_VQTextType type) {
        e._prefabImage = prefab;
        e._initialPosition = initial;
        e._imageRoot = root;
        e._rootObjectPool = idle;
        e._textCoin = text;
        e._textType = type;
        e._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectCoinCollectedCircle;
    }
    static void Energy(cafe::VQPfUIEffectEnergyCollected& e, eng::Image* icon, eng::RectTransform* root,
                       eng::Text* text) {
        e._imageEnergy = icon;
        e._imageRoot = root;
        e._textCoin = text;
        e._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectEnergyCollected;
    }
    // Takes the effect as VQPfUIEffectImageSetCollected although the template adds a
    // VQPfUIEffectCoinCollected, so the latter must derive from it. The item type matches the path
    // that template is registered under.
    static void Set(cafe::VQPfUIEffectImageSetCollected& e, eng::RectTransform* root, eng::Text* text) {
        e._imageRoot = root;
        e._textCoin = text;
        e._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectCoinCollected;
    }
};

namespace cafe {
namespace {

using P = VQObjectPoolItemType;
using D = eng::Designer<CollectTestTag>;
constexpr double kStep = 1.0 / 100.0;
const eng::Vector2 kMid{0.5f, 0.5f};

// The size is zero because these rects serve as positions and parents and draw nothing themselves.
eng::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vector2 at = {0, 0}) {
    return eng::UIFactory::CreateRect(name, parent, kMid, kMid, at, {0, 0});
}

class CollectEffectsTest : public eng::test::EngineTest {
protected:
    // The order matters: the archive root points at the temporary directory before the hub is
    // built, so the hub starts out with that root. The templates must be in place before a test
    // takes its first object, because the pool's objects are built from them.
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        eng::Screen::SetSize(1920, 1080);
        hub = test::BuildTestHub();
        // Registers the same layout twice, differing in text type: the default one under the
        // pool's path, the dollar one under a path of its own. The lambda copies `type`, since it
        // is called long after the loop variable is gone.
        for (auto type : {Burst::_VQTextType::Default, Burst::_VQTextType::Dollar})
            eng::Templates::Register(type == Burst::_VQTextType::Default ? PathOf(P::VQPfUIEffectCoinCollectedCircle)
                                                                         : kDollarPath,
                                     [type](eng::Transform* parent) {
                                         // The component is added and wired while this scope is
                                         // open, so its fields are set before the scope closes.
                                         eng::BuildScope scope;
                                         eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Burst", parent);
                                         // Placed at -50 while Root starts at 0, so a test can
                                         // tell that the root was moved to the initial position.
                                         eng::RectTransform* initial = Rect("Initial", canvas->transform(), {0, -50});
                                         eng::RectTransform* root = Rect("Root", canvas->transform());
                                         eng::RectTransform* idle = Rect("Idle", canvas->transform());
                                         eng::Image* coin =
                                             eng::UIFactory::CreateImage("Coin", idle, {0, 0}, {64, 64});
                                         // The prefab is itself an object in the canvas, so it is
                                         // switched off to keep it from showing as an extra coin.
                                         coin->gameObject()->SetActive(false);
                                         eng::Text* text =
                                             eng::UIFactory::CreateText("Text", root, "", 40, {0, 0}, {300, 60});
                                         auto* e = canvas->gameObject()->AddComponent<Burst>();
                                         D::Burst(*e, coin, initial, root, idle, text, type);
                                         return canvas->gameObject();
                                     });
        eng::Templates::Register(PathOf(P::VQPfUIEffectEnergyCollected), [](eng::Transform* parent) {
            eng::BuildScope scope;
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Energy", parent);
            eng::RectTransform* root = Rect("Root", canvas->transform());
            eng::Image* icon = eng::UIFactory::CreateImage("Icon", root, {0, 0}, {64, 64});
            eng::Text* text = eng::UIFactory::CreateText("Text", root, "", 40, {0, 0}, {300, 60});
            auto* e = canvas->gameObject()->AddComponent<VQPfUIEffectEnergyCollected>();
            D::Energy(*e, icon, root, text);
            return canvas->gameObject();
        });
        // Nested images, to show the set's walk: each child's descendants come before it.
        eng::Templates::Register(PathOf(P::VQPfUIEffectCoinCollected), [](eng::Transform* parent) {
            eng::BuildScope scope;
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Set", parent);
            eng::RectTransform* root = Rect("Root", canvas->transform(), {0, 0});
            // A1 hangs under A, so the expected walk gives A1, A, B, where a parent-first walk
            // would give A, A1, B.
            eng::Image* a = eng::UIFactory::CreateImage("A", root, {-100, 0}, {40, 40});
            eng::UIFactory::CreateImage("A1", a->transform(), {0, 50}, {40, 40});
            eng::UIFactory::CreateImage("B", root, {100, 0}, {40, 40});
            for (eng::Image* image : canvas->gameObject()->GetComponentsInChildren<eng::Image>(true))
                image->gameObject()->SetActive(false);
            eng::Text* text = eng::UIFactory::CreateText("Text", canvas->transform(), "", 40, {0, 80}, {300, 60});
            auto* e = canvas->gameObject()->AddComponent<VQPfUIEffectCoinCollected>();
            D::Set(*e, root, text);
            return canvas->gameObject();
        });
    }
    // Replaces the registered builders with empty ones, so later tests do not pick up these
    // layouts, and restores the time scale that the frozen-time test changes. The base class is
    // torn down last, mirroring SetUp.
    void TearDown() override {
        for (auto path : {PathOf(P::VQPfUIEffectCoinCollectedCircle), std::string(kDollarPath),
                          PathOf(P::VQPfUIEffectEnergyCollected), PathOf(P::VQPfUIEffectCoinCollected)})
            eng::Templates::Register(path, {});
        eng::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    static std::string PathOf(P type) { return ObjectPoolItemTypes::PathOf(type); }
    Burst* TakeBurst() { return hub->ObjectPool()->PopupObject<Burst>(P::VQPfUIEffectCoinCollectedCircle, nullptr); }
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    // Positions are relative to each coin's parent. Dead references are skipped, so an index here
    // matches the index in AllImages as long as all the coins are alive.
    static std::vector<eng::Vector3> Locals(const Burst& b) {
        std::vector<eng::Vector3> out;
        for (const auto& ref : b.AllImages())
            if (ref.Get()) out.push_back(ref->transform()->localPosition());
        return out;
    }

    static constexpr const char* kDollarPath = "Tests/DollarBurst";
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(CollectEffectsTest, TheBurstCountsItsCoinsFromTheAmountAndSpacesThemOnTheCircle) {
    // Fractions are cut off and the count stays between 1 and 15, or the caller's limit where that
    // is not 0: 3.9 gives 3 coins, -4 gives 1, and 99 gives 15, or 5 with a limit of 5. The
    // spacing is 360 degrees divided by the count, so 15 coins stand 24 degrees apart.
    struct Case {
        float money;
        int callerMax;
        int coins;
        float degreesApart;  // 0: no burst
    } cases[] = {{0.5f, 0, 1, 0}, {99, 0, 15, 24}, {99, 5, 5, 72}, {3.9f, 0, 3, 120}, {-4, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        Burst* b = TakeBurst();
        ASSERT_NE(b, nullptr);
        bool done = false;
        b->ShowEffect(true, {1500, 900, 0}, false, c.callerMax, c.money, [&] { done = true; });
        Seconds(0.04);
        EXPECT_TRUE(b->AllImages().empty()) << "the coins come after the first 0.05 s";
        Seconds(0.02);
        ASSERT_EQ(int(b->AllImages().size()), c.coins);
        // A single coin has no ring to form. By 0.16 s it must already have left the root by more
        // than 20 units towards the destination on the right.
        if (c.degreesApart == 0) {
            Seconds(0.1);
            const eng::Vector3 at = b->AllImages()[0]->transform()->position();
            EXPECT_GT(at.x, b->ImageRoot()->position().x + 20) << "one coin flies at once";
        } else {
            Seconds(0.55);  // the burst has ended
            const std::vector<eng::Vector3> at = Locals(*b);
            for (size_t i = 0; i < at.size(); ++i) {
                // Coin 0 lies on the positive x axis and the rest follow counterclockwise at
                // radius 160. With 5 coins, coin 1 is at 72 degrees, about (49.4, 152.2).
                const float rad = float(i) * c.degreesApart * 3.14159265f / 180.f;
                EXPECT_NEAR(at[i].x, std::cos(rad) * 160, 0.5f);
                EXPECT_NEAR(at[i].y, std::sin(rad) * 160, 0.5f);
            }
        }
        // Long enough for the run to finish, so the next case finds the effect back in the pool.
        Seconds(1.2);
        EXPECT_TRUE(done);
        EXPECT_TRUE(b->IsObjectPooled());
        EXPECT_TRUE(b->AllImages().empty());
    }
    // The cases use 1, 15, 5, 3 and 1 coins. Finding 15 idle ones, the largest count and not the
    // sum of 25, shows that later runs drew on the coins of earlier ones.
    Burst* again = TakeBurst();
    EXPECT_EQ(again->IdleImageCount(), 15u) << "coins live on inside the effect and are reused";
}

TEST_F(CollectEffectsTest, TheAmountTextFollowsTheTextType) {
    Burst* whole = TakeBurst();
    EXPECT_EQ(whole->AmountText(2.75f), "+ 2");
    // Built straight from its path, because the pool's path for this type holds the template with
    // the default text.
    auto* go = eng::Templates::Instantiate(kDollarPath);
    Burst* dollar = go->GetComponent<Burst>();
    // Cents are kept, thousands are grouped, no trailing zero is added, and a minus sign goes
    // before the dollar sign.
    struct Case {
        float money;
        const char* text;
    } cases[] = {{2.75f, "$2.75"}, {1234.5f, "$1,234.5"}, {-3, "-$3"}};
    for (const Case& c : cases)
        EXPECT_EQ(dollar->AmountText(c.money), c.text);
    whole->ShowEffect(false, {}, true, 0, 2.75f, nullptr);
    Seconds(0.06);
    EXPECT_EQ(whole->TextCoin()->text(), "+ 2");
    EXPECT_TRUE(whole->TextCoin()->gameObject()->activeSelf());
}

TEST_F(CollectEffectsTest, ATipIsBackInThePoolAfterAboutTwoThirdsOfASecondAndASecondRequestIsDropped) {
    Burst* b = TakeBurst();
    int first = 0, second = 0;
    b->SetPositionInCVUI({400, 300, 0});
    b->ShowEffect(true, {1500, 1000, 0}, true, 1, 2.75f, [&] { ++first; });
    // Requested while the first run is active. It is not queued either: its callback count must
    // still be 0 after the first run has ended.
    b->ShowEffect(true, {1500, 1000, 0}, true, 1, 2.75f, [&] { ++second; });
    // The two waits bracket the return between 0.62 s and 0.69 s. The default text duration is 1.7
    // s, so the text is still on its way up when the object goes back, and the return has to hide
    // it.
    Seconds(0.62);
    EXPECT_FALSE(b->IsObjectPooled());
    EXPECT_EQ(first, 0);
    Seconds(0.07);
    EXPECT_TRUE(b->IsObjectPooled());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(b->TextCoin()->gameObject()->activeSelf()) << "the return hides the rising text";
    EXPECT_NEAR(b->ImageRoot()->anchoredPosition().y, -50, 1e-3f) << "root back where the template set it";
}

TEST_F(CollectEffectsTest, EveryTakeRestoresTheDurationsAndFrozenTimeHoldsTheRun) {
    Burst* b = TakeBurst();
    EXPECT_FLOAT_EQ(b->DurationMove(), 0.5f);
    EXPECT_FLOAT_EQ(b->DurationText(), 1.7f);
    // Zero is raised to the minimum of 0.01. Both values differ from the defaults, so the take at
    // the end shows whether they were reset.
    b->SetDurationMove(0);
    b->SetDurationText(3);
    EXPECT_FLOAT_EQ(b->DurationMove(), 0.01f);
    bool done = false;
    eng::Time::SetTimeScale(0);
    b->ShowEffect(false, {}, false, 1, 1, [&] { done = true; });
    // Three seconds of frames at time scale 0 must not get past the opening wait of 0.05 s, so no
    // coin appears.
    Seconds(3);
    EXPECT_TRUE(b->AllImages().empty());
    eng::Time::SetTimeScale(1);
    Seconds(0.3);
    EXPECT_TRUE(done);
    Burst* again = TakeBurst();
    EXPECT_EQ(again, b);
    EXPECT_FLOAT_EQ(again->DurationMove(), 0.5f);
    EXPECT_FLOAT_EQ(again->DurationText(), 1.7f);
}

TEST_F(CollectEffectsTest, TheEnergyPopsToTwiceItsSizeThenFliesAndItsRoutineCanBeAwaited) {
    auto* e = hub->ObjectPool()->PopupObject<VQPfUIEffectEnergyCollected>(P::VQPfUIEffectEnergyCollected, nullptr);
    ASSERT_NE(e, nullptr);
    Frame();  // the new canvas takes the screen's size
    e->SetPositionInCVUI({300, 300, 0});
    int completions = 0;
    // The coroutine is started directly, not through ShowEffect, to get a handle whose running
    // state can be compared with the callback and the return to the pool.
    const eng::RoutineHandle run =
        e->StartRoutine(e->CoroutineShowEffect(true, {1500, 1000, 0}, true, 4, 1.9f, [&] { ++completions; }));
    ASSERT_TRUE(run.IsRunning());
    eng::Transform* icon = e->ImageEnergy()->transform();
    // The pop begins at 0.05 s and the flight 0.35 s later, at 0.40 s. The checks at 0.33 s and
    // 0.43 s fall on either side of that; at 0.95 s the icon has arrived at its normal size, and
    // by 1.07 s the run is over.
    Seconds(0.05 + 0.28);
    EXPECT_NEAR(icon->localScale().x, 2.f, 1e-3f);
    EXPECT_EQ(e->TextCoin()->text(), "+1");
    EXPECT_NEAR(icon->position().x, 300, 1e-3f) << "still at its place until 0.35 s after the pop";
    Seconds(0.1);
    EXPECT_GT(icon->position().x, 300);
    Seconds(0.52);
    EXPECT_NEAR(icon->localScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(icon->position().x, 1500, 1e-3f);
    EXPECT_TRUE(run.IsRunning());
    Seconds(0.12);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(e->IsObjectPooled());
}

TEST_F(CollectEffectsTest, TheSetFindsItsImagesInPostOrderAndStaggersThemInASeededShuffle) {
    // The generator is created before the seed is set, so whatever its first use does to the
    // random state cannot come after the seeding.
    RandomGenerator::Instance();
    eng::Random::InitState(7);
    auto* s = hub->ObjectPool()->PopupObject<VQPfUIEffectCoinCollected>(P::VQPfUIEffectCoinCollected, nullptr);
    ASSERT_NE(s, nullptr);
    bool done = false;
    s->ShowEffect(false, {}, true, 12, [&] { done = true; });
    Seconds(0.06);
    std::vector<std::string> names;
    // AllImages keeps the order of the walk. The shuffle decides when an image starts, not its
    // place in this list, so the names do not depend on the seed.
    for (const auto& ref : s->AllImages())
        names.push_back(ref->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "A", "B"}));
    EXPECT_EQ(s->TextCoin()->text(), "+ 12");
    // Now 0.12 s into the run, which leaves room for three starts 0.02 s apart. A scale above zero
    // marks an image that has started.
    Seconds(0.06);
    int started = 0;
    for (const auto& ref : s->AllImages())
        started += ref->transform()->localScale().x > 0 ? 1 : 0;
    EXPECT_EQ(started, 3) << "one image every 0.02 s";
    Seconds(0.48);
    // Without a destination each image rises 300 above its home.
    const std::vector<eng::Vector3>& homes = s->OriginalPositions();
    // Checked at 0.6 s, while the run is still going, so this tests the upward direction and not
    // the full 300.
    for (size_t i = 0; i < homes.size(); ++i) EXPECT_GT(s->AllImages()[i]->transform()->position().y, homes[i].y);
    Seconds(0.55);
    EXPECT_TRUE(done) << "0.02 s after the last start, then 0.95 s";
    EXPECT_TRUE(s->IsObjectPooled());
}

}  // namespace
}  // namespace cafe
