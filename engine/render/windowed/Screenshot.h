#pragma once
// PNG output of a frame read back from the GPU.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Screenshot {
public:
    // RGBA8, top row first. False when the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace eng
