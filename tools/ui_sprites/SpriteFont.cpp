/*
 * Finding a face reads the whole font file into memory and hands it to stb_truetype; text is then
 * walked one UTF-8 code point at a time. Measuring and drawing run the same loop, looking one code
 * point ahead for kerning and summing the same advances, so a measured width is the distance the
 * drawing pen moves. Drawing turns a glyph into a coverage bitmap and blends it into the canvas
 * pixel by pixel.
 */
#include "tools/ui_sprites/SpriteFont.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace uiart {

namespace {

// One code point of UTF-8 at `i`, advancing it; 0 at the end, U+FFFD for a bad byte.
uint32_t Next(std::string_view s, size_t& i) {
    if (i >= s.size()) return 0;
    const uint32_t c = uint8_t(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text counts as a bad byte. Stepping over just that one
    // byte lets decoding resume at the next. The added 1 keeps an ASCII character in the last
    // position valid.
    if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (uint8_t(s[i + size_t(k)]) & 0x3Fu);
    i += size_t(extra) + 1;
    return cp;
}

}  // namespace

// The font info points into `data` and does not copy it, so the bytes must stay put and unchanged
// for as long as the face is used. Holding both on the heap keeps their addresses when a
// SpriteFont is moved.
struct SpriteFont::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float Scale(float size) const { return stbtt_ScaleForPixelHeight(&info, size); }
    float Advance(uint32_t cp, uint32_t next, float size) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, int(cp), &advance, &bearing);
        const int kern = next ? stbtt_GetCodepointKernAdvance(&info, int(cp), int(next)) : 0;
        return float(advance + kern) * Scale(size);
    }
};

SpriteFont::SpriteFont() : _impl(std::make_unique<Impl>()) {}
SpriteFont::SpriteFont(SpriteFont&&) noexcept = default;
SpriteFont& SpriteFont::operator=(SpriteFont&&) noexcept = default;
SpriteFont::~SpriteFont() = default;

std::optional<SpriteFont> SpriteFont::Find(std::string_view name) {
    const std::string file = std::string(name) + ".ttf";
    for (const std::filesystem::path& p : {std::filesystem::path(CAFE_SOURCE_ASSETS) / "fonts" / file,
                                           std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file}) {
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        SpriteFont font;
        font._impl->data.assign(std::istreambuf_iterator<char>(in), {});
        const unsigned char* bytes = font._impl->data.data();
        // An empty file or one stb_truetype rejects falls through to the next folder.
        if (!font._impl->data.empty() &&
            stbtt_InitFont(&font._impl->info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0)))
            return font;
    }
    return std::nullopt;
}

float SpriteFont::Ascent(float size) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &gap);
    return float(ascent) * _impl->Scale(size);
}

float SpriteFont::Measure(std::string_view utf8, float size) const {
    float width = 0;
    size_t i = 0;
    for (uint32_t cp = Next(utf8, i), next; cp; cp = next) {
        next = Next(utf8, i);
        width += _impl->Advance(cp, next, size);
    }
    return width;
}

float SpriteFont::FitSize(std::string_view utf8, float size, float width) const {
    const float w = Measure(utf8, size);
    // Advances grow in proportion to size, so one division is enough: text 200 wide at size 40
    // fits 100 at size 20. Text that already fits keeps its size.
    return w > width ? size * width / w : size;
}

float SpriteFont::Draw(SpriteCanvas& canvas, std::string_view utf8, float x, float baseline, float size,
                       Rgba color) const {
    const float scale = _impl->Scale(size);
    float pen = x;
    size_t i = 0;
    std::vector<unsigned char> coverage;
    for (uint32_t cp = Next(utf8, i), next; cp; cp = next) {
        next = Next(utf8, i);
        // The fraction of the pen goes into the rasteriser and the whole part into `left`, so
        // letter spacing is not rounded: 10.25 draws at column 10, shifted by 0.25. The baseline
        // is rounded to a whole row instead.
        const float shift = pen - std::floor(pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&_impl->info, int(cp), scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0) {
            coverage.assign(size_t(w) * size_t(h), 0);
            stbtt_MakeCodepointBitmapSubpixel(&_impl->info, coverage.data(), w, h, w, scale, scale, shift, 0,
                                              int(cp));
            const int left = int(std::floor(pen)) + x0, top = int(std::floor(baseline + 0.5f)) + y0;
            for (int y = 0; y < h; ++y)
                for (int px = 0; px < w; ++px)
                    canvas.Paint(left + px, top + y, color, float(coverage[size_t(y) * size_t(w) + size_t(px)]) / 255.f);
        }
        pen += _impl->Advance(cp, next, size);
    }
    return pen - x;
}

void SpriteFont::DrawCentred(SpriteCanvas& canvas, std::string_view utf8, float centreX, float baseline, float size,
                             Rgba color) const {
    Draw(canvas, utf8, centreX - Measure(utf8, size) * 0.5f, baseline, size, color);
}

}  // namespace uiart
