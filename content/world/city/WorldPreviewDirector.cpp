/*
 * Drives the preview from a single clock: Update advances _time, poses the camera from it and
 * releases a new walker whenever the spawn time has come. Setup must supply the camera, path and
 * points first, and it also places the opening queue. The walker list only grows, so its size
 * serves as the next walker's number, the choice of spawn, target and shirt, and the check against
 * the limit.
 */
#include "content/world/city/WorldPreviewDirector.h"

#include <cmath>
#include <string>

#include "content/world/WorldPalette.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"

namespace cafe::content::city {

namespace {

constexpr eng::Vector3 kOrbitCentre{-3.f, 0.5f, -2.f};
constexpr float kOrbitRadius = 19.f, kOrbitHeight = 11.f;
// Walkers already standing in line when the preview opens.
constexpr int kQueuedAtStart = 6;

// Shirts in turn, so the queue reads as different people.
constexpr const char* kShirts[] = {"Fabric", "Accent", "FrameGreen", "WoodLight", "Glass", "LaneMark"};

}  // namespace

void WorldPreviewDirector::Setup(eng::Camera* camera, eng::SplinePath* walk, std::vector<eng::Vector3> spawns,
                                 std::vector<eng::Vector3> targets) {
    _camera = camera;
    _walk = walk;
    _spawns = std::move(spawns);
    _targets = std::move(targets);
    // These walkers start on their own targets, so they are already in place; with fewer than six
    // targets, fewer are made.
    for (int i = 0; i < kQueuedAtStart && size_t(i) < _targets.size(); ++i)
        _SpawnWalkerAt(_targets[size_t(i)], _targets[size_t(i)]);
    _MoveCamera(0);
}

void WorldPreviewDirector::OpenOnFirstFrame(VQPfSignBoardOpen* sign) {
    _sign = sign;
}

void WorldPreviewDirector::Hold(eng::Vector3 eye, eng::Vector3 target) {
    _holding = true;
    _holdEye = eye;
    _holdTarget = target;
    // Poses the camera at once instead of waiting for the next Update. Time and spawning carry on
    // while it is held.
    _MoveCamera(_time);
}

void WorldPreviewDirector::Update() {
    if (VQPfSignBoardOpen* sign = _sign.Get()) {
        sign->SetOpened(true, false);
        // Clearing the reference makes this happen once, so later changes to the sign are left
        // alone.
        _sign = nullptr;
    }
    _time += eng::Time::deltaTime();
    _MoveCamera(_time);
    if (_time >= _nextSpawn && int(_walkers.size()) < kMaxWalkers && !_spawns.empty() && !_targets.empty()) {
        _SpawnWalker();
        // Counted from the current time, so a long frame delays the next walker instead of
        // releasing several together. With six queued, the remaining twelve take about 16.5 s from
        // the first release.
        _nextSpawn = _time + kSpawnEvery;
    }
}

void WorldPreviewDirector::_MoveCamera(float t) {
    eng::Camera* camera = _camera.Get();
    if (!camera) return;
    eng::Transform* cam = camera->transform();
    if (_holding) {
        cam->SetPosition(_holdEye);
        cam->LookAt(_holdTarget);
        return;
    }
    // One cycle is 14 + 12 = 26 s: at t = 30 the cycle is at 4, back in the orbit. Without a path
    // the orbit branch serves the whole cycle.
    const float cycle = std::fmod(t, kOrbitSeconds + kWalkSeconds);
    const eng::SplinePath* walk = _walk.Get();
    if (cycle < kOrbitSeconds || !walk) {
        // From the street side, round the east end where the cars come in.
        const float angle = -2.4f + 1.6f * std::sin(cycle / kOrbitSeconds * 3.14159f);
        cam->SetPosition(kOrbitCentre + eng::Vector3{std::cos(angle) * kOrbitRadius, kOrbitHeight,
                                                     std::sin(angle) * kOrbitRadius});
        cam->LookAt(kOrbitCentre);
        return;
    }
    // Maps the walk's seconds onto the path's length: at cycle 20, 6 of 12 s have passed and the
    // camera is halfway. It looks 1 m further along and slightly down.
    const float d = (cycle - kOrbitSeconds) / kWalkSeconds * walk->length();
    cam->SetPosition(walk->GetPointAtDistance(d));
    cam->LookAt(walk->GetPointAtDistance(d + 1.f) + eng::Vector3{0, -0.15f, 0});
}

// Both lists must be non-empty because of the modulo; Update checks this. With 4 spawns, walkers
// 6, 7 and 8 come from spawns 2, 3 and 0.
void WorldPreviewDirector::_SpawnWalker() {
    const size_t n = _walkers.size();
    _SpawnWalkerAt(_spawns[n % _spawns.size()], _targets[n % _targets.size()]);
}

void WorldPreviewDirector::_SpawnWalkerAt(eng::Vector3 from, eng::Vector3 to) {
    const size_t n = _walkers.size();
    auto* body = eng::GameObject::Create("Walker_" + std::to_string(n));
    body->transform()->SetPosition(from);
    // A 0.6 by 1.8 m capsule standing on the agent's point, with a pale head band to show its front.
    auto* shape = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Capsule, "Body", body->transform(),
                                                      WorldPalette::Get(kShirts[n % std::size(kShirts)]));
    shape->transform()->SetLocalPosition({0, 0.9f, 0});
    shape->transform()->SetLocalScale({0.6f, 0.9f, 0.6f});
    auto* face = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cube, "Face", body->transform(),
                                                     WorldPalette::Get("Light"));
    // The band spans z 0.21 to 0.31, so its front just clears the body's 0.3 m radius.
    face->transform()->SetLocalPosition({0, 1.5f, 0.26f});
    face->transform()->SetLocalScale({0.36f, 0.12f, 0.1f});
    auto* agent = body->AddComponent<eng::NavMeshAgent>();
    agent->SetRadius(0.3f);
    agent->SetHeight(1.8f);
    agent->SetSpeed(3.5f);
    agent->SetStoppingDistance(0.15f);
    agent->SetAvoidancePriority(50 + int(n % 50));
    // Placed before the destination is set, so that the route starts from the spawn point.
    agent->Warp(from);
    agent->SetDestination(to);
    _walkers.emplace_back(agent);
}

}  // namespace cafe::content::city
