#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/Assets.h"

// Static, so another module's copy of stb_truetype cannot clash at link time.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kDefaultFont = "DejaVuSans";
constexpr int kInitialAtlasWidth = 1024;
constexpr int kInitialAtlasHeight = 1024;
// The width stays fixed and the height doubles, so the atlas goes 1024, 2048, 4096; past that,
// bitmaps that do not fit are refused.
constexpr int kMaxAtlasHeight = 4096;

// Shared by all fonts. The unique_ptr keeps each font's address stable when the map rehashes, so
// raw pointers returned by Get and kept as variants stay valid. Names in `missing` are not
// searched for on disk again.
struct FontCache {
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
    std::unordered_map<std::string, bool> missing;
    std::vector<std::string> fallbacks;
};
FontCache& Cache() {
    static FontCache cache;
    return cache;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

// `info` keeps a pointer into _data, so those bytes must not move or change while the font is in
// use.
struct Font::Impl {
    stbtt_fontinfo info{};
    float unitsToEm = 0.f;  // font units -> fraction of the pixel height
};

// Takes a whole sequence only when its continuation bytes are all present, else consumes one byte,
// so a caller's loop always advances. C3 A9 gives (3 << 6) | 0x29 = 0xE9. The caller must pass `i`
// below s.size().
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
        const uint32_t cp = ((c & 0x1Fu) << 6) | (b(i + 1) & 0x3Fu);
        i += 2;
        // An overlong form such as C0 80 becomes U+FFFD, yet both bytes are consumed.
        return cp >= 0x80 ? cp : 0xFFFD;
    }
    if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
        const uint32_t cp = ((c & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6) | (b(i + 2) & 0x3Fu);
        i += 3;
        return cp >= 0x800 ? cp : 0xFFFD;
    }
    if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        const uint32_t cp =
            ((c & 0x07u) << 18) | ((b(i + 1) & 0x3Fu) << 12) | ((b(i + 2) & 0x3Fu) << 6) | (b(i + 3) & 0x3Fu);
        i += 4;
        return (cp >= 0x10000 && cp <= 0x10FFFF) ? cp : 0xFFFD;
    }
    ++i;
    return 0xFFFD;
}

Font::Font(std::string name, std::vector<uint8_t> data)
    : _name(std::move(name)), _data(std::move(data)), _impl(std::make_unique<Impl>()) {
    if (!_data.empty()) {
        const int offset = stbtt_GetFontOffsetForIndex(_data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&_impl->info, _data.data(), offset)) {
            _data.clear();
        }
    }
    if (!_data.empty()) {
        int ascent = 0, descent = 0, lineGap = 0;
        stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &lineGap);
        // descent is negative in font units: ascent 1500 and descent -500 give height 2000, stored
        // as 0.75 and 0.25.
        const float height = float(ascent - descent);
        _impl->unitsToEm = height > 0 ? 1.f / height : 0.f;
        _ascent = ascent * _impl->unitsToEm;
        _descent = -descent * _impl->unitsToEm;
        _lineGap = lineGap * _impl->unitsToEm;
    }
    _atlas.width = kInitialAtlasWidth;
    _atlas.height = kInitialAtlasHeight;
    _atlas.pixels.assign(size_t(_atlas.width) * _atlas.height, 0);
    // A solid white block in the corner lets renderers draw underlines and boxes from the atlas.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            _atlas.pixels[size_t(y) * _atlas.width + x] = 255;
    // The pen starts at x = 6, past the white block and its padding; the row height of 4 makes the
    // next row clear the block.
    _penX = 4 + kAtlasPadding;
    _penY = 0;
    _rowHeight = 4;
    _atlas.version = 1;
}

Font::~Font() = default;

Font* Font::Get(std::string_view nameView) {
    std::string name(nameView);
    auto& cache = Cache();
    if (auto it = cache.fonts.find(name); it != cache.fonts.end()) return it->second.get();
    if (cache.missing.count(name)) return nullptr;
    std::vector<uint8_t> data;
    if (auto p = Assets::Resolve("fonts/" + name + ".ttf")) data = ReadFile(*p);
    if (data.empty()) data = ReadFile(std::filesystem::path(kSystemFontDir) / (name + ".ttf"));
    if (data.empty()) {
        cache.missing[name] = true;
        return nullptr;
    }
    auto font = std::make_unique<Font>(name, std::move(data));
    // A file that exists but does not parse counts as missing, so callers get null rather than a
    // font of boxes.
    if (font->IsStandIn()) {
        cache.missing[name] = true;
        return nullptr;
    }
    Font* raw = font.get();
    cache.fonts[name] = std::move(font);
    return raw;
}

Font* Font::Default() {
    if (Font* f = Get(kDefaultFont)) return f;
    auto& cache = Cache();
    const std::string key = "<stand-in>";
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second.get();
    auto font = std::make_unique<Font>(key, std::vector<uint8_t>{});
    Font* raw = font.get();
    cache.fonts[key] = std::move(font);
    return raw;
}

// Resolves all three variants once; Italic and BoldItalic call this first. A known suffix is
// stripped before new ones are added, so DejaVuSans-Bold looks for its italic as
// DejaVuSans-Oblique, then DejaVuSans-Italic.
const Font* Font::Bold() const {
    if (!_variantsResolved) {
        _variantsResolved = true;
        std::string base = _name;
        for (const char* suffix : {"-Bold", "-Oblique", "-Italic", "-BoldOblique", "-BoldItalic"}) {
            const std::string s = suffix;
            if (base.size() > s.size() && base.compare(base.size() - s.size(), s.size(), s) == 0) {
                base.resize(base.size() - s.size());
                break;
            }
        }
        _bold = Get(base + "-Bold");
        _italic = Get(base + "-Oblique");
        if (!_italic) _italic = Get(base + "-Italic");
        _boldItalic = Get(base + "-BoldOblique");
        if (!_boldItalic) _boldItalic = Get(base + "-BoldItalic");
        if (!_bold) _bold = this;
        if (!_italic) _italic = this;
        if (!_boldItalic) _boldItalic = _bold;
    }
    return _bold;
}

const Font* Font::Italic() const {
    Bold();
    return _italic;
}

const Font* Font::BoldItalic() const {
    Bold();
    return _boldItalic;
}

void Font::AddFallback(std::string_view name) {
    Cache().fallbacks.emplace_back(name);
}

void Font::ClearFallbacks() {
    Cache().fallbacks.clear();
}

bool Font::HasGlyph(uint32_t cp) const {
    if (IsStandIn()) return true;
    return stbtt_FindGlyphIndex(&_impl->info, int(cp)) != 0;
}

// ASCII keeps this font even when it lacks the glyph. Loading a fallback changes the font maps but
// not the name list being walked.
const Font* Font::ResolveFor(uint32_t cp) const {
    if (cp < 0x80 || HasGlyph(cp)) return this;
    for (const std::string& name : Cache().fallbacks)
        if (const Font* f = Get(name); f && f != this && f->HasGlyph(cp)) return f;
    return this;
}

float Font::Scale(float size) const {
    return size;
}

float Font::Ascent(float size) const {
    return _ascent * Scale(size);
}
float Font::Descent(float size) const {
    return _descent * Scale(size);
}
float Font::LineHeight(float size) const {
    return (_ascent + _descent + _lineGap) * Scale(size);
}

// Advances are stored at 48 pixels, so size 24 halves them. The first lookup also rasterises the
// glyph into the atlas.
float Font::Advance(uint32_t cp, float size) const {
    return Glyph(cp).advance * size / kAtlasPixelSize;
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
    if (IsStandIn()) return 0.f;
    // The value is stored per unit of size, so one entry serves all text sizes; left and right
    // stay distinct because pair order matters.
    const uint64_t key = (uint64_t(left) << 32) | right;
    auto it = _kerning.find(key);
    if (it == _kerning.end()) {
        const int k = stbtt_GetCodepointKernAdvance(&_impl->info, int(left), int(right));
        it = _kerning.emplace(key, k * _impl->unitsToEm).first;
    }
    return it->second * size;
}

float Font::MeasureLine(std::string_view utf8, float size) const {
    float w = 0.f;
    uint32_t prev = 0;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = DecodeUtf8(utf8, i);
        if (prev) w += Kerning(prev, cp, size);
        w += Advance(cp, size);
        prev = cp;
    }
    return w;
}

// Fills rows left to right, each as high as its tallest glyph. With the pen at 1000, a bitmap 30
// wide needs 1032 of 1024 columns and starts a new row. False means it is wider than the atlas or
// the height limit is reached.
bool Font::PlaceInAtlas(int w, int h, int& x, int& y) const {
    if (w + kAtlasPadding > _atlas.width) return false;
    if (_penX + w + kAtlasPadding > _atlas.width) {
        _penX = 0;
        _penY += _rowHeight + kAtlasPadding;
        _rowHeight = 0;
    }
    while (_penY + h + kAtlasPadding > _atlas.height) {
        if (_atlas.height >= kMaxAtlasHeight) return false;
        GrowAtlas();
    }
    x = _penX;
    y = _penY;
    _penX += w + kAtlasPadding;
    _rowHeight = std::max(_rowHeight, h);
    return true;
}

// Placed rows keep their position in the buffer because the width is unchanged; the added half is
// zeros. A v of 0.5 becomes 0.25, so UVs copied earlier no longer match.
void Font::GrowAtlas() const {
    const int oldHeight = _atlas.height;
    _atlas.height *= 2;
    _atlas.pixels.resize(size_t(_atlas.width) * _atlas.height, 0);
    // UVs are fractions of the height, so every placed glyph needs new ones.
    const float k = float(oldHeight) / float(_atlas.height);
    for (auto& [cp, g] : _glyphs) {
        g.uvMin.y *= k;
        g.uvMax.y *= k;
    }
    ++_atlas.version;
}

// 20 gives 24 and 40 gives 48. The first match wins, so kSmallRasterSizes must stay in ascending
// order.
float Font::RasterSizeFor(float pixelSize) {
    for (float size : kSmallRasterSizes) {
        if (pixelSize <= size) return size;
    }
    return kAtlasPixelSize;
}

const GlyphInfo& Font::Glyph(uint32_t cp) const {
    return Rasterise(cp, kAtlasPixelSize);
}

const GlyphInfo& Font::Glyph(uint32_t cp, float pixelSize) const {
    // The stand-in draws boxes from the white corner at any size.
    return Rasterise(cp, IsStandIn() ? kAtlasPixelSize : RasterSizeFor(pixelSize));
}

const GlyphInfo& Font::Rasterise(uint32_t cp, float rasterSize) const {
    const uint64_t key = (uint64_t(rasterSize) << 32) | cp;
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    GlyphInfo g;
    g.codepoint = cp;
    if (IsStandIn()) {
        g.advance = kAtlasPixelSize * 0.5f;
        g.size = {kAtlasPixelSize * 0.4f, kAtlasPixelSize * 0.6f};
        g.offset = {kAtlasPixelSize * 0.05f, 0.f};
        // Half-texel insets keep linear sampling inside the white block; v is larger at the bottom
        // because row 0 is the top.
        g.uvMin = {0.5f / _atlas.width, 3.5f / _atlas.height};
        g.uvMax = {3.5f / _atlas.width, 0.5f / _atlas.height};
        g.missing = cp != ' ';
        if (cp == ' ' || cp == '\n' || cp == '\t') g.size = {0, 0};
        return _glyphs.emplace(key, g).first->second;
    }
    const stbtt_fontinfo* info = &_impl->info;
    int index = stbtt_FindGlyphIndex(info, int(cp));
    g.missing = index == 0 && cp != 0;
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(info, index, &advance, &lsb);
    g.advance = advance * kAtlasPixelSize * _impl->unitsToEm;
    const float scale = rasterSize * _impl->unitsToEm;
    // Bitmap pixels back to atlas-size units.
    const float k = kAtlasPixelSize / rasterSize;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0 && cp != ' ') {
        int ax = 0, ay = 0;
        if (PlaceInAtlas(w, h, ax, ay)) {
            stbtt_MakeGlyphBitmap(info, _atlas.pixels.data() + size_t(ay) * _atlas.width + ax, w, h,
                                  _atlas.width, scale, scale, index);
            ++_atlas.version;
            // stb_truetype's y axis points down, so the bottom edge is -y1. At raster size 24, k
            // is 2 and a bitmap 12 wide is recorded as 24.
            g.offset = Vector2{float(x0), float(-y1)} * k;
            g.size = Vector2{float(w), float(h)} * k;
            // Must follow PlaceInAtlas, which may have doubled the height; GrowAtlas rescales only
            // glyphs already in _glyphs.
            g.uvMin = {float(ax) / _atlas.width, float(ay + h) / _atlas.height};
            g.uvMax = {float(ax + w) / _atlas.width, float(ay) / _atlas.height};
        }
    }
    // A glyph that found no room is cached too, with its advance but zero size, and is not tried
    // again.
    return _glyphs.emplace(key, g).first->second;
}

}  // namespace eng
