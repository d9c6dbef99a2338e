# The decorations (templates 12001 to 12014), each looking like what the shop calls it: six
# framed prints for the wall (a sunset, a coffee cup poster, a botanical print, a city skyline,
# an abstract canvas and a vintage map), six potted plants for the floor (a little fern, a
# succulent bowl, a snake plant, a money tree, a column cactus and a peace lily) and two wall
# shelves, one of books and one of small plants.
#
# A wall piece hangs with its back on the wall at z = 0 and its face towards +z; a floor piece
# stands on its pot's centre.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, ellipsoid, export, join, lathe, material, palette, pivot, run, torus  # noqa: E402

W, H = 0.5, 0.4          # a print's outer size
CANVAS = (0.44, 0.34)
FACE = 0.031             # the canvas's face
M = 0.034                # the motif's plane


def flat(name, at, size, mat, euler=(0, 0, 0), z=M + 0.001):
    """A flat shape of the motif, `size` across x and y."""
    return box(name, (at[0], at[1], z), (size[0], size[1], 0.002), mat, euler=euler)


def disc(name, at, r, mat, z=M + 0.001, vertices=20):
    return cylinder(name, (at[0], at[1], z), r, 0.002, mat, axis="z", vertices=vertices)


def picture(name, frame, canvas, motif):
    fw = 0.035
    parts = [
        box(f"{name}Back", (0, 0, 0.006), (W - 0.02, H - 0.02, 0.012), palette("CardboardDark")),
        box(f"{name}Canvas", (0, 0, FACE - 0.002), (CANVAS[0] + 0.01, CANVAS[1] + 0.01, 0.004), canvas),
        box(f"{name}Top", (0, H * 0.5 - fw * 0.5, 0.015), (W, fw, 0.03), frame, bevel=0.008, segments=2),
        box(f"{name}Bottom", (0, -H * 0.5 + fw * 0.5, 0.015), (W, fw, 0.03), frame, bevel=0.008, segments=2),
        box(f"{name}Left", (-W * 0.5 + fw * 0.5, 0, 0.015), (fw, H - 2 * fw, 0.03), frame, bevel=0.008, segments=2),
        box(f"{name}Right", (W * 0.5 - fw * 0.5, 0, 0.015), (fw, H - 2 * fw, 0.03), frame, bevel=0.008, segments=2),
    ]
    return pivot(join(name, parts + motif), (0, 0, 0))


def pot(name, radius, height, mat, soil=True):
    """A tapered pot with a rolled rim, standing on y = 0, and its soil."""
    parts = [lathe(f"{name}Pot", (0, 0, 0), [(radius * 0.72, 0.0), (radius * 0.78, 0.01), (radius * 0.95, height * 0.88),
                                            (radius, height * 0.9), (radius, height), (radius * 0.9, height)],
                   mat, vertices=20)]
    if soil:
        parts.append(cylinder(f"{name}Soil", (0, height * 0.93, 0), radius * 0.9, 0.01, palette("Soil"), vertices=20))
    return parts


def ring_of_leaves(name, centre, count, length, width, tilt, mat, yaw0=0.0, thick=0.012, lift=0.0):
    """Leaves spread round `centre`, each `tilt` degrees off the upright, their bases at the centre."""
    out = []
    for i in range(count):
        yaw = yaw0 + 360.0 * i / count
        a = math.radians(yaw)
        t = math.radians(tilt)
        # The leaf's middle sits half its length out along its own direction.
        dx = math.sin(t) * math.sin(a) * length * 0.5
        dz = math.sin(t) * math.cos(a) * length * 0.5
        dy = math.cos(t) * length * 0.5 + lift
        out.append(ellipsoid(f"{name}{i}", (centre[0] + dx, centre[1] + dy, centre[2] + dz), (width, length, thick),
                             mat, euler=(tilt, yaw, 0), segments=6))
    return out


def build():
    walnut, oak, dark, gold = palette("WoodDark"), palette("WoodLight"), palette("Dark"), palette("Brass")
    paper, cream, light = palette("Paper"), palette("Cream"), palette("Light")
    leaf, leaf_dark, pot_mat = palette("Leaf"), palette("LeafDark"), palette("Pot")
    sky = material("Dusk", (0.98, 0.62, 0.34), "paper", (0.95, 0.50, 0.32))
    sea = material("Sea", (0.22, 0.36, 0.58), "paper", (0.18, 0.30, 0.50))
    sun = material("Sun", (1.0, 0.86, 0.36))
    hill = material("Hill", (0.30, 0.22, 0.28))
    night = material("Night", (0.16, 0.20, 0.42), "paper", (0.12, 0.15, 0.34))
    tower = material("Tower", (0.08, 0.09, 0.14))
    lit = material("LitWindow", (1.0, 0.86, 0.45))
    red, blue, mango, mint = (material("PaintRed", (0.86, 0.22, 0.18)), material("PaintBlue", (0.18, 0.34, 0.70)),
                              material("PaintYellow", (0.98, 0.76, 0.22)), material("PaintMint", (0.55, 0.85, 0.72)))
    parchment = material("Parchment", (0.90, 0.80, 0.58), "paper", (0.80, 0.68, 0.46))
    land = material("Land", (0.62, 0.60, 0.38), "paper", (0.52, 0.50, 0.30))
    ink = material("Ink", (0.36, 0.22, 0.14))
    coffee = palette("CoffeeBrown")

    # Sunset Print: an orange sky, the sun half down behind a blue sea, dark hills at the side.
    picture("Picture1", walnut, sky, [
        disc("Sun", (0.02, -0.03), 0.075, sun, z=M),
        flat("Sea", (0, -0.11), (CANVAS[0], 0.12), sea),
        flat("Glint1", (0.02, -0.075), (0.09, 0.006), sun),
        flat("Glint2", (0.02, -0.1), (0.06, 0.006), sun),
        flat("Glint3", (0.02, -0.125), (0.035, 0.006), sun),
        flat("HillL", (-0.14, -0.08), (0.12, 0.12), hill, euler=(0, 0, 45), z=M),
        flat("HillR", (0.15, -0.09), (0.1, 0.1), hill, euler=(0, 0, 45), z=M),
    ])
    # Coffee Cup Poster: a red header band, a cup on its saucer, curls of steam.
    picture("Picture2", dark, cream, [
        flat("Header", (0, 0.135), (CANVAS[0], 0.05), red),
        flat("Cup", (0, -0.04), (0.14, 0.11), coffee),
        flat("Coffee", (0, 0.012), (0.13, 0.012), palette("CoffeeBrown")),
        torus("Handle", (0.085, -0.035, M + 0.001), 0.028, 0.007, coffee, euler=(90, 0, 0)),
        flat("Saucer", (0, -0.105), (0.22, 0.018), coffee),
        *[torus(f"Steam{i}", (x, 0.06 + 0.01 * i, M + 0.001), 0.02, 0.004, light, euler=(90, 0, 0), arc=0.5)
          for i, x in enumerate((-0.035, 0.0, 0.035))],
    ])
    # Botanical Print: a stem with paired leaves on paper, in an oak frame.
    stem = [flat("Stem", (0, -0.02), (0.008, 0.26), leaf_dark)]
    for i, y in enumerate((-0.11, -0.05, 0.01, 0.07)):
        for side in (-1, 1):
            stem.append(ellipsoid(f"Leaf{i}{side}", (side * 0.045, y, M + 0.001), (0.085, 0.035, 0.003),
                                  leaf if side > 0 else leaf_dark, euler=(0, 0, side * 30), segments=8))
    stem.append(ellipsoid("Bud", (0, 0.125, M + 0.001), (0.03, 0.045, 0.003), mango, segments=8))
    picture("Picture3", oak, paper, stem)
    # City Skyline Print: towers against a night sky with lit windows and a moon, in brass.
    towers = []
    for i, (x, h, w) in enumerate([(-0.18, 0.12, 0.07), (-0.11, 0.2, 0.06), (-0.045, 0.14, 0.06), (0.02, 0.24, 0.05),
                                   (0.08, 0.16, 0.07), (0.15, 0.1, 0.06), (0.195, 0.18, 0.04)]):
        y = -CANVAS[1] * 0.5 + h * 0.5
        towers.append(flat(f"Tower{i}", (x, y), (w, h), tower))
        for k in range(int(h / 0.05)):
            towers.append(box(f"Window{i}_{k}", (x + (0.012 if k % 2 else -0.012), y + h * 0.5 - 0.03 - 0.045 * k,
                                                 M + 0.003), (0.012, 0.014, 0.002), lit))
    towers.append(disc("Moon", (0.14, 0.1), 0.025, cream))
    picture("Picture4", gold, night, towers)
    # Abstract Canvas: bold blocks of paint on white, a thin black frame.
    picture("Picture5", dark, light, [
        disc("Circle", (-0.08, 0.04), 0.085, red),
        flat("Block", (0.1, -0.04), (0.16, 0.2), blue),
        flat("Bar", (-0.02, -0.1), (0.3, 0.03), mango, euler=(0, 0, 12)),
        flat("Wedge", (0.12, 0.1), (0.08, 0.08), mint, euler=(0, 0, 45)),
        flat("Line", (0.0, 0.02), (0.006, 0.3), dark),
    ])
    # Vintage Map: coasts on parchment, a dashed route and a compass rose.
    route = [flat(f"Route{i}", (-0.13 + 0.035 * i, -0.06 + 0.018 * i * (1 if i < 4 else -1) + (0.14 if i >= 4 else 0)),
                  (0.018, 0.005), red) for i in range(8)]
    picture("Picture6", walnut, parchment, [
        ellipsoid("Land1", (-0.11, -0.02, M), (0.16, 0.2, 0.002), land, euler=(0, 0, 20), segments=12),
        ellipsoid("Land2", (0.1, 0.05, M), (0.18, 0.12, 0.002), land, euler=(0, 0, -15), segments=12),
        ellipsoid("Isle", (0.04, -0.1, M), (0.05, 0.03, 0.002), land, segments=10),
        *route,
        flat("RoseNS", (0.16, -0.1), (0.008, 0.07), ink),
        flat("RoseEW", (0.16, -0.1), (0.07, 0.008), ink),
        flat("RoseX", (0.16, -0.1), (0.04, 0.005), ink, euler=(0, 0, 45)),
        flat("RoseY", (0.16, -0.1), (0.04, 0.005), ink, euler=(0, 0, -45)),
        flat("Title", (-0.1, 0.13), (0.16, 0.02), ink),
    ])

    # Little Fern: arching fronds out of a terracotta pot.
    fronds = (ring_of_leaves("Frond", (0, 0.26, 0), 9, 0.42, 0.11, 58, leaf, thick=0.01) +
              ring_of_leaves("Crown", (0, 0.27, 0), 6, 0.52, 0.09, 25, leaf_dark, yaw0=30, thick=0.01))
    pivot(join("Plant1", pot("P1", 0.15, 0.28, pot_mat) + fronds), (0, 0, 0))

    # Succulent Pot: a low white bowl of plump rosettes and pebbles.
    sage = material("Succulent", (0.52, 0.70, 0.55), "leaf", (0.40, 0.58, 0.45), roughness=0.5, scale=2)
    blush = material("SucculentTip", (0.80, 0.55, 0.60))
    bowl = [lathe("Bowl", (0, 0, 0), [(0.09, 0.0), (0.13, 0.03), (0.16, 0.1), (0.165, 0.12), (0.155, 0.12)],
                  palette("Enamel"), vertices=24),
            cylinder("Pebbles", (0, 0.105, 0), 0.15, 0.01, palette("Soil"), vertices=20)]
    for k, (cx, cz, s) in enumerate([(0.0, 0.0, 1.0), (-0.08, 0.05, 0.75), (0.08, -0.04, 0.8), (0.05, 0.08, 0.6)]):
        c = (cx, 0.11, cz)
        bowl += ring_of_leaves(f"Outer{k}", c, 8, 0.1 * s, 0.05 * s, 70, sage, thick=0.022 * s)
        bowl += ring_of_leaves(f"Inner{k}", c, 5, 0.07 * s, 0.04 * s, 35, blush if k % 2 else sage, yaw0=20,
                               thick=0.02 * s)
    pivot(join("Plant2", bowl), (0, 0, 0))

    # Snake Plant: stiff upright sword leaves, banded dark green.
    snake = material("SnakeLeaf", (0.22, 0.45, 0.22), "leaf", (0.10, 0.26, 0.12), roughness=0.5, scale=4)
    blades = []
    for i, (yaw, tilt, h) in enumerate([(0, 6, 0.5), (70, 12, 0.44), (140, 9, 0.48), (210, 14, 0.4), (280, 8, 0.46),
                                        (35, 18, 0.36), (175, 20, 0.34)]):
        a, t = math.radians(yaw), math.radians(tilt)
        blades.append(ellipsoid(f"Blade{i}", (math.sin(t) * math.sin(a) * h * 0.5, 0.22 + math.cos(t) * h * 0.5,
                                              math.sin(t) * math.cos(a) * h * 0.5), (0.06, h, 0.014), snake,
                                euler=(tilt, yaw, 0), segments=8))
    pivot(join("Plant3", pot("P3", 0.125, 0.24, pot_mat) + blades), (0, 0, 0))

    # Money Tree: a braided trunk out of a dark pot, hands of five leaves at its crown.
    bark = palette("Bark")
    tree = pot("P4", 0.15, 0.26, dark)
    for i in range(3):
        yaw = 120 * i
        tree.append(cylinder(f"Trunk{i}", (0.012 * math.sin(math.radians(yaw)), 0.43, 0.012 * math.cos(math.radians(yaw))),
                             0.012, 0.36, bark, vertices=8, euler=(6 * math.cos(math.radians(yaw)), 0,
                                                                 -6 * math.sin(math.radians(yaw)))))
    for k, (cx, cy, cz) in enumerate([(0, 0.68, 0), (0.1, 0.62, 0.04), (-0.09, 0.63, -0.05), (0.02, 0.64, -0.11),
                                      (-0.04, 0.65, 0.1)]):
        tree += ring_of_leaves(f"Hand{k}", (cx, cy, cz), 5, 0.12, 0.05, 62, leaf if k % 2 else leaf_dark,
                               yaw0=17 * k, thick=0.008)
    pivot(join("Plant4", tree), (0, 0, 0))

    # Potted Cactus: a ribbed column with two arms and a pink flower, in a wide terracotta pot.
    cactus = material("Cactus", (0.30, 0.56, 0.32), "check", (0.22, 0.44, 0.24), roughness=0.6, scale=3)
    col = [(0.07, 0.0), (0.075, 0.05), (0.075, 0.88), (0.06, 0.94), (0.03, 0.97), (0.0, 0.975)]
    pivot(join("Plant5", pot("P5", 0.175, 0.3, pot_mat) + [
        lathe("Column", (0, 0.28, 0), col, cactus, vertices=12),
        cylinder("ArmLOut", (-0.11, 0.62, 0), 0.035, 0.09, cactus, axis="x", vertices=10),
        lathe("ArmL", (-0.14, 0.6, 0), [(0.04, 0.0), (0.04, 0.2), (0.025, 0.24), (0.0, 0.25)], cactus, vertices=10),
        cylinder("ArmROut", (0.1, 0.78, 0), 0.03, 0.08, cactus, axis="x", vertices=10),
        lathe("ArmR", (0.13, 0.76, 0), [(0.035, 0.0), (0.035, 0.15), (0.02, 0.19), (0.0, 0.2)], cactus, vertices=10),
        *ring_of_leaves("Petal", (0, 1.24, 0), 6, 0.05, 0.03, 60, material("Blossom", (0.95, 0.45, 0.62)), thick=0.01),
    ]), (0, 0, 0))

    # Peace Lily: glossy arching leaves and three white spathes on stalks.
    spathe = material("Spathe", (0.98, 0.98, 0.94), roughness=0.3)
    lily = pot("P6", 0.11, 0.2, light) + ring_of_leaves("LilyLeaf", (0, 0.2, 0), 8, 0.26, 0.09, 50, leaf_dark,
                                                         thick=0.01)
    for i, (x, z, h) in enumerate([(0.02, 0.03, 0.22), (-0.04, -0.02, 0.2), (0.03, -0.04, 0.18)]):
        lily.append(cylinder(f"Stalk{i}", (x, 0.2 + h * 0.5, z), 0.004, h, leaf, vertices=6))
        lily.append(ellipsoid(f"Spathe{i}", (x, 0.2 + h + 0.04, z + 0.01), (0.05, 0.09, 0.02), spathe, euler=(15, 0, 0),
                              segments=8))
        lily.append(cylinder(f"Spadix{i}", (x, 0.2 + h + 0.04, z + 0.02), 0.007, 0.05, cream, vertices=6))
    pivot(join("Plant6", lily), (0, 0, 0))

    # The wall shelves: an oak board on two steel brackets, books and a box on one, three small
    # trailing plants on the other.
    def shelf_board(name):
        return [box(f"{name}Board", (0, -0.1, 0.13), (0.8, 0.03, 0.26), oak, bevel=0.006),
                box(f"{name}BracketL", (-0.3, -0.16, 0.06), (0.03, 0.1, 0.12), palette("Metal"), bevel=0.004),
                box(f"{name}BracketR", (0.3, -0.16, 0.06), (0.03, 0.1, 0.12), palette("Metal"), bevel=0.004)]
    book_colours = [red, blue, mango, mint, coffee, material("PaintPink", (0.95, 0.6, 0.72)), night]
    books, x = shelf_board("Books"), -0.34
    for i, c in enumerate(book_colours):
        h = 0.18 + 0.02 * (i % 3)
        w = 0.035 + 0.008 * (i % 2)
        books.append(box(f"Book{i}", (x, -0.085 + h * 0.5, 0.12), (w, h, 0.17), c, bevel=0.003))
        books.append(box(f"Band{i}", (x, -0.085 + h * 0.75, 0.206), (w * 0.8, 0.012, 0.002), gold))
        x += w + 0.008
    books.append(box("Leaning", (x + 0.05, -0.085 + 0.09, 0.12), (0.035, 0.19, 0.16), blue, euler=(0, 0, -18),
                     bevel=0.003))
    books.append(box("KeepBox", (0.22, -0.05, 0.13), (0.2, 0.07, 0.15), cream, bevel=0.004))
    books.append(lathe("Vase", (0.25, -0.015, 0.13), [(0.02, 0.0), (0.03, 0.04), (0.02, 0.1), (0.022, 0.17)],
                       material("Celadon", (0.55, 0.75, 0.68), roughness=0.2), vertices=12))
    pivot(join("BookShelf", books), (0, 0, 0))

    plants = shelf_board("Plants")
    for i, x in enumerate((-0.25, 0.0, 0.25)):
        plants += [lathe(f"ShelfPot{i}", (x, -0.085, 0.13), [(0.035, 0.0), (0.05, 0.1), (0.052, 0.11)], pot_mat,
                         vertices=14),
                   cylinder(f"ShelfSoil{i}", (x, 0.02, 0.13), 0.046, 0.006, palette("Soil"), vertices=12)]
        plants += ring_of_leaves(f"ShelfLeaf{i}_", (x, 0.02, 0.13), 7, 0.16, 0.05, 30 + 8 * i,
                                 leaf_dark if i == 1 else leaf, thick=0.008)
        # A trail hanging over the board's front.
        plants += [ellipsoid(f"Trail{i}_{k}", (x + 0.02 * (k % 2), -0.08 - 0.04 * k, 0.25), (0.04, 0.03, 0.008), leaf,
                             euler=(0, 0, 25 * (k % 2)), segments=6) for k in range(3 if i != 1 else 2)]
    pivot(join("PlantShelf", plants), (0, 0, 0))

    export("Decorations")


run(build)
