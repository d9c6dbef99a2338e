/*
 * Sets up a particle effect in two steps. Build makes the canvas, the emitter and a particle
 * system that stays still; the caller styles the particles; Finish adds the component that runs
 * them, with its timing.
 */
#include "content/ui/effects/UIParticleBurstKit.h"

#include "content/core/DesignerWire.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"

template <>
struct eng::Designer<struct UIParticleBurstKitTag> {
    static void Burst(cafe::VQPfUIEffectUIParticleAutoDestroy& b, eng::ParticleSystem* ps,
                      eng::RectTransform* mover, float emitTime, float coolTime) {
        using B = cafe::VQPfUIEffectUIParticleAutoDestroy;
        // Arguments go in pairs, a member pointer and then its value, so each pair must stay
        // together.
        cafe::content::Wire(b, &B::_uiParticle, ps, &B::_moveObject, mover, &B::_autoDestroyTime, emitTime,
                            &B::_destroyCoolTime, coolTime);
    }
};

namespace cafe::content {

UIParticleBurstKit::Parts UIParticleBurstKit::Build(eng::Transform* parent, const Layout& layout) {
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas(layout.canvasName, parent, layout.sortingOrder);
    // One anchor serves as both minimum and maximum, so the emitter keeps layout.size at a fixed
    // point instead of stretching with the canvas.
    auto* emitter = eng::UIFactory::CreateRect(layout.emitterName, canvas->transform(), layout.anchor,
                                               layout.anchor, layout.position, layout.size);
    auto* ps = emitter->gameObject()->AddComponent<eng::ParticleSystem>();
    // The effect component plays it when the effect is shown, once.
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    ps->shape().shape = eng::ParticleShape::Sphere;
    return {canvas->transform(), emitter, ps};
}

VQPfUIEffectUIParticleAutoDestroy* UIParticleBurstKit::Finish(const Parts& parts, const Timing& timing) {
    // Default-constructed Parts give null here, so callers must allow for that. The emitter isn't
    // part of the check.
    if (!parts.root || !parts.particles) return nullptr;
    // The component goes on the canvas object, the root of the effect, and not on the emitter
    // below it.
    auto* burst = parts.root->gameObject()->AddComponent<VQPfUIEffectUIParticleAutoDestroy>();
    eng::Designer<UIParticleBurstKitTag>::Burst(*burst, parts.particles, parts.emitter, timing.emitTime,
                                                timing.coolTime);
    return burst;
}

}  // namespace cafe::content
