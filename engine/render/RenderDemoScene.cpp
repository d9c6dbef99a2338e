/*
 * Builds a demo scene in code: render settings, camera, lights, a room of primitives, optional
 * stress boxes, particles, sound and a canvas. BuildRenderDemo makes the objects in one pass and
 * hands later ones pointers to earlier ones, so the particle system and the mover must exist
 * before DemoClicks and the button's listener are wired up. After that the small components run
 * the scene each frame: DemoMover moves a cube, DemoBar fills the progress image and DemoClicks
 * answers clicks. RegisterRenderDemoScene only ties the build to a scene name.
 */
#include "engine/render/RenderDemoScene.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourcePool.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace eng::render {
namespace {

// Circles the room and bobs, so every frame differs.
class DemoMover : public Component {
protected:
    // The position comes from absolute time, so it cannot drift: x stays within 2.5 of 0, y
    // between 0.7 and 1.3, and z between 4.5 and 7.5. A lap takes about 6.3 s with two bobs. The
    // spin adds up per frame instead, scaled by deltaTime to 90 degrees a second at any frame
    // rate.
    void Update() override {
        const float t = Time::time();
        transform()->SetLocalPosition(
            {std::cos(t) * 2.5f, 1.f + 0.3f * std::sin(t * 2.f), 6.f + std::sin(t) * 1.5f});
        transform()->Rotate({0, 90.f * Time::deltaTime(), 0});
    }
};

// Fills the bar over three seconds, again and again.
class DemoBar : public Component {
public:
    Ref<Image> image;

protected:
    void Update() override {
        // fmod keeps the fraction of the current lap: at 4 s, 4 / 3 = 1.33 gives 0.33. The amount
        // drops back to 0 without reaching 1.
        if (Image* i = image.Get()) i->SetFillAmount(std::fmod(Time::time() / 3.f, 1.f));
    }
};

// A click anywhere bursts the particles at the mover and plays a sound from the pool.
class DemoClicks : public Component {
public:
    Ref<ParticleSystem> burst;
    Ref<Transform> mover;
    Ref<AudioSourcePool> pool;
    Ref<AudioClip> clip;

    // Moves the emitter to the mover before Emit, so the new particles start there. The sound does
    // not depend on the burst. It is placed at this component's own object, which makes no
    // difference while the pool's spatial blend is 0.
    void Fire() {
        if (ParticleSystem* p = burst.Get()) {
            if (Transform* m = mover.Get()) p->transform()->SetPosition(m->position());
            p->Emit(40);
            p->Play();
        }
        if (AudioSourcePool* a = pool.Get()) a->PlayOneShot(clip.Get(), transform()->position());
    }

protected:
    // One burst to greet the player, so a screenshot shows particles too.
    void Start() override { Fire(); }
    void Update() override {
        if (Input::pointerPressedThisFrame()) Fire();
    }
};

// Each call makes a new material, so objects meant to share one, like the walls and the crates,
// must reuse a single result.
Material* Lit(const char* name, Color c) {
    Material* m = Material::Create(Shader::Default(), name);
    m->SetMainColor(c);
    return m;
}

// Both anchors sit at one point, so size is the rectangle's real size. The pivot is that same
// point, so pos is the offset between matching corners: the button, anchored at (1, 0) with pos
// (-60, 60), has its lower right corner 60 units in and 60 up from the canvas's.
RectTransform* UiNode(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    // The cast relies on CreateWith<RectTransform> having made the object's transform a
    // RectTransform.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

}  // namespace

void BuildRenderDemo(int extraRenderers) {
    RenderSettings::SetAmbientSkyColor({0.42f, 0.45f, 0.52f, 1});
    Material* sky = Material::Create("Cafe/Skybox", "Sky");
    sky->SetFloat("_Exposure", 1.1f);
    RenderSettings::SetSkybox(sky);

    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 3.2f, -3.5f});
    // LookAt works from the current position, so it must follow SetPosition. The target is 2.4 m
    // lower and 9.5 m ahead, a pitch of about 14 degrees down.
    camGo->transform()->LookAt(Vector3{0, 0.8f, 6.f});
    camGo->AddComponent<Camera>();
    camGo->AddComponent<AudioListener>();

    auto* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({60, -40, 60});
    sun->AddComponent<Light>()->SetIntensity(1.1f);
    // A warm lamp by the back wall and a cool spot on the floor, for the local lights.
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->transform()->SetPosition({3.5f, 2.2f, 10.5f});
    lamp->SetType(LightType::Point);
    lamp->SetColor({1.f, 0.55f, 0.2f, 1});
    lamp->SetIntensity(1.6f);
    lamp->SetRange(5.f);
    auto* spot = GameObject::Create("Spot")->AddComponent<Light>();
    spot->transform()->SetPosition({-3.5f, 3.8f, 4.f});
    spot->transform()->LookAt(Vector3{-3.5f, 0.f, 4.5f});
    spot->SetType(LightType::Spot);
    spot->SetColor({0.5f, 0.7f, 1.f, 1});
    spot->SetIntensity(1.2f);
    spot->SetRange(6.f);
    spot->SetSpotAngle(50.f);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.55f, 0.7f, 0.9f, 1});
    RenderSettings::SetFogDensity(0.02f);

    // The room: floor, back and side walls, furniture.
    auto* room = GameObject::Create("Room");
    auto* floor = PrimitiveMesh::CreatePrimitive(PrimitiveType::Plane, "Floor", room->transform(),
                                                 Lit("Floor", {0.76f, 0.62f, 0.45f, 1}));
    floor->transform()->SetLocalPosition({0, 0, 5});
    // The plane is 10 x 10 m, so this gives 12 x 16 m: x from -6 to 6 and z from -3 to 13.
    floor->transform()->SetLocalScale({1.2f, 1, 1.6f});
    Material* wall = Lit("Wall", {0.93f, 0.9f, 0.82f, 1});
    // The cube is 1 m wide, so scale is the wall's size in metres. A centre at y = 2 with a height
    // of 4 puts the foot on the floor. The front stays open for the camera at z = -3.5.
    const struct {
        Vector3 pos, scale;
    } walls[] = {{{0, 2, 12}, {12, 4, 0.2f}}, {{-6, 2, 6}, {0.2f, 4, 12}}, {{6, 2, 6}, {0.2f, 4, 12}}};
    for (auto& w : walls) {
        auto* go = PrimitiveMesh::CreatePrimitive(PrimitiveType::Cube, "Wall", room->transform(), wall);
        go->transform()->SetLocalPosition(w.pos);
        go->transform()->SetLocalScale(w.scale);
    }
    auto* counter = PrimitiveMesh::CreatePrimitive(PrimitiveType::Cube, "Counter", room->transform(),
                                                   Lit("Counter", {0.35f, 0.22f, 0.15f, 1}));
    counter->transform()->SetLocalPosition({-2.5f, 0.5f, 8.5f});
    counter->transform()->SetLocalScale({3, 1, 1});
    counter->AddComponent<OutlineHighlight>()->SetOutlineColor({1, 0.85f, 0.1f, 1});
    auto* cup = PrimitiveMesh::CreatePrimitive(PrimitiveType::Cylinder, "Cup", room->transform(),
                                               Lit("Cup", {0.95f, 0.95f, 0.98f, 1}));
    // The cylinder is 2 m tall, so the y scale of 0.15 makes a cup 0.3 m high. With its centre at
    // 1.15 the base is at 1.0, the counter's top, so the two numbers must change together.
    cup->transform()->SetLocalPosition({-2.f, 1.15f, 8.4f});
    cup->transform()->SetLocalScale({0.25f, 0.15f, 0.25f});
    auto* ball = PrimitiveMesh::CreatePrimitive(PrimitiveType::Sphere, "Ball", room->transform(),
                                                Lit("Ball", {0.3f, 0.6f, 0.9f, 1}));
    ball->transform()->SetLocalPosition({2.5f, 0.5f, 9});
    auto* pillar = PrimitiveMesh::CreatePrimitive(PrimitiveType::Capsule, "Pillar", room->transform(),
                                                  Lit("Pillar", {0.55f, 0.75f, 0.5f, 1}));
    pillar->transform()->SetLocalPosition({4, 1, 10});
    Material* glass = Material::Create("Cafe/UnlitTransparent", "Glass");
    glass->SetMainColor({0.6f, 0.85f, 1.f, 0.35f});
    auto* pane = PrimitiveMesh::CreatePrimitive(PrimitiveType::Quad, "Window", room->transform(), glass);
    // The quad faces -Z, towards the camera, so it needs no rotation.
    pane->transform()->SetLocalPosition({1.5f, 1.5f, 5});
    pane->transform()->SetLocalScale({1.5f, 1.5f, 1});

    auto* mover = PrimitiveMesh::CreatePrimitive(PrimitiveType::Cube, "Mover", room->transform(),
                                                 Lit("Mover", {0.9f, 0.35f, 0.3f, 1}));
    mover->transform()->SetLocalScale(Vector3{0.6f});
    mover->transform()->SetLocalPosition({2.5f, 1.f, 6.f});  // where its path starts
    mover->AddComponent<DemoMover>();

    // A guide line on the floor and a label above the counter.
    auto* lineGo = GameObject::Create("Guide Line", room->transform());
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetSharedMaterial(Material::Create("Cafe/UnlitTransparent", "Line"));
    // Lifted 5 cm off the floor at y = 0, since surfaces in the same plane would flicker.
    line->SetPositions({{0, 0.05f, 1}, {0, 0.05f, 4}, {-2, 0.05f, 7}});
    line->SetWidth(0.15f, 0.15f);
    line->SetColors({1, 1, 1, 0.9f}, {0.2f, 1, 0.4f, 0.9f});
    line->SetAlignment(true, {0, 1, 0});
    auto* labelGo = GameObject::Create("Counter Label", room->transform());
    labelGo->transform()->SetLocalPosition({-2.5f, 1.9f, 8.4f});
    auto* label3d = labelGo->AddComponent<WorldText>();
    label3d->SetText("Coffee $2.50");
    label3d->SetColor({0.15f, 0.1f, 0.05f, 1});

    // Stress boxes for benchmarks, in a grid beyond the room.
    Material* crate = Lit("Crate", {0.6f, 0.45f, 0.3f, 1});
    // The side of the smallest square grid that holds them all: 10 boxes give sqrt(10) = 3.16, so
    // side is 4. With zero or fewer boxes side is 0, but the loop then does not run, so nothing is
    // divided by it.
    const int side = int(std::ceil(std::sqrt(float(std::max(0, extraRenderers)))));
    for (int i = 0; i < extraRenderers; ++i) {
        auto* go = PrimitiveMesh::CreatePrimitive(PrimitiveType::Cube, "Crate", room->transform(), crate);
        // Box 9 with side 4 is column 1, row 2: x = (1 - 2) * 0.5 = -0.5, y = 0.15 + 2 * 0.3 =
        // 0.75, z = 14 + 2 * 0.5 = 15. The height repeats every three rows, and z starts behind
        // the back wall at 12.
        go->transform()->SetLocalPosition({(float(i % side) - side * 0.5f) * 0.5f,
                                           0.15f + float(i / side % 3) * 0.3f,
                                           14.f + float(i / side) * 0.5f});
        go->transform()->SetLocalScale(Vector3{0.3f});
    }

    // Particles and sound.
    auto* fx = GameObject::Create("Burst");
    auto* ps = fx->AddComponent<ParticleSystem>();
    // With no autoplay and no looping, the effect waits for DemoClicks::Fire.
    ps->main().playOnAwake = false;
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    ps->main().startLifetime = 1.f;
    ps->main().startSpeed = 3.f;
    ps->main().startSize = 0.15f;
    ps->main().gravityModifier = 0.6f;
    ps->main().startColor = {1, 0.8f, 0.3f, 1};
    // World space leaves particles already in the air where they are when Fire moves the emitter.
    ps->main().simulationSpace = ParticleSimulationSpace::World;
    ps->shape().shape = ParticleShape::Sphere;
    ps->shape().radius = 0.2f;
    ps->emission().rateOverTime = 0;
    ps->emission().bursts = {{0.f, 30}};
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color.SetKeys({{Color::White(), 0}, {{1, 0.4f, 0.2f, 1}, 1}}, {{1, 0}, {0, 1}});

    auto* audio = GameObject::Create("Audio");
    auto* pool = audio->AddComponent<AudioSourcePool>();
    AudioSourcePool::Settings s;
    s.spatialBlend = 0.f;  // the demo's sounds are heard wherever the camera is
    pool->SetSettings(s);
    pool->CreateSources(4);
    auto* clicks = audio->AddComponent<DemoClicks>();
    clicks->burst = ps;
    clicks->mover = mover->transform();
    clicks->pool = pool;
    clicks->clip = AudioClip::Load("audio/button_click");
    // Load can come back null, and the scene then has no music.
    if (AudioClip* music = AudioClip::Load("audio/bgm_main")) {
        auto* bgm = GameObject::Create("BGM(Main)", audio->transform())->AddComponent<AudioSource>();
        bgm->SetClip(music);
        bgm->SetLoop(true);
        bgm->SetVolume(0.35f);
        bgm->Play();
    }

    // The UI: a title label, a filled progress bar and a button; the event system takes clicks to it.
    UIFactory::EnsureEventSystem();
    auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    Transform* ct = canvasGo->transform();
    auto* title = UiNode("Title", ct, {0.5f, 1.f}, {0, -40}, {900, 90})->gameObject()->AddComponent<Text>();
    title->SetText("<b>Cafe</b> render demo - click to <color=#FFD040>burst</color>");
    title->SetFontSize(54);
    title->SetColor({1, 1, 1, 1});
    title->SetAlignment(TextAnchor::MiddleCenter);

    auto* barBack = UiNode("Bar", ct, {0.f, 0.f}, {60, 60}, {520, 48})->gameObject()->AddComponent<Image>();
    barBack->SetColor({0, 0, 0, 0.5f});
    auto* fill = UiNode("Fill", barBack->transform(), {0.f, 0.f}, {0, 0}, {520, 48})
                     ->gameObject()
                     ->AddComponent<Image>();
    fill->SetColor({0.3f, 0.85f, 0.4f, 1});
    // The fill amount applies to Filled images, so DemoBar depends on this type.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0.f);
    canvasGo->AddComponent<DemoBar>()->image = fill;

    auto* buttonRt = UiNode("Button", ct, {1.f, 0.f}, {-60, 60}, {360, 120});
    auto* buttonImage = buttonRt->gameObject()->AddComponent<Image>();
    buttonImage->SetColor({0.95f, 0.55f, 0.2f, 1});
    auto* button = buttonRt->gameObject()->AddComponent<Button>();
    // The button recolours the mover through its own material instance; the click itself also
    // bursts, like any other click.
    Ref<MeshRenderer> moverRenderer = mover->GetComponent<MeshRenderer>();
    // The handle is captured by value because the listener outlives this function and may outlive
    // the mover; Get then gives null and the click changes no colour.
    button->onClick().AddListener([moverRenderer] {
        if (MeshRenderer* r = moverRenderer.Get()) {
            Material* m = r->material();
            const Color c = m->color();
            // Rotates the channels: (0.9, 0.35, 0.3) becomes (0.3, 0.9, 0.35), then (0.35, 0.3,
            // 0.9), and the third click brings back the first colour.
            m->SetMainColor({c.b, c.r, c.g, 1});
        }
    });
    auto* buttonLabel =
        UiNode("Label", buttonRt, {0.5f, 0.5f}, {0, 0}, {360, 120})->gameObject()->AddComponent<Text>();
    buttonLabel->SetText("Burst!");
    buttonLabel->SetFontSize(48);
    buttonLabel->SetAlignment(TextAnchor::MiddleCenter);
}

// Nothing is built here; the lambda runs when the scene is loaded and asks for no stress boxes.
void RegisterRenderDemoScene() {
    SceneManager::Register(kRenderDemoSceneName, [](Scene&) { BuildRenderDemo(0); });
}

}  // namespace eng::render
