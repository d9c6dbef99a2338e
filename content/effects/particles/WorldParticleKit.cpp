/*
 * Builds the common base of the world particle effects in two steps. Begin creates the root object
 * with a particle system and sets its defaults; the caller then tunes that system, and Finish adds
 * the component that holds it, the destroy time and the item type. Both calls must get the same
 * item, since the first names the object after it and the second stores it in the component.
 */
#include "content/effects/particles/WorldParticleKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"

template <>
struct eng::Designer<struct WorldParticleKitTag> {
    static void Set(cafe::VQPfEffectParticleAutoDestroy& e, eng::ParticleSystem* ps, float autoDestroy,
                    cafe::VQObjectPoolItemType item) {
        e._particle = ps;
        e._autoDestroy = autoDestroy;
        e._objectItemType = item;
    }
};

namespace cafe::content {

eng::ParticleSystem* WorldParticleKit::Begin(eng::Transform* parent, VQObjectPoolItemType item) {
    eng::GameObject* root = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    // World space keeps particles already emitted where they are when the effect's object moves.
    ps->main().simulationSpace = eng::ParticleSimulationSpace::World;
    return ps;
}

eng::GameObject* WorldParticleKit::Finish(eng::ParticleSystem* ps, VQObjectPoolItemType item, float autoDestroy) {
    auto* effect = ps->gameObject()->AddComponent<VQPfEffectParticleAutoDestroy>();
    eng::Designer<WorldParticleKitTag>::Set(*effect, ps, autoDestroy, item);
    return ps->gameObject();
}

}  // namespace cafe::content
