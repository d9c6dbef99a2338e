#include "engine/ui/Sprite.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<std::unique_ptr<Sprite>>& Store() {
    static std::vector<std::unique_ptr<Sprite>> store;
    return store;
}
}  // namespace

Sprite* Sprite::Create(TextureRef texture, Rect rect, Vector2 pivot, Vector4 border, float pixelsPerUnit) {
    auto& store = Store();
    std::erase_if(store, [](const std::unique_ptr<Sprite>& s) { return s->IsDestroyed(); });
    auto s = std::make_unique<Sprite>();
    if (rect.width <= 0 || rect.height <= 0) rect = Rect{0, 0, float(texture.width), float(texture.height)};
    s->_texture = std::move(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    s->_border = border;
    s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    s->_name = s->_texture.path;
    store.push_back(std::move(s));
    return store.back().get();
}

Sprite* Sprite::FromPath(std::string path, int width, int height, Vector4 border) {
    TextureRef t;
    t.path = std::move(path);
    t.width = std::max(0, width);
    t.height = std::max(0, height);
    return Create(std::move(t), {}, {0.5f, 0.5f}, border);
}

Rect Sprite::uv() const {
    if (_texture.width <= 0 || _texture.height <= 0) return Rect{0, 0, 1, 1};
    const float w = float(_texture.width), h = float(_texture.height);
    return Rect{_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

Vector4 Sprite::uvBorder() const {
    if (_texture.width <= 0 || _texture.height <= 0) return Vector4{0};
    const float w = float(_texture.width), h = float(_texture.height);
    return Vector4{_border.x / w, _border.y / h, _border.z / w, _border.w / h};
}

void Sprite::SetAlpha(std::vector<uint8_t> alpha, int width, int height) {
    if (width <= 0 || height <= 0 || alpha.size() != size_t(width) * size_t(height)) {
        _alpha.reset();
        return;
    }
    _alpha = std::make_shared<const std::vector<uint8_t>>(std::move(alpha));
    _alphaWidth = width;
    _alphaHeight = height;
}

float Sprite::GetPixelAlpha(int x, int y) const {
    if (!HasAlpha()) return 1.f;
    if (x < 0 || y < 0 || x >= _alphaWidth || y >= _alphaHeight) return 0.f;
    return (*_alpha)[size_t(y) * _alphaWidth + x] / 255.f;
}

}  // namespace eng
