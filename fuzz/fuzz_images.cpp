// Feeds arbitrary bytes to the image decoder the game loads its pictures with.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ImageCodec::Pixels pixels;
    if (!eng::ImageCodec::Decode(std::span(data, size), true, pixels)) return 0;
    if (pixels.rgba.size() != size_t(pixels.width) * size_t(pixels.height) * 4) __builtin_trap();
    return 0;
}
