/*
 * Paints antialiased flat shapes into a float pixel buffer and reads them out as 8-bit RGBA. A
 * shape is a function from a point to a signed distance, negative inside and positive outside, and
 * the builders and combiners return new closures that own copies of their inputs. The canvas
 * methods evaluate a shape at pixel centres, turn the distance into coverage and pass it to Blend.
 * Paint goes on in call order, with colours held premultiplied by alpha until Pixels() divides it
 * out again.
 */
#include "tools/ui_sprites/SpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace uiart {

namespace {
float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// Turns a distance into coverage over a one-pixel ramp: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0,
// which smooths the edges.
float Cover(float d) {
    return Clamp01(0.5f - d);
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Any other character counts as zero instead of being reported.
    return 0;
}
float HexByte(const char* p) {
    return float(HexDigit(p[0]) * 16 + HexDigit(p[1])) / 255.f;
}
}  // namespace

// Needs at least six digits after the optional '#'. Alpha is read only when eight are present and
// is otherwise 1, so "#ffffff80" gives 128/255.
Rgba Hex(const char* hex) {
    if (*hex == '#') ++hex;
    Rgba c{HexByte(hex), HexByte(hex + 2), HexByte(hex + 4), 1};
    if (std::strlen(hex) >= 8) c.a = HexByte(hex + 6);
    return c;
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba Lighter(Rgba c, float t) {
    // The target takes c's own alpha, so mixing changes only the colour.
    return Mix(c, {1, 1, 1, c.a}, t);
}
Rgba Darker(Rgba c, float t) {
    return Mix(c, {0, 0, 0, c.a}, t);
}
Rgba WithAlpha(Rgba c, float a) {
    c.a = a;
    return c;
}

Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r; };
}

// Scaling by the shorter radius makes this an approximate distance unless the radii are equal.
// With radii 100 and 20, a point 10 pixels past the long end reads 2, not 10. Both radii must be
// nonzero.
Sdf Ellipse(float cx, float cy, float rx, float ry) {
    const float m = std::min(rx, ry);
    return [=](float x, float y) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return (std::sqrt(u * u + v * v) - 1.f) * m;
    };
}

Sdf Box(float cx, float cy, float hw, float hh, float radius) {
    // A radius beyond the shorter half side is cut back to it, which gives a pill shape.
    radius = std::min(radius, std::min(hw, hh));
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
        const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Sdf Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        // h is the nearest position along the segment; a zero-length one uses its start, making a
        // circle.
        const float h = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0.f;
        const float ex = px - dx * h, ey = py - dy * h;
        return std::sqrt(ex * ex + ey * ey) - r;
    };
}

Sdf Polygon(std::vector<Pt> pts) {
    return [pts = std::move(pts)](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        const size_t n = pts.size();
        // Starting j at the last point closes the outline, so callers need not repeat the first.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Pt a = pts[j], b = pts[i];
            const float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
            const float len2 = ex * ex + ey * ey;
            const float h = len2 > 0 ? Clamp01((wx * ex + wy * ey) / len2) : 0.f;
            const float dx = wx - ex * h, dy = wy - ey * h;
            best = std::min(best, dx * dx + dy * dy);
            // Even-odd test: a ray to the right flips `inside` at each edge it crosses. The
            // unequal comparisons skip horizontal edges, so the division never meets a zero
            // height.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        const float d = std::sqrt(best);
        return inside ? -d : d;
    };
}

Sdf Ring(float cx, float cy, float r, float thickness) {
    return [=](float x, float y) {
        return std::fabs(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r) - thickness * 0.5f;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf Union(std::vector<Sdf> parts) {
    return [parts = std::move(parts)](float x, float y) {
        // An empty list stays at this large distance and so paints nothing.
        float d = 1e9f;
        for (const auto& p : parts)
            d = std::min(d, p(x, y));
        return d;
    };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf Move(Sdf s, float dx, float dy) {
    // Shifting the sample point back moves the shape forward.
    return [=](float x, float y) { return s(x - dx, y - dy); };
}
Sdf Grow(Sdf s, float by) {
    return [=](float x, float y) { return s(x, y) - by; };
}

// The angle must be finite, as the loops take off one turn at a time: 545 becomes 185, then -175.
float SinDeg(float deg) {
    // Reduce to [-180, 180), then a Taylor series in double: exact enough and libm-free.
    double d = double(deg);
    while (d >= 180.0) d -= 360.0;
    while (d < -180.0) d += 360.0;
    const double x = d * 3.14159265358979323846 / 180.0;
    double term = x, sum = x;
    for (int k = 1; k < 14; ++k) {
        // Each term comes from the one before, so no power or factorial is computed separately.
        term *= -x * x / double((2 * k) * (2 * k + 1));
        sum += term;
    }
    return float(sum);
}
float CosDeg(float deg) {
    return SinDeg(deg + 90.f);
}

SpriteCanvas::SpriteCanvas(int width, int height) : _w(width), _h(height), _px(size_t(width) * height, {0, 0, 0, 0}) {}

// Source-over on premultiplied values: half-opaque white on an empty pixel stores 0.5 in all
// channels, and a second coat gives 0.75. Coordinates are not checked, so they must lie on the
// canvas.
void SpriteCanvas::Blend(int x, int y, Rgba c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0) return;
    Rgba& d = _px[size_t(y) * _w + x];
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}

void SpriteCanvas::Fill(const Sdf& shape, Rgba color) {
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x)
            Blend(x, y, color, Cover(shape(float(x) + 0.5f, float(y) + 0.5f)));
}

void SpriteCanvas::FillGradient(const Sdf& shape, Rgba top, Rgba bottom, float y0, float y1) {
    for (int y = 0; y < _h; ++y) {
        // Rows above y0 take the top colour and rows below y1 the bottom one; an empty or reversed
        // range gives the top colour throughout.
        const float t = y1 > y0 ? Clamp01((float(y) + 0.5f - y0) / (y1 - y0)) : 0.f;
        const Rgba c = Mix(top, bottom, t);
        for (int x = 0; x < _w; ++x)
            Blend(x, y, c, Cover(shape(float(x) + 0.5f, float(y) + 0.5f)));
    }
}

// Call it before painting the shape, or the shadow lands on top. Softness must be above zero; at
// 8, the shadow fades from full 4 pixels inside the edge to nothing 4 pixels outside.
void SpriteCanvas::DropShadow(const Sdf& shape, float dx, float dy, float softness, float alpha) {
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            const float d = shape(float(x) + 0.5f - dx, float(y) + 0.5f - dy);
            Blend(x, y, {0.1f, 0.06f, 0.1f, alpha}, Clamp01((softness * 0.5f - d) / softness));
        }
}

void SpriteCanvas::Part(const Sdf& shape, Rgba color, float outline, Rgba outlineColor) {
    const float rim = 4.f;
    const Rgba light = Lighter(color, 0.45f), shade = Darker(color, 0.22f);
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float d = shape(px, py);
            if (d > outline + 1) continue;
            // The outline colour also goes under the interior, so it shows through a translucent
            // fill.
            if (outline > 0) Blend(x, y, outlineColor, Cover(d - outline));
            const float inside = Cover(d);
            if (inside <= 0) continue;
            Blend(x, y, color, inside);
            // Light where the shape ends just above-left, shade where it ends below-right.
            const float upLeft = Clamp01(0.5f + shape(px - rim, py - rim));
            // Sampling 4 pixels away tells whether the edge is near on that side. Shade is scaled
            // by what the light leaves, so light wins where a thin part has both.
            const float downRight = Clamp01(0.5f + shape(px + rim, py + rim));
            Blend(x, y, WithAlpha(light, 0.8f * color.a), inside * upLeft);
            Blend(x, y, WithAlpha(shade, 0.9f * color.a), inside * downRight * (1 - upLeft));
        }
}

std::vector<uint8_t> SpriteCanvas::Pixels() const {
    std::vector<uint8_t> out(size_t(_w) * _h * 4);
    for (size_t i = 0; i < _px.size(); ++i) {
        const Rgba& p = _px[i];
        const float a = Clamp01(p.a);
        // Undoes the premultiplication; an empty pixel uses 0 to avoid dividing by zero.
        const float inv = a > 0 ? 1.f / a : 0.f;
        const float ch[4] = {Clamp01(p.r * inv), Clamp01(p.g * inv), Clamp01(p.b * inv), a};
        for (int k = 0; k < 4; ++k)
            out[i * 4 + k] = uint8_t(ch[k] * 255.f + 0.5f);
        // Alpha that rounds to 0 also clears the colour, so invisible pixels come out as identical
        // bytes.
        if (out[i * 4 + 3] == 0) out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = 0;
    }
    return out;
}

}  // namespace uiart
