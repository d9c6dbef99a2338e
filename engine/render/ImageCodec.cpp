#include "engine/render/ImageCodec.h"

#include <cstring>

// GCC's flow analysis cannot see that the memory reader never refills its buffer, and warns
// about the context's unused stream fields wherever the decoder gets inlined in this file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

bool ImageCodec::Decode(std::span<const uint8_t> bytes, bool bottomRowFirst, Pixels& out) {
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) return false;
    int w = 0, h = 0, n = 0;
    // The header's size is checked before anything is decoded: a few bytes can declare an image
    // the decoder would walk pixel by pixel for minutes. No format packs more than a few thousand
    // pixels into one byte, and no texture of ours is wider than kMaxSide.
    constexpr int kMaxSide = 16384;
    constexpr uint64_t kMaxPixelsPerByte = 4096;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n)) return false;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide ||
        uint64_t(w) * uint64_t(h) > uint64_t(bytes.size()) * kMaxPixelsPerByte)
        return false;
    stbi_set_flip_vertically_on_load_thread(bottomRowFirst ? 1 : 0);
    uint8_t* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.channels = n;
    out.rgba.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

std::vector<uint8_t> ImageCodec::EncodePng(int width, int height, std::span<const uint8_t> rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4)) out.clear();
    return out;
}

}  // namespace eng
