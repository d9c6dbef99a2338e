/*
 * Runs the particles on the CPU. Each frame Update passes the chosen delta time to Simulate, which
 * ages, moves and collides the live particles, removes the expired ones, tells listeners about
 * hits, and only then emits new ones from the rate and the bursts. Stopping ends emission but not
 * motion, so particles already alive play out; pausing freezes both. Positions and velocities are
 * kept in the simulation space and converted to world space for collision queries and bounds.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderLog.h"

namespace eng {

ParticleSystem::ParticleSystem() {
    SetCastShadows(false);
}

// Copies the settings only. The copy starts stopped, with no particles, a zero clock and the
// default random state, which Start then mixes with the copy's own instance id.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o),
      _main(o._main),
      _emission(o._emission),
      _shape(o._shape),
      _colorOverLifetime(o._colorOverLifetime),
      _sizeOverLifetime(o._sizeOverLifetime),
      _collision(o._collision) {}

namespace {
// Allocated on first use and never freed, so static destruction at exit cannot remove it while
// something still calls it.
ParticleSystem::CollisionQuery& Query() {
    static auto* q = new ParticleSystem::CollisionQuery;
    return *q;
}
}  // namespace

void ParticleSystem::SetCollisionQuery(CollisionQuery query) {
    Query() = std::move(query);
}

bool ParticleSystem::hasCollisionQuery() {
    return bool(Query());
}

// The particle first takes its full step; a hit then overwrites position and velocity. The query
// and the bounce work in world space, so a local particle is converted on the way in and back on
// the way out.
GameObject* ParticleSystem::Collide(Particle& p, float dt, bool world) {
    const Vector3 step = p.velocity * dt;
    const Vector3 from = world ? p.position : transform()->TransformPoint(p.position);
    const Vector3 move = world ? step : transform()->TransformVector(step);
    p.position += step;
    const float len = Math::Magnitude(move);
    if (len < 1e-6f) return nullptr;
    const Vector3 dir = move / len;
    // Size is still that of the previous step here, because Simulate updates it after the move.
    const float radius = std::max(0.f, p.size * 0.5f * _collision.radiusScale);
    ParticleHit hit;
    // The cast reaches one radius past the step, so the particle's leading edge meets the surface
    // rather than its centre.
    if (!Query()(from, from + dir * (len + radius), _collision.collidesWith, hit)) return nullptr;
    Vector3 n = Math::Normalize(hit.normal);
    // Without a usable normal the surface is taken to face the particle head-on.
    if (Math::IsApproximatelyZero(n)) n = -dir;
    const Vector3 rest = hit.point + n * radius;
    // Velocity in world terms, reflected off the surface.
    Vector3 v = world ? p.velocity : transform()->TransformVector(p.velocity);
    const float into = glm::dot(v, n);
    // Only motion into the surface is reflected. Falling at (0, -4, 0) onto normal (0, 1, 0) gives
    // into = -4; bounce 1 returns +4 upwards, 0.5 returns +2, and 0 leaves just the sliding part.
    if (into < 0.f) v -= n * (into * (1.f + std::max(0.f, _collision.bounce)));
    v *= 1.f - std::clamp(_collision.dampen, 0.f, 1.f);
    p.position = world ? rest : transform()->InverseTransformPoint(rest);
    p.velocity = world ? v : transform()->InverseTransformVector(v);
    // The loss is added as age, so a share of 1 reaches the lifetime and Simulate removes the
    // particle in the same step.
    p.age += std::clamp(_collision.lifetimeLoss, 0.f, 1.f) * p.lifetime;
    return hit.object.Get();
}

void ParticleSystem::NotifyCollisions(const std::vector<Ref<GameObject>>& hits) {
    // Both sides hear of it: this system's object with the one hit, and the one hit with this.
    Ref<GameObject> self(gameObject());
    for (const Ref<GameObject>& other : hits) {
        for (int side = 0; side < 2; ++side) {
            GameObject* to = side == 0 ? self.Get() : other.Get();
            GameObject* arg = side == 0 ? other.Get() : self.Get();
            if (!to || !arg || !to->activeInHierarchy()) continue;
            // Listeners are held by reference in a separate list, since a callback may destroy or
            // disable components; each one is checked again just before its call.
            std::vector<Ref<Component>> listeners;
            for (Component* c : to->GetComponents<Component>())
                listeners.emplace_back(c);
            for (const Ref<Component>& c : listeners)
                if (c && c->isActiveAndEnabled() && arg->activeInHierarchy()) c->OnParticleCollision(arg);
        }
    }
}

float ParticleSystem::NextRandom() {
    // xorshift64*: cheap, and independent of the game's generator.
    _rng ^= _rng >> 12;
    _rng ^= _rng << 25;
    _rng ^= _rng >> 27;
    // Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    return float((_rng * 2685821657736338717ull) >> 40) / float(1 << 24);
}

void ParticleSystem::Start() {
    // Only the untouched default state is mixed with the instance id, giving systems different
    // streams; a seed set earlier is normally kept, and its sequence can be repeated.
    if (_rng == 0x9E3779B97F4A7C15ull) _rng ^= uint64_t(GetInstanceID()) * 0x100000001B3ull;
    if (_main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (_playing && !_paused) return;
    // Resuming from pause skips this reset, so the clock, the fractional emission and the burst
    // position carry on. Particles left from an earlier run are kept in either case.
    if (!_playing) {
        _time = 0.f;
        _emitCarry = 0.f;
        _nextBurst = 0;
        _cycle = 0;
    }
    _playing = true;
    _paused = false;
    RenderLog::Record(RenderLog::Kind::ParticlePlay, GetInstanceID(), name());
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    const bool was = _playing;
    _playing = false;
    _paused = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _particles.clear();
    if (was) RenderLog::Record(RenderLog::Kind::ParticleStop, GetInstanceID(), name());
}

void ParticleSystem::Pause() {
    if (_playing) _paused = true;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && _emission.enabled && (_main.loop || _time < _main.startDelay + _main.duration);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return _main.simulationSpace == ParticleSimulationSpace::World ? p.position
                                                                   : transform()->TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    Bounds b{transform()->position(), Vector3{0}};
    for (const auto& p : _particles)
        b.Encapsulate(WorldPosition(p));
    return b;
}

void ParticleSystem::Emit(int count) {
    Spawn(std::max(0, count));
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, _main.maxParticles - int(_particles.size()));
    // Requests beyond maxParticles are dropped, not queued for later.
    count = std::min(count, room);
    const bool world = _main.simulationSpace == ParticleSimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Vector3 dir{0, 0, 1}, pos{0};
        switch (_shape.shape) {
            case ParticleShape::Cone: {
                const float a = NextRandom() * 6.2831853f;
                // The square root spreads points evenly over the disc instead of crowding its
                // centre. The tilt grows with r: at 25 degrees the rim leaves at 25, r = 0.5 at
                // about 13, and the centre straight along +Z.
                const float r = std::sqrt(NextRandom());
                const float spread = std::tan(_shape.angle * Math::Deg2Rad);
                pos = Vector3{std::cos(a) * r, std::sin(a) * r, 0} * _shape.radius;
                dir = Math::Normalize(Vector3{std::cos(a) * r * spread, std::sin(a) * r * spread, 1.f});
                break;
            }
            case ParticleShape::Sphere: {
                const float z = NextRandom() * 2.f - 1.f, a = NextRandom() * 6.2831853f;
                const float s = std::sqrt(std::max(0.f, 1.f - z * z));
                dir = {s * std::cos(a), s * std::sin(a), z};
                // The cube root fills the ball's volume evenly; the direction is already uniform
                // because z is.
                pos = dir * _shape.radius * std::cbrt(NextRandom());
                break;
            }
            case ParticleShape::Point:
                break;
        }
        Particle p;
        p.position = world ? transform()->TransformPoint(pos) : pos;
        p.velocity = (world ? transform()->TransformDirection(dir) : dir) * _main.startSpeed;
        p.startColor = p.color = _main.startColor;
        p.startSize = p.size = _main.startSize;
        // The floor keeps the age / lifetime division in Simulate away from zero.
        p.lifetime = std::max(1e-3f, _main.startLifetime);
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(dt > 0.f) || _paused) return;
    // Age and move what is alive.
    const bool world = _main.simulationSpace == ParticleSimulationSpace::World;
    Vector3 gravity = Vector3{0, -9.81f, 0} * _main.gravityModifier;
    if (!world) gravity = transform()->InverseTransformDirection(gravity);
    const bool collide = _collision.enabled && Query();
    std::vector<Ref<GameObject>> hits;
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        if (collide) {
            GameObject* other = Collide(p, dt, world);
            // Several particles may strike the same object in one step; it is listed once, so its
            // listeners are notified once.
            if (other && std::none_of(hits.begin(), hits.end(),
                                      [&](const Ref<GameObject>& h) { return h.Get() == other; }))
                hits.emplace_back(other);
        } else {
            p.position += p.velocity * dt;
        }
        const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        p.color = p.startColor;
        if (_colorOverLifetime.enabled) {
            const Color g = _colorOverLifetime.color.Evaluate(t);
            p.color = {p.startColor.r * g.r, p.startColor.g * g.g, p.startColor.b * g.b,
                       p.startColor.a * g.a};
        }
        p.size = p.startSize * (_sizeOverLifetime.enabled ? _sizeOverLifetime.size.Evaluate(t) : 1.f);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!hits.empty()) {
        // Listeners may destroy this system: nothing of it is touched afterwards unless it lives.
        Ref<ParticleSystem> self(this);
        NotifyCollisions(hits);
        if (!self || IsDestroyed()) return;
    }

    if (!_playing) return;
    const float before = _time;
    _time += dt;
    const float start = _main.startDelay, dur = std::max(1e-3f, _main.duration);
    if (_time < start) return;
    if (_emission.enabled) {
        // Rate emission over the part of this step inside the duration (or every cycle when looping).
        const float emitFrom = std::max(before, start);
        const float emitTo = _main.loop ? _time : std::min(_time, start + dur);
        if (emitTo > emitFrom) {
            // The fraction is carried between steps, or low rates would never emit. At 10 per
            // second and steps of 0.016 s each adds 0.16; the seventh reaches 1.12, spawns one and
            // leaves 0.12.
            _emitCarry += _emission.rateOverTime * (emitTo - emitFrom);
            const int n = int(_emitCarry);
            _emitCarry -= float(n);
            Spawn(n);
        }
        // Bursts by cycle time; a loop restarts them each cycle.
        while (true) {
            // With delay 1, duration 2 and a burst at 0.5, a loop fires at 1.5, 3.5, 5.5 and so
            // on. One long step catches up on every burst it passed, since the loop runs until the
            // next one is still ahead.
            const float cycleStart = start + float(_cycle) * dur;
            if (_nextBurst >= _emission.bursts.size()) {
                if (!_main.loop || _time < cycleStart + dur) break;
                ++_cycle;
                _nextBurst = 0;
                continue;
            }
            const Burst& b = _emission.bursts[_nextBurst];
            // A burst set later than the duration can never come due, so it is skipped rather than
            // blocking those after it.
            if (b.time > dur || _time < cycleStart + b.time) {
                if (b.time > dur) {
                    ++_nextBurst;
                    continue;
                }
                break;
            }
            Spawn(b.count);
            ++_nextBurst;
        }
    }
    // A one-shot system counts as playing until its last particle is gone, so the stop is recorded
    // then and not when emission ends.
    if (!_main.loop && _time >= start + dur && _particles.empty()) {
        _playing = false;
        RenderLog::Record(RenderLog::Kind::ParticleStop, GetInstanceID(), name());
    }
}

void ParticleSystem::Update() {
    Simulate(_main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace eng
