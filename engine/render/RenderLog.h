#pragma once
// The null renderer's memory: when recording, render state changes are logged (material and
// property sets, particles played and stopped, outline shown and hidden) so headless tests can
// check what would have been drawn. Off by default; costs nothing then.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class RenderLog {
public:
    enum class Kind {
        MaterialSet = 0,  // a renderer's materials changed; name = material name
        PropertySet = 1,  // a material property; name = property name
        ParticlePlay = 2,
        ParticleStop = 3,
        OutlineShown = 4,
        OutlineHidden = 5,
        LightmapsSet = 6,
    };
    struct Entry {
        Kind kind;
        uint32_t objectId = 0;  // instance id of the material, renderer, particle system or outline
        std::string name;
        Vector4 value{0};  // floats in x, colours as rgba
        int64_t frame = 0;
    };

    static void SetRecording(bool on);
    static bool recording();
    static void Record(Kind kind, uint32_t objectId, std::string_view name, Vector4 value = Vector4{0});
    static const std::vector<Entry>& entries();
    static void Clear();
    static size_t Count(Kind kind, std::string_view name = {});
    // Latest entry of a kind for an object (and name when given); null when none.
    static const Entry* Last(Kind kind, uint32_t objectId, std::string_view name = {});
};

}  // namespace eng
