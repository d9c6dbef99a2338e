#pragma once
// A sprite: a rectangle of a texture with a pivot and nine-slice borders, used by UI images (and
// by anything else that draws part of a texture). The texture is named by `TextureRef` so this
// module needs no renderer; a renderer resolves the handle or the path. Sprites are run-time
// assets: `Object::Destroy` kills one, its memory goes at the next creation sweep.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/DrawList.h"

namespace eng {

class Sprite : public Object {
public:
    // `rect` in texture pixels (origin bottom-left); an empty rect means the whole texture.
    // `border` in pixels: left, bottom, right, top.
    static Sprite* Create(TextureRef texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                          Vector4 border = Vector4{0}, float pixelsPerUnit = 100.f);
    // A sprite over a whole texture of the given size, for content that knows only the image path.
    static Sprite* FromPath(std::string path, int width, int height, Vector4 border = Vector4{0});
    // An image asset drawn by the sprite tools ("Sprites/UI/Panel"): sized, pivoted and bordered
    // from the sprite manifests (assets/Sprites/*.manifest.json), so it works headless too. One
    // sprite per path, cached; null when the manifest or the file lacks it.
    static Sprite* Load(const std::string& path);
    // Paths Load was asked for and could not find, sorted (content checks report them).
    static std::vector<std::string> LoadMisses();
    // Forgets the cache, the manifests and the misses (after the assets root changes).
    static void ResetLoadCache();

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    const TextureRef& texture() const { return _texture; }
    Rect rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }
    Vector4 border() const { return _border; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    int textureWidth() const { return _texture.width; }
    int textureHeight() const { return _texture.height; }
    // UV rectangle of `rect` in the texture; the whole 0..1 square when the texture size is unknown.
    Rect uv() const;
    // Border insets as UV fractions (left, bottom, right, top).
    Vector4 uvBorder() const;

    // Optional CPU copy of the alpha channel (row 0 at the bottom), for alpha hit tests.
    void SetAlpha(std::vector<uint8_t> alpha, int width, int height);
    bool HasAlpha() const { return _alpha && !_alpha->empty(); }
    // Alpha 0..1 of texture pixel (x, y); 1 without an alpha copy, 0 outside the texture.
    float GetPixelAlpha(int x, int y) const;

    Sprite() = default;

private:
    std::string _name;
    TextureRef _texture;
    Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    Vector4 _border{0};
    float _pixelsPerUnit = 100.f;
    std::shared_ptr<const std::vector<uint8_t>> _alpha;
    int _alphaWidth = 0, _alphaHeight = 0;
};

}  // namespace eng
