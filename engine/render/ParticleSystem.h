#pragma once
// A CPU particle system: emission over time and in bursts from a cone or sphere, lifetime, speed,
// size and colour over life, gravity, world or local simulation. It draws itself as camera-facing
// quads with its material (world), or can be read by a UI renderer through `particles()`.
// Play-on-awake starts it in its first frame, so a component's Awake on the same object can still
// switch it off. Particles use their own random stream, never the game's shared generator.
// With collision on, particles bounce off whatever the installed collision query reports (the
// physics colliders, see ParticlePhysics.h), and both sides get OnParticleCollision.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleShape { Cone = 0, Sphere = 1, Point = 2 };
enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
    Vector3 position{0};  // in the simulation space
    Vector3 velocity{0};
    Color startColor = Color::White();
    Color color = Color::White();
    float startSize = 1.f;
    float size = 1.f;
    float age = 0.f;
    float lifetime = 1.f;
};

// What a particle ran into along its step.
struct ParticleHit {
    Vector3 point{0};
    Vector3 normal{0, 1, 0};
    Ref<GameObject> object;
};

class ParticleSystem : public Renderer {
public:
    // Casts the segment `from` -> `to` (world space) against objects on `layerMask`; true with
    // the nearest hit.
    using CollisionQuery = std::function<bool(Vector3 from, Vector3 to, int layerMask, ParticleHit& hit)>;

    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startDelay = 0.f;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor = Color::White();
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };
    struct Burst {
        float time = 0.f;
        int count = 30;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        ParticleShape shape = ParticleShape::Cone;
        float angle = 25.f;  // cone half-angle, degrees
        float radius = 1.f;  // emission radius
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size;  // multiplier over normalised age
    };
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = ~0;     // layer mask
        float bounce = 1.f;        // share of the speed into the surface that comes back
        float dampen = 0.f;        // share of the speed lost at each hit
        float lifetimeLoss = 0.f;  // share of the lifetime lost at each hit (1 kills the particle)
        float radiusScale = 1.f;   // particle radius = size / 2 x this
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    RendererKind kind() const override { return RendererKind::Particles; }

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    ShapeModule& shape() { return _shape; }
    ColorOverLifetimeModule& colorOverLifetime() { return _colorOverLifetime; }
    SizeOverLifetimeModule& sizeOverLifetime() { return _sizeOverLifetime; }
    CollisionModule& collision() { return _collision; }

    // Process-wide; without one, collision does nothing.
    static void SetCollisionQuery(CollisionQuery query);
    static bool hasCollisionQuery();

    // Starts (or resumes) from time 0 when stopped.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause();
    // Removes live particles; playing continues.
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances by dt seconds as the frame would.
    void Simulate(float dt);

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isEmitting() const;
    // Not playing and no particle left: a pooled effect may go back.
    bool isStopped() const { return !_playing && _particles.empty(); }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return int(_particles.size()); }
    float time() const { return _time; }
    const std::vector<Particle>& particles() const { return _particles; }
    // World position of a particle.
    Vector3 WorldPosition(const Particle& p) const;
    Bounds bounds() const override;
    void SetRandomSeed(uint64_t seed) { _rng = seed | 1; }

protected:
    void Start() override;
    void Update() override;

private:
    ENG_DESIGNER_ACCESS;
    float NextRandom();
    void Spawn(int count);
    // Moves `p` by its velocity over dt, bouncing off what the query finds; the hit object, if any.
    GameObject* Collide(Particle& p, float dt, bool world);
    void NotifyCollisions(const std::vector<Ref<GameObject>>& hits);

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    ColorOverLifetimeModule _colorOverLifetime;
    SizeOverLifetimeModule _sizeOverLifetime;
    CollisionModule _collision;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _paused = false;
    float _time = 0.f;
    float _emitCarry = 0.f;
    size_t _nextBurst = 0;
    int _cycle = 0;
    uint64_t _rng = 0x9E3779B97F4A7C15ull;
};

}  // namespace eng
