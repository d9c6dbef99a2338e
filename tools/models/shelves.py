# The furniture that carries plates (templates 11101 to 11106): the pastry case with its glass,
# the bean shelf, the small and the two-door fridge with glass doors, the fruit basket stand and
# the product shelf. Each part is one piece of furniture about its floor centre, front at +z, its
# plates' boards included at the templates' own heights; the price tags stay the templates'.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, palette, pivot, run, torus  # noqa: E402


def board(name, top, x, z, w, d, mat, thickness=0.02, bevel=0.004):
    """A shelf board whose top is at `top`."""
    return box(name, (x, top - thickness * 0.5, z), (w, thickness, d), mat, bevel=bevel)


def glass_door(name, centre, w, h, frame, glass, handle_x=None, metal=None):
    """A framed glass door in the x-y plane, its face at centre's z."""
    x, y, z = centre
    t = 0.03
    parts = [
        box(f"{name}Glass", (x, y, z), (w - 2 * t, h - 2 * t, 0.006), glass),
        box(f"{name}Top", (x, y + h * 0.5 - t * 0.5, z), (w, t, 0.02), frame, bevel=0.004),
        box(f"{name}Bottom", (x, y - h * 0.5 + t * 0.5, z), (w, t, 0.02), frame, bevel=0.004),
        box(f"{name}Left", (x - w * 0.5 + t * 0.5, y, z), (t, h - 2 * t, 0.02), frame, bevel=0.004),
        box(f"{name}Right", (x + w * 0.5 - t * 0.5, y, z), (t, h - 2 * t, 0.02), frame, bevel=0.004),
    ]
    if handle_x is not None:
        parts.append(cylinder(f"{name}Handle", (handle_x, y, z + 0.016), 0.01, 0.4, metal))
    return parts


def fridge(name, width, height, depth, columns, shelves, top_height):
    light, metal, glass, blue = palette("Enamel"), palette("Metal"), palette("Glass"), palette("MilkBlue")
    grate, dark = palette("Grate"), palette("Dark")
    hw, hd = width * 0.5, depth * 0.5
    inner = (width - 0.03 * (columns + 1)) / columns
    parts = [
        box(f"{name}SideL", (-hw + 0.015, height * 0.5, 0), (0.03, height, depth), light, bevel=0.008),
        box(f"{name}SideR", (hw - 0.015, height * 0.5, 0), (0.03, height, depth), light, bevel=0.008),
        box(f"{name}Back", (0, height * 0.5, -hd + 0.015), (width - 0.06, height, 0.03), light),
        box(f"{name}Plinth", (0, 0.1, 0), (width, 0.2, depth), light, bevel=0.01),
        box(f"{name}Vent", (0, 0.08, hd + 0.001), (width * 0.6, 0.06, 0.004), palette("Grate")),
        box(f"{name}Crown", (0, height - top_height * 0.5, 0), (width, top_height, depth), light, bevel=0.01),
        box(f"{name}Stripe", (0, height - top_height * 0.5, hd + 0.001), (width * 0.67, top_height * 0.45, 0.004),
            blue, bevel=0.001),
        box(f"{name}Lamp", (0, height - top_height - 0.01, 0), (width - 0.1, 0.012, 0.05), palette("Light")),
    ]
    for c in range(1, columns):
        x = -hw + (inner + 0.03) * c + 0.015
        parts.append(box(f"{name}Divider{c}", (x, height * 0.5, 0), (0.03, height, depth), light))
    door_h = height - 0.2 - top_height - 0.02
    door_y = 0.2 + door_h * 0.5 + 0.01
    for c in range(columns):
        x = -hw + 0.03 + inner * 0.5 + (inner + 0.03) * c
        handle = x + inner * 0.5 - 0.05 if columns == 1 else (x + inner * 0.5 - 0.05 if c == 0 else x - inner * 0.5 + 0.05)
        parts += glass_door(f"{name}Door{c}", (x, door_y, hd - 0.01), inner + 0.02, door_h, metal, glass,
                            handle_x=handle, metal=palette("Chrome"))
        for i, top in enumerate(shelves):
            parts.append(board(f"{name}Shelf{c}_{i}", top, x, 0, inner, depth - 0.07, grate, thickness=0.015))
    parts += [cylinder(f"{name}Foot{i}", (x, 0.01, z), 0.02, 0.02, dark)
              for i, (x, z) in enumerate([(-hw + 0.05, -hd + 0.05), (hw - 0.05, -hd + 0.05),
                                          (-hw + 0.05, hd - 0.05), (hw - 0.05, hd - 0.05)])]
    return pivot(join(name, parts), (0, 0, 0))


def build():
    oak, walnut = palette("WoodLight"), palette("WoodDark")
    enamel, glass, chrome = palette("Enamel"), palette("Glass"), palette("Chrome")
    caramel, light, metal = palette("Caramel"), palette("Light"), palette("Metal")

    # Pastry case: a cream cabinet with a caramel band, an oak counter, glass on three sides with
    # chrome posts, the worker's back of walnut, a lit oak top; three white trays inside.
    case = [
        box("Cabinet", (0, 0.25, 0), (1.8, 0.5, 0.7), enamel, bevel=0.01),
        box("Band", (0, 0.25, 0.351), (1.7, 0.08, 0.004), caramel),
        box("Kick", (0, 0.03, 0.352), (1.76, 0.06, 0.004), palette("Dark")),
        box("Ledge", (0, 0.5, 0), (1.8, 0.02, 0.7), oak, bevel=0.004),
        box("FrontGlass", (0, 0.81, 0.34), (1.74, 0.6, 0.008), glass),
        box("SideGlassL", (-0.885, 0.81, 0), (0.008, 0.6, 0.66), glass),
        box("SideGlassR", (0.885, 0.81, 0), (0.008, 0.6, 0.66), glass),
        box("BackPanel", (0, 0.81, -0.34), (1.78, 0.6, 0.01), walnut),
        box("Top", (0, 1.125, 0), (1.8, 0.05, 0.7), oak, bevel=0.008),
        box("LampStrip", (0, 1.095, 0), (1.6, 0.01, 0.04), light),
        *[cylinder(f"Post{i}", (x, 0.81, z), 0.012, 0.6, chrome)
          for i, (x, z) in enumerate([(-0.885, 0.34), (0.885, 0.34), (-0.885, -0.34), (0.885, -0.34)])],
        *[board(f"Tray{i}", 0.53, x, 0.02, 0.56, 0.58, light, thickness=0.02) for i, x in enumerate((-0.58, 0, 0.58))],
    ]
    pivot(join("PastryCase", case), (0, 0, 0))

    # Bean shelf: oak sides, a walnut back and plinth, three oak shelves with brass brackets, a
    # walnut crown with a chalk board for the beans.
    bean = [
        box("SideL", (-0.485, 0.75, 0), (0.03, 1.5, 0.45), oak, bevel=0.005),
        box("SideR", (0.485, 0.75, 0), (0.03, 1.5, 0.45), oak, bevel=0.005),
        box("Back", (0, 0.75, -0.21), (0.94, 1.5, 0.03), walnut),
        box("Plinth", (0, 0.05, 0), (0.94, 0.1, 0.45), walnut, bevel=0.004),
        box("Crown", (0, 1.49, 0), (1.0, 0.02, 0.45), walnut, bevel=0.004),
        box("Chalk", (0, 1.43, -0.19), (0.6, 0.1, 0.01), palette("Dark"), bevel=0.003),
        *[board(f"Shelf{i}", top, 0, 0.01, 0.94, 0.38, oak) for i, top in enumerate((0.4, 0.85, 1.3))],
        *[box(f"Lip{i}", (0, top + 0.012, 0.2), (0.9, 0.024, 0.012), walnut, bevel=0.003)
          for i, top in enumerate((0.4, 0.85, 1.3))],
    ]
    pivot(join("BeanShelf", bean), (0, 0, 0))

    fridge("FridgeSmall", 0.75, 1.4, 0.65, 1, (0.22, 0.78), 0.1)
    fridge("FridgeMedium", 1.35, 1.8, 0.65, 2, (0.22, 0.9), 0.16)

    # Fruit basket stand: four turned walnut legs with rails, an oak top, two wicker baskets with
    # rolled rims.
    wicker = palette("Wicker")
    stand = [
        *[cylinder(f"Leg{i}", (x, 0.34, z), 0.025, 0.68, walnut, vertices=12)
          for i, (x, z) in enumerate([(-0.6, 0.28), (0.6, 0.28), (-0.6, -0.28), (0.6, -0.28)])],
        box("RailF", (0, 0.15, 0.28), (1.2, 0.03, 0.02), walnut),
        box("RailB", (0, 0.15, -0.28), (1.2, 0.03, 0.02), walnut),
        box("Top", (0, 0.68, 0), (1.3, 0.04, 0.65), oak, bevel=0.008),
    ]
    for k, cx in enumerate((-0.32, 0.32)):
        stand += [
            board(f"Floor{k}", 0.72, cx, 0, 0.56, 0.56, wicker, thickness=0.02),
            box(f"WallF{k}", (cx, 0.76, 0.28), (0.6, 0.12, 0.03), wicker, bevel=0.008),
            box(f"WallB{k}", (cx, 0.76, -0.28), (0.6, 0.12, 0.03), wicker, bevel=0.008),
            box(f"WallL{k}", (cx - 0.285, 0.76, 0), (0.03, 0.12, 0.53), wicker, bevel=0.008),
            box(f"WallR{k}", (cx + 0.285, 0.76, 0), (0.03, 0.12, 0.53), wicker, bevel=0.008),
            box(f"RimF{k}", (cx, 0.82, 0.28), (0.62, 0.02, 0.04), walnut, bevel=0.008),
            box(f"RimB{k}", (cx, 0.82, -0.28), (0.62, 0.02, 0.04), walnut, bevel=0.008),
        ]
    pivot(join("Basket", stand), (0, 0, 0))

    # Product shelf: light oak throughout, a thin back, three shelves on a plinth.
    shelf = [
        box("SideL", (-0.485, 0.75, 0), (0.03, 1.5, 0.42), oak, bevel=0.005),
        box("SideR", (0.485, 0.75, 0), (0.03, 1.5, 0.42), oak, bevel=0.005),
        box("Back", (0, 0.75, -0.2), (0.94, 1.5, 0.02), oak),
        box("Plinth", (0, 0.04, 0), (0.94, 0.08, 0.42), walnut, bevel=0.004),
        box("Crown", (0, 1.49, 0), (1.0, 0.02, 0.42), oak, bevel=0.004),
        *[board(f"Shelf{i}", top, 0, 0.01, 0.94, 0.4, oak) for i, top in enumerate((0.1, 0.55, 1.0))],
    ]
    pivot(join("ProductShelf", shelf), (0, 0, 0))

    export("Shelves")


run(build)
