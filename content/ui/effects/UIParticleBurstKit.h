#pragma once
// The set-up the screen-space particle effects share: a canvas of their own, an emitter rect on
// it, a particle system that plays once when the effect asks and spreads from a sphere, and the
// auto-destroy component that starts it, lets it emit and returns it to the pool.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfUIEffectUIParticleAutoDestroy;
}

namespace cafe::content {

class UIParticleBurstKit {
public:
    struct Layout {
        std::string canvasName;
        int sortingOrder = 0;
        std::string emitterName;
        eng::Vector2 anchor{0.5f, 0.5f};
        eng::Vector2 position{0, 0};
        eng::Vector2 size{0, 0};
    };
    struct Timing {
        // How long it emits, then how long it waits before going back to the pool.
        float emitTime = 0;
        float coolTime = 0;
    };

    // The effect's canvas and emitter; the caller gives the particles their own look and motion on
    // `particles` before `Finish`.
    struct Parts {
        eng::Transform* root = nullptr;
        eng::RectTransform* emitter = nullptr;
        eng::ParticleSystem* particles = nullptr;
    };
    static Parts Build(eng::Transform* parent, const Layout& layout);
    static VQPfUIEffectUIParticleAutoDestroy* Finish(const Parts& parts, const Timing& timing);
};

}  // namespace cafe::content
