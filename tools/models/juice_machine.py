# The juicer on its cabinet (template 11002): a rounded body with a window on its press, a
# fruit hopper of glass on top with oranges and an apple, a steel spout over a grated drip tray,
# and the two push buttons' bezels (their caps stay with the template, which moves them).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, lathe, material, run, sphere  # noqa: E402

TOP = 0.85


def build():
    wood = material("Wood", (0.42, 0.27, 0.16), "wood", (0.30, 0.18, 0.10), roughness=0.6)
    stone = material("Stone", (0.90, 0.89, 0.86), "stone", (0.78, 0.77, 0.75), roughness=0.3)
    shell = material("Shell", (0.96, 0.55, 0.14), "plain", roughness=0.3)
    cream = material("Cream", (0.97, 0.95, 0.90), roughness=0.3)
    steel = material("Steel", (0.78, 0.80, 0.82), "metal", (0.62, 0.64, 0.67), roughness=0.25, metallic=1.0)
    black = material("Black", (0.07, 0.07, 0.08), roughness=0.5)
    grate = material("Grate", (0.20, 0.20, 0.22), "check", (0.05, 0.05, 0.06), roughness=0.4, metallic=1.0,
                     scale=4)
    glass = material("Glass", (0.85, 0.92, 0.96), roughness=0.05, alpha=0.3)
    orange = material("Orange", (0.98, 0.55, 0.08), "stone", (0.90, 0.45, 0.05), roughness=0.6, scale=3)
    apple = material("Apple", (0.62, 0.80, 0.20), "stone", (0.50, 0.70, 0.15), roughness=0.4, scale=2)
    leaf = material("Leaf", (0.22, 0.50, 0.20), roughness=0.6)

    join("MachineBody", [
        box("Cabinet", (0, TOP * 0.5 + 0.03, -0.01), (0.48, TOP - 0.06, 0.43), wood, bevel=0.01),
        box("Plinth", (0, 0.03, -0.02), (0.44, 0.06, 0.39), black, bevel=0.005),
        box("CabinetTop", (0, TOP - 0.015, 0), (0.52, 0.03, 0.47), stone, bevel=0.006),
        box("Door", (0, TOP * 0.5, 0.21), (0.42, TOP - 0.2, 0.012), wood, bevel=0.004),
        cylinder("Knob", (0.16, TOP * 0.5 + 0.1, 0.22), 0.012, 0.02, steel, axis="z"),
        box("Body", (0, TOP + 0.23, -0.03), (0.36, 0.46, 0.36), shell, bevel=0.05, segments=4),
        box("Front", (0, TOP + 0.3, 0.15), (0.3, 0.16, 0.02), cream, bevel=0.01, segments=3),
        cylinder("PressWindow", (0, TOP + 0.16, 0.15), 0.07, 0.02, glass, axis="z"),
        box("SpoutBlock", (0, TOP + 0.2, 0.12), (0.1, 0.04, 0.08), steel, bevel=0.01),
        cylinder("Spout", (0, TOP + 0.17, 0.14), 0.012, 0.04, steel),
        box("DripTray", (0, TOP + 0.012, 0.1), (0.28, 0.024, 0.14), steel, bevel=0.005),
        box("DripGrate", (0, TOP + 0.026, 0.1), (0.26, 0.004, 0.12), grate),
        cylinder("BezelOrange", (-0.07, TOP + 0.3, 0.162), 0.038, 0.006, cream, axis="z"),
        cylinder("BezelApple", (0.07, TOP + 0.3, 0.162), 0.038, 0.006, cream, axis="z"),
        # The hopper: a glass bowl with its fruit.
        lathe("Hopper", (0, TOP + 0.46, -0.05), [(0.05, 0.0), (0.12, 0.03), (0.14, 0.1), (0.135, 0.11)], glass),
        sphere("Orange1", (-0.05, TOP + 0.53, -0.06), 0.04, orange),
        sphere("Orange2", (0.05, TOP + 0.53, -0.02), 0.04, orange),
        sphere("Orange3", (0.0, TOP + 0.5, -0.01), 0.04, orange),
        sphere("Apple1", (0.02, TOP + 0.55, -0.1), 0.038, apple),
        cylinder("AppleStalk", (0.02, TOP + 0.593, -0.1), 0.003, 0.015, leaf),
    ])
    export("JuiceMachine")


run(build)
