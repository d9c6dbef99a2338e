# The delivery boxes (templates 15001 and 15002): the light stock box and the darker furniture
# box, open-topped cardboard with the tape down their faces and a shipping label, and each one's
# lid flap about its hinge (local x runs into the box, z along the hinge), taped at its free edge.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, export, join, palette, pivot, run  # noqa: E402

WALL = 0.02
FLAP = 0.008


def carton(name, size, board, tape):
    sx, sy, sz = size
    paper, dark, red = palette("Paper"), palette("Dark"), palette("Red")
    lx, ly = sx * 0.22, sy * 0.55
    pivot(join(name, [
        box("Floor", (0, WALL * 0.5, 0), (sx, WALL, sz), board),
        box("Front", (0, sy * 0.5, sz * 0.5 - WALL * 0.5), (sx, sy, WALL), board, bevel=0.004),
        box("Back", (0, sy * 0.5, -sz * 0.5 + WALL * 0.5), (sx, sy, WALL), board, bevel=0.004),
        box("Right", (sx * 0.5 - WALL * 0.5, sy * 0.5, 0), (WALL, sy, sz - 2 * WALL), board),
        box("Left", (-sx * 0.5 + WALL * 0.5, sy * 0.5, 0), (WALL, sy, sz - 2 * WALL), board),
        # The label: an address block, a bar code and a red band.
        box("Label", (lx, ly, sz * 0.5 + 0.001), (0.18, 0.11, 0.002), paper),
        box("LabelBand", (lx, ly + 0.04, sz * 0.5 + 0.0025), (0.18, 0.02, 0.001), red),
        *[box(f"Address{i}", (lx - 0.03, ly + 0.01 - 0.018 * i, sz * 0.5 + 0.0025), (0.1 - 0.02 * i, 0.006, 0.001),
              dark) for i in range(3)],
        *[box(f"Bar{i}", (lx + 0.05 + 0.006 * i, ly - 0.02, sz * 0.5 + 0.0025), (0.003 if i % 2 else 0.0015, 0.04,
                                                                                  0.001), dark) for i in range(6)],
        box("TapeFront", (0, sy * 0.8, sz * 0.5 + 0.001), (0.05, sy * 0.4, 0.002), tape),
        box("TapeBack", (0, sy * 0.8, -sz * 0.5 - 0.001), (0.05, sy * 0.4, 0.002), tape),
        # "This way up" arrows on the sides.
        *[box(f"Arrow{i}{k}", (s * (sx * 0.5 + 0.001), sy * 0.6, 0.04 * (k - 0.5)), (0.002, 0.08, 0.012), dark)
          for i, s in enumerate((-1, 1)) for k in range(2)],
    ]), (0, 0, 0))
    depth = sz * 0.5
    pivot(join(name + "Flap", [
        box("Leaf", (depth * 0.5, FLAP * 0.5, 0), (depth, FLAP, sx), board),
        box("Tape", (depth - 0.025, FLAP + 0.001, 0), (0.05, 0.002, sx), tape),
    ]), (0, 0, 0))


def build():
    carton("BoxItemSmall", (0.8, 0.35, 0.6), palette("Cardboard"), palette("Tape"))
    carton("BoxFurnitureSmall", (1.0, 0.6, 0.8), palette("CardboardDark"), palette("Tape"))
    export("Boxes")


run(build)
