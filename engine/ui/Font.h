#pragma once
// A TrueType font (stb_truetype) with glyph metrics for layout and a coverage atlas that glyphs
// are rasterised into on first use. Layout works headless; a renderer uploads `Atlas()` when its
// version changes. Fonts are cached by name and live for the whole process.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Metrics of one glyph at the atlas pixel size (`Font::kAtlasPixelSize`); scale by
// size / kAtlasPixelSize for other sizes. A glyph rasterised smaller for small text keeps its
// metrics in these units; only its bitmap (and so its UVs) differs.
struct GlyphInfo {
    uint32_t codepoint = 0;
    float advance = 0.f;   // pen advance
    Vector2 offset{0};     // bitmap bottom-left relative to the pen on the baseline (y up)
    Vector2 size{0};       // bitmap size in pixels
    Vector2 uvMin{0};      // atlas UV of the bitmap's bottom-left corner
    Vector2 uvMax{0};      // atlas UV of the top-right corner
    bool missing = false;  // the font has no such glyph (drawn as the font's fallback box)
};

// Single-channel coverage bitmap, row 0 at the top. `version` grows with every change.
struct FontAtlas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint32_t version = 0;
};

class Font {
public:
    static constexpr float kAtlasPixelSize = 48.f;  // glyphs are rasterised at this pixel height
    static constexpr int kAtlasPadding = 2;
    // Smaller rasterisations for text drawn small: a bitmap sampled linearly at less than about
    // two thirds of its size skips texels, and thin strokes (the bar of "$") vanish.
    static constexpr float kSmallRasterSizes[] = {16.f, 24.f, 32.f};
    // The pixel height a glyph drawn `pixelSize` high on screen is rasterised at: the smallest
    // of the small sizes that is not below it, else kAtlasPixelSize.
    static float RasterSizeFor(float pixelSize);

    // Default regular face ("DejaVuSans"); never null on a system with the DejaVu fonts or with
    // assets/fonts/. Without any font file it is a metrics-only stand-in (fixed-width boxes).
    static Font* Default();
    // By name without extension ("DejaVuSans-Bold"), looked up in assets/fonts/ then the system
    // DejaVu folder; null when absent. Cached.
    static Font* Get(std::string_view name);
    // Bold / italic variants of this face for rich text; this font when none exists.
    const Font* Bold() const;
    const Font* Italic() const;
    const Font* BoldItalic() const;

    // Fonts tried, in the order added, for characters a face lacks (scripts DejaVu does not
    // cover); names as for Get. Unknown names are skipped when looked up.
    static void AddFallback(std::string_view name);
    static void ClearFallbacks();
    bool HasGlyph(uint32_t codepoint) const;
    // This font when it has the character, else the first fallback that has it, else this font.
    const Font* ResolveFor(uint32_t codepoint) const;

    const std::string& name() const { return _name; }
    bool IsStandIn() const { return _data.empty(); }

    // Vertical metrics at a pixel size: ascent above the baseline, descent below (positive),
    // and the distance between baselines.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const;
    float Advance(uint32_t codepoint, float size) const;
    float Kerning(uint32_t left, uint32_t right, float size) const;
    // Width of a single line of plain UTF-8 text, kerning included.
    float MeasureLine(std::string_view utf8, float size) const;

    // Metrics and atlas place of a glyph; rasterises it on first use (may grow the atlas).
    const GlyphInfo& Glyph(uint32_t codepoint) const;
    // The same glyph with its bitmap rasterised for drawing `pixelSize` screen pixels high.
    const GlyphInfo& Glyph(uint32_t codepoint, float pixelSize) const;
    const FontAtlas& Atlas() const { return _atlas; }

    Font(std::string name, std::vector<uint8_t> data);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    struct Impl;
    float Scale(float size) const;
    bool PlaceInAtlas(int w, int h, int& x, int& y) const;
    void GrowAtlas() const;

    std::string _name;
    std::vector<uint8_t> _data;
    std::unique_ptr<Impl> _impl;
    float _ascent = 0.8f, _descent = 0.2f, _lineGap = 0.f;  // in em units (fraction of pixel height)
    mutable FontAtlas _atlas;
    const GlyphInfo& Rasterise(uint32_t codepoint, float rasterSize) const;

    mutable std::unordered_map<uint64_t, GlyphInfo> _glyphs;  // raster size << 32 | code point
    mutable std::unordered_map<uint64_t, float> _kerning;
    mutable int _penX = 0, _penY = 0, _rowHeight = 0;
    mutable const Font* _bold = nullptr;
    mutable const Font* _italic = nullptr;
    mutable const Font* _boldItalic = nullptr;
    mutable bool _variantsResolved = false;
};

// Decodes one UTF-8 code point at `i` and advances it; invalid bytes give U+FFFD.
uint32_t DecodeUtf8(std::string_view s, size_t& i);

}  // namespace eng
