#pragma once
// A small software painter for the UI art: shapes are signed-distance functions in pixels
// (negative inside), painted with one-pixel antialiasing. Only IEEE-exact operations (+ - * /
// sqrt) touch the pixels, so a regenerated image is identical on every machine.
#include <cstdint>
#include <functional>
#include <vector>

namespace uiart {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa".
Rgba Hex(const char* hex);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Lighter(Rgba c, float t);
Rgba Darker(Rgba c, float t);
Rgba WithAlpha(Rgba c, float a);

using Sdf = std::function<float(float, float)>;

struct Pt {
    float x, y;
};

// Shapes (image coordinates: x right, y down, pixels).
Sdf Circle(float cx, float cy, float r);
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf Box(float cx, float cy, float hw, float hh, float radius = 0);
Sdf Capsule(float ax, float ay, float bx, float by, float r);
Sdf Polygon(std::vector<Pt> points);
Sdf Ring(float cx, float cy, float r, float thickness);
// Operations.
Sdf Union(Sdf a, Sdf b);
Sdf Union(std::vector<Sdf> parts);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Move(Sdf s, float dx, float dy);
Sdf Grow(Sdf s, float by);

// Deterministic sine and cosine of degrees (series, no libm).
float SinDeg(float deg);
float CosDeg(float deg);

class SpriteCanvas {
public:
    SpriteCanvas(int width, int height);
    int width() const { return _w; }
    int height() const { return _h; }

    // Paints `shape` with a colour over what is there.
    void Fill(const Sdf& shape, Rgba color);
    // Paints `shape` shaded from `top` at row y0 to `bottom` at row y1.
    void FillGradient(const Sdf& shape, Rgba top, Rgba bottom, float y0, float y1);
    // Soft dark copy below and right of the shape.
    void DropShadow(const Sdf& shape, float dx = 0, float dy = 5, float softness = 4, float alpha = 0.35f);
    // The game's icon look: dark outline, flat fill, a light rim top-left and a shade rim
    // bottom-right.
    void Part(const Sdf& shape, Rgba color, float outline = 5, Rgba outlineColor = Hex("#2e2330"));
    // Blends one pixel with a coverage of 0..1 (text glyphs come as coverage bitmaps).
    void Paint(int x, int y, Rgba color, float coverage) {
        if (x >= 0 && y >= 0 && x < _w && y < _h) Blend(x, y, color, coverage);
    }
    // Straight-alpha RGBA8, top row first.
    std::vector<uint8_t> Pixels() const;

private:
    void Blend(int x, int y, Rgba c, float coverage);
    int _w, _h;
    std::vector<Rgba> _px;  // premultiplied
};

}  // namespace uiart
