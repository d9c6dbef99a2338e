#pragma once
// Turns the UI's draw list into vertex batches a renderer can draw with one call each: items are
// tessellated, cut to their clip rectangle on the CPU (so no scissor state splits batches), and
// neighbours that sample the same texture or font atlas share a batch. Canvases keep their order.
#include <vector>

#include "engine/ui/DrawList.h"

namespace eng {

struct UIBatch {
    TextureRef texture;          // Quad, Sliced, Filled
    const Font* font = nullptr;  // Text: sample this font's atlas (coverage in the red channel)
    bool worldSpace = false;     // positions are world units (camera view-projection), else screen pixels
    int canvasIndex = 0;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
};

class UIBatcher {
public:
    void Build(const DrawList& list);
    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<UIBatch>& batches() const { return _batches; }

    // Clips a triangle list (three vertices per triangle) to an axis-aligned rectangle in x and y,
    // interpolating UV and colour; triangles wholly outside vanish. Appends to `out`.
    static void ClipTriangles(const std::vector<UIVertex>& in, const Rect& clip, std::vector<UIVertex>& out);

private:
    std::vector<UIVertex> _vertices;
    std::vector<UIBatch> _batches;
    std::vector<UIVertex> _scratch;
};

}  // namespace eng
