# The service counter and what stands on it (the cashier desks, 13001 to 13011): the counter in
# pieces a desk of any length is put together from, the register with its screen, the card
# reader, the tip jar and the serving tray.
#
# The counter's pieces are one metre long about x = 0 and the desk stretches them to its length
# (the carcass to the counter's, the slab 4 cm longer, each panel to its bay); the customer side
# is -z, the worker's +z, as in the desk template.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, lathe, palette, pivot, run, torus  # noqa: E402

HEIGHT = 1.05   # counter height
DEPTH = 0.7
TOP_T = 0.05    # slab thickness
JAR_H = 0.17
JAR_W = 0.13


def build():
    walnut, oak, stone = palette("WoodDark"), palette("WoodLight"), palette("CounterTop")
    dark, metal, chrome, light = palette("Dark"), palette("Metal"), palette("Chrome"), palette("Light")
    glass, paper, gold, rubber = palette("Glass"), palette("Paper"), palette("Gold"), palette("Rubber")
    body_top = HEIGHT - TOP_T
    half = DEPTH * 0.5

    pivot(join("CounterCarcass", [
        box("Plinth", (0, 0.04, 0), (0.97, 0.08, DEPTH - 0.1), dark),
        box("Body", (0, 0.08 + (body_top - 0.08) * 0.5, 0), (1.0, body_top - 0.08, DEPTH - 0.04), walnut),
        box("Trim", (0, body_top - 0.06, -half + 0.015), (1.0, 0.03, 0.012), oak),
        box("Rail", (0, 0.12, -half + 0.01), (1.0, 0.02, 0.02), palette("Brass")),
    ]), (0, 0, 0))
    pivot(box("CounterSlab", (0, HEIGHT - TOP_T * 0.5, 0), (1.0, TOP_T, DEPTH), stone, bevel=0.008, segments=2),
          (0, 0, 0))
    # A raised panel of one metre wide: a frame round a sunk field.
    py = 0.08 + (body_top - 0.2) * 0.5
    ph = body_top - 0.28
    pivot(join("CounterPanel", [
        box("Field", (0, py, -half + 0.008), (0.86, ph - 0.08, 0.008), oak),
        box("FrameTop", (0, py + ph * 0.5 - 0.02, -half + 0.012), (1.0, 0.04, 0.016), oak, bevel=0.004),
        box("FrameBottom", (0, py - ph * 0.5 + 0.02, -half + 0.012), (1.0, 0.04, 0.016), oak, bevel=0.004),
        box("FrameLeft", (-0.48, py, -half + 0.012), (0.04, ph - 0.08, 0.016), oak, bevel=0.004),
        box("FrameRight", (0.48, py, -half + 0.012), (0.04, ph - 0.08, 0.016), oak, bevel=0.004),
    ]), (0, py, -half + 0.012))
    # The cash drawer on the worker's side, about its face's centre.
    dy = body_top - 0.1
    pivot(join("CounterDrawer", [
        box("DrawerFront", (0, dy, half - 0.015), (0.42, 0.1, 0.014), metal, bevel=0.003),
        box("DrawerPull", (0, dy, half - 0.006), (0.12, 0.02, 0.012), dark, bevel=0.003),
    ]), (0, dy, half - 0.015))

    # The register about its foot's centre: a base, a neck and a card reader to its side; the
    # screen's housing about the screen's pivot, its face towards -z.
    pivot(join("PosStand", [
        box("Base", (0, 0.015, 0.01), (0.2, 0.03, 0.17), dark, bevel=0.008, segments=2),
        box("Neck", (0, 0.08, 0.04), (0.05, 0.11, 0.03), metal, bevel=0.006),
        box("Hinge", (0, 0.145, 0.035), (0.08, 0.03, 0.04), dark, bevel=0.008),
    ]), (0, 0, 0))
    pivot(join("PosScreen", [
        box("Housing", (0, 0, 0), (0.3, 0.21, 0.025), dark, bevel=0.008, segments=2),
        box("BackBulge", (0, 0, 0.016), (0.2, 0.12, 0.012), dark, bevel=0.005),
    ]), (0, 0, 0))
    keys = []
    for r in range(3):
        for c in range(3):
            keys.append(box(f"Key{r}{c}", (-0.018 + 0.018 * c, 0.052, -0.005 + 0.015 * r), (0.013, 0.004, 0.011),
                            light, bevel=0.0015))
    pivot(join("CardReader", [
        box("ReaderBody", (0, 0.025, 0), (0.07, 0.05, 0.11), dark, bevel=0.008, segments=2),
        box("Display", (0, 0.051, -0.035), (0.05, 0.003, 0.025), palette("Screen")),
        box("Light", (0, 0.052, -0.052), (0.02, 0.004, 0.006), palette("Green")),
        box("Slot", (0, 0.04, 0.056), (0.05, 0.004, 0.004), rubber),
        *keys,
    ]), (0, 0, 0))

    # The tip jar about its foot's centre: a turned oak foot, a glass jar, a steel lid with a coin
    # slot and a paper label with a gold coin on the customer side (-z).
    pivot(join("TipJar", [
        lathe("Foot", (0, 0, 0), [(0.0, 0.0), (JAR_W * 0.5 + 0.015, 0.0), (JAR_W * 0.5 + 0.015, 0.014),
                                  (JAR_W * 0.5 + 0.005, 0.02), (0.0, 0.02)], oak, vertices=24),
        lathe("Jar", (0, 0.02, 0), [(JAR_W * 0.5 - 0.005, 0.0), (JAR_W * 0.5, 0.01), (JAR_W * 0.5, JAR_H - 0.01),
                                    (JAR_W * 0.5 - 0.01, JAR_H)], glass, vertices=24),
        lathe("Lid", (0, 0.02 + JAR_H, 0), [(JAR_W * 0.5 - 0.008, 0.0), (JAR_W * 0.5 + 0.005, 0.002),
                                            (JAR_W * 0.5 + 0.005, 0.018), (JAR_W * 0.5, 0.02), (0.0, 0.021)],
              metal, vertices=24),
        box("CoinSlot", (0, 0.042 + JAR_H, 0), (0.06, 0.003, 0.008), dark),
        box("Label", (0, 0.02 + JAR_H * 0.45, -JAR_W * 0.5 - 0.001), (0.07, 0.04, 0.002), paper),
        cylinder("Coin", (0, 0.02 + JAR_H * 0.45, -JAR_W * 0.5 - 0.003), 0.012, 0.002, gold, axis="z"),
    ]), (0, 0, 0))

    # The serving tray about its floor's centre: a brown board with a raised rim and two grips.
    tw, td, rim = 0.46, 0.33, 0.02
    brown, kraft = palette("CoffeeBrown"), palette("KraftDark")
    pivot(join("CustomerTray", [
        box("Board", (0, 0.006, 0), (tw, 0.012, td), brown, bevel=0.004),
        box("RimFront", (0, 0.018, td * 0.5 - rim * 0.5), (tw, 0.024, rim), kraft, bevel=0.006),
        box("RimBack", (0, 0.018, -td * 0.5 + rim * 0.5), (tw, 0.024, rim), kraft, bevel=0.006),
        box("RimRight", (tw * 0.5 - rim * 0.5, 0.018, 0), (rim, 0.03, td - 2 * rim), kraft, bevel=0.006),
        box("RimLeft", (-tw * 0.5 + rim * 0.5, 0.018, 0), (rim, 0.03, td - 2 * rim), kraft, bevel=0.006),
        box("GripRight", (tw * 0.5 - rim * 0.5, 0.022, 0), (rim + 0.002, 0.01, 0.09), dark),
        box("GripLeft", (-tw * 0.5 + rim * 0.5, 0.022, 0), (rim + 0.002, 0.01, 0.09), dark),
    ]), (0, 0, 0))

    export("Counter")


run(build)
