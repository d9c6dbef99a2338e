# The trash cans (templates 14001 and 14002): the wheeled green bin by the door, its lid a part of
# its own about the hinge along its back top edge, and the indoor steel bin with its black liner
# folded over the rim. The bins' fronts, where the staff stand, face -z.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, lathe, material, palette, pivot, run, torus  # noqa: E402

W, H, D = 0.6, 1.0, 0.6      # wheeled bin
IW, IH = 0.45, 0.8            # indoor bin


def build():
    green = material("BinGreen", (0.26, 0.52, 0.28), "stone", (0.22, 0.46, 0.24), roughness=0.55, scale=2)
    lid_green = material("BinLid", (0.16, 0.40, 0.20), "stone", (0.13, 0.34, 0.17), roughness=0.5, scale=2)
    dark, rubber, light, steel = palette("Dark"), palette("Rubber"), palette("Light"), palette("Metal")
    hz = D * 0.5

    # The body narrows towards its foot; ribs run down its sides; the axle and wheels at the back.
    pivot(join("TrashCan", [
        box("Body", (0, 0.06 + (H - 0.1) * 0.5, 0), (W - 0.04, H - 0.1, D - 0.06), green, bevel=0.03, segments=2),
        box("Foot", (0, 0.04, -0.02), (W - 0.12, 0.08, D - 0.16), green, bevel=0.02),
        box("Collar", (0, H - 0.05, 0), (W, 0.06, D), lid_green, bevel=0.012),
        *[box(f"Rib{i}", (x, 0.5, -hz + 0.025), (0.03, 0.6, 0.012), lid_green, bevel=0.004)
          for i, x in enumerate((-0.2, 0.2))],
        box("Label", (0, H * 0.55, -hz + 0.025), (0.3, 0.2, 0.01), light, bevel=0.003),
        *[box(f"Arrow{i}", (0.045 * (i - 1), H * 0.55, -hz + 0.019), (0.03, 0.09, 0.004), lid_green,
              euler=(0, 0, 30 * (i - 1))) for i in range(3)],
        cylinder("Handle", (0, H - 0.1, hz + 0.03), 0.018, W - 0.1, dark, axis="x", vertices=12),
        cylinder("Axle", (0, 0.06, hz - 0.06), 0.012, W * 0.8, steel, axis="x", vertices=8),
        *[cylinder(f"Wheel{i}", (x, 0.06, hz - 0.06), 0.06, 0.04, rubber, axis="x", vertices=16, bevel=0.008)
          for i, x in enumerate((-W * 0.4, W * 0.4))],
        *[cylinder(f"Hub{i}", (x * 1.07, 0.06, hz - 0.06), 0.025, 0.008, steel, axis="x", vertices=12)
          for i, x in enumerate((-W * 0.4, W * 0.4))],
    ]), (0, 0, 0))
    hinge = (0, H - 0.02, hz)
    pivot(join("TrashCanLid", [
        box("LidTop", (0, H - 0.005, 0), (W + 0.02, 0.03, D + 0.02), lid_green, bevel=0.01, segments=2),
        box("LidGrip", (0, H + 0.015, -D + 0.04 + hz), (0.2, 0.02, 0.04), dark, bevel=0.005),
    ]), hinge)

    # Indoor bin: a brushed steel drum with a rolled rim, a black liner folded over it, a dark foot.
    pivot(join("TrashCanIndoor", [
        lathe("Drum", (0, 0.02, 0), [(IW * 0.46, 0.0), (IW * 0.47, 0.01), (IW * 0.5, IH - 0.05), (IW * 0.5, IH - 0.03)],
              steel, vertices=24),
        lathe("Liner", (0, IH - 0.06, 0), [(IW * 0.49, 0.0), (IW * 0.51, 0.02), (IW * 0.515, 0.05), (IW * 0.48, 0.05),
                                          (IW * 0.45, 0.03)], rubber, vertices=24),
        cylinder("Inside", (0, IH - 0.03, 0), IW * 0.45, 0.01, dark, vertices=20),
        lathe("Base", (0, 0, 0), [(IW * 0.47, 0.0), (IW * 0.51, 0.004), (IW * 0.51, 0.02), (IW * 0.47, 0.024)],
              dark, vertices=24),
        box("Badge", (0, IH * 0.55, -IW * 0.5 - 0.002), (0.1, 0.06, 0.004), light, bevel=0.002),
    ]), (0, 0, 0))

    export("TrashCans")


run(build)
