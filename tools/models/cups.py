# The customers' cups (templates 13101 to 13106): the china coffee cup on its saucer, the paper
# coffee cup with its sleeve, the juice and smoothie glasses and their clear take-away cups. A
# cup stands on its floor's centre; its wall is turned with a thickness, so its inside shows from
# above; the take-away lids are parts of their own about the rim's centre, with a sip hole or a
# straw.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, lathe, material, palette, pivot, run, torus  # noqa: E402

WALL = 0.003


def wall(name, r, h, mat, foot=0.92, vertices=20):
    return lathe(name, (0, 0, 0), [(r * foot, 0.0), (r, 0.01), (r, h - 0.002), (r - WALL * 0.5, h), (r - WALL, h - 0.002),
                                   (r - WALL, 0.006), (0.0, 0.006)], mat, vertices=vertices)


def build():
    china, paper, kraft = palette("Light"), palette("Paper"), palette("Kraft")
    glass, plastic, red, dark = palette("Glass"), palette("Plastic"), palette("Red"), palette("Dark")
    lid_white = material("LidWhite", (0.96, 0.96, 0.95), roughness=0.35)

    # Coffee: r 4 cm, 10 cm high.
    pivot(join("CupCoffee", [
        wall("Wall", 0.04, 0.1, china),
        torus("Handle", (0.05, 0.055, 0), 0.022, 0.005, china, euler=(90, 0, 0), arc=1.0),
        lathe("Saucer", (0, 0, 0), [(0.0, 0.0), (0.05, 0.0), (0.07, 0.006), (0.068, 0.009), (0.045, 0.004),
                                    (0.0, 0.004)], china, vertices=24),
    ]), (0, 0, 0))
    pivot(join("CupCoffeeToGo", [
        wall("Wall", 0.04, 0.1, paper, foot=0.85),
        lathe("Sleeve", (0, 0.032, 0), [(0.0405, 0.0), (0.0415, 0.035)], kraft, vertices=20),
    ]), (0, 0, 0))
    pivot(join("LidCoffeeToGo", [
        lathe("Dome", (0, 0, 0), [(0.0, 0.0), (0.043, 0.0), (0.043, 0.008), (0.038, 0.012), (0.03, 0.014), (0.0, 0.014)],
              lid_white, vertices=20),
        box("SipHole", (0, 0.015, 0.024), (0.012, 0.002, 0.006), dark),
    ]), (0, 0, 0))
    # Juice: r 3.8 cm, 12 cm high; smoothie: r 4.2 cm, 14 cm high.
    for name, r, h in (("Juice", 0.038, 0.12), ("Smoothie", 0.042, 0.14)):
        pivot(join(f"Cup{name}", [
            wall("Wall", r, h, glass, foot=0.95),
            cylinder("Base", (0, 0.004, 0), r * 0.9, 0.008, glass, vertices=16),
        ]), (0, 0, 0))
        pivot(wall(f"Cup{name}ToGo", r, h, plastic, foot=0.85), (0, 0, 0))
        pivot(join(f"Lid{name}ToGo", [
            lathe("Flat", (0, 0, 0), [(0.0, 0.0), (r * 1.08, 0.0), (r * 1.08, 0.01), (r * 0.95, 0.012), (0.0, 0.012)],
                  plastic, vertices=20),
            cylinder("Straw", (0.01, 0.02, 0), 0.004, 0.06, red, vertices=8, euler=(0, 0, -8)),
        ]), (0, 0, 0))

    export("Cups")


run(build)
