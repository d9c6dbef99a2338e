#pragma once
// An RGBA8 image in memory that a renderer uploads when its version changes. Loaded from PNG (or
// any stb_image format) under the assets root, or made at run time and filled pixel by pixel.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class Texture2D : public Object {
public:
    // Null for sizes outside 1..8192.
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = false);
    // "Skin/Textures/Wall" or "textures/wall.png": tries the path, then under textures/, adding
    // ".png" when there is no extension. Cached by path; null when missing or undecodable.
    static Texture2D* Load(std::string_view path);
    // Drops a loaded texture from the cache and destroys it.
    static void Unload(Texture2D* texture);
    static Texture2D* Decode(std::string name, std::span<const uint8_t> fileBytes);
    // A shared 1 x 1 white texture.
    static Texture2D* White();

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    bool mipChain() const { return _mipChain; }
    FilterMode filterMode() const { return _filter; }
    void SetFilterMode(FilterMode f) { _filter = f; }
    TextureWrapMode wrapMode() const { return _wrap; }
    void SetWrapMode(TextureWrapMode w) { _wrap = w; }

    // Outside the image: reads give clear black, writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Row 0 is the bottom row; false when the count does not match.
    bool SetPixels(std::span<const Color> colors);
    // Marks pending pixel changes for upload.
    void Apply();
    const std::vector<uint8_t>& pixels() const { return _pixels; }  // RGBA8, bottom row first
    // Bumped by Apply; renderers re-upload when it changes.
    uint32_t version() const { return _version; }

    Texture2D(int width, int height, TextureFormat format, bool mipChain);

protected:
    void DestroyNow() override;

private:
    std::string _name;
    int _width, _height;
    TextureFormat _format;
    bool _mipChain;
    FilterMode _filter = FilterMode::Bilinear;
    TextureWrapMode _wrap = TextureWrapMode::Repeat;
    std::vector<uint8_t> _pixels;
    uint32_t _version = 1;
};

}  // namespace eng
