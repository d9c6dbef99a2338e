#include "tools/ui_sprites/SplashArt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/ui_sprites/SpriteFont.h"

namespace uiart {

namespace {

const Rgba kCoffeeLight = Hex("#7a4a2b");
const Rgba kCoffeeDark = Hex("#4a2b19");
const Rgba kCoffee = Hex("#663b1f");
const Rgba kCrema = Hex("#cc9a61");
const Rgba kPorcelain = Hex("#faf5ed");
const Rgba kPorcelainShade = Hex("#d6ccbf");
const Rgba kCream = Hex("#fdf0d6");
const Rgba kCaramel = Hex("#edbd78");

// The logos' words need the DejaVu fonts; without them there is no sensible picture to paint.
const SpriteFont& Font(const char* name) {
    static std::optional<SpriteFont> bold = SpriteFont::Find("DejaVuSans-Bold");
    static std::optional<SpriteFont> regular = SpriteFont::Find("DejaVuSans");
    const std::optional<SpriteFont>& f = std::string_view(name) == "DejaVuSans-Bold" ? bold : regular;
    if (!f) {
        std::fprintf(stderr, "make_ui_sprites: the font %s is not installed (fonts-dejavu-core)\n", name);
        std::exit(1);
    }
    return *f;
}

// A curl of steam rising from (x, bottom) to `top`, swaying `sway` pixels to each side.
Sdf Steam(float x, float bottom, float top, float sway, float phaseDeg, float width) {
    std::vector<Sdf> parts;
    constexpr int kSteps = 16;
    float px = x + sway * SinDeg(phaseDeg), py = bottom;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = float(i) / float(kSteps);
        const float nx = x + sway * SinDeg(phaseDeg + t * 315.f), ny = bottom + (top - bottom) * t;
        parts.push_back(Capsule(px, py, nx, ny, width * 0.5f));
        px = nx;
        py = ny;
    }
    return Union(std::move(parts));
}

void Cup(SpriteCanvas& c, float cx, float cy) {
    // Saucer, its shadowed rim a little lower, and the cup's footprint.
    c.Fill(Ellipse(cx, cy + 186, 196, 36), kPorcelainShade);
    c.Fill(Ellipse(cx, cy + 176, 196, 34), kPorcelain);
    c.Fill(Ellipse(cx, cy + 172, 120, 16), kPorcelainShade);
    // The handle behind the body, then the body narrowing to its rounded foot.
    c.Fill(Ring(cx + 142, cy + 56, 51, 26), kPorcelain);
    const Sdf body = Union(Polygon({{cx - 142, cy - 20}, {cx + 142, cy - 20}, {cx + 104, cy + 150}, {cx - 104, cy + 150}}),
                           Ellipse(cx, cy + 150, 104, 22));
    c.Fill(body, kPorcelain);
    // A soft shade down the right side, for roundness.
    c.Fill(Intersect(body, Polygon({{cx + 66, cy - 30}, {cx + 160, cy - 30}, {cx + 160, cy + 190}, {cx + 40, cy + 190}})),
           WithAlpha(kPorcelainShade, 0.55f));
    // Rim, coffee and a streak of crema.
    c.Fill(Ellipse(cx, cy - 20, 142, 28), kPorcelain);
    c.Fill(Ellipse(cx, cy - 16, 124, 20), kCoffee);
    c.Fill(Ellipse(cx - 18, cy - 18, 70, 9), WithAlpha(kCrema, 0.8f));
    // Three curls of steam.
    const float offsets[] = {-60, 0, 60};
    const float phases[] = {0, 115, 230};
    for (int i = 0; i < 3; ++i)
        c.Fill(Steam(cx + offsets[i], cy - 54, cy - 192, 14, phases[i], 14), WithAlpha(Hex("#ffffff"), 0.55f));
}

}  // namespace

void GameLogo(SpriteCanvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.FillGradient(Box(w * 0.5f, h * 0.5f, w * 0.5f - 8, h * 0.5f - 8, 72), kCoffeeLight, kCoffeeDark, 8, h - 8);
    // A thin inner line, like a printed label.
    const Sdf inner = Box(w * 0.5f, h * 0.5f, w * 0.5f - 30, h * 0.5f - 30, 52);
    c.Fill([inner](float x, float y) { return std::fabs(inner(x, y)) - 2.f; }, WithAlpha(kCaramel, 0.6f));
    Cup(c, 290, 250);
    const SpriteFont& bold = Font("DejaVuSans-Bold");
    const SpriteFont& regular = Font("DejaVuSans");
    const float centre = 740, room = 430;
    bold.DrawCentred(c, "Cafe", centre, 300, bold.FitSize("Cafe", 190, room), kCream);
    const char* tagline = "run your own coffee shop";
    regular.DrawCentred(c, tagline, centre, 372, regular.FitSize(tagline, 40, room), kCaramel);
}

void StudioLogo(SpriteCanvas& c) {
    const float cx = 128, cy = 128;
    c.Fill(Circle(cx, cy, 104), kCoffeeDark);
    c.Fill(Circle(cx, cy, 96), kCoffeeLight);
    // A coffee bean with its groove.
    c.Fill(Ellipse(cx, cy, 46, 66), kCream);
    std::vector<Sdf> groove;
    float px = cx, py = cy - 56;
    for (int i = 1; i <= 16; ++i) {
        const float t = float(i) / 16.f;
        const float nx = cx + 12.f * SinDeg(t * 360.f), ny = cy - 56 + 112 * t;
        groove.push_back(Capsule(px, py, nx, ny, 4.5f));
        px = nx;
        py = ny;
    }
    c.Fill(Union(std::move(groove)), kCoffeeLight);
    const SpriteFont& bold = Font("DejaVuSans-Bold");
    const char* name = "VQ Studio";
    const float size = bold.FitSize(name, 128, 720);
    bold.Draw(c, name, 264, cy + bold.Ascent(size) * 0.36f, size, kCoffeeDark);
}

}  // namespace uiart
