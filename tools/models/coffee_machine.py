# The espresso machine on its cabinet (template 11001): a steel body with a cup recess, a group
# head with its portafilter, a steam wand and knob, a hot-water tap, a pressure gauge, a drip
# tray with its grate, the cinnamon shaker and the syrup bottle on the cup warmer, and the shot
# cups. The parts that move are parts of their own, about their pivots in the template.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, lathe, material, pivot, run, sphere, torus  # noqa: E402

TOP = 0.85    # cabinet top
FRONT = 0.16  # front face of the upper body


def build():
    wood = material("Wood", (0.42, 0.27, 0.16), "wood", (0.30, 0.18, 0.10), roughness=0.6)
    stone = material("Stone", (0.90, 0.89, 0.86), "stone", (0.78, 0.77, 0.75), roughness=0.3)
    steel = material("Steel", (0.78, 0.80, 0.82), "metal", (0.62, 0.64, 0.67), roughness=0.25, metallic=1.0)
    chrome = material("Chrome", (0.88, 0.89, 0.90), roughness=0.1, metallic=1.0)
    enamel = material("Enamel", (0.70, 0.12, 0.10), roughness=0.3)
    black = material("Black", (0.07, 0.07, 0.08), roughness=0.5)
    grate = material("Grate", (0.20, 0.20, 0.22), "check", (0.05, 0.05, 0.06), roughness=0.4, metallic=1.0, scale=4)
    dial = material("Dial", (0.96, 0.95, 0.90), roughness=0.2)
    glass = material("Glass", (0.85, 0.92, 0.96), roughness=0.05, alpha=0.35)
    cinnamon = material("Cinnamon", (0.55, 0.30, 0.15), "stone", (0.42, 0.22, 0.10))
    syrup = material("Syrup", (0.28, 0.13, 0.06), roughness=0.1)
    label = material("Label", (0.96, 0.92, 0.80), "paper", (0.88, 0.84, 0.72))

    # Cabinet: wooden with a stone top, a plinth and two door panels.
    body = [
        box("Cabinet", (0, TOP * 0.5 + 0.03, -0.01), (0.60, TOP - 0.06, 0.48), wood, bevel=0.01),
        box("Plinth", (0, 0.03, -0.02), (0.56, 0.06, 0.44), black, bevel=0.005),
        box("CabinetTop", (0, TOP - 0.015, 0), (0.64, 0.03, 0.52), stone, bevel=0.006),
        box("DoorLeft", (-0.145, TOP * 0.5, 0.235), (0.27, TOP - 0.2, 0.012), wood, bevel=0.004),
        box("DoorRight", (0.145, TOP * 0.5, 0.235), (0.27, TOP - 0.2, 0.012), wood, bevel=0.004),
        cylinder("KnobLeft", (-0.03, TOP * 0.5 + 0.1, 0.245), 0.012, 0.02, chrome, axis="z"),
        cylinder("KnobRight", (0.03, TOP * 0.5 + 0.1, 0.245), 0.012, 0.02, chrome, axis="z"),
        # Machine: a back column, an upper block over the cup recess, side cheeks.
        box("BackColumn", (0, TOP + 0.2, -0.16), (0.5, 0.40, 0.16), steel, bevel=0.02, segments=3),
        box("UpperBlock", (0, TOP + 0.36, -0.04), (0.5, 0.14, 0.40), steel, bevel=0.025, segments=3),
        box("CheekLeft", (-0.235, TOP + 0.15, -0.04), (0.03, 0.30, 0.40), steel, bevel=0.01),
        box("CheekRight", (0.235, TOP + 0.15, -0.04), (0.03, 0.30, 0.40), steel, bevel=0.01),
        box("Panel", (0, TOP + 0.36, FRONT + 0.004), (0.40, 0.09, 0.01), enamel, bevel=0.004),
        box("CupWarmer", (0, TOP + 0.435, -0.04), (0.44, 0.012, 0.34), grate, bevel=0.003),
        # Pressure gauge on the panel.
        cylinder("Gauge", (0.1, TOP + 0.36, FRONT + 0.012), 0.028, 0.012, dial, axis="z"),
        torus("GaugeRim", (0.1, TOP + 0.36, FRONT + 0.017), 0.028, 0.004, chrome, euler=(90, 0, 0)),
        box("GaugeNeedle", (0.108, TOP + 0.366, FRONT + 0.019), (0.022, 0.003, 0.002), enamel, euler=(0, 0, 35)),
        # Group head under the upper block.
        cylinder("GroupHead", (0, TOP + 0.26, 0.13), 0.055, 0.06, chrome, bevel=0.008),
        # Drip tray and its grate.
        box("DripTray", (0, TOP + 0.015, 0.07), (0.44, 0.03, 0.2), steel, bevel=0.006),
        box("DripGrate", (0, TOP + 0.031, 0.07), (0.42, 0.004, 0.18), grate),
        # Steam wand: a pipe out of the block bending down.
        cylinder("WandTop", (0.2, TOP + 0.27, FRONT + 0.0), 0.008, 0.06, chrome, axis="z"),
        cylinder("Wand", (0.2, TOP + 0.17, FRONT + 0.03), 0.007, 0.2, chrome),
        sphere("WandTip", (0.2, TOP + 0.07, FRONT + 0.03), 0.009, chrome),
        # Feet of the machine on the cabinet top.
        *[cylinder(f"Foot{i}", (x, TOP + 0.008, z), 0.02, 0.016, black)
          for i, (x, z) in enumerate([(-0.21, -0.2), (0.21, -0.2), (-0.21, 0.12), (0.21, 0.12)])],
    ]
    join("MachineBody", body)

    # The portafilter, about the grinder pivot: basket under the group head, handle to the front.
    p = (0, TOP + 0.17, 0.13)
    pivot(join("Portafilter", [
        lathe("Basket", (p[0], p[1], p[2]), [(0.035, 0.0), (0.05, 0.01), (0.052, 0.045), (0.047, 0.05)], chrome),
        box("Neck", (p[0], p[1] + 0.03, p[2] + 0.07), (0.022, 0.02, 0.06), chrome, bevel=0.005),
        cylinder("Grip", (p[0], p[1] + 0.03, p[2] + 0.19), 0.018, 0.13, black, axis="z", bevel=0.008),
    ]), p)

    # Steam knob and hot-water valve on the block's face.
    s = (0.2, TOP + 0.28, FRONT + 0.02)
    pivot(join("SteamKnob", [
        cylinder("Knob", s, 0.026, 0.022, black, axis="z", bevel=0.004),
        box("KnobBar", (s[0], s[1], s[2] + 0.012), (0.05, 0.01, 0.01), black, bevel=0.003),
    ]), s)
    w = (-0.18, TOP + 0.2, FRONT + 0.02)
    pivot(join("WaterTap", [
        cylinder("Spout", (w[0], w[1] - 0.03, w[2]), 0.01, 0.06, chrome),
        cylinder("Valve", (w[0], w[1] + 0.02, w[2]), 0.02, 0.016, enamel, bevel=0.004),
        box("ValveBar", (w[0], w[1] + 0.03, w[2]), (0.06, 0.01, 0.012), chrome, bevel=0.003),
    ]), w)

    # Cinnamon shaker and syrup bottle, each about its own base.
    pivot(join("CinnamonShaker", [
        lathe("Jar", (0, 0, 0), [(0.02, 0.0), (0.024, 0.005), (0.024, 0.095), (0.02, 0.1)], cinnamon),
        lathe("Cap", (0, 0.098, 0), [(0.025, 0.0), (0.026, 0.004), (0.026, 0.016), (0.015, 0.02), (0.0, 0.021)],
              chrome),
    ]), (0, 0, 0))
    pivot(join("SyrupBottle", [
        lathe("Bottle", (0, 0, 0), [(0.022, 0.0), (0.027, 0.006), (0.027, 0.12), (0.012, 0.15), (0.01, 0.175)],
              syrup),
        lathe("Pump", (0, 0.175, 0), [(0.012, 0.0), (0.012, 0.02), (0.004, 0.025), (0.004, 0.05)], black),
        box("Spigot", (0.015, 0.225, 0), (0.03, 0.006, 0.008), black),
        lathe("BottleLabel", (0, 0.04, 0), [(0.0275, 0.0), (0.0275, 0.06)], label),
    ]), (0, 0, 0))

    # A shot cup: a small glass with a steel handle, about its base.
    pivot(join("ShotCup", [
        lathe("ShotGlass", (0, 0, 0), [(0.0, 0.0), (0.018, 0.0), (0.022, 0.005), (0.026, 0.06), (0.0255, 0.062)],
              glass),
        torus("ShotHandle", (0.03, 0.032, 0), 0.014, 0.003, chrome, euler=(90, 0, 0)),
    ]), (0, 0, 0))

    export("CoffeeMachine")


run(build)
