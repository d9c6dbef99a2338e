// Draws the hint widgets' sprites (pointing hand, mask holes, chevron, circles, arrow, icons and
// the bubble panel) as PNG files. Shapes are signed distance fields rasterised with a one-pixel
// soft edge, so regenerating gives byte-identical files.
// Usage: make_tutorial_sprites [OUTPUT_DIR]   (default: assets/Sprites/Tutorial)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// Colour channels and alpha as floats from 0 to 1, with straight (not premultiplied) alpha. The
// defaults are fully transparent, which is the state of every pixel in a new Canvas.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba kOutline{0.18f, 0.12f, 0.08f, 1.f};
constexpr Rgba kGlove{1.f, 1.f, 1.f, 1.f};
constexpr Rgba kGloveShade{0.86f, 0.88f, 0.93f, 1.f};
constexpr Rgba kCuff{0.25f, 0.62f, 0.95f, 1.f};
constexpr Rgba kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Rgba kBlack{0.f, 0.f, 0.f, 1.f};

// Image rows run top to bottom, as in the PNG file.
class Canvas {
public:
    // The casts come before the multiplication so that the pixel count is computed in size_t
    // rather than int.
    Canvas(int w, int h) : _w(w), _h(h), _px(size_t(w) * size_t(h)) {}

    // Paints `color` where the distance field is negative, with a soft one-pixel edge.
    void Fill(const std::function<float(float, float)>& sdf, Rgba color, float grow = 0.f) {
        for (int y = 0; y < _h; ++y) {
            for (int x = 0; x < _w; ++x) {
                // Sampling at the pixel centre keeps shapes given in whole coordinates symmetric
                // about the pixel grid.
                const float d = sdf(float(x) + 0.5f, float(y) + 0.5f) - grow;
                // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel
                // outside. A distance of 0 gives 0.5, and 0.2 gives 0.3.
                const float cover = std::clamp(0.5f - d, 0.f, 1.f);
                if (cover > 0) Over(_px[size_t(y) * size_t(_w) + size_t(x)], color, cover);
            }
        }
    }
    // A part drawn with its outline: the outline first, the fill inside it.
    void Part(const std::function<float(float, float)>& sdf, Rgba fill, float outline) {
        Fill(sdf, kOutline, outline);
        Fill(sdf, fill);
    }
    // Replaces alpha by (1 - coverage) where the field is negative (cuts holes).
    void Cut(const std::function<float(float, float)>& sdf) {
        for (int y = 0; y < _h; ++y) {
            for (int x = 0; x < _w; ++x) {
                const float d = sdf(float(x) + 0.5f, float(y) + 0.5f);
                const float cover = std::clamp(0.5f - d, 0.f, 1.f);
                _px[size_t(y) * size_t(_w) + size_t(x)].a *= 1.f - cover;
            }
        }
    }
    // Converts the pixels to tightly packed 8-bit RGBA and returns false if the PNG can't be
    // written. It doesn't create the target directory, so main does that first.
    bool Save(const std::filesystem::path& file) const {
        std::vector<uint8_t> bytes(_px.size() * 4);
        for (size_t i = 0; i < _px.size(); ++i) {
            const Rgba& p = _px[i];
            bytes[i * 4 + 0] = Byte(p.r);
            bytes[i * 4 + 1] = Byte(p.g);
            bytes[i * 4 + 2] = Byte(p.b);
            bytes[i * 4 + 3] = Byte(p.a);
        }
        return stbi_write_png(file.string().c_str(), _w, _h, 4, bytes.data(), _w * 4) != 0;
    }

private:
    // The clamp comes first so that an out-of-range value can't wrap in the cast; rounding then
    // maps 0.5 (127.5) to 128.
    static uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
    // Straight-alpha "over".
    static void Over(Rgba& dst, Rgba src, float cover) {
        const float sa = src.a * cover;
        const float oa = sa + dst.a * (1.f - sa);
        // Both layers are fully transparent here, and the divisions below would be by zero.
        if (oa <= 0) return;
        // Colours are weighted by alpha, then divided by the result's alpha. White at half
        // coverage over an empty pixel stays white with alpha 0.5, so soft edges pick up no dark
        // fringe; over opaque black it gives mid grey.
        dst.r = (src.r * sa + dst.r * dst.a * (1.f - sa)) / oa;
        dst.g = (src.g * sa + dst.g * dst.a * (1.f - sa)) / oa;
        dst.b = (src.b * sa + dst.b * dst.a * (1.f - sa)) / oa;
        dst.a = oa;
    }
    int _w, _h;
    std::vector<Rgba> _px;
};

// Like the other distance helpers, this returns pixels to the edge: negative inside, zero on it,
// positive outside.
float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Distance to the segment from a to b, less the radius, which gives round ends. The two end points
// must differ, since the squared length is a divisor.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // Position of the nearest point along the segment. Clamping to 0..1 makes points beyond an end
    // measure to that end.
    const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(px - dx * h, py - dy * h) - r;
}

// `hw` and `hh` are half sizes that include the rounding, so `r` should not exceed either. Panel's
// outer box, centred on 48 with half size 46, spans 2 to 94; at (94, 48) qx is 22 and qy is -24,
// so the result is 22 + 0 - 22 = 0.
float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

// Triangle (a, b, c), exact distance.
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    auto seg = [&](float px0, float py0, float px1, float py1) {
        const float ex = px1 - px0, ey = py1 - py0, wx = x - px0, wy = y - py0;
        const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
        return std::hypot(wx - ex * h, wy - ey * h);
    };
    // Unsigned distance to the nearest edge; the sign is added below.
    const float d = std::min({seg(ax, ay, bx, by), seg(bx, by, cx, cy), seg(cx, cy, ax, ay)});
    auto side = [&](float px0, float py0, float px1, float py1) {
        return (px1 - px0) * (y - py0) - (py1 - py0) * (x - px0);
    };
    const float s0 = side(ax, ay, bx, by), s1 = side(bx, by, cx, cy), s2 = side(cx, cy, ax, ay);
    // A point is inside when it lies on the same side of all three edges. Accepting both signs
    // lets callers list the corners in either winding.
    const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -d : d;
}

// Arc of a ring between two angles (degrees, counter-clockwise on screen from +x).
float Arc(float x, float y, float cx, float cy, float r, float thickness, float fromDeg, float toDeg) {
    constexpr float kRad = 3.14159265f / 180.f;
    // y is negated because rows run downwards while angles run counter-clockwise. atan2 gives -180
    // to 180, and the loop below lifts that into the arc's range: straight down is -90, which
    // becomes 270 for an arc from 200 to 340.
    float a = std::atan2(-(y - cy), x - cx) / kRad;
    while (a < fromDeg) a += 360.f;
    if (a <= toDeg) return std::fabs(std::hypot(x - cx, y - cy) - r) - thickness;
    // Outside the angular range the nearest part is one of the two end points, which gives the
    // band round caps.
    const float ax = cx + r * std::cos(fromDeg * kRad), ay = cy - r * std::sin(fromDeg * kRad);
    const float bx = cx + r * std::cos(toDeg * kRad), by = cy - r * std::sin(toDeg * kRad);
    return std::min(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by)) - thickness;
}

// The pointing hand, index finger up; the fingertip sits at (96, 14) of 256 x 256.
Canvas Hand() {
    Canvas c(256, 256);
    constexpr float o = 6.f;
    c.Part([](float x, float y) { return Capsule(x, y, 84, 186, 62, 146, 19); }, kGlove, o);
    c.Part([](float x, float y) { return RoundBox(x, y, 134, 170, 60, 52, 28); }, kGlove, o);
    c.Part([](float x, float y) { return Capsule(x, y, 130, 130, 180, 130, 19); }, kGlove, o);
    c.Part([](float x, float y) { return Capsule(x, y, 130, 166, 186, 166, 19); }, kGlove, o);
    c.Part([](float x, float y) { return Capsule(x, y, 130, 200, 178, 200, 18); }, kGlove, o);
    // Drawn after the palm and the three horizontal capsules, so the raised finger and its outline
    // lie over them.
    c.Part([](float x, float y) { return Capsule(x, y, 96, 38, 96, 150, 23); }, kGlove, o);
    // A narrow strip from x = 82 to 90, inside the finger's 73 to 119, so it needs no outline.
    c.Fill([](float x, float y) { return Capsule(x, y, 86, 52, 86, 120, 4); }, kGloveShade);
    // The cuff starts at y = 220 and the palm ends at 222, so drawing it last hides the palm's
    // lower edge.
    c.Part([](float x, float y) { return RoundBox(x, y, 140, 236, 56, 16, 8); }, kCuff, o);
    return c;
}

// Dark square with a see-through hole; the overlay image tints it.
Canvas MaskCircle() {
    Canvas c(256, 256);
    // A constant distance far below zero gives full coverage at every pixel.
    c.Fill([](float, float) { return -1000.f; }, kBlack);
    // The hole stops 16 px from each side, the same extent as in MaskRectangle, so either mask can
    // be scaled to a target in the same way.
    c.Cut([](float x, float y) { return Circle(x, y, 128, 128, 112); });
    return c;
}

Canvas MaskRectangle() {
    Canvas c(256, 256);
    c.Fill([](float, float) { return -1000.f; }, kBlack);
    c.Cut([](float x, float y) { return RoundBox(x, y, 128, 128, 112, 112, 28); });
    return c;
}

// One chevron per tile pointing to +u; the line tiles it along its length.
Canvas Chevron() {
    Canvas c(128, 64);
    // Both strokes are joined into one field with min. Filled separately, the translucent rim
    // would blend twice where they meet at the tip, raising its alpha from 0.55 to about 0.80.
    auto chevron = [](float x, float y) {
        const float a = Capsule(x, y, 40, 12, 84, 32, 8);
        const float b = Capsule(x, y, 84, 32, 40, 52, 8);
        return std::min(a, b);
    };
    // With the rim the shape spans x = 29 to 95 and y = 1 to 63, so it fits the tile and leaves a
    // gap between neighbours.
    c.Fill(chevron, Rgba{0.1f, 0.35f, 0.55f, 0.55f}, 3.f);
    c.Fill(chevron, kWhite);
    return c;
}

Canvas SoftCircle() {
    Canvas c(128, 128);
    // The radius leaves 4 px around the disc, so its soft edge isn't clipped.
    c.Fill([](float x, float y) { return Circle(x, y, 64, 64, 60); }, kWhite);
    return c;
}

Canvas Ring() {
    Canvas c(128, 128);
    // The absolute value turns the circle's edge into the centre line of a band, here radii 44 to
    // 60. The outer radius equals SoftCircle's.
    c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 64, 64, 52)) - 8.f; }, kWhite);
    c.Fill([](float x, float y) { return Circle(x, y, 64, 64, 18); }, kWhite);
    return c;
}

// Fat arrow pointing up, white with a dark rim.
Canvas Arrow() {
    Canvas c(128, 128);
    auto arrow = [](float x, float y) {
        const float head = Triangle(x, y, 64, 10, 116, 66, 12, 66);
        // The shaft begins at y = 60, above the head's base at 66, so the two overlap and the
        // union has no seam.
        const float shaft = RoundBox(x, y, 64, 90, 22, 30, 6);
        return std::min(head, shaft);
    };
    c.Fill(arrow, kOutline, 5.f);
    c.Fill(arrow, Rgba{1.f, 0.82f, 0.2f, 1.f});
    return c;
}

// Look-around icon: two curved arrows circling an eye.
Canvas IconLook() {
    Canvas c(192, 192);
    const Rgba ink{0.2f, 0.45f, 0.85f, 1.f};
    // The two arcs leave 40-degree gaps at the right and left, where the arrowheads sit.
    c.Fill([](float x, float y) { return Arc(x, y, 96, 96, 70, 7, 20, 160); }, ink);
    c.Fill([](float x, float y) { return Arc(x, y, 96, 96, 70, 7, 200, 340); }, ink);
    c.Fill([](float x, float y) { return Triangle(x, y, 150, 78, 178, 56, 182, 98); }, ink);
    // This is the other arrowhead turned half a turn about (96, 96): (150, 78) becomes (42, 114).
    // Keep the pair matched when moving either one.
    c.Fill([](float x, float y) { return Triangle(x, y, 42, 114, 14, 136, 10, 94); }, ink);
    // max intersects two discs into a lens, from y = 78 to 114 and about 92 px wide.
    auto eye = [](float x, float y) { return std::max(Circle(x, y, 96, 146, 68), Circle(x, y, 96, 46, 68)); };
    c.Fill(eye, ink);
    // A slightly smaller lens, from y = 80 to 112, leaves the first one showing as a rim. The
    // pupil below has exactly this height.
    c.Fill([](float x, float y) { return std::max(Circle(x, y, 96, 140, 60), Circle(x, y, 96, 52, 60)); }, kWhite);
    c.Fill([](float x, float y) { return Circle(x, y, 96, 96, 16); }, ink);
    return c;
}

// Move icon: a joystick knob on its base with four arrows.
Canvas IconMove() {
    Canvas c(192, 192);
    const Rgba ink{0.2f, 0.45f, 0.85f, 1.f};
    c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 96, 96, 54)) - 6.f; }, ink);
    c.Fill([](float x, float y) { return Circle(x, y, 96, 96, 28); }, ink);
    // Each arrow's base is 66 px from the centre, 6 px clear of the ring's outer edge at 60, and
    // its tip is 6 px from the image border.
    c.Fill([](float x, float y) { return Triangle(x, y, 96, 6, 116, 30, 76, 30); }, ink);
    c.Fill([](float x, float y) { return Triangle(x, y, 96, 186, 76, 162, 116, 162); }, ink);
    c.Fill([](float x, float y) { return Triangle(x, y, 6, 96, 30, 76, 30, 116); }, ink);
    c.Fill([](float x, float y) { return Triangle(x, y, 186, 96, 162, 116, 162, 76); }, ink);
    return c;
}

// The order-app phone: a handset with a cup on its screen.
Canvas IconPhone() {
    Canvas c(192, 192);
    const Rgba body{0.16f, 0.2f, 0.3f, 1.f};
    const Rgba screen{0.55f, 0.85f, 1.f, 1.f};
    const Rgba cup{0.95f, 0.55f, 0.25f, 1.f};
    c.Fill([](float x, float y) { return RoundBox(x, y, 96, 96, 52, 86, 18); }, body);
    c.Fill([](float x, float y) { return RoundBox(x, y, 96, 92, 42, 66, 6); }, screen);
    // Sits in the strip of body below the screen, which ends at y = 158.
    c.Fill([](float x, float y) { return Circle(x, y, 96, 172, 7); }, screen);
    c.Fill([](float x, float y) { return RoundBox(x, y, 92, 100, 22, 24, 6); }, cup);
    // The handle is a ring whose left part runs into the cup; sharing one colour, they merge into
    // a single shape.
    c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 118, 98, 11)) - 4.f; }, cup);
    c.Fill([](float x, float y) { return Capsule(x, y, 84, 58, 88, 70, 3); }, kWhite);
    c.Fill([](float x, float y) { return Capsule(x, y, 98, 56, 102, 70, 3); }, kWhite);
    return c;
}

// Rounded panel for nine-slicing (borders of 32 px): white with a soft blue rim.
Canvas Panel() {
    Canvas c(96, 96);
    c.Fill([](float x, float y) { return RoundBox(x, y, 48, 48, 46, 46, 22); }, Rgba{0.3f, 0.5f, 0.8f, 1.f});
    // The inner box is inset by 5 px, which leaves the rim. Its corners end 25 px from the image
    // edge and the outer ones 24 px, within the 32 px borders, so stretching the middle doesn't
    // distort them.
    c.Fill([](float x, float y) { return RoundBox(x, y, 48, 48, 41, 41, 18); }, kWhite);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "assets/Sprites/Tutorial";
    std::error_code ec;
    // With an error code this doesn't throw. If the directory can't be made, the saves below fail
    // and are reported one by one.
    std::filesystem::create_directories(dir, ec);
    struct Item {
        const char* name;
        Canvas (*draw)();
    };
    // Each row pairs a file name, without extension, with the function that draws it; a new sprite
    // needs a row here to be written.
    const Item items[] = {
        {"TutorialHand", Hand},           {"TutorialMaskCircle", MaskCircle},
        {"TutorialMaskRectangle", MaskRectangle}, {"TutorialChevron", Chevron},
        {"TutorialCircle", SoftCircle},   {"TutorialRing", Ring},
        {"TutorialArrow", Arrow},         {"TutorialIconLook", IconLook},
        {"TutorialIconMove", IconMove},   {"TutorialIconPhone", IconPhone},
        {"TutorialPanel", Panel},
    };
    int failures = 0;
    for (const Item& item : items) {
        const auto file = dir / (std::string(item.name) + ".png");
        // Each canvas is a temporary, drawn and saved before the next. A failure is counted and
        // the loop goes on, so one run reports every file that couldn't be written.
        if (!item.draw().Save(file)) {
            std::cerr << "cannot write " << file << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
