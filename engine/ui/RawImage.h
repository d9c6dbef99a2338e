/*
 * Populate emits a single draw item: it starts from the shared BaseItem and replaces texture and
 * UVs with the stored ones, so a setter's new value shows up the next time Populate runs.
 */
#pragma once
// A texture with a UV rectangle (scrolling backgrounds, run-time textures).
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    const TextureRef& texture() const { return _texture; }
    void SetTexture(TextureRef t) { _texture = std::move(t); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { _uvRect = r; }

    void Populate(std::vector<DrawItem>& out) const override {
        DrawItem item = BaseItem();
        item.texture = _texture;
        item.uv = _uvRect;
        out.push_back(std::move(item));
    }

private:
    TextureRef _texture;
    // Covers the whole texture, as UVs are fractions of its size.
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace eng
