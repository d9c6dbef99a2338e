/*
 * Chooses one virtual camera per update and writes its state, or a blend towards it, to the
 * object's transform and Camera. Enabled brains sit in a shared list that a single late-systems
 * hook walks, calling ManualUpdate on each active one. ManualUpdate detects a switch, sets up or
 * advances the blend, computes the output and hands it to Apply.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

std::unique_ptr<std::vector<Ref<CameraBrain>>> g_brains;
std::weak_ptr<int> g_context;

// The hook's lambda owns the token, so once the hook is destroyed g_context expires and the next
// call builds a fresh list and registers a new hook.
std::vector<Ref<CameraBrain>>& Brains() {
    if (!g_brains || g_context.expired()) {
        g_brains = std::make_unique<std::vector<Ref<CameraBrain>>>();
        auto token = std::make_shared<int>(0);
        g_context = token;
        Engine::Instance().AddHook(Phase::LateSystems, 20, [token] {
            // Iterates over a copy, so brains enabled or disabled during the pass cannot
            // invalidate the loop.
            auto brains = *g_brains;
            for (auto& b : brains) {
                if (CameraBrain* p = b.Get(); p && p->isActiveAndEnabled()) p->ManualUpdate(Time::deltaTime());
            }
        });
    }
    return *g_brains;
}

VirtualCamera* PickLive() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : VirtualCamera::AllEnabled()) {
        VirtualCamera* v = ref.Get();
        if (!v || !v->isActiveAndEnabled()) continue;
        // Highest priority wins; on a tie the larger activation stamp does.
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationStamp() > best->activationStamp())) {
            best = v;
        }
    }
    return best;
}

}  // namespace

CameraBrain::~CameraBrain() = default;

void CameraBrain::OnEnable() { Brains().emplace_back(this); }

void CameraBrain::OnDisable() {
    // Calling Brains() here would create a list and hook just to remove an entry.
    if (!g_brains || g_context.expired()) return;
    std::erase_if(*g_brains, [this](const Ref<CameraBrain>& r) { return !r || r.Get() == this; });
}

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* live = PickLive();
    if (live != _live.Get()) {
        VirtualCamera* previous = _live.Get();
        CameraBlendDefinition blend = _hasNextBlend ? _nextBlend : _defaultBlend;
        _hasNextBlend = false;
        // Blend from what was on screen: mid-blend switches start from the current output.
        _fromSnapshot = _output;
        // isBlending() still describes the old blend here, so this must run before the duration
        // and elapsed time are overwritten.
        _from = isBlending() ? nullptr : previous;
        _live = live;
        // With no previous camera, or one already destroyed, there is nothing to blend from.
        const bool cut = !previous || !live || blend.style == CameraBlendDefinition::Style::Cut || blend.time <= 0.f;
        _blend = blend;
        _blendElapsed = 0;
        _blendDuration = cut ? 0.f : blend.time;
    } else if (isBlending()) {
        _blendElapsed += std::max(0.f, dt);
    }
    // Without a live camera nothing is applied, leaving the last pose and lens in place.
    if (!live) return;
    CameraState target = live->State();
    if (isBlending()) {
        // A source camera is read anew each frame, so its motion carries into the blend; if it
        // dies, the snapshot takes over.
        CameraState from = _from ? _from->State() : _fromSnapshot;
        // isBlending() guarantees a positive divisor; 0.5 seconds into a 2 second blend evaluates
        // at 0.25.
        _output = CameraState::Lerp(from, target, _blend.Evaluate(_blendElapsed / _blendDuration));
    } else {
        _output = target;
    }
    Apply();
}

void CameraBrain::Apply() {
    transform()->SetPositionAndRotation(_output.position, _output.rotation);
    if (Camera* cam = gameObject()->GetComponent<Camera>()) {
        cam->SetFieldOfView(_output.fieldOfView);
        cam->SetOrthographicSize(_output.orthographicSize);
    }
}

}  // namespace eng
