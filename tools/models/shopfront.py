# The cafe's own dressing: white glazed tiles behind the back counter with a wooden capping rail,
# green tiles under the shop windows outside, wood panelling for the customers' walls, the chalk
# menu boards over the machines and the open shelves with cups, coffee jars and bean bags. Every
# part faces +z (the room, or the street for the riser) with its back on z = 0; a bay repeats
# along a wall and shares one mesh.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (box, cylinder, export, join, lathe, material, paint_noise, paint_planks, paint_tiles,  # noqa: E402
                    painted, panel, pivot, run)

TILE_BAY = (1.0, 0.8)     # width, height of one bay of tiles
PANEL_BAY = (1.0, 1.0)    # width, height of one bay of panelling
RISER_BAY = (1.0, 0.58)   # width, height of one bay of the stall riser under a shop window
BOARD = (1.6, 0.9)        # menu board, frame outside
SHELF = 1.8               # shelf length


def build():
    tiles = painted("GlazedTiles", paint_tiles(128, 4, 8, (0.93, 0.93, 0.90), (0.62, 0.62, 0.60), spread=0.025,
                                               grout_px=2, seed=51), roughness=0.15)
    oak = painted("OakBoards", paint_planks(128, 4, (0.70, 0.50, 0.31), (0.44, 0.29, 0.16), seed=52), roughness=0.6)
    boards = paint_planks(128, 8, (0.50, 0.33, 0.20), (0.32, 0.20, 0.11), seed=53)
    # Panelling boards stand upright: the planks' picture turned a quarter.
    panelling = painted("PanelBoards", boards.transpose(1, 0, 2).copy(), roughness=0.6)
    slate = painted("Chalkboard", paint_noise(128, (0.17, 0.20, 0.19), (0.10, 0.12, 0.11), blobs=40, seed=54),
                    roughness=0.9)
    iron = material("Bracket", (0.12, 0.12, 0.13), roughness=0.4, metallic=0.8)
    cup = material("CupWhite", (0.96, 0.95, 0.92), roughness=0.2)
    cupred = material("CupRed", (0.74, 0.16, 0.12), roughness=0.25)
    glass = material("JarGlass", (0.85, 0.92, 0.96), roughness=0.05, alpha=0.35)
    beans = painted("Beans", paint_noise(32, (0.36, 0.21, 0.11), (0.18, 0.10, 0.05), blobs=30, seed=55), roughness=0.7)
    lid = material("JarLid", (0.70, 0.60, 0.30), roughness=0.3, metallic=1.0)
    kraft = painted("BagPaper", paint_noise(32, (0.72, 0.56, 0.38), (0.60, 0.45, 0.30), blobs=20, seed=56),
                    roughness=0.9)
    label = material("BagLabel", (0.15, 0.35, 0.25), roughness=0.6)

    # A bay of tiles with a rounded wooden rail on top.
    w, h = TILE_BAY
    pivot(join("TileBay", [
        box("Tiles", (0, h * 0.5, 0.006), (w, h, 0.012), tiles, uv_scale=0.6),
        box("Rail", (0, h + 0.02, 0.02), (w, 0.04, 0.04), oak, bevel=0.012, segments=2, uv_scale=1.0),
    ]), (0, 0, 0))

    # A bay of the stall riser under a shop window outside: deep green glazed tiles over a dark
    # plinth.
    green = painted("RiserTiles", paint_tiles(128, 4, 4, (0.14, 0.36, 0.26), (0.70, 0.70, 0.66), spread=0.03,
                                              offset=0.0, grout_px=2, seed=57), roughness=0.15)
    plinth = material("Plinth", (0.16, 0.16, 0.17), roughness=0.7)
    w, h = RISER_BAY
    pivot(join("StallRiser", [
        box("Tiles", (0, h * 0.5 + 0.06, 0.008), (w, h - 0.12, 0.016), green, uv_scale=0.6),
        box("Plinth", (0, 0.06, 0.015), (w, 0.12, 0.03), plinth, bevel=0.005),
    ]), (0, 0, 0))

    # A bay of upright boards with a moulded cap and a skirting board.
    w, h = PANEL_BAY
    pivot(join("PanelBay", [
        box("Boards", (0, h * 0.5, 0.008), (w, h, 0.016), panelling, uv_scale=1.0),
        box("Cap", (0, h + 0.02, 0.025), (w, 0.04, 0.05), oak, bevel=0.015, segments=2, uv_scale=1.0),
        box("Skirting", (0, 0.06, 0.022), (w, 0.12, 0.02), oak, bevel=0.005, uv_scale=1.0),
    ]), (0, 0, 0))

    # The menu board: a slate in an oak frame, its face at z = 0.035 (the writing is the game's).
    bw, bh = BOARD
    frame = 0.06
    pivot(join("MenuBoard", [
        panel("Slate", (0, bh * 0.5, 0.035), bw - frame * 2, bh - frame * 2, slate),
        box("Back", (0, bh * 0.5, 0.012), (bw - 0.04, bh - 0.04, 0.024), oak, uv_scale=1.0),
        box("FrameTop", (0, bh - frame * 0.5, 0.025), (bw, frame, 0.05), oak, bevel=0.01, uv_scale=1.0),
        box("FrameBottom", (0, frame * 0.5, 0.025), (bw, frame, 0.05), oak, bevel=0.01, uv_scale=1.0),
        box("FrameLeft", (-bw * 0.5 + frame * 0.5, bh * 0.5, 0.025), (frame, bh - frame * 2, 0.05), oak,
            bevel=0.01, uv_scale=1.0),
        box("FrameRight", (bw * 0.5 - frame * 0.5, bh * 0.5, 0.025), (frame, bh - frame * 2, 0.05), oak,
            bevel=0.01, uv_scale=1.0),
        box("ChalkLedge", (0, 0.0, 0.04), (bw * 0.7, 0.02, 0.04), oak, uv_scale=1.0),
    ]), (0, 0, 0))

    # An open shelf: an oak board on two iron brackets, its top at y = 0, with what a cafe keeps
    # there: stacked cups, jars of beans, a bag of coffee, a row of red mugs.
    parts = [box("Board", (0, -0.02, 0.13), (SHELF, 0.04, 0.26), oak, bevel=0.006, uv_scale=1.0)]
    for x in (-SHELF * 0.35, SHELF * 0.35):
        parts.append(box(f"BracketDown{x}", (x, -0.13, 0.012), (0.025, 0.22, 0.024), iron))
        parts.append(box(f"BracketOut{x}", (x, -0.05, 0.11), (0.025, 0.02, 0.2), iron))
        parts.append(box(f"BracketBrace{x}", (x, -0.1, 0.07), (0.02, 0.02, 0.16), iron, euler=(-40, 0, 0)))
    cup_profile = [(0.0, 0.0), (0.035, 0.0), (0.045, 0.06), (0.046, 0.07), (0.04, 0.07), (0.03, 0.01), (0.0, 0.01)]
    for i, x in enumerate((-0.8, -0.71)):
        for k in range(3):
            parts.append(lathe(f"Cup{i}_{k}", (x, k * 0.045, 0.12), cup_profile, cup, vertices=10))
    for i, x in enumerate((-0.5, -0.33, -0.16)):
        parts.append(lathe(f"Jar{i}", (x, 0, 0.12), [(0.0, 0.0), (0.06, 0.0), (0.065, 0.02), (0.065, 0.17),
                                                      (0.05, 0.19), (0.0, 0.19)], glass, vertices=10))
        parts.append(cylinder(f"JarBeans{i}", (x, 0.065 + i * 0.01, 0.12), 0.058, 0.12 + i * 0.02, beans,
                              vertices=10))
        parts.append(cylinder(f"JarLid{i}", (x, 0.2, 0.12), 0.052, 0.025, lid, vertices=10))
    parts.append(box("Bag", (0.08, 0.14, 0.12), (0.16, 0.28, 0.1), kraft, bevel=0.02, segments=2, uv_scale=0.3))
    parts.append(box("BagFold", (0.08, 0.29, 0.12), (0.16, 0.03, 0.04), kraft, bevel=0.008, uv_scale=0.3))
    parts.append(box("BagLabel", (0.08, 0.14, 0.172), (0.1, 0.08, 0.004), label))
    parts.append(box("Bag2", (0.27, 0.12, 0.12), (0.14, 0.24, 0.09), kraft, bevel=0.02, segments=2,
                     euler=(0, 12, 0), uv_scale=0.3))
    mug = [(0.0, 0.0), (0.04, 0.0), (0.042, 0.09), (0.036, 0.09), (0.034, 0.01), (0.0, 0.01)]
    for i, x in enumerate((0.45, 0.56, 0.67, 0.78)):
        parts.append(lathe(f"Mug{i}", (x, 0, 0.12), mug, cupred if i % 2 == 0 else cup, vertices=10))
    pivot(join("WallShelf", parts), (0, 0, 0))

    export("Shopfront")


run(build)
