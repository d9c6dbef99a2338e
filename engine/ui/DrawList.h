#pragma once
// What the UI hands a renderer each frame: per canvas, a list of draw items in back-to-front
// order. Widgets fill it; nothing here touches a graphics API, so layout and drawing stay
// testable headless. `Tessellate` turns any item into triangles for renderers that just want
// vertices.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Font;

// Which texture an item samples. Both empty: untextured (the renderer samples plain white).
struct TextureRef {
    HandleId object;   // a run-time texture object (resolve with ObjectTable::Resolve); wins when live
    std::string path;  // else an image asset path under the assets root ("Sprites/Icon"), no extension
    int width = 0;     // texture size in pixels, 0 when unknown
    int height = 0;
    bool IsNone() const { return object.IsNull() && path.empty(); }
};

enum class DrawItemKind : uint8_t {
    Quad = 0,    // one textured, tinted rectangle
    Sliced = 1,  // nine-slice: border keeps its pixel size, centre stretches
    Filled = 2,  // partially shown image (progress bars, radial timers)
    Text = 3,    // glyph quads of one font
};

enum class FillMethod : uint8_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// Fill origins per method (the `fillOrigin` int of an item or image).
enum class OriginHorizontal : uint8_t { Left = 0, Right = 1 };
enum class OriginVertical : uint8_t { Bottom = 0, Top = 1 };
enum class Origin90 : uint8_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 : uint8_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 : uint8_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// One glyph of a text item, in the item's local space (pixels of the canvas reference, y up).
struct GlyphQuad {
    Vector2 min{0};    // bottom-left corner of the glyph bitmap
    Vector2 max{0};    // top-right corner
    Vector2 uvMin{0};  // atlas UV of the bottom-left corner (v grows downwards in the atlas bitmap)
    Vector2 uvMax{0};  // atlas UV of the top-right corner
    Color color;       // final colour, item alpha already multiplied in
    uint32_t codepoint = 0;
};

struct DrawItem {
    DrawItemKind kind = DrawItemKind::Quad;
    // Local space of the item -> canvas output space: screen pixels (origin bottom-left, y up)
    // for screen-space canvases, world units for world-space canvases.
    Matrix4 transform{1};
    Rect rect;                     // the item's rectangle in local space
    Color color = Color::White();  // tint; multiplied with the texture (unused by Text: glyphs carry colour)
    TextureRef texture;            // Quad, Sliced, Filled
    Rect uv{0, 0, 1, 1};           // texture UV rectangle of the whole rect (sprite region or raw-image UV)
    int clip = -1;                 // index into DrawCanvas::clips, -1 unclipped
    uint32_t sourceId = 0;         // instance id of the widget that made it (debugging, picking)

    // Sliced: border widths in local units (left, bottom, right, top) and the matching UV insets.
    Vector4 border{0};
    Vector4 uvBorder{0};
    bool fillCenter = true;

    // Filled.
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;  // 0..1
    bool fillClockwise = true;

    // Text.
    const Font* font = nullptr;  // atlas to sample (fonts live for the whole process)
    float fontSize = 0.f;        // pixel size the glyphs were laid out at
    std::vector<GlyphQuad> glyphs;
};

// An axis-aligned clip rectangle in the canvas output space (screen pixels for screen-space
// canvases; scissor-ready). Nested masks are already intersected.
struct DrawClip {
    Rect rect;
};

struct DrawCanvas {
    uint32_t canvasId = 0;  // instance id of the canvas component
    int sortOrder = 0;      // canvases are listed by ascending sort order (drawn back to front)
    bool worldSpace =
        false;  // false: output space is screen pixels; true: world units (camera view-projection)
    std::vector<DrawItem> items;  // back to front
    std::vector<DrawClip> clips;
};

struct DrawList {
    Vector2 screenSize{0};             // pixels, for the orthographic projection of screen canvases
    std::vector<DrawCanvas> canvases;  // ascending sort order; ties keep hierarchy order
    void Clear() { canvases.clear(); }
    size_t ItemCount() const {
        size_t n = 0;
        for (const auto& c : canvases)
            n += c.items.size();
        return n;
    }
};

struct UIVertex {
    Vector3 position{0};  // output space (see DrawItem::transform)
    Vector2 uv{0};
    Color color;
};

// Appends the item's triangles (three vertices each, counter-clockwise seen from the camera is
// not guaranteed: draw UI without face culling).
void Tessellate(const DrawItem& item, std::vector<UIVertex>& out);

}  // namespace eng
