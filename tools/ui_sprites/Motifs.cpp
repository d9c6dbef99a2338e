/*
 * Draws small pictures for the interface out of simple shapes at fixed coordinates, mostly centred
 * on 64 with y running down. From Cup onward, each function drops one shadow from the main
 * outlines and then paints from back to front, so the order of calls decides what covers what.
 * Part takes an outline width and suits separate pieces, while Fill lays flat colour for details
 * on top of them. Digits and NumberMark take a position and cast no shadow, so they can be stamped
 * on another picture. Nothing is kept between calls apart from the colour constants.
 */
#include "tools/ui_sprites/Motifs.h"

#include <vector>

namespace uiart {

namespace {

const Rgba kInk = Hex("#2e2330");
const Rgba kWhite = Hex("#ffffff");
const Rgba kLeaf = Hex("#5fbf4a");
const Rgba kWood = Hex("#b7794a");
const Rgba kMetal = Hex("#c9d2dc");
const Rgba kDough = Hex("#e8b36a");

// Joins the parts before shading, so overlapping pieces cast one even shadow, and grows them by 5
// so that it shows around the edge. Call it before painting, or it would lie over the picture.
void Shadow(SpriteCanvas& c, std::vector<Sdf> parts) {
    c.DropShadow(Grow(Union(std::move(parts)), 5));
}

// Segments a..g of a seven-segment digit in a unit cell (x 0..1, y 0..2, y down).
struct Seg {
    float ax, ay, bx, by;
};
// The order matters: a letter is turned into an index by subtracting 'a', so 'g' picks entry 6,
// the middle bar.
const Seg kSegs[7] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 1, 2}, {0, 2, 1, 2}, {0, 1, 0, 2}, {0, 0, 0, 1}, {0, 1, 1, 1}};
// Indexed by the digit's value. The letters may stand in any order because the strokes are joined
// before filling.
const char* kDigitSegs[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};

}  // namespace

void Digits(SpriteCanvas& c, const std::string& digits, float cx, float cy, float h, Rgba color) {
    // The unit cell is 2 high, so a cell of half the height makes the digit exactly h tall. For h
    // = 40 the cell is 20 and the gap 11.2, and two digits span 51.2, starting 25.6 left of cx.
    const float cell = h * 0.5f, stroke = h * 0.16f, gap = h * 0.28f;
    const float total = float(digits.size()) * cell + float(digits.size() - 1) * gap;
    float x0 = cx - total * 0.5f;
    const float y0 = cy - h * 0.5f;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') continue;
        std::vector<Sdf> strokes;
        for (const char* s = kDigitSegs[ch - '0']; *s; ++s) {
            const Seg& g = kSegs[*s - 'a'];
            strokes.push_back(Capsule(x0 + g.ax * cell, y0 + g.ay * cell, x0 + g.bx * cell, y0 + g.by * cell, stroke));
        }
        // Fills the joined strokes in one go, so a see-through colour does not darken where
        // segments meet.
        c.Fill(Union(strokes), color);
        x0 += cell + gap;
    }
}

void NumberMark(SpriteCanvas& c, const std::string& digits, float cx, float cy, float r, Rgba fill) {
    c.Part(Circle(cx, cy, r), fill, 4);
    // Longer numbers are set smaller to stay inside the disc: two digits at 0.9 r span about 1.15
    // r of its 2 r width.
    Digits(c, digits, cx, cy, r * (digits.size() > 1 ? 0.9f : 1.05f), kInk);
}

void Cup(SpriteCanvas& c, Rgba cup, Rgba drink, bool foam) {
    auto saucer = Ellipse(62, 100, 48, 12);
    // The ellipse rounds off the flat bottom of the tapered cup. Joined, the two share one
    // outline.
    auto body = Union(Polygon({{26, 46}, {98, 46}, {90, 92}, {34, 92}}), Ellipse(62, 90, 28, 8));
    auto handle = Ring(100, 64, 14, 9);
    Shadow(c, {saucer, body, handle});
    c.Part(saucer, Lighter(cup, 0.2f));
    // The handle goes before the body, which hides the side where it joins.
    c.Part(handle, cup);
    c.Part(body, cup);
    c.Part(Ellipse(62, 47, 35, 9), drink, 3);
    // The foam is narrower than the drink, 22 against 35, so a rim of the drink stays visible.
    if (foam) c.Fill(Ellipse(62, 47, 22, 5), Hex("#f3dcc0"));
    c.Fill(Capsule(48, 30, 52, 18, 3), WithAlpha(kWhite, 0.7f));
    c.Fill(Capsule(70, 30, 74, 16, 3), WithAlpha(kWhite, 0.7f));
}

void Glass(SpriteCanvas& c, Rgba drink, bool straw, Rgba garnish) {
    auto glass = Polygon({{34, 22}, {94, 22}, {86, 110}, {42, 110}});
    Shadow(c, {glass});
    // Painted before the glass, so only the part of the straw above the rim shows.
    if (straw) c.Part(Capsule(74, 8, 66, 60, 4), Hex("#ff6f8a"), 3);
    c.Part(glass, Hex("#dff3ff"));
    // The drink starts 20 below the rim, which leaves the top of the glass looking empty.
    c.Fill(Polygon({{39, 42}, {89, 42}, {85, 104}, {43, 104}}), drink);
    c.Fill(Capsule(46, 50, 48, 96, 3), WithAlpha(kWhite, 0.55f));
    c.Part(Circle(92, 26, 12), garnish, 4);
}

void CakeSlice(SpriteCanvas& c, Rgba sponge, Rgba cream, Rgba top) {
    auto slice = Polygon({{14, 62}, {114, 44}, {114, 104}, {14, 104}});
    Shadow(c, {slice, Circle(80, 34, 11)});
    c.Part(slice, sponge);
    c.Fill(Polygon({{14, 78}, {114, 70}, {114, 80}, {14, 88}}), cream);
    // The icing follows the slope of the slice's top edge, so the two polygons must be changed
    // together.
    c.Part(Polygon({{12, 58}, {114, 38}, {116, 52}, {12, 68}}), cream, 4);
    c.Part(Circle(80, 34, 11), top, 4);
}

void Cupcake(SpriteCanvas& c, Rgba wrapper, Rgba frosting, Rgba top) {
    auto cup = Polygon({{30, 66}, {98, 66}, {88, 112}, {40, 112}});
    auto cream = Union({Circle(44, 62, 18), Circle(84, 62, 18), Circle(64, 50, 24), Box(64, 68, 34, 8, 6)});
    Shadow(c, {cup, cream, Circle(64, 24, 10)});
    c.Part(cup, wrapper);
    // The pleats stand 13 apart at the top and 11 at the bottom, leaning inward with the wrapper's
    // sides.
    for (int i = 0; i < 4; ++i)
        c.Fill(Capsule(44 + i * 13.f, 72, 48 + i * 11.f, 106, 2), Darker(wrapper, 0.25f));
    // The frosting comes after the pleats and covers their upper ends.
    c.Part(cream, frosting);
    c.Part(Circle(64, 24, 10), top, 4);
}

void Cookie(SpriteCanvas& c, Rgba dough, Rgba chips) {
    auto cookie = Circle(64, 64, 46);
    Shadow(c, {cookie});
    c.Part(cookie, dough);
    // The chips are not clipped, so each centre must stay at least 6 inside the edge of the
    // cookie.
    const float pts[7][2] = {{48, 46}, {78, 40}, {84, 70}, {56, 80}, {40, 66}, {70, 94}, {94, 54}};
    for (auto& p : pts)
        c.Fill(Circle(p[0], p[1], 6), chips);
}

void Croissant(SpriteCanvas& c) {
    // Cutting the lower ellipse out of the larger one leaves the crescent.
    auto body = Subtract(Ellipse(64, 70, 52, 36), Ellipse(64, 100, 38, 26));
    Shadow(c, {body});
    c.Part(body, Hex("#e9a546"));
    for (int i = 0; i < 4; ++i) {
        const float x = 34 + i * 20.f;
        // The two middle creases start at y 36 and the outer two at 46, following the arch of the
        // back.
        c.Fill(Capsule(x, 40 + (i == 1 || i == 2 ? -4.f : 6.f), x + 4, 66, 2.5f), Hex("#b56a22"));
    }
}

void Donut(SpriteCanvas& c, Rgba frosting) {
    auto dough = Subtract(Circle(64, 64, 48), Circle(64, 64, 15));
    Shadow(c, {dough});
    c.Part(dough, kDough);
    // The icing needs a hole of its own, or it would paint over the one in the dough. Its radius
    // of 19 against 15 leaves a ring of dough showing, and the small circle makes a drip.
    auto icing = Subtract(Union(Circle(64, 60, 40), Circle(88, 78, 12)), Circle(64, 62, 19));
    c.Part(icing, frosting, 3);
    const Rgba sprinkles[3] = {Hex("#ff6f8a"), Hex("#6fd0ff"), Hex("#ffe066")};
    const float pts[6][4] = {{40, 46, 46, 42}, {76, 32, 82, 36}, {92, 56, 94, 62},
                             {36, 70, 38, 76}, {60, 88, 66, 88}, {52, 30, 56, 34}};
    // Six sprinkles share three colours, so each colour appears twice.
    for (int i = 0; i < 6; ++i)
        c.Fill(Capsule(pts[i][0], pts[i][1], pts[i][2], pts[i][3], 2.5f), sprinkles[i % 3]);
}

void Macaron(SpriteCanvas& c, Rgba shell, Rgba cream) {
    auto top = Ellipse(64, 44, 46, 22), bottom = Ellipse(64, 86, 46, 22);
    Shadow(c, {top, bottom});
    // Bottom shell, cream, top shell: each piece overlaps the one before, leaving a thin band of
    // cream in view.
    c.Part(bottom, shell);
    c.Part(Box(64, 65, 42, 8, 6), cream, 4);
    c.Part(top, shell);
}

void Pie(SpriteCanvas& c, Rgba filling) {
    auto crust = Circle(64, 64, 50);
    Shadow(c, {crust});
    c.Part(crust, kDough);
    c.Fill(Circle(64, 64, 38), filling);
    // The strips lie at 42, 64 and 86 both ways. Painting a horizontal and a vertical strip in
    // each pass makes some crossings go over and others under, like a woven lattice.
    for (int i = -1; i <= 1; ++i) {
        c.Part(Capsule(40 + i * 0.f, 64 + i * 22.f, 88, 64 + i * 22.f, 4), Hex("#f0c27e"), 2);
        c.Part(Capsule(64 + i * 22.f, 40, 64 + i * 22.f, 88, 4), Hex("#f0c27e"), 2);
    }
}

void Pudding(SpriteCanvas& c, Rgba body, Rgba top) {
    auto cup = Polygon({{30, 50}, {98, 50}, {88, 108}, {40, 108}});
    Shadow(c, {cup});
    // The plate comes first, so the cup appears to stand on it.
    c.Part(Ellipse(64, 106, 44, 10), kWhite);
    c.Part(cup, body);
    c.Part(Ellipse(64, 50, 34, 10), top, 4);
    c.Part(Circle(64, 34, 9), Hex("#e8394d"), 4);
}

void Sandwich(SpriteCanvas& c, Rgba filling) {
    auto bread = Polygon({{16, 100}, {112, 100}, {64, 20}});
    // Growing the triangle rounds its corners. The shadow must use the same grown shape as the
    // crust.
    Shadow(c, {Grow(bread, 4)});
    c.Part(Grow(bread, 4), Hex("#c58a4a"));
    c.Fill(Polygon({{26, 92}, {102, 92}, {64, 30}}), Hex("#fbe3b4"));
    c.Fill(Capsule(38, 78, 90, 78, 6), filling);
}

void Tart(SpriteCanvas& c, Rgba fruit1, Rgba fruit2) {
    auto crust = Ellipse(64, 74, 52, 30);
    Shadow(c, {crust});
    c.Part(crust, kDough);
    c.Fill(Ellipse(64, 70, 42, 22), Hex("#fff1c9"));
    const float pts[5][2] = {{44, 68}, {64, 60}, {84, 68}, {56, 80}, {76, 80}};
    // Even entries take the first fruit and odd ones the second, giving three and two. The lower
    // pair is listed last and so overlaps the upper row.
    for (int i = 0; i < 5; ++i)
        c.Part(Circle(pts[i][0], pts[i][1], 9), i % 2 ? fruit2 : fruit1, 3);
}

void Waffle(SpriteCanvas& c) {
    auto waffle = Box(64, 64, 46, 46, 14);
    Shadow(c, {waffle});
    c.Part(waffle, Hex("#e5a74e"));
    // The pits are centred at 38, 64 and 90 and reach 8 each way, which leaves ridges 10 wide
    // between them.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.Fill(Box(38 + i * 26.f, 38 + j * 26.f, 8, 8, 3), Hex("#b8742c"));
    c.Part(Box(74, 44, 14, 10, 4), Hex("#fff5d6"), 3);
}

void Bottle(SpriteCanvas& c, Rgba glass, Rgba label, Rgba cap) {
    auto body = Union(Box(64, 78, 26, 36, 12), Polygon({{48, 46}, {80, 46}, {72, 26}, {56, 26}}));
    Shadow(c, {body});
    c.Part(Box(64, 16, 10, 8, 3), cap, 4);
    c.Part(body, glass);
    // The label has the same half-width as the body, 26, so it runs from edge to edge.
    c.Part(Box(64, 80, 26, 14, 2), label, 3);
}

void Apple(SpriteCanvas& c, Rgba skin) {
    auto fruit = Union(Circle(48, 70, 34), Circle(80, 70, 34));
    Shadow(c, {fruit});
    // The stem's foot reaches just below the dip between the two circles, so the fruit painted
    // afterwards hides it.
    c.Part(Capsule(64, 42, 68, 20, 4), Hex("#7a4a26"), 3);
    c.Part(Ellipse(84, 26, 14, 7), kLeaf, 3);
    c.Part(fruit, skin);
}

void Orange(SpriteCanvas& c) {
    auto fruit = Circle(64, 68, 44);
    Shadow(c, {fruit});
    c.Part(fruit, Hex("#ff9a2e"));
    c.Fill(Circle(64, 30, 4), Hex("#b86410"));
    c.Part(Ellipse(80, 22, 14, 7), kLeaf, 3);
    // The pores step 9 to the right and alternate between y 84 and 74.
    for (int i = 0; i < 5; ++i)
        c.Fill(Circle(46 + i * 9.f, 84 - (i % 2) * 10.f, 1.6f), Hex("#d97a12"));
}

void Mango(SpriteCanvas& c) {
    auto fruit = Union(Ellipse(62, 70, 40, 34), Circle(82, 58, 26));
    Shadow(c, {fruit});
    c.Part(fruit, Hex("#ffb938"));
    // The blush is not clipped; it keeps its shape only because it lies wholly inside the smaller
    // circle.
    c.Fill(Circle(88, 52, 14), WithAlpha(Hex("#ff7a3a"), 0.6f));
    c.Part(Ellipse(84, 26, 16, 7), kLeaf, 3);
}

void Strawberry(SpriteCanvas& c) {
    // Growing by 10 rounds the triangle into a berry and lifts its top edge from 44 to 34, where
    // the leaves cover it.
    auto berry = Grow(Polygon({{24, 44}, {104, 44}, {64, 108}}), 10);
    Shadow(c, {berry});
    c.Part(berry, Hex("#ef3b4f"));
    const float seeds[7][2] = {{44, 52}, {64, 50}, {84, 52}, {54, 68}, {74, 68}, {64, 86}, {42, 36}};
    for (int i = 0; i < 6; ++i)
        c.Fill(Ellipse(seeds[i][0], seeds[i][1], 2.5f, 4), Hex("#ffe27a"));
    c.Part(Polygon({{38, 30}, {64, 40}, {90, 30}, {74, 22}, {64, 12}, {54, 22}}), kLeaf, 3);
}

void Bean(SpriteCanvas& c) {
    auto bean = Ellipse(64, 64, 36, 48);
    Shadow(c, {bean});
    c.Part(bean, Hex("#7a4526"));
    // Three strokes that share their end points form the curved crease; moving one joint means
    // changing two of them.
    c.Fill(Union({Capsule(64, 22, 56, 46, 4), Capsule(56, 46, 72, 82, 4), Capsule(72, 82, 64, 106, 4)}),
           Hex("#3e2114"));
}

void Carton(SpriteCanvas& c, Rgba label) {
    auto box = Box(64, 78, 32, 36, 4);
    auto gable = Polygon({{32, 44}, {96, 44}, {80, 18}, {48, 18}});
    Shadow(c, {box, gable});
    c.Part(gable, Hex("#f4f7fb"));
    c.Part(Box(64, 14, 16, 5, 2), Hex("#f4f7fb"), 3);
    // The box starts 2 above the lower edge of the gable and covers the seam.
    c.Part(box, kWhite);
    c.Part(Box(64, 82, 24, 16, 6), label, 3);
}

void Jar(SpriteCanvas& c, Rgba content, Rgba lid, bool coin) {
    auto jar = Box(64, 74, 38, 38, 14);
    Shadow(c, {jar});
    c.Part(jar, Hex("#e3f4ff"));
    // The filling starts 24 below the top of the jar and stays 6 clear of its sides, so glass
    // shows around it.
    c.Fill(Box(64, 84, 32, 24, 10), content);
    c.Part(Box(64, 32, 32, 9, 4), lid, 4);
    // The coin variant adds a slot in the lid and a coin on the front; without it the jar is a
    // plain container.
    if (coin) {
        c.Fill(Box(64, 32, 14, 3, 1.5f), kInk);
        c.Part(Circle(64, 82, 14), Hex("#ffc83a"), 3);
    }
}

void Mug(SpriteCanvas& c, Rgba body) {
    auto mug = Box(56, 68, 34, 40, 10);
    auto handle = Ring(92, 66, 16, 10);
    Shadow(c, {mug, handle});
    // The handle is painted first so that the mug covers its inner side.
    c.Part(handle, body);
    c.Part(mug, body);
    c.Fill(Circle(56, 66, 12), WithAlpha(kWhite, 0.8f));
}

void Tumbler(SpriteCanvas& c, Rgba body) {
    auto cup = Polygon({{38, 30}, {90, 30}, {84, 112}, {44, 112}});
    Shadow(c, {cup});
    c.Part(cup, body);
    // The lid's half-width is 30 against 26 for the rim, so it overhangs by 4 on each side.
    c.Part(Box(64, 26, 30, 9, 4), Hex("#3b3340"), 4);
    c.Part(Box(64, 70, 22, 16, 4), Hex("#f6efe6"), 3);
}

void CoffeeMachine(SpriteCanvas& c) {
    auto body = Box(64, 62, 44, 46, 8);
    // The foot is written out here and again where it is painted, so both must be changed
    // together.
    Shadow(c, {body, Box(64, 112, 48, 6, 3)});
    c.Part(Box(64, 112, 48, 6, 3), Hex("#5a5560"), 4);
    c.Part(body, Hex("#d64d4d"));
    c.Part(Box(64, 30, 34, 8, 3), Hex("#3b3340"), 3);
    c.Part(Box(64, 54, 10, 8, 2), kMetal, 3);
    c.Part(Box(52, 88, 12, 12, 3), kWhite, 3);
    c.Part(Circle(84, 84, 8), Hex("#ffd34d"), 3);
}

void Juicer(SpriteCanvas& c) {
    auto base = Box(64, 96, 42, 16, 8);
    auto cone = Polygon({{40, 64}, {88, 64}, {64, 24}});
    Shadow(c, {base, cone});
    c.Part(base, Hex("#ff9a2e"));
    c.Part(Ellipse(64, 72, 40, 10), Hex("#dff3ff"));
    // Painted after the bowl, so the cone stands in front of its rear edge.
    c.Part(cone, Hex("#ffe8b0"));
    c.Part(Circle(96, 44, 12), Hex("#ff9a2e"), 3);
}

void Blender(SpriteCanvas& c) {
    auto base = Box(64, 102, 34, 14, 6);
    auto jar = Polygon({{36, 22}, {92, 22}, {82, 86}, {46, 86}});
    Shadow(c, {base, jar});
    c.Part(base, Hex("#4a7bd9"));
    c.Part(jar, Hex("#dff3ff"));
    // The corners lie on the jar's sloping walls: at y 48 the left wall is at about 36 + 10 * 26 /
    // 64 = 40. A new fill level needs new x values.
    c.Fill(Polygon({{40, 48}, {88, 48}, {82, 84}, {46, 84}}), Hex("#ff7fa6"));
    c.Part(Box(64, 18, 30, 6, 3), Hex("#3b3340"), 3);
    c.Part(Circle(64, 102, 6), kWhite, 3);
}

// `kind` picks the shape of the goods, and values other than 0, 1 and 2 give boxes. Only kind 1
// gets a pane of glass.
void Shelf(SpriteCanvas& c, Rgba wood, Rgba goods1, Rgba goods2, int kind) {
    auto frame = Box(64, 64, 48, 50, 6);
    Shadow(c, {frame});
    c.Part(frame, wood);
    c.Fill(Box(64, 64, 40, 42, 3), Darker(wood, 0.35f));
    for (int row = 0; row < 2; ++row) {
        const float y = 44 + row * 40.f;
        // The board goes before its goods, so they stand in front of it.
        c.Part(Box(64, y + 14, 42, 3, 1), Lighter(wood, 0.2f), 2);
        for (int i = 0; i < 3; ++i) {
            const float x = 40 + i * 24.f;
            // The colours alternate like a chessboard: the upper row starts and ends with the
            // first, the lower row with the second.
            const Rgba g = (i + row) % 2 ? goods2 : goods1;
            if (kind == 0) c.Part(Ellipse(x, y, 10, 12), g, 3);                 // bags
            else if (kind == 1) c.Part(Circle(x, y + 2, 10), g, 3);              // pastries
            else if (kind == 2) c.Part(Box(x, y - 2, 7, 14, 2), g, 3);           // books
            else c.Part(Box(x, y, 9, 11, 3), g, 3);                               // boxes
        }
    }
    // Comes last because the pane is see-through and has to tint the goods behind it.
    if (kind == 1) c.Fill(Box(64, 64, 40, 42, 3), WithAlpha(Hex("#bfe8ff"), 0.25f));
}

// Only the width scales: at 1 the body runs from x 34 to 94, at 1.5 from 19 to 109. The inner pane
// is 8 narrower on each side, so the scale must stay above about 0.27.
void Fridge(SpriteCanvas& c, float widthScale) {
    auto body = Box(64, 64, 30 * widthScale, 52, 8);
    Shadow(c, {body});
    c.Part(body, Hex("#eef3f8"));
    c.Fill(Box(64, 64, 30 * widthScale - 8, 44, 4), Hex("#bfe8ff"));
    for (int i = 0; i < 3; ++i)
        c.Part(Box(64 - 10 * widthScale + i * 10 * widthScale, 50 + (i % 2) * 26.f, 6, 10, 2),
               i % 2 ? Hex("#ff9a2e") : Hex("#5fbf4a"), 2);
    // Placed from the right edge of the body, so the handle stays 14 inside it at each scale.
    c.Part(Capsule(64 + 30 * widthScale - 14, 40, 64 + 30 * widthScale - 14, 60, 3), kMetal, 2);
}

void Basket(SpriteCanvas& c) {
    auto basket = Polygon({{18, 56}, {110, 56}, {96, 108}, {32, 108}});
    // The box cuts off the ring below its centre, leaving an arch.
    auto handle = Subtract(Ring(64, 58, 36, 8), Box(64, 80, 60, 22));
    Shadow(c, {basket, handle});
    c.Part(handle, Hex("#a8683a"));
    // The fruit is painted between handle and basket, so only the part above the rim shows.
    c.Part(Circle(48, 52, 12), Hex("#ff9a2e"), 3);
    c.Part(Circle(74, 50, 12), Hex("#ef3b4f"), 3);
    c.Part(basket, Hex("#d0965a"));
    // Each lower band is 4 shorter at both ends, keeping pace with the narrowing basket.
    for (int i = 0; i < 3; ++i)
        c.Fill(Capsule(28 + i * 4.f, 70 + i * 13.f, 100 - i * 4.f, 70 + i * 13.f, 2), Hex("#9a5e30"));
}

void Table(SpriteCanvas& c, int chairs) {
    std::vector<Sdf> all;
    auto top = Ellipse(64, 56, 40, 14);
    auto leg = Box(64, 86, 5, 26, 2);
    all.push_back(top);
    all.push_back(leg);
    // Four or more chairs draw four and a smaller number draws two. The first two entries are the
    // front chairs, and later ones stand behind the table.
    std::vector<float> xs = chairs >= 4 ? std::vector<float>{14, 114, 36, 92} : std::vector<float>{16, 112};
    for (size_t i = 0; i < xs.size(); ++i) {
        const bool back = i >= 2;
        // These sizes must match the boxes painted below, as the shadow is built from this list.
        all.push_back(Box(xs[i], back ? 36.f : 62.f, 9, back ? 14.f : 30.f, 4));
    }
    Shadow(c, all);
    // Back chairs are painted before the table and front chairs after it, which gives the depth.
    for (size_t i = 2; i < xs.size(); ++i)
        c.Part(Box(xs[i], 36, 9, 14, 4), Hex("#7fb6e6"));
    c.Part(leg, Hex("#8a5a36"));
    c.Part(Box(64, 112, 20, 4, 2), Hex("#8a5a36"), 3);
    c.Part(top, kWood);
    for (size_t i = 0; i < 2 && i < xs.size(); ++i)
        c.Part(Box(xs[i], 62, 9, 30, 4), Hex("#7fb6e6"));
}

void Frame(SpriteCanvas& c, Rgba sky, Rgba hill, Rgba frame) {
    auto f = Box(64, 64, 50, 42, 4);
    Shadow(c, {f});
    c.Part(f, frame);
    auto inner = Box(64, 64, 38, 30, 2);
    c.Fill(inner, sky);
    // Both hills are large circles cut to the picture area, without which they would spill over
    // the frame.
    c.Fill(Intersect(inner, Circle(44, 112, 44)), hill);
    c.Fill(Intersect(inner, Circle(96, 110, 36)), Darker(hill, 0.15f));
    c.Fill(Circle(84, 48, 8), Hex("#fff3a0"));
}

void Plant(SpriteCanvas& c, Rgba leaves, Rgba pot, int leafCount) {
    auto potShape = Polygon({{38, 76}, {90, 76}, {82, 114}, {46, 114}});
    std::vector<Sdf> ls;
    for (int i = 0; i < leafCount; ++i) {
        // Spreads the leaves evenly from -150 to -30 degrees, upward since y runs down: three
        // leaves stand at -150, -90 and -30. A single leaf divides by 1 instead of 0.
        const float a = -150.f + 120.f * float(i) / float(leafCount > 1 ? leafCount - 1 : 1);
        const float x = 64 + CosDeg(a) * 26, y = 60 + SinDeg(a) * 30;
        ls.push_back(Capsule(64, 70, x, y, 11));
    }
    auto leafShape = Union(ls);
    Shadow(c, {potShape, leafShape});
    c.Part(leafShape, leaves);
    // The pot covers the lower ends of the leaves, which all start at one point near its rim.
    c.Part(potShape, pot);
    c.Part(Box(64, 78, 30, 6, 3), Lighter(pot, 0.15f), 3);
}

void Person(SpriteCanvas& c, Rgba shirt, Rgba apron, Rgba hair) {
    auto head = Circle(64, 38, 22);
    auto body = Box(64, 96, 38, 26, 18);
    Shadow(c, {head, body});
    c.Part(body, shirt);
    c.Part(Box(64, 100, 22, 22, 6), apron, 3);
    c.Fill(Capsule(48, 80, 52, 72, 2), Darker(apron, 0.3f));
    c.Fill(Capsule(80, 80, 76, 72, 2), Darker(apron, 0.3f));
    c.Part(head, Hex("#f6c9a0"));
    // Uses the same circle as the head, cut at y 32, so the hair follows the skull exactly.
    c.Fill(Intersect(Circle(64, 38, 22), Box(64, 22, 26, 10)), hair);
    c.Fill(Circle(56, 40, 3), kInk);
    c.Fill(Circle(72, 40, 3), kInk);
    // Removing the upper half of the ring leaves a smile.
    c.Fill(Subtract(Ring(64, 44, 8, 3), Box(64, 38, 12, 6)), kInk);
}

void CafeFront(SpriteCanvas& c, Rgba awning) {
    auto house = Box(64, 76, 48, 38, 4);
    auto roof = Polygon({{10, 42}, {118, 42}, {104, 18}, {24, 18}});
    Shadow(c, {house, roof});
    c.Part(house, Hex("#fbe9d0"));
    c.Part(roof, awning);
    // The stripes are 12 wide and 26 apart at the bottom but 8 wide and 24 apart at the top, so
    // they lean with the awning's sides.
    for (int i = 0; i < 4; ++i)
        c.Fill(Polygon({{20 + i * 26.f, 42}, {32 + i * 26.f, 42}, {36 + i * 24.f, 18}, {28 + i * 24.f, 18}}),
               WithAlpha(kWhite, 0.7f));
    c.Part(Box(46, 88, 12, 24, 3), Hex("#8a5a36"), 3);
    c.Part(Box(82, 76, 16, 12, 3), Hex("#bfe8ff"), 3);
}

void Car(SpriteCanvas& c, Rgba body) {
    // Joined before painting, so no outline runs between the cabin and the lower body.
    auto shell = Union(Box(64, 76, 52, 20, 10), Polygon({{34, 60}, {94, 60}, {82, 34}, {46, 34}}));
    Shadow(c, {shell, Circle(36, 96, 14), Circle(92, 96, 14)});
    c.Part(shell, body);
    c.Fill(Polygon({{44, 58}, {62, 58}, {62, 40}, {50, 40}}), Hex("#bfe8ff"));
    c.Fill(Polygon({{68, 58}, {86, 58}, {78, 40}, {68, 40}}), Hex("#bfe8ff"));
    // The wheels come after the shell and overlap its lower edge.
    c.Part(Circle(36, 96, 14), Hex("#3b3340"), 3);
    c.Part(Circle(92, 96, 14), Hex("#3b3340"), 3);
    c.Fill(Circle(36, 96, 5), kMetal);
    c.Fill(Circle(92, 96, 5), kMetal);
}

void Scooter(SpriteCanvas& c, Rgba body) {
    // This joined shape serves only the shadow. The pieces are painted one by one below for their
    // different colours, so a moved piece must be changed in both places.
    auto frame = Union({Box(62, 84, 30, 10, 6), Capsule(92, 86, 98, 44, 5), Box(46, 54, 22, 18, 5)});
    Shadow(c, {frame, Circle(30, 98, 14), Circle(100, 98, 14)});
    c.Part(Box(46, 54, 22, 18, 5), Hex("#ff9a2e"));
    c.Part(Capsule(92, 86, 98, 44, 5), body, 4);
    c.Part(Capsule(90, 40, 106, 40, 4), Hex("#3b3340"), 3);
    c.Part(Box(62, 84, 30, 10, 6), body);
    c.Part(Circle(30, 98, 14), Hex("#3b3340"), 3);
    c.Part(Circle(100, 98, 14), Hex("#3b3340"), 3);
}

// `extra` adds a badge on top of the same box; a value other than 1, 2 or 3 leaves it plain.
void CardboardBox(SpriteCanvas& c, int extra) {
    auto box = Box(64, 74, 44, 36, 4);
    auto lid = Polygon({{16, 40}, {112, 40}, {104, 28}, {24, 28}});
    Shadow(c, {box, lid});
    c.Part(box, Hex("#d9a066"));
    c.Part(lid, Hex("#e8b57e"));
    c.Fill(Box(64, 56, 8, 18, 1), Hex("#f3d9a8"));
    if (extra == 1) {  // growth: an up arrow
        c.Part(Polygon({{64, 62}, {88, 86}, {74, 86}, {74, 106}, {54, 106}, {54, 86}, {40, 86}}), Hex("#5cc65a"), 4);
    } else if (extra == 2) {  // clean-up: sparkles
        c.Part(Polygon({{96, 6}, {101, 19}, {114, 24}, {101, 29}, {96, 42}, {91, 29}, {78, 24}, {91, 19}}),
               Hex("#ffe066"), 3);
        c.Part(Polygon({{26, 88}, {29, 95}, {36, 98}, {29, 101}, {26, 108}, {23, 101}, {16, 98}, {23, 95}}),
               Hex("#ffe066"), 3);
    } else if (extra == 3) {  // staff: a small person badge
        c.Part(Circle(64, 78, 20), Hex("#4aa3f0"), 4);
        c.Fill(Circle(64, 72, 7), kWhite);
        // The box keeps the upper half of the circle as shoulders, which stay inside the round
        // badge.
        c.Fill(Intersect(Circle(64, 92, 12), Box(64, 86, 14, 6)), kWhite);
    }
}

void WallSwatch(SpriteCanvas& c, Rgba wall, Rgba trim) {
    auto wallShape = Box(64, 64, 48, 48, 10);
    Shadow(c, {wallShape});
    c.Part(wallShape, wall);
    c.Fill(Box(64, 100, 44, 8, 2), trim);
    c.Part(Box(64, 56, 20, 18, 3), Hex("#bfe8ff"), 4);
    // The bar has the same half-height as the window, 18, and divides it into two panes.
    c.Fill(Box(64, 56, 2, 18, 0), kInk);
}

void FloorSwatch(SpriteCanvas& c, Rgba a, Rgba b) {
    auto tile = Polygon({{64, 20}, {116, 64}, {64, 108}, {12, 64}});
    Shadow(c, {tile});
    c.Part(tile, a);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0) {
                const float cx = 51 + i * 26.f - j * 0.f, cy = 42 + j * 22.f + i * 22.f;
                c.Fill(Intersect(tile, Polygon({{cx, cy - 11}, {cx + 13, cy}, {cx, cy + 11}, {cx - 13, cy}})), b);
            }
    // The middle patch sits between those two at (64, 75). Like them, it is cut to the tile.
    c.Fill(Intersect(tile, Polygon({{64, 64}, {77, 75}, {64, 86}, {51, 75}})), b);
}

void Coin(SpriteCanvas& c, Rgba metal, float r) {
    auto coin = Circle(64, 64, r);
    Shadow(c, {coin});
    c.Part(coin, metal);
    // The inner ring scales with the coin: a radius of 40 puts it at 29.6.
    c.Fill(Ring(64, 64, r * 0.74f, 3), Darker(metal, 0.2f));
}

void Bill(SpriteCanvas& c, Rgba paper) {
    auto bill = Box(64, 64, 54, 30, 6);
    Shadow(c, {bill});
    c.Part(bill, paper);
    c.Fill(Box(64, 64, 46, 22, 3), Darker(paper, 0.12f));
    c.Fill(Circle(64, 64, 18), Lighter(paper, 0.35f));
}

void Bolt(SpriteCanvas& c) {
    auto bolt = Polygon({{74, 8}, {30, 72}, {60, 72}, {50, 120}, {98, 50}, {68, 50}});
    Shadow(c, {bolt});
    c.Part(bolt, Hex("#ffd23a"));
}

void Gem(SpriteCanvas& c) {
    auto gem = Polygon({{36, 26}, {92, 26}, {116, 52}, {64, 112}, {12, 52}});
    Shadow(c, {gem});
    c.Part(gem, Hex("#4fd6e8"));
    // The facets lie on the base colour and share the corners (52, 52) and (76, 52), so moving one
    // corner means editing each facet that uses it.
    c.Fill(Polygon({{36, 26}, {52, 52}, {12, 52}}), Hex("#9ff0fb"));
    c.Fill(Polygon({{52, 52}, {76, 52}, {64, 112}}), Hex("#2fb6cc"));
    c.Fill(Polygon({{64, 26}, {76, 52}, {52, 52}}), Hex("#c8f8ff"));
}

void ShoppingBag(SpriteCanvas& c) {
    auto bag = Box(64, 76, 40, 38, 8);
    auto handle = Ring(64, 40, 18, 7);
    Shadow(c, {bag, handle});
    // Only the upper half of the ring is painted. The shadow can use the whole ring because the
    // bag covers the rest.
    c.Part(Subtract(handle, Box(64, 56, 30, 16)), Hex("#8a5a36"), 3);
    c.Part(bag, Hex("#ff8c5a"));
    c.Part(Circle(64, 78, 14), Hex("#fff1d6"), 3);
}

void Clipboard(SpriteCanvas& c) {
    auto board = Box(64, 68, 40, 50, 8);
    Shadow(c, {board});
    c.Part(board, Hex("#b7794a"));
    c.Fill(Box(64, 72, 32, 40, 3), kWhite);
    c.Part(Box(64, 20, 18, 8, 3), Hex("#8a93a0"), 3);
    for (int i = 0; i < 3; ++i) {
        // Two strokes meeting at x 50 form the tick, and the grey line beside it stands for the
        // text. Each row is 18 below the last.
        c.Fill(Capsule(46, 52 + i * 18.f, 50, 58 + i * 18.f, 2.5f), Hex("#5cc65a"));
        c.Fill(Capsule(50, 58 + i * 18.f, 58, 48 + i * 18.f, 2.5f), Hex("#5cc65a"));
        c.Fill(Capsule(64, 54 + i * 18.f, 86, 54 + i * 18.f, 2.5f), Hex("#8a93a0"));
    }
}

void Cloche(SpriteCanvas& c) {
    // The box keeps the upper half of the circle, and the plate painted later hides the flat cut.
    auto dome = Intersect(Circle(64, 86, 46), Box(64, 62, 50, 24));
    auto plate = Box(64, 92, 54, 6, 4);
    Shadow(c, {dome, plate});
    c.Part(dome, kMetal);
    c.Part(Circle(64, 36, 7), kMetal, 3);
    c.Part(plate, Hex("#8a93a0"));
}

void Bank(SpriteCanvas& c) {
    auto roof = Polygon({{10, 44}, {118, 44}, {64, 12}});
    auto base = Box(64, 104, 52, 8, 2);
    // The hall is one solid box in the shadow, so the gaps between the columns cast no light
    // strips.
    Shadow(c, {roof, base, Box(64, 72, 44, 26)});
    c.Part(roof, Hex("#ffd34d"));
    // The step of 22.67 spreads four columns from x 30 to 98, evenly about the centre.
    for (int i = 0; i < 4; ++i)
        c.Part(Box(30 + i * 22.67f, 72, 6, 22, 1), Hex("#eef3f8"), 3);
    c.Part(base, Hex("#ffd34d"));
}

void CashierDesk(SpriteCanvas& c, Rgba counter) {
    auto desk = Box(64, 88, 52, 22, 4);
    auto reg = Box(72, 48, 26, 18, 4);
    Shadow(c, {desk, reg});
    c.Part(reg, Hex("#5a5560"));
    c.Part(Box(72, 44, 18, 8, 2), Hex("#9ff0a0"), 2);
    // Painted after the register, so the counter covers its lower outline.
    c.Part(desk, counter);
    c.Fill(Box(64, 76, 48, 3, 1), Lighter(counter, 0.3f));
}

void TrashCan(SpriteCanvas& c) {
    auto can = Polygon({{34, 36}, {94, 36}, {88, 112}, {40, 112}});
    Shadow(c, {can});
    c.Part(can, Hex("#7aa0b8"));
    for (int i = 0; i < 3; ++i)
        c.Fill(Capsule(52 + i * 12.f, 50, 52 + i * 12.f, 100, 3), Hex("#5a8098"));
    // The lid reaches 6 past the rim on each side, 36 against 30, and covers the top edge of the
    // can.
    c.Part(Box(64, 30, 36, 7, 3), Hex("#5a8098"), 4);
    c.Part(Box(64, 18, 10, 4, 2), Hex("#5a8098"), 3);
}

void PaymentCard(SpriteCanvas& c) {
    auto card = Box(64, 64, 54, 36, 8);
    Shadow(c, {card});
    c.Part(card, Hex("#4a7bd9"));
    // The stripe is as wide as the card. It fits without clipping because it starts at y 39, below
    // the rounded corners that end at 36.
    c.Fill(Box(64, 46, 54, 7, 0), Hex("#233d73"));
    c.Part(Box(36, 70, 11, 9, 3), Hex("#ffd34d"), 2);
    c.Fill(Capsule(60, 86, 96, 86, 3), WithAlpha(kWhite, 0.8f));
}

void Face(SpriteCanvas& c, bool happy) {
    auto face = Circle(64, 64, 50);
    Shadow(c, {face});
    c.Part(face, happy ? Hex("#ffd23a") : Hex("#ff6a4a"));
    c.Fill(Ellipse(46, 54, 6, 9), kInk);
    c.Fill(Ellipse(82, 54, 6, 9), kInk);
    if (happy) {
        // Keeps the lower arc of the ring, which curves up at the ends.
        c.Fill(Intersect(Ring(64, 66, 26, 7), Box(64, 96, 40, 26)), kInk);
    } else {
        // Keeps only the top arc of a ring centred low on the face, so the mouth turns down. The
        // brows then slope toward the nose.
        c.Fill(Intersect(Ring(64, 104, 24, 7), Box(64, 74, 40, 16)), kInk);
        c.Fill(Capsule(32, 36, 54, 44, 4), kInk);
        c.Fill(Capsule(96, 36, 74, 44, 4), kInk);
    }
}

// Ten corners alternate between radius 54 and 24, starting at the top: the first is (64, 14), the
// second about (78, 49). The centre is at y 68 because the star reaches 54 up but only about 44
// down.
void Star(SpriteCanvas& c, Rgba fill, float outline) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -90.f + 36.f * float(i);
        const float r = i % 2 ? 24.f : 54.f;
        pts.push_back({64 + CosDeg(a) * r, 68 + SinDeg(a) * r});
    }
    // Growing softens the points, so the star ends up 4 larger all round than the radii suggest.
    auto star = Grow(Polygon(pts), 4);
    Shadow(c, {star});
    c.Part(star, fill, outline);
}

}  // namespace uiart
