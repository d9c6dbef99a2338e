# The blender on its cabinet (template 11003): a walnut cabinet with a stone top, a rounded teal
# motor base with a speed dial and the bezels of its two fruit buttons (their caps stay with the
# template, which moves them), a drip tray with a grate. The jar, its lid and its blade are parts
# of their own about their pivots: the jar's bottom centre, the lid's centre and the blade's hub.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, lathe, palette, pivot, run, torus  # noqa: E402

TOP = 0.85
BASE = 0.16        # motor base height
JAR_H = 0.24
JAR_R = 0.075


def build():
    walnut, stone, teal = palette("WoodDark"), palette("Counter"), palette("Accent")
    dark, chrome, glass, grate = palette("Dark"), palette("Chrome"), palette("Glass"), palette("Grate")
    metal, light = palette("Metal"), palette("Light")
    x0 = -0.05

    join("MachineBody", [
        box("Cabinet", (0, TOP * 0.5 + 0.03, -0.01), (0.58, TOP - 0.06, 0.43), walnut, bevel=0.01),
        box("Plinth", (0, 0.03, -0.02), (0.54, 0.06, 0.39), dark, bevel=0.005),
        box("CabinetTop", (0, TOP - 0.01, 0), (0.62, 0.02, 0.47), stone, bevel=0.005),
        box("Door", (0, TOP * 0.5, 0.2), (0.5, TOP - 0.2, 0.012), walnut, bevel=0.004),
        cylinder("Knob", (0.2, TOP * 0.5 + 0.1, 0.21), 0.012, 0.02, chrome, axis="z"),
        box("MotorBase", (x0, TOP + BASE * 0.5, 0), (0.24, BASE, 0.22), teal, bevel=0.03, segments=3),
        box("Fascia", (x0, TOP + 0.06, 0.111), (0.2, 0.08, 0.004), light, bevel=0.002),
        cylinder("BezelStrawberry", (-0.1, TOP + 0.06, 0.114), 0.03, 0.004, dark, axis="z"),
        cylinder("BezelMango", (0.0, TOP + 0.06, 0.114), 0.03, 0.004, dark, axis="z"),
        cylinder("Dial", (x0, TOP + 0.125, 0.112), 0.018, 0.012, chrome, axis="z", bevel=0.003),
        lathe("Collar", (x0, TOP + BASE, 0), [(0.085, 0.0), (0.085, 0.015), (0.07, 0.02)], dark),
        *[cylinder(f"Foot{i}", (x, TOP + 0.005, z), 0.015, 0.01, dark)
          for i, (x, z) in enumerate([(x0 - 0.09, -0.08), (x0 + 0.09, -0.08), (x0 - 0.09, 0.08), (x0 + 0.09, 0.08)])],
        box("DripTray", (0.2, TOP + 0.012, 0.06), (0.16, 0.024, 0.16), metal, bevel=0.005),
        box("DripGrate", (0.2, TOP + 0.025, 0.06), (0.14, 0.003, 0.14), grate),
    ])

    # The jar about its bottom centre: a dark foot, a clear body widening to the rim with a pour
    # spout on the +x side, and a handle on the -x side.
    pivot(join("Jar", [
        lathe("JarFoot", (0, 0, 0), [(0.0, 0.0), (0.07, 0.0), (0.072, 0.025), (0.066, 0.03)], dark),
        lathe("JarGlass", (0, 0.025, 0), [(0.062, 0.0), (JAR_R - 0.004, 0.04), (JAR_R, JAR_H - 0.03),
                                          (JAR_R + 0.003, JAR_H - 0.025)], glass, vertices=24),
        box("Spout", (JAR_R - 0.005, JAR_H - 0.01, 0), (0.03, 0.006, 0.03), glass, euler=(0, 0, 20)),
        box("HandleTop", (-JAR_R - 0.02, JAR_H * 0.82, 0), (0.05, 0.02, 0.025), dark, bevel=0.006),
        box("HandleBottom", (-JAR_R - 0.02, JAR_H * 0.28, 0), (0.05, 0.02, 0.025), dark, bevel=0.006),
        box("HandleGrip", (-JAR_R - 0.04, JAR_H * 0.55, 0), (0.02, 0.15, 0.028), dark, bevel=0.008),
    ]), (0, 0, 0))

    # The lid about its centre: a black disc with a clear filler cap.
    pivot(join("Lid", [
        lathe("LidDisc", (0, -0.01, 0), [(0.0, 0.0), (JAR_R + 0.006, 0.0), (JAR_R + 0.008, 0.016),
                                         (JAR_R - 0.01, 0.02), (0.0, 0.02)], dark, vertices=24),
        lathe("FillerCap", (0, 0.01, 0), [(0.026, 0.0), (0.026, 0.016), (0.0, 0.018)], glass, vertices=16),
    ]), (0, 0, 0))

    # The blade about its hub: four steel wings, two tipped up and two down.
    pivot(join("Blade", [
        box("Wing1", (0, 0, 0), (0.1, 0.004, 0.018), metal, euler=(0, 0, 8)),
        box("Wing2", (0, 0, 0), (0.018, 0.004, 0.1), metal, euler=(-8, 0, 0)),
        cylinder("Hub", (0, 0, 0), 0.01, 0.012, chrome),
    ]), (0, 0, 0))

    export("BlenderMachine")


run(build)
