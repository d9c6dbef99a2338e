# The neighbours' fronts, in pieces that repeat along the block and share their meshes: sash
# windows for the upper floors (dark and lit), a house window with shutters, a panelled front door
# with a fanlight, a glazed shop door and a shop window one metre wide that the street stretches
# to each shop's width. Every piece faces +z with its back on z = 0 and its foot at y = 0. The
# walls' pictures (brick, stucco, plaster) go beside the model in assets/Models/Textures.
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (OUT, box, cylinder, export, join, material, paint_noise, paint_tiles, pivot,  # noqa: E402
                    run)

# The neighbours' walls: pictures two metres square that the street repeats over each wall.
WALLS = {
    "FacadeBrick": lambda: paint_tiles(256, 8, 28, (0.62, 0.32, 0.24), (0.74, 0.70, 0.64), spread=0.07,
                                       grout_px=2, seed=61, bevel=False),
    "FacadeStucco": lambda: paint_noise(128, (0.92, 0.84, 0.68), (0.82, 0.74, 0.58), blobs=60, seed=62),
    "FacadePlaster": lambda: paint_noise(128, (0.80, 0.86, 0.88), (0.72, 0.78, 0.80), blobs=30, seed=63),
}


def write_walls():
    import numpy
    folder = os.path.join(OUT, "Textures")
    os.makedirs(folder, exist_ok=True)
    for name, paint in WALLS.items():
        pic = numpy.asarray(paint(), dtype=float)
        h, w = pic.shape[0], pic.shape[1]
        pic = numpy.concatenate([pic, numpy.ones((h, w, 1))], axis=2)
        image = bpy.data.images.new(name, w, h, alpha=False)
        image.pixels.foreach_set(numpy.ascontiguousarray(pic[::-1]).reshape(-1).astype(numpy.float32))
        image.filepath_raw = os.path.join(folder, name + ".png")
        image.file_format = "PNG"
        image.save()
        bpy.data.images.remove(image)
        print(f"models: wrote assets/Models/Textures/{name}.png")


def sash(name, width, height, pane, frame, sill):
    """A two-sash window: frame, glazing bars, a stone sill and a lintel."""
    t = 0.06
    parts = [
        box("Glass", (0, height * 0.5, 0.01), (width - t, height - t, 0.01), pane),
        box("FrameL", (-width * 0.5 + t * 0.5, height * 0.5, 0.03), (t, height, 0.06), frame),
        box("FrameR", (width * 0.5 - t * 0.5, height * 0.5, 0.03), (t, height, 0.06), frame),
        box("FrameT", (0, height - t * 0.5, 0.03), (width, t, 0.06), frame),
        box("FrameB", (0, t * 0.5, 0.03), (width, t, 0.06), frame),
        box("Meeting", (0, height * 0.5, 0.035), (width - t, 0.05, 0.05), frame),
        box("BarV", (0, height * 0.5, 0.03), (0.03, height - t, 0.04), frame),
        box("Sill", (0, -0.05, 0.07), (width + 0.2, 0.1, 0.14), sill, bevel=0.01),
        box("Lintel", (0, height + 0.08, 0.02), (width + 0.16, 0.16, 0.04), sill),
    ]
    pivot(join(name, parts), (0, 0, 0))


def build():
    dark = material("WindowGlassDark", (0.16, 0.22, 0.28), roughness=0.1)
    lit = material("WindowGlassLit", (0.98, 0.86, 0.56), roughness=0.3)
    white = material("WindowFrame", (0.93, 0.92, 0.88), roughness=0.5)
    stone = material("Sill", (0.80, 0.77, 0.70), roughness=0.8)
    green = material("ShutterGreen", (0.20, 0.38, 0.28), roughness=0.6)
    door = material("DoorPaint", (0.30, 0.12, 0.12), roughness=0.4)
    brass = material("Brass", (0.80, 0.64, 0.30), roughness=0.3, metallic=1.0)
    shopframe = material("ShopFrame", (0.16, 0.17, 0.18), roughness=0.5)

    sash("UpperWindow", 1.1, 1.5, dark, white, stone)
    sash("UpperWindowLit", 1.1, 1.5, lit, white, stone)

    # A house window at street level, with two shutters folded back.
    sash("HouseWindowBare", 1.0, 1.3, dark, white, stone)
    pivot(join("HouseWindow", [
        box("ShutterL", (-0.78, 0.65, 0.03), (0.48, 1.36, 0.04), green, bevel=0.005),
        box("ShutterR", (0.78, 0.65, 0.03), (0.48, 1.36, 0.04), green, bevel=0.005),
        bpy.data.objects["HouseWindowBare"],
    ]), (0, 0, 0))

    # A panelled front door with a fanlight, a brass knob and letter plate, in a stone surround.
    parts = [
        box("Leaf", (0, 1.0, 0.02), (0.92, 2.0, 0.04), door, bevel=0.004),
        box("Fanlight", (0, 2.1, 0.015), (0.92, 0.18, 0.02), dark),
        box("SurroundL", (-0.52, 1.12, 0.04), (0.12, 2.24, 0.08), stone),
        box("SurroundR", (0.52, 1.12, 0.04), (0.12, 2.24, 0.08), stone),
        box("SurroundT", (0, 2.25, 0.05), (1.2, 0.12, 0.1), stone, bevel=0.01),
        cylinder("Knob", (0.32, 1.0, 0.07), 0.035, 0.05, brass, axis="z", vertices=10),
        box("Letters", (0, 1.15, 0.045), (0.26, 0.06, 0.01), brass),
    ]
    for i, y in enumerate((0.45, 1.45)):
        for j, x in enumerate((-0.2, 0.2)):
            parts.append(box(f"Panel{i}{j}", (x, y, 0.045), (0.3, 0.7 if i == 0 else 0.6, 0.012), door,
                             bevel=0.004))
    pivot(join("HouseDoor", parts), (0, 0, 0))

    # A glazed shop door with a kick plate and a push bar.
    pivot(join("ShopDoor", [
        box("FrameL", (-0.46, 1.15, 0.03), (0.08, 2.3, 0.06), shopframe),
        box("FrameR", (0.46, 1.15, 0.03), (0.08, 2.3, 0.06), shopframe),
        box("FrameT", (0, 2.26, 0.03), (1.0, 0.08, 0.06), shopframe),
        box("Kick", (0, 0.2, 0.03), (0.84, 0.4, 0.05), shopframe),
        box("Glass", (0, 1.3, 0.02), (0.84, 1.8, 0.01), dark),
        box("PushBar", (0, 1.05, 0.08), (0.6, 0.04, 0.03), brass),
    ]), (0, 0, 0))

    # One metre of shop window: a stall riser, the glass with a transom bar, and the frame; the street scales it along x to the window's width.
    pivot(join("ShopWindow", [
        box("Riser", (0, 0.25, 0.04), (1.0, 0.5, 0.08), shopframe, bevel=0.005),
        box("Glass", (0, 1.45, 0.02), (1.0, 1.9, 0.01), dark),
        box("Head", (0, 2.44, 0.04), (1.0, 0.08, 0.08), shopframe),
        box("Transom", (0, 2.1, 0.03), (1.0, 0.04, 0.05), shopframe),
    ]), (0, 0, 0))
    export("StreetFacades")
    write_walls()


run(build)
