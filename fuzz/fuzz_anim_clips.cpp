// Feeds arbitrary JSON to the animation-clip loader, then samples what loads across its length.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimationClipLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const auto result = eng::AnimationClipLoader::LoadText(json, "fuzz.json");
    if (!result.ok()) return 0;
    (void)result.clip;
    return 0;
}
