/*
 * Keeps images as four bytes per pixel in memory and finds loaded ones again by path. Load looks
 * in a process-wide cache, then reads candidate files and hands their bytes to Decode, which gets
 * its object from Create. Pixel writes change memory alone; the version number moves in Apply, so
 * a run of SetPixel calls needs one Apply after it.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderAssets.h"


namespace eng {
namespace {
std::unordered_map<std::string, Ref<Texture2D>>& Cache() {
    static auto* c = new std::unordered_map<std::string, Ref<Texture2D>>;
    return *c;
}
// NaN and both infinities become 0 before the clamp, which would let NaN through to the rounding.
// 0.5 gives 127.5 and rounds to 128.
uint8_t ToByte(float v) {
    return uint8_t(std::lround(std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f) * 255.f));
}
}  // namespace

// Every byte starts at 255, so a new texture is opaque white; White() relies on this and writes no
// pixel.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(width),
      _height(height),
      _format(format),
      _mipChain(mipChain),
      _pixels(size_t(width) * size_t(height) * 4, 255) {}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192) return nullptr;
    return RenderAssets::Adopt(std::make_unique<Texture2D>(width, height, format, mipChain));
}

Texture2D* Texture2D::Decode(std::string name, std::span<const uint8_t> bytes) {
    ImageCodec::Pixels image;
    if (!ImageCodec::Decode(bytes, true, image)) return nullptr;
    Texture2D* t = Create(image.width, image.height,
                          image.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24, true);
    if (t) {
        t->_pixels = std::move(image.rgba);
        t->_name = std::move(name);
    }
    return t;
}

Texture2D* Texture2D::Load(std::string_view path) {
    std::string key(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        if (Texture2D* t = it->second.Get()) return t;
        // The entry can outlive its texture. A dead one is dropped here and the file is read again
        // below.
        cache.erase(it);
    }
    const bool hasExt = key.size() > 4 && key[key.size() - 4] == '.';
    std::vector<std::string> tries = {key, "textures/" + key};
    if (!hasExt) {
        for (auto& t : tries)
            t += ".png";
    }
    for (const auto& file : tries) {
        auto bytes = Assets::ReadBytes(file);
        if (!bytes) continue;
        std::string name = key.substr(key.find_last_of('/') + 1);
        if (Texture2D* t = Decode(name, *bytes)) {
            // Stored under the path as asked for, not the file that was found, so the next call
            // with the same spelling hits the cache.
            cache[key] = t;
            return t;
        }
    }
    return nullptr;
}

void Texture2D::Unload(Texture2D* texture) {
    if (!IsAlive(texture)) return;
    // Runs before Destroy, while the Ref can still be matched to the pointer, and removes every
    // key that leads to this texture.
    std::erase_if(Cache(), [texture](const auto& kv) { return kv.second.Get() == texture; });
    Object::Destroy(texture);
}

Texture2D* Texture2D::White() {
    static Ref<Texture2D> white;
    if (!white) {
        Texture2D* t = Create(1, 1);
        t->_name = "white";
        white = t;
    }
    return white.Get();
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    // Rows are packed without padding: in an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1)
    // * 4 = 36.
    const uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != size_t(_width) * size_t(_height)) return false;
    for (size_t i = 0; i < colors.size(); ++i)
        SetPixel(int(i % size_t(_width)), int(i / size_t(_width)), colors[i]);
    return true;
}

void Texture2D::Apply() {
    ++_version;
}

void Texture2D::DestroyNow() {
    MarkDestroyed();
}

}  // namespace eng
