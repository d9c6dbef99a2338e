/*
 * Covers the small helper components: lookups and notices redirected to another object, on/off
 * switching, the event system singleton, scaling, sprite buttons, turning, instantiation, logging
 * and the test-only components. Most tests build a few objects, set a component's fields through
 * the Designer specialisation and then observe the effect on neighbouring objects. Where a
 * component applies its fields on waking or on its first frame, its object is held inactive until
 * the fields are set. Notices are either produced by a real physics run or delivered by calling
 * the handler directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/helpers/MyDebug.h"
#include "game/core/util/UtilCollisionDelegator.h"
#include "game/core/util/UtilCollisionDetector.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/core/util/UtilInstantiate.h"
#include "game/core/util/UtilParticleCollisionDetector.h"
#include "game/core/util/UtilScaleToMeter.h"
#include "game/core/util/UtilSpriteButton.h"
#include "game/core/util/UtilTransformSourceCode.h"
#include "game/core/util/VQEventSystemSingleton.h"
#include "game/core/util/VQUtilObjectOnOff.h"
#include "support/EngineFixture.h"
#include "tests/game/core/testonly/VQFPSDisplay.h"
#include "tests/game/core/testonly/VQTest.h"

// Writes the components' underscore-named fields directly, standing in for values set on an
// authored object. The tag type exists only to give these tests a specialisation of their own.
template <>
struct eng::Designer<struct SmallUtilitiesTag> {
    static void Delegate(cafe::UtilComponentFinder& f, eng::GameObject* d) { f._delegator = d; }
    static void Receiver(cafe::UtilCollisionDetector& c, eng::GameObject* r) { c._receiver = r; }
    static void Receiver(cafe::UtilParticleCollisionDetector& c, eng::GameObject* r) { c._receiver = r; }
    // Sets the flag without going through SetIsOn, so neither object is switched until the
    // component applies its state.
    static void OnOff(cafe::VQUtilObjectOnOff& c, eng::GameObject* on, eng::GameObject* off, bool isOn) {
        c._on = on;
        c._off = off;
        c._isOn = isOn;
    }
    static void Size(cafe::UtilScaleToMeter& c, eng::Vector3 s) { c._size = s; }
    static void Images(cafe::UtilSpriteButton& c, eng::Image* en, eng::Image* dis) {
        c._imgEnabled = en;
        c._imgDisabled = dis;
    }
};
using D = eng::Designer<SmallUtilitiesTag>;

namespace cafe {
namespace {

// The id tells which object's component a lookup returned.
class Marker : public eng::Component {
public:
    int id = 0;
};

// Writes every physics notice it hears as "kind:otherName".
class NoticeLog : public eng::Component {
public:
    std::vector<std::string> log;
    void OnTriggerEnter(eng::Collider* o) override {
        log.push_back("TriggerEnter:" + o->gameObject()->name());
    }
    // Logged even though no test expects it: a forwarded stay notice would then break the exact
    // comparison of the log.
    void OnTriggerStay(eng::Collider*) override { log.push_back("TriggerStay"); }
    void OnTriggerExit(eng::Collider* o) override { log.push_back("TriggerExit:" + o->gameObject()->name()); }
    void OnCollisionEnter(const eng::Collision&) override { log.push_back("CollisionEnter"); }
    void OnCollisionExit(const eng::Collision&) override { log.push_back("CollisionExit"); }
    void OnParticleCollision(eng::GameObject* o) override { log.push_back("Particle:" + o->name()); }
};

class SmallUtilitiesTest : public eng::test::EngineTest {};

TEST_F(SmallUtilitiesTest, ComponentFinderRedirectsOnlyWhenItsDelegatorIsSet) {
    auto* main = eng::GameObject::Create("Main");
    main->AddComponent<Marker>()->id = 1;
    auto* child = eng::GameObject::Create("Child", main->transform());
    child->AddComponent<Marker>()->id = 2;
    auto* finder = child->AddComponent<UtilComponentFinder>();

    // Empty delegator: the object's own component.
    EXPECT_EQ(UtilComponentFinder::FindComponent<Marker>(child)->id, 2);
    D::Delegate(*finder, main);
    // The child still owns marker 2, but the redirection wins over it.
    EXPECT_EQ(UtilComponentFinder::FindComponent<Marker>(child)->id, 1);
    // The collision delegator is a separate redirection; a finder does not steer it.
    EXPECT_EQ(UtilCollisionDelegator::FindComponent<Marker>(child)->id, 2);
    EXPECT_EQ(UtilComponentFinder::FindComponent<Marker>(nullptr), nullptr);
    // A destroyed delegator falls back to the object itself.
    eng::Object::Destroy(main->GetComponent<Marker>());
    // Only the marker was destroyed and Main itself is still alive, so the lookup still goes there
    // and finds nothing. It does not fall back to the child's marker 2.
    EXPECT_EQ(UtilComponentFinder::FindComponent<Marker>(child), nullptr);
}

TEST_F(SmallUtilitiesTest, CollisionDetectorForwardsRealTriggerNoticesToItsReceiver) {
    auto* handler = eng::GameObject::Create("Handler");
    auto* handlerLog = handler->AddComponent<NoticeLog>();
    handler->AddComponent<Marker>();  // a component without handlers ignores the notices
    auto* zone = eng::GameObject::Create("Zone");
    // A side of 2 around the origin covers x from -1 to 1. The mover's sphere of radius 0.25
    // therefore overlaps it from about -1.25 to 1.25.
    zone->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3{2});
    zone->GetComponent<eng::BoxCollider>()->SetIsTrigger(true);
    D::Receiver(*zone->AddComponent<UtilCollisionDetector>(), handler);
    auto* mover = eng::GameObject::Create("Mover");
    mover->transform()->SetPosition({-3, 0, 0});
    mover->AddComponent<eng::SphereCollider>()->SetRadius(0.25f);
    // Kinematic, so gravity cannot pull the mover off its straight path and the translation alone
    // decides where it is.
    mover->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    // Sixty steps of 0.1 carry the mover from -3 to 3, right through the zone. Each step is small
    // against the zone's width, so the crossing cannot be jumped over.
    for (int i = 0; i < 60; ++i) {
        mover->transform()->Translate({0.1f, 0, 0}, eng::Space::World);
        eng::Physics::Simulate(0.02f);
    }
    // Stay notices are not forwarded.
    EXPECT_EQ(handlerLog->log, (std::vector<std::string>{"TriggerEnter:Mover", "TriggerExit:Mover"}));
}

TEST_F(SmallUtilitiesTest, CollisionDetectorForwardsNothingToAMissingOrOwnReceiver) {
    auto* self = eng::GameObject::Create("Self");
    auto* selfLog = self->AddComponent<NoticeLog>();
    auto* detector = self->AddComponent<UtilCollisionDetector>();
    auto* other = eng::GameObject::Create("Other");
    auto* col = other->AddComponent<eng::BoxCollider>();
    detector->OnTriggerEnter(col);  // no receiver
    // The receiver is now the detector's own object. Forwarding there would repeat a notice for
    // its neighbours and send it back to the detector itself.
    D::Receiver(*detector, self);
    detector->OnTriggerEnter(col);
    detector->OnCollisionEnter(eng::Collision{});
    EXPECT_TRUE(selfLog->log.empty());

    auto* receiver = eng::GameObject::Create("Receiver");
    auto* log = receiver->AddComponent<NoticeLog>();
    // The same detector now gets a separate object, which shows that the silence above came from
    // the choice of receiver.
    D::Receiver(*detector, receiver);
    detector->OnCollisionEnter(eng::Collision{});
    detector->OnCollisionExit(eng::Collision{});
    eng::Object::Destroy(receiver);
    detector->OnTriggerExit(col);  // receiver gone: nothing, no crash
    EXPECT_EQ(log->log, (std::vector<std::string>{"CollisionEnter", "CollisionExit"}));
}

TEST_F(SmallUtilitiesTest, ParticleDetectorSkipsTheReceiverItself) {
    auto* receiver = eng::GameObject::Create("Receiver");
    auto* log = receiver->AddComponent<NoticeLog>();
    auto* emitter = eng::GameObject::Create("Emitter");
    auto* detector = emitter->AddComponent<UtilParticleCollisionDetector>();
    auto* cup = eng::GameObject::Create("Cup");
    // No receiver is set yet, so this hit must leave no trace.
    detector->OnParticleCollision(cup);
    D::Receiver(*detector, receiver);
    detector->OnParticleCollision(cup);
    // Here the object that was hit is the receiver, and the notice is dropped. Of the three calls
    // only the middle one reaches the log.
    detector->OnParticleCollision(receiver);
    EXPECT_EQ(log->log, (std::vector<std::string>{"Particle:Cup"}));
}

TEST_F(SmallUtilitiesTest, ObjectOnOffSwitchesOnlyOnAChange) {
    auto* on = eng::GameObject::Create("On");
    auto* off = eng::GameObject::Create("Off");
    auto* holder = eng::GameObject::Create("Icon");
    // Kept inactive while the fields are written, so the component wakes with both objects and its
    // flag already in place.
    holder->SetActive(false);
    D::OnOff(*holder->AddComponent<VQUtilObjectOnOff>(), on, off, true);
    holder->SetActive(true);  // creation applies the state once
    auto* icon = holder->GetComponent<VQUtilObjectOnOff>();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    icon->SetIsOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Changed from outside: setting the same value leaves them alone.
    on->SetActive(true);
    icon->SetIsOn(false);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(icon->IsOn());
}

TEST_F(SmallUtilitiesTest, SecondEventSystemSingletonRemovesItsOwnObjectUntilTheFirstIsGone) {
    auto* first = eng::GameObject::Create("EventSystem");
    first->AddComponent<VQEventSystemSingleton>();
    auto* second = eng::GameObject::Create("EventSystem (copy)");
    second->AddComponent<VQEventSystemSingleton>();
    // The later singleton takes its whole object with it, already within AddComponent, and the
    // first one stays registered.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(VQEventSystemSingleton::Instance()->gameObject(), first);

    // Destroying the holder has to release the instance, or the next scene's event system would
    // remove itself as a duplicate.
    eng::Object::Destroy(first);
    auto* third = eng::GameObject::Create("EventSystem (next scene)");
    auto* s = third->AddComponent<VQEventSystemSingleton>();
    EXPECT_FALSE(third->IsDestroyed());
    EXPECT_EQ(VQEventSystemSingleton::Instance(), s);
}

TEST_F(SmallUtilitiesTest, ScaleToMeterMultipliesTheAuthoredScale) {
    auto* go = eng::GameObject::Create("Box");
    // Inactive until the size is set, so that the component starts with it.
    go->SetActive(false);
    go->transform()->SetLocalScale({2, 1, 1});
    D::Size(*go->AddComponent<UtilScaleToMeter>(), {0.5f, 3, 1});
    go->SetActive(true);
    Frame();  // the size is applied on the first frame
    // Scale times size, per axis: 2 x 0.5 = 1, 1 x 3 = 3 and 1 x 1 = 1.
    EXPECT_EQ(go->transform()->localScale(), (eng::Vector3{1, 3, 1}));
    go->GetComponent<UtilScaleToMeter>()->SetSize({2, 2, 2});
    // The new size multiplies the authored scale (2, 1, 1), not the current one, which gives (4,
    // 2, 2). Multiplying the current (1, 3, 1) would compound the sizes to (2, 6, 2).
    EXPECT_EQ(go->transform()->localScale(), (eng::Vector3{4, 2, 2}));
}

TEST_F(SmallUtilitiesTest, SpriteButtonShowsTheImageOfItsState) {
    auto* go = eng::GameObject::Create("Button");
    // The button and both images are wired up before activation, because the component shows its
    // state from them once it runs.
    go->SetActive(false);
    auto* button = go->AddComponent<eng::Button>();
    auto* en = eng::GameObject::Create("Enabled", go->transform())->AddComponent<eng::Image>();
    auto* dis = eng::GameObject::Create("Disabled", go->transform())->AddComponent<eng::Image>();
    auto* sb = go->AddComponent<UtilSpriteButton>();
    D::Images(*sb, en, dis);
    go->SetActive(true);
    Frame();
    EXPECT_TRUE(en->gameObject()->activeSelf());
    EXPECT_FALSE(dis->gameObject()->activeSelf());
    // One call has to change both sides: the button's interactable flag and which image is
    // visible.
    sb->SetEnable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(en->gameObject()->activeSelf());
    EXPECT_TRUE(dis->gameObject()->activeSelf());

    // Without its images it leaves the button alone.
    auto* bare = eng::GameObject::Create("Bare");
    auto* bareButton = bare->AddComponent<eng::Button>();
    bare->AddComponent<UtilSpriteButton>()->SetEnable(false);
    EXPECT_TRUE(bareButton->interactable());
}

TEST_F(SmallUtilitiesTest, TurnTowardTargetIsBoundedPerFrameAndEndsFacingIt) {
    auto* target = eng::GameObject::Create("Target");
    target->transform()->SetPosition({10, 0, 0});
    auto* go = eng::GameObject::Create("Turner");
    auto* turner = go->AddComponent<UtilTransformSourceCode>();
    // Runs one frame first, so that deltaTime holds a real step for the turn that starts inside
    // the next call.
    Frame();
    turner->TurnToLookAtTarget(target->transform());
    // The first step runs inside the call with the last frame's step.
    const float stepDeg = UtilTransformSourceCode::kTurnRadiansPerSecond * eng::Time::deltaTime() * 57.29578f;
    // The turner starts out facing +z and the target lies on +x, a quarter turn away. The angle
    // covered so far must be one step, with 57.29578 converting radians to degrees.
    EXPECT_NEAR(eng::Math::Angle(eng::Vector3{0, 0, 1}, go->transform()->forward()), stepDeg, 0.05f);
    Frames(60);  // 90 degrees at about 115 a second
    EXPECT_LT(eng::Math::Angle(go->transform()->forward(), eng::Vector3{1, 0, 0}), 1.f);

    // Straight ahead: ends at once without touching the rotation.
    const eng::Quaternion before = go->transform()->rotation();
    turner->TurnToLookAtTarget(target->transform());
    Frame();
    // Compared exactly, so even a tiny correction to the rotation would fail.
    EXPECT_EQ(go->transform()->rotation(), before);

    // A target destroyed mid-turn ends the routine quietly.
    target->transform()->SetPosition({-10, 0, 0});
    turner->TurnToLookAtTarget(target->transform());
    // The turn has only taken its first step, so the routine is still pending when its target goes
    // away.
    eng::Object::Destroy(target);
    // Gives the routine frames in which to resume and notice the loss. There is no assertion after
    // this; the test passes by finishing.
    Frames(3);
}

TEST_F(SmallUtilitiesTest, InstantiateHelperDestroysAnInstanceWithoutTheComponent) {
    // Registered under the bare folder path because that is the path the PfTest type yields, as
    // checked just below.
    eng::Templates::Register("Prefabs/",
                             [](eng::Transform* parent) { return eng::GameObject::Create("Test", parent); });
    EXPECT_EQ(UtilInstantiate::_PathOf(UtilInstantiate::IntantiateType::PfTest), "Prefabs/");
    EXPECT_EQ(UtilInstantiate::_CreateObject("Prefabs/Missing", nullptr), nullptr);
    // This instance is kept on purpose and is the one counted at the end.
    EXPECT_NE(UtilInstantiate::_CreateObject("Prefabs/", nullptr), nullptr);
    // The template builds an object without a Marker, so the helper must destroy it as well as
    // return null; otherwise the count below would be 2.
    EXPECT_EQ(UtilInstantiate::_CreateObject<Marker>(UtilInstantiate::IntantiateType::PfTest, nullptr),
              nullptr);
    int live = 0;
    for (auto* c : eng::FindObjectsOfType<eng::Transform>(true))
        live += c->gameObject()->name() == "Test" ? 1 : 0;
    EXPECT_EQ(live, 1);  // only the plain instance is left
}

TEST_F(SmallUtilitiesTest, MyDebugPrefixesEveryLevel) {
    // Has to exist before the first message, since the comparison covers level, text and order of
    // all three lines.
    eng::Log::Capture capture;
    MyDebug::Log("a");
    MyDebug::LogWarning("b");
    MyDebug::LogError("c");
    using L = eng::Log::Capture::Line;
    EXPECT_EQ(capture.lines(), (std::vector<L>{{eng::LogLevel::Info, "[ MYDEBUG ] a"},
                                               {eng::LogLevel::Warning, "[ MYDEBUG ] b"},
                                               {eng::LogLevel::Error, "[ MYDEBUG ] c"}}));
}

TEST_F(SmallUtilitiesTest, TestCameraSwitcherMakesTheDigitsCameraLive) {
    auto* go = eng::GameObject::Create("Test");
    auto* sw = go->AddComponent<VQTest>();
    for (int i = 0; i < 3; ++i)
        sw->Cameras().push_back(eng::GameObject::Create("Cam")->AddComponent<eng::FreeLookCamera>());
    // Injected before the frame, so that the switcher's Update sees the key go down during it.
    eng::Input::InjectKey(eng::Key::Alpha2, true);
    Frame();
    EXPECT_EQ(sw->Cameras()[0]->priority(), 0);
    EXPECT_EQ(sw->Cameras()[1]->priority(), 10);
    EXPECT_EQ(sw->Cameras()[2]->priority(), 0);
    // Key 2 is released first, leaving 9 as the only new press in the next frame.
    eng::Input::InjectKey(eng::Key::Alpha2, false);
    eng::Input::InjectKey(eng::Key::Alpha9, true);  // beyond the list: all at 0
    Frame();
    // Digit 9 means index 8, which none of the three cameras has, so the live one loses its 10.
    EXPECT_EQ(sw->Cameras()[1]->priority(), 0);

    auto* fps = eng::GameObject::Create("FPS");
    fps->AddComponent<VQFPSDisplay>();
    // No frame is needed: the object is destroyed from Awake, while the component is being added.
    EXPECT_TRUE(fps->IsDestroyed());
}

}  // namespace
}  // namespace cafe
