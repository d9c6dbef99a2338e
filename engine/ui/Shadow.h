#pragma once
// A drop shadow behind the graphic on the same object: a copy of its items offset by the effect
// distance and drawn in the effect colour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"

namespace eng {

class Shadow : public Component {
public:
    Color effectColor() const { return _color; }
    void SetEffectColor(Color c) { _color = c; }
    Vector2 effectDistance() const { return _distance; }
    void SetEffectDistance(Vector2 d) { _distance = d; }
    // Multiply the effect alpha by the graphic's own alpha.
    bool useGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool v) { _useGraphicAlpha = v; }

    // Inserts the effect copies of items [first, end) of `items` before them.
    virtual void ModifyItems(std::vector<DrawItem>& items, size_t first) const;

protected:
    void AppendCopies(const std::vector<DrawItem>& source, Vector2 offset, std::vector<DrawItem>& out) const;

private:
    Color _color{0, 0, 0, 0.5f};
    Vector2 _distance{1, -1};
    bool _useGraphicAlpha = true;
};

}  // namespace eng
