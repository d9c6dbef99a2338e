/*
 * Checks four effects that act on scene objects: a timed shrink and destroy, an up and down
 * motion, a colour flash laid over renderers, and an explosion that throws rigid bodies apart. The
 * tests build their objects in code, start the effect and step time in fixed frames, then compare
 * scale, position, materials or velocity with values worked out from the settings. The explosion
 * tests share a fixture that builds a barrel with a second blast nested in its debris. References
 * are used where an effect destroys its object, because raw pointers are no use after that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLog.h"
#include "game/effects/objects/VQAutoDestroy.h"
#include "game/effects/objects/VQFunActionShakeUpDown.h"
#include "game/effects/objects/VQHitEffectByMaterial.h"
#include "game/effects/objects/VQRigidExplosion.h"
#include "support/EngineFixture.h"

template <>
struct eng::Designer<struct ObjectEffectsTestTag> {
    static void Bob(cafe::VQFunActionShakeUpDown& b, eng::Transform* pivot) { b._movePivot = pivot; }
    static void Flash(cafe::VQHitEffectByMaterial& h, std::vector<eng::Renderer*> renderers) {
        h._renderer.assign(renderers.begin(), renderers.end());
    }
    // The offset is set to zero so that the push runs along the line from the middle of the debris
    // to a piece. The direction checks depend on this.
    static void Blast(cafe::VQRigidExplosion& e, eng::Transform* root, float min, float max, bool autoDestroy) {
        e._rootDebris = root;
        e._explodingForceMin = min;
        e._explodingForceMax = max;
        e._autoDestroy = autoDestroy;
        e._explodingCenterOffset = eng::Vector3{0};
    }
};

namespace cafe {
namespace {

using D = eng::Designer<ObjectEffectsTestTag>;
constexpr double kStep = 1.0 / 64.0;

class ObjectEffectsTest : public eng::test::EngineTest {
protected:
    // Rounds to whole frames of 1/64 s, so the real time can differ slightly from the argument:
    // 2.9 s becomes 186 frames, about 2.906 s.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
};

TEST_F(ObjectEffectsTest, AnAutoDestroyShrinksBetweenThreeAndThreeAndAHalfSecondsThenDestroysAndSettersClamp) {
    auto* go = eng::GameObject::Create("Spark");
    auto* auto_ = go->AddComponent<VQAutoDestroy>();
    eng::Ref<eng::GameObject> ref(go);
    // The component runs on its own defaults, a wait of 3 s and a shrink of 0.5 s. The scale is
    // untouched at about 2.9 s, partly reduced at 3.25 s in the middle of the shrink, and the
    // object is gone at about 3.55 s.
    Seconds(2.9);
    EXPECT_EQ(go->transform()->localScale(), eng::Vector3(1));
    Seconds(0.35);
    EXPECT_TRUE(auto_->IsDestroying());
    const float mid = go->transform()->localScale().x;
    EXPECT_GT(mid, 0.05f);
    EXPECT_LT(mid, 0.95f);
    Seconds(0.3);
    EXPECT_FALSE(ref) << "gone at 3.5 s";

    auto* other = eng::GameObject::Create("Other")->AddComponent<VQAutoDestroy>();
    struct Case {
        float after, duration, storedAfter, storedDuration;
    };
    // The wait is held at 0 or more and the shrink at 0.01 or more, so -2 is stored as 0, and both
    // 0 and -1 as a duration are stored as 0.01. Values inside the range pass unchanged.
    const Case cases[] = {{-2, 0, 0, 0.01f}, {1.5f, 0.2f, 1.5f, 0.2f}, {0, -1, 0, 0.01f}};
    for (const Case& c : cases) {
        other->SetDestroyAfterSecond(c.after);
        other->SetScaleDownDuration(c.duration);
        EXPECT_EQ(other->DestroyAfterSecond(), c.storedAfter);
        EXPECT_EQ(other->ScaleDownDuration(), c.storedDuration);
    }
}

TEST_F(ObjectEffectsTest, ABobDipsTwiceACycleAndAStopFinishesTheCycleAtRest) {
    eng::GameObject* pivot;
    VQFunActionShakeUpDown* bob;
    {
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Toy");
        pivot = eng::GameObject::Create("Pivot", go->transform());
        // The rest height is 1 and not 0, so the test shows that the dip of 0.2 is taken from
        // where the pivot stands and that the motion comes back there.
        pivot->transform()->SetLocalPosition({0, 1, 0});
        bob = go->AddComponent<VQFunActionShakeUpDown>();
        D::Bob(*bob, pivot->transform());
    }
    Seconds(0.5);
    EXPECT_EQ(pivot->transform()->localPosition().y, 1.f) << "no auto start";
    bob->StartAction();
    // A cycle is 32 frames, or 0.5 s. The dips are at frames 4 and 12 with a return to rest at
    // frame 8, and frame 36 is the first dip of the second cycle.
    Frames(4, kStep);  // 0.0625 s: the first dip
    EXPECT_NEAR(pivot->transform()->localPosition().y, 0.8f, 1e-4f);
    Frames(4, kStep);
    EXPECT_NEAR(pivot->transform()->localPosition().y, 1.f, 1e-4f);
    Frames(4, kStep);
    EXPECT_NEAR(pivot->transform()->localPosition().y, 0.8f, 1e-4f);
    Frames(20, kStep);  // through the rest of the first cycle
    Frames(4, kStep);         // second cycle's first dip
    EXPECT_NEAR(pivot->transform()->localPosition().y, 0.8f, 1e-4f);
    // Stopped at the bottom of a dip, the pivot is not snapped back. The cycle in progress runs
    // out and ends at rest, and the further half second shows that no new one begins.
    bob->StopAction();
    EXPECT_TRUE(bob->IsCycleDue());
    Seconds(0.5);
    EXPECT_FALSE(bob->IsCycleDue());
    EXPECT_NEAR(pivot->transform()->localPosition().y, 1.f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(pivot->transform()->localPosition().y, 1.f, 1e-4f);
}

TEST_F(ObjectEffectsTest, AHitFlashLaysTheOverlayOverEveryRendererBlinksAndIsTakenOffAgain) {
    Managers* hub = test::BuildTestHub();
    auto* body = eng::Material::Create("Cafe/ToonLit", "Body");
    auto* glass = eng::Material::Create("Cafe/ToonLit", "Glass");
    eng::MeshRenderer *a, *b;
    VQHitEffectByMaterial* flash;
    {
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Crate");
        a = go->AddComponent<eng::MeshRenderer>();
        a->SetSharedMaterials({body, glass});
        b = eng::GameObject::Create("Lid", go->transform())->AddComponent<eng::MeshRenderer>();
        b->SetSharedMaterial(body);
        flash = go->AddComponent<VQHitEffectByMaterial>();
        D::Flash(*flash, {a, b});
    }
    // Called before the hub has an overlay material. The call leaves the renderer with its own two
    // materials and makes no copy.
    flash->ShowHitEffect(eng::Color::Red(), 2, 0.25f, 0.2f, 0.8f);
    EXPECT_EQ(a->materialCount(), 2) << "no shared overlay material: nothing happens";
    EXPECT_EQ(flash->OverlayCopy(), nullptr);

    auto* overlay = eng::Material::Create("Cafe/UnlitTransparent", "Overlay");
    hub->Materials()->OverlayMaterial = overlay;
    // Has to be on before the flash, or the later look for a MaterialSet entry would find nothing.
    eng::RenderLog::SetRecording(true);
    eng::RenderLog::Clear();
    // The second round shows that a flash can be started afresh after its overlay was cleared,
    // with a new copy made from the shared material.
    for (int round = 0; round < 2; ++round) {
        // The upper alpha of 1.4 is beyond the range and is held at 1, as the expected peaks show.
        // Two blinks of two legs at 0.25 s take one second.
        flash->ShowHitEffect(eng::Color::Red(), 2, 0.25f, 0.2f, 1.4f);
        eng::Material* copy = flash->OverlayCopy();
        ASSERT_NE(copy, nullptr);
        // The effect recolours its own copy, so the shared overlay material must be a different
        // object. Both renderers get the same copy, placed after their own materials: index 2 on
        // the one with two, index 1 on the other.
        EXPECT_NE(copy, overlay);
        ASSERT_EQ(a->materialCount(), 3);
        EXPECT_EQ(a->MaterialAt(2), copy);
        EXPECT_EQ(b->MaterialAt(1), copy);
        EXPECT_NE(eng::RenderLog::Last(eng::RenderLog::Kind::MaterialSet, a->GetInstanceID()), nullptr);
        EXPECT_NEAR(copy->color().a, 0.2f, 1e-5f);
        // Four legs of 0.25 s: up, down, up, down.
        const double legs[] = {0.25, 0.25, 0.25, 0.25};
        const float alphas[] = {1.f, 0.2f, 1.f, 0.2f};
        for (int i = 0; i < 4; ++i) {
            Seconds(legs[i]);
            // The tolerance is wide because a check at the turn between two legs may be a frame
            // off the exact peak or trough.
            EXPECT_NEAR(copy->color().a, alphas[i], 0.06f) << "leg " << i;
        }
        Seconds(0.5);
        EXPECT_NEAR(copy->color().a, 0.2f, 1e-5f) << "ends at alpha from";
        EXPECT_EQ(copy->color().r, 1.f);
        EXPECT_EQ(copy->color().g, 0.f);
        // Keeps the red of the last flash but sets alpha to 0.3. Hiding then turns the copy clear
        // white and leaves it on the renderers until ClearOverlayMaterial takes it off.
        flash->ShowEffectPermanantly();
        EXPECT_EQ(copy->color(), eng::Color(1, 0, 0, 0.3f));
        flash->HideEffectInRange();
        EXPECT_EQ(copy->color(), eng::Color(1, 1, 1, 0));

        eng::Ref<eng::Material> dead(copy);
        // Destroys the copy, so the raw pointer must not be used after this. The renderers get
        // back their own materials in the old order.
        flash->ClearOverlayMaterial();
        EXPECT_FALSE(dead);
        EXPECT_EQ(a->sharedMaterials(), (std::vector<eng::Material*>{body, glass}));
        EXPECT_EQ(b->sharedMaterials(), (std::vector<eng::Material*>{body}));
    }
    // Recording is a global switch, so it is put back for the tests that follow.
    eng::RenderLog::SetRecording(false);
}

class RigidExplosionTest : public ObjectEffectsTest {
protected:
    // Eight boxes on the corners of a cube around the blast, one on the centre, and a nested
    // blast with two boxes of its own.
    VQRigidExplosion* Build(float min, float max, bool autoDestroy) {
        eng::BuildScope scope;
        root = eng::GameObject::Create("Barrel");
        auto* debris = eng::GameObject::Create("Debris", root->transform());
        auto box = [&](eng::Transform* parent, eng::Vector3 at) {
            auto* go = eng::GameObject::Create("Shard", parent);
            go->transform()->SetLocalPosition(at);
            go->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3{0.2f});
            auto* rb = go->AddComponent<eng::Rigidbody>();
            // Gravity would add to the velocity and spoil the comparison with force times step.
            rb->SetUseGravity(false);
            return rb;
        };
        for (float x : {-1.f, 1.f})
            for (float y : {-1.f, 1.f})
                for (float z : {-1.f, 1.f})
                    corners.push_back(box(debris->transform(), {x * 2, y * 2, z * 2}));
        centre = box(debris->transform(), eng::Vector3{0});
        auto* sub = eng::GameObject::Create("Lid", debris->transform());
        sub->transform()->SetLocalPosition({0, 6, 0});
        // These two hang under the nested blast, which is itself inside the outer blast's debris
        // root. The outer count has to leave them out, or they would be pushed twice.
        nestedDebris = {box(sub->transform(), {-1, 0, 0}), box(sub->transform(), {1, 0, 0})};
        nested = sub->AddComponent<VQRigidExplosion>();
        D::Blast(*nested, sub->transform(), 50, 50, false);
        auto* blast = root->AddComponent<VQRigidExplosion>();
        D::Blast(*blast, debris->transform(), min, max, autoDestroy);
        return blast;
    }
    eng::GameObject* root = nullptr;
    std::vector<eng::Rigidbody*> corners;
    eng::Rigidbody* centre = nullptr;
    std::vector<eng::Rigidbody*> nestedDebris;
    VQRigidExplosion* nested = nullptr;
};

TEST_F(RigidExplosionTest, DebrisFliesStraightOutWithTheGivenForceNestedBlastsGoOffAndAllHidesAtThreeSeconds) {
    VQRigidExplosion* blast = Build(300, 300, true);
    // Eight corners and the centre piece make nine.
    ASSERT_EQ(blast->DebrisCount(), 9u) << "the nested blast keeps its own debris";
    EXPECT_EQ(blast->NestedCount(), 1u);
    EXPECT_EQ(nested->DebrisCount(), 2u);
    // Before the blast the pieces are held still: kinematic bodies with their colliders off.
    // Explode has to undo both before a force can move them.
    for (eng::Rigidbody* rb : corners) {
        EXPECT_TRUE(rb->isKinematic());
        EXPECT_FALSE(rb->GetComponent<eng::Collider>()->enabled());
    }
    int callbacks = 0;
    bool hiddenAtCallback = false;
    blast->OnAllMeshDestroyed = [&] {
        ++callbacks;
        // Records the state at the moment of the call, so a callback that came before the pieces
        // were hidden would be caught even if they were hidden soon after.
        hiddenAtCallback = !corners[0]->gameObject()->activeSelf() && !centre->gameObject()->activeSelf();
    };
    eng::Ref<eng::GameObject> rootRef(root);
    blast->Explode();
    // A second push would double the speed from 6 to 12, which the velocity check below would
    // catch.
    blast->Explode();  // once only
    EXPECT_TRUE(blast->IsExploded());
    EXPECT_TRUE(nested->IsExploded());
    // The speed is 300 * 0.02 = 6 for the outer pieces and 50 * 0.02 = 1 for the nested ones,
    // which shows that a nested blast uses its own force.
    Frames(2, 0.02);
    // 300 N on 1 kg for one 0.02 s step.
    for (eng::Rigidbody* rb : corners) {
        EXPECT_FALSE(rb->isKinematic());
        EXPECT_TRUE(rb->GetComponent<eng::Collider>()->enabled());
        const eng::Vector3 out = eng::Math::Normalize(rb->transform()->localPosition());
        EXPECT_NEAR(eng::Math::Magnitude(rb->velocity()), 300 * 0.02f, 0.1f);
        EXPECT_GT(eng::Math::Dot(eng::Math::Normalize(rb->velocity()), out), 0.999f);
    }
    EXPECT_LT(eng::Math::Magnitude(centre->velocity()), 1e-4f) << "no push from the centre itself";
    for (eng::Rigidbody* rb : nestedDebris)
        EXPECT_NEAR(eng::Math::Magnitude(rb->velocity()), 50 * 0.02f, 0.05f);

    // About 2.95 s after the blast the pieces are still there, and 0.2 s later they are hidden and
    // the callback has run. The last second shows that it does not run again and that the barrel
    // is gone.
    Seconds(2.9);
    EXPECT_TRUE(corners[0]->gameObject()->activeSelf());
    EXPECT_EQ(callbacks, 0);
    Seconds(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(hiddenAtCallback);
    Seconds(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(rootRef) << "auto destroy";
}

TEST_F(RigidExplosionTest, InvertedForcesAreSwappedAndAResetPutsEveryPieceBack) {
    // The force is drawn between the two limits, so a fixed seed keeps the run repeatable.
    eng::Random::InitState(7);
    // The limits go in the wrong way round, and by the time Build returns they read 100 and 500.
    VQRigidExplosion* blast = Build(500, 100, false);
    EXPECT_EQ(blast->ExplodingForceMin(), 100.f);
    EXPECT_EQ(blast->ExplodingForceMax(), 500.f);
    std::vector<eng::Vector3> poses;
    for (eng::Rigidbody* rb : corners)
        poses.push_back(rb->transform()->localPosition());
    blast->Explode();
    Frames(2, 0.02);
    // One step of 0.02 s turns the force range of 100 to 500 into speeds from 2 to 10, with a
    // small margin for rounding.
    for (eng::Rigidbody* rb : corners) {
        const float speed = eng::Math::Magnitude(rb->velocity());
        EXPECT_GE(speed, 100 * 0.02f - 0.05f);
        EXPECT_LE(speed, 500 * 0.02f + 0.05f);
    }
    Seconds(3.1);
    EXPECT_FALSE(corners[0]->gameObject()->activeSelf());
    EXPECT_TRUE(root->activeSelf()) << "kept without auto destroy";
    // Works after the pieces were hidden because they were not destroyed. It shows them again,
    // restores their places and clears their velocity, but leaves the bodies non-kinematic, unlike
    // before the first blast.
    blast->ResetRigidExplosion();
    EXPECT_FALSE(blast->IsExploded());
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_TRUE(corners[i]->gameObject()->activeSelf());
        EXPECT_EQ(corners[i]->transform()->localPosition(), poses[i]);
        EXPECT_EQ(corners[i]->velocity(), eng::Vector3(0));
        EXPECT_FALSE(corners[i]->isKinematic());
    }
    blast->Explode();
    EXPECT_TRUE(blast->IsExploded()) << "a reset blast goes off again";
}

}  // namespace
}  // namespace cafe
