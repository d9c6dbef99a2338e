# The dining furniture (templates 11501 and 11502): a round bistro table on a cast pedestal, a
# square family table on turned legs, and the chair that goes with both (its back at -z, away
# from the table, the seat facing +z).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, lathe, material, pivot, run  # noqa: E402

TABLE = 0.75  # table height
SEAT = 0.46   # seat height


def build():
    oak = material("Oak", (0.74, 0.55, 0.36), "wood", (0.56, 0.38, 0.22), roughness=0.45)
    walnut = material("Walnut", (0.40, 0.26, 0.16), "wood", (0.27, 0.16, 0.09), roughness=0.5)
    iron = material("Iron", (0.16, 0.16, 0.17), "metal", (0.10, 0.10, 0.11), roughness=0.4, metallic=1.0)
    cushion = material("Cushion", (0.62, 0.20, 0.18), "fabric", (0.50, 0.14, 0.13), roughness=0.9)

    # Bistro table: a round oak top with a rounded edge on an iron pedestal and a disc foot.
    pivot(join("BistroTable", [
        lathe("Top", (0, TABLE - 0.04, 0), [(0.0, 0.0), (0.43, 0.0), (0.45, 0.012), (0.45, 0.03), (0.435, 0.04),
                                             (0.0, 0.04)], oak, vertices=48),
        lathe("Apron", (0, TABLE - 0.07, 0), [(0.3, 0.0), (0.3, 0.03)], walnut, vertices=32),
        lathe("Pedestal", (0, 0.0, 0), [(0.0, 0.0), (0.25, 0.0), (0.25, 0.015), (0.2, 0.03), (0.05, 0.06),
                                        (0.035, 0.12), (0.035, TABLE - 0.1), (0.06, TABLE - 0.07),
                                        (0.0, TABLE - 0.07)], iron, vertices=32),
    ]), (0, 0, 0))

    # Family table: a square top with bevelled edges, an apron and four tapered legs.
    side, leg = 1.15, 1.15 * 0.5 - 0.06
    legs = []
    for i, (x, z) in enumerate([(-leg, -leg), (leg, -leg), (-leg, leg), (leg, leg)]):
        legs.append(lathe(f"Leg{i}", (x, 0, z), [(0.0, 0.0), (0.022, 0.0), (0.025, 0.05), (0.03, TABLE - 0.15),
                                                 (0.032, TABLE - 0.1), (0.032, TABLE - 0.04), (0.0, TABLE - 0.04)],
                          walnut, vertices=12))
    pivot(join("FamilyTable", [
        box("Top", (0, TABLE - 0.02, 0), (side, 0.04, side), oak, bevel=0.012, segments=3),
        box("Apron", (0, TABLE - 0.08, 0), (side - 0.12, 0.08, side - 0.12), walnut, bevel=0.005),
        *legs,
    ]), (0, 0, 0))

    # Chair: a seat with a cushion, four legs with stretchers, a back with two slats.
    w, d = 0.46, 0.46
    lx, lz = w * 0.5 - 0.035, d * 0.5 - 0.035
    parts = [
        box("Seat", (0, SEAT - 0.02, 0), (w, 0.04, d), oak, bevel=0.008, segments=3),
        box("Cushion", (0, SEAT + 0.012, 0.01), (w - 0.06, 0.03, d - 0.08), cushion, bevel=0.012, segments=3),
        box("BackRail", (0, SEAT + 0.38, -lz), (w - 0.02, 0.07, 0.03), oak, bevel=0.008, segments=3),
        box("Slat0", (-0.09, SEAT + 0.2, -lz), (0.05, 0.3, 0.02), walnut, bevel=0.004),
        box("Slat1", (0.09, SEAT + 0.2, -lz), (0.05, 0.3, 0.02), walnut, bevel=0.004),
        box("StretcherL", (-lx, 0.15, 0), (0.02, 0.02, d - 0.08), walnut),
        box("StretcherR", (lx, 0.15, 0), (0.02, 0.02, d - 0.08), walnut),
    ]
    for i, (x, z) in enumerate([(-lx, -lz), (lx, -lz), (-lx, lz), (lx, lz)]):
        top = SEAT + 0.42 if z < 0 else SEAT - 0.04
        parts.append(box(f"Leg{i}", (x, top * 0.5, z), (0.035, top, 0.035), walnut, bevel=0.006))
    pivot(join("Chair", parts), (0, 0, 0))

    export("Tables")


run(build)
