#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Font.h"

namespace eng {

const Font* WorldText::font() const {
    return _font ? _font : Font::Default();
}

float WorldText::Width() const {
    const Font* f = font();
    if (!f) return 0.f;
    float widest = 0.f;
    size_t start = 0;
    while (start <= _text.size()) {
        size_t end = _text.find('\n', start);
        if (end == std::string::npos) end = _text.size();
        widest =
            std::max(widest, f->MeasureLine(std::string_view(_text).substr(start, end - start), _fontSize));
        start = end + 1;
    }
    return widest * _characterSize;
}

Bounds WorldText::bounds() const {
    const float lines = float(std::count(_text.begin(), _text.end(), '\n') + 1);
    const Font* f = font();
    const float h = f ? f->LineHeight(_fontSize) * lines * _characterSize : 0.f;
    const Vector3 s = transform()->lossyScale();
    return Bounds{transform()->position(), glm::abs(Vector3{Width() * 0.5f * s.x, h * 0.5f * s.y, 0.01f})};
}

}  // namespace eng
