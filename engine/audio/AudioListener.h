#pragma once
// The ears of the scene, usually on the main camera. Without one, sources are heard from the
// world origin facing +Z.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class AudioListener : public Component {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    // The first enabled listener on an active object, in enable order; null when none.
    static AudioListener* current();
    // Master volume 0..1 over every source.
    static float volume();
    static void SetVolume(float v);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
