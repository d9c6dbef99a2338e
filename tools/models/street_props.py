# The street's furniture, one mesh each so that every lamp, tree and car along the block draws
# the same buffers: a cast-iron lamp post with a lantern on an arm (the lantern towards +z), a
# plane tree, a small hatchback in three paints (its nose towards +x), a bench and a planter.
import math
import os
import random
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (box, cylinder, export, join, lathe, material, paint_noise, painted, pivot,  # noqa: E402
                    run, _finish, _place)


def crown(name, at, radius, mat, squash=0.85, seed=0):
    """A lump of foliage: an icosphere pushed in and out a little so that no two look alike."""
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=2, radius=radius)
    obj = bpy.context.active_object
    rnd = random.Random(seed)
    for v in obj.data.vertices:
        k = 1.0 + rnd.uniform(-0.12, 0.12)
        v.co = (v.co[0] * k, v.co[1] * k, v.co[2] * k * squash)
    _place(obj, at, (0, 0, 0))
    return _finish(obj, name, mat, 0.0, 3, 0.8)


def lamp():
    iron = material("LampIron", (0.10, 0.11, 0.12), roughness=0.45, metallic=0.6)
    glass = material("LanternGlass", (1.0, 0.93, 0.72), roughness=0.1)
    parts = [
        lathe("Base", (0, 0, 0), [(0.0, 0.0), (0.16, 0.0), (0.16, 0.08), (0.12, 0.14), (0.12, 0.34), (0.07, 0.42),
                                  (0.0, 0.42)], iron, vertices=12),
        lathe("Pole", (0, 0.4, 0), [(0.06, 0.0), (0.045, 0.3), (0.04, 3.9), (0.05, 3.95), (0.05, 4.02),
                                    (0.0, 4.02)], iron, vertices=10),
        box("Arm", (0, 4.3, 0.36), (0.05, 0.05, 0.72), iron, bevel=0.01),
        box("Strut", (0, 4.12, 0.18), (0.03, 0.03, 0.42), iron, euler=(-40, 0, 0)),
        lathe("LanternCap", (0, 4.24, 0.7), [(0.0, 0.0), (0.2, 0.0), (0.2, 0.03), (0.06, 0.1), (0.0, 0.12)], iron,
              vertices=10),
        lathe("Lantern", (0, 3.98, 0.7), [(0.06, 0.0), (0.15, 0.04), (0.17, 0.2), (0.17, 0.26), (0.0, 0.26)],
              glass, vertices=10),
    ]
    pivot(join("StreetLamp", parts), (0, 0, 0))


def tree():
    bark = painted("Bark", paint_noise(64, (0.42, 0.34, 0.26), (0.22, 0.17, 0.12), blobs=30, seed=11),
                   roughness=0.9)
    leaves = painted("Leaves", paint_noise(64, (0.36, 0.58, 0.22), (0.16, 0.34, 0.12), blobs=50, seed=12),
                     roughness=0.8)
    soil = material("Soil", (0.26, 0.20, 0.15), roughness=1.0)
    grate = material("TreeGrate", (0.15, 0.15, 0.16), roughness=0.5, metallic=0.7)
    parts = [
        box("Grate", (0, 0.01, 0), (1.2, 0.02, 1.2), grate),
        box("Soil", (0, 0.015, 0), (0.9, 0.02, 0.9), soil),
        lathe("Trunk", (0, 0, 0), [(0.2, 0.0), (0.14, 0.3), (0.12, 1.6), (0.1, 2.4), (0.0, 2.6)], bark,
              vertices=10, uv_scale=0.6),
        box("Bough0", (0.35, 2.3, 0), (0.7, 0.08, 0.08), bark, euler=(0, 0, 35)),
        box("Bough1", (-0.3, 2.5, 0.1), (0.6, 0.07, 0.07), bark, euler=(0, 30, -40)),
        crown("Crown0", (0, 3.2, 0), 1.35, leaves, seed=1),
        crown("Crown1", (0.75, 3.0, 0.25), 0.95, leaves, seed=2),
        crown("Crown2", (-0.7, 3.1, -0.2), 1.0, leaves, seed=3),
        crown("Crown3", (0.15, 4.1, -0.1), 0.9, leaves, seed=4),
    ]
    pivot(join("Tree", parts), (0, 0, 0))


def car(name, paint_colour):
    paint = material(f"Paint{name}", paint_colour, roughness=0.25, metallic=0.3)
    glass = material("CarGlass", (0.12, 0.16, 0.20), roughness=0.05)
    tyre = material("Tyre", (0.06, 0.06, 0.07), roughness=0.9)
    rim = material("Rim", (0.72, 0.74, 0.76), roughness=0.3, metallic=1.0)
    chrome = material("Bumper", (0.18, 0.18, 0.19), roughness=0.5)
    head = material("HeadLamp", (0.98, 0.96, 0.88), roughness=0.1)
    tail = material("TailLamp", (0.75, 0.08, 0.06), roughness=0.2)
    parts = [
        box("Body", (0, 0.6, 0), (3.9, 0.62, 1.72), paint, bevel=0.12, segments=2),
        box("Cabin", (-0.25, 1.13, 0), (2.1, 0.5, 1.56), paint, bevel=0.14, segments=2),
        # Windows just proud of the cabin on every side.
        box("Windscreen", (0.86, 1.14, 0), (0.05, 0.42, 1.42), glass, euler=(0, 0, 32)),
        box("RearScreen", (-1.33, 1.14, 0), (0.05, 0.4, 1.4), glass, euler=(0, 0, -28)),
        box("SideWindows", (-0.25, 1.17, 0), (1.8, 0.34, 1.58), glass),
        box("BumperFront", (1.95, 0.42, 0), (0.12, 0.18, 1.7), chrome, bevel=0.04),
        box("BumperRear", (-1.95, 0.42, 0), (0.12, 0.18, 1.7), chrome, bevel=0.04),
        box("HeadLampL", (1.94, 0.7, 0.6), (0.06, 0.12, 0.3), head, bevel=0.02),
        box("HeadLampR", (1.94, 0.7, -0.6), (0.06, 0.12, 0.3), head, bevel=0.02),
        box("TailLampL", (-1.94, 0.72, 0.65), (0.06, 0.14, 0.24), tail, bevel=0.02),
        box("TailLampR", (-1.94, 0.72, -0.65), (0.06, 0.14, 0.24), tail, bevel=0.02),
    ]
    for i, (x, z) in enumerate([(-1.25, -0.8), (1.25, -0.8), (-1.25, 0.8), (1.25, 0.8)]):
        parts.append(cylinder(f"Tyre{i}", (x, 0.33, z), 0.33, 0.22, tyre, axis="z", vertices=14, bevel=0.04))
        parts.append(cylinder(f"Rim{i}", (x, 0.33, z + (0.1 if z > 0 else -0.1)), 0.18, 0.04, rim, axis="z",
                              vertices=10))
    pivot(join(name, parts), (0, 0, 0))


def bench():
    wood = painted("BenchSlats", paint_noise(32, (0.62, 0.42, 0.24), (0.46, 0.29, 0.15), blobs=12, seed=21),
                   roughness=0.7)
    iron = material("LampIron", (0.10, 0.11, 0.12), roughness=0.45, metallic=0.6)
    parts = []
    for i in range(3):
        parts.append(box(f"Seat{i}", (0, 0.45, -0.12 + i * 0.14), (1.6, 0.04, 0.11), wood, bevel=0.01))
    for i in range(2):
        parts.append(box(f"Back{i}", (0, 0.62 + i * 0.16, -0.24), (1.6, 0.1, 0.035), wood, bevel=0.01,
                         euler=(-10, 0, 0)))
    for x in (-0.7, 0.7):
        parts.append(box(f"LegFront{x}", (x, 0.22, 0.12), (0.05, 0.44, 0.05), iron))
        parts.append(box(f"LegBack{x}", (x, 0.45, -0.22), (0.05, 0.9, 0.05), iron, euler=(-8, 0, 0)))
        parts.append(box(f"Rail{x}", (x, 0.43, -0.05), (0.05, 0.04, 0.42), iron))
    pivot(join("Bench", parts), (0, 0, 0))


def planter():
    stone = material("PlanterStone", (0.66, 0.64, 0.60), roughness=0.9)
    leaves = painted("Shrub", paint_noise(32, (0.30, 0.52, 0.20), (0.14, 0.30, 0.10), blobs=20, seed=31),
                     roughness=0.8)
    pivot(join("Planter", [
        box("Tub", (0, 0.3, 0), (0.9, 0.6, 0.9), stone, bevel=0.04),
        crown("Shrub0", (0.1, 0.8, 0), 0.45, leaves, squash=0.7, seed=7),
        crown("Shrub1", (-0.15, 0.85, 0.1), 0.35, leaves, squash=0.8, seed=8),
    ]), (0, 0, 0))


def build():
    lamp()
    tree()
    car("ParkedCarRed", (0.72, 0.10, 0.08))
    car("ParkedCarBlue", (0.14, 0.28, 0.58))
    car("ParkedCarWhite", (0.90, 0.90, 0.88))
    bench()
    planter()
    export("StreetProps")


run(build)
