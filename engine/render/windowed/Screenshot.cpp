/*
 * Encodes RGBA pixels as PNG in memory, then writes the bytes atomically, so an encode that yields
 * nothing never touches the path.
 */
#include "engine/render/windowed/Screenshot.h"

#include "engine/io/FileUtil.h"
#include "engine/render/ImageCodec.h"

namespace eng {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    const std::vector<uint8_t> png = ImageCodec::EncodePng(width, height, rgba);
    return !png.empty() && FileUtil::WriteAllBytesAtomic(path, png, FileUtil::kReadableByAll);
}

}  // namespace eng
