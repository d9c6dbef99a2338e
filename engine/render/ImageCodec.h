#pragma once
// PNG (and the other formats stb_image reads) to and from RGBA8 pixels. The one place the image
// library is compiled, so its warnings are handled once.
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class ImageCodec {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        int channels = 0;          // channels in the file (3 or 4 for colour images)
        std::vector<uint8_t> rgba;  // width * height * 4 bytes
    };

    // Decodes a whole file; bottomRowFirst flips it for texture upload. False on any error.
    static bool Decode(std::span<const uint8_t> bytes, bool bottomRowFirst, Pixels& out);
    // A PNG of RGBA8 pixels, top row first; empty on bad sizes. The same pixels always give the
    // same bytes.
    static std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint8_t> rgba);
};

}  // namespace eng
