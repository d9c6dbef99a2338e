/*
 * Encodes and decodes PNG through the stb libraries, whose code is compiled here by the two
 * implementation defines. The contact sheet renders its entries on canvases of their own, blends
 * them onto an opaque grid and leaves through the same writer.
 */
#include "tools/ui_sprites/SpriteImageFile.h"

#include <cstring>

#include "tools/ui_sprites/UiSpriteCatalog.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>

namespace uiart {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A folder that could not be created shows up here, as a failed write.
    return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

bool SamePixels(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    int w = 0, h = 0, n = 0;
    uint8_t* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) return false;
    // The sizes are compared first because memcmp reads rgba.size() bytes from the decoded image.
    const bool same = w == width && h == height && std::memcmp(data, rgba.data(), rgba.size()) == 0;
    stbi_image_free(data);
    return same;
}

}  // namespace uiart

namespace uiart {

bool WriteContactSheet(const std::filesystem::path& file, const std::vector<SpriteEntry>& entries) {
    // Rounds up to whole rows: 17 entries give (17 + 15) / 16 = 2.
    const int cell = 136, cols = 16, rows = int((entries.size() + cols - 1) / cols);
    const int w = cols * cell, h = rows * cell;
    std::vector<uint8_t> sheet(size_t(w) * h * 4);
    for (size_t i = 0; i < sheet.size(); i += 4) {
        sheet[i] = 0x9c; sheet[i + 1] = 0xc8; sheet[i + 2] = 0xd8; sheet[i + 3] = 255;
    }
    for (size_t n = 0; n < entries.size(); ++n) {
        const SpriteEntry& e = entries[n];
        SpriteCanvas c(e.width, e.height);
        e.draw(c);
        const auto px = c.Pixels();
        const int ox = int(n % cols) * cell + 4, oy = int(n / cols) * cell + 4;
        // Sprites start 4 pixels into the cell and are cropped at 132, so a taller one cannot run
        // into the row below.
        for (int y = 0; y < e.height && y < cell - 4; ++y)
            for (int x = 0; x < e.width && x < cell - 4; ++x) {
                const uint8_t* s = &px[(size_t(y) * e.width + x) * 4];
                uint8_t* d = &sheet[(size_t(oy + y) * w + ox + x) * 4];
                // Source-over with straight alpha; the backdrop's own alpha stays 255.
                const int a = s[3];
                for (int k = 0; k < 3; ++k)
                    d[k] = uint8_t((s[k] * a + d[k] * (255 - a)) / 255);
            }
    }
    return WritePng(file, w, h, sheet);
}

}  // namespace uiart
