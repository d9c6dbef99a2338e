# The town beyond the block: four kinds of tower seen over the rooftops, their fronts a grid of
# windows (some lit) painted into the wall's picture, flat roofs with plant rooms and water tanks.
# Each tower's origin is the middle of its foot.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import box, cylinder, export, join, material, paint_tiles, paint_windows, painted, pivot, run  # noqa: E402


def tower(name, width, height, depth, wall, uv, setback=None, tank=False):
    roof = material("SkyRoof", (0.36, 0.36, 0.38), roughness=0.9)
    kit = material("SkyPlant", (0.55, 0.56, 0.58), roughness=0.6, metallic=0.3)
    parts = [box("Walls", (0, height * 0.5, 0), (width, height, depth), wall, uv_scale=uv),
             box("Roof", (0, height + 0.05, 0), (width - 0.2, 0.1, depth - 0.2), roof),
             box("Parapet", (0, height + 0.3, 0), (width + 0.2, 0.6, depth + 0.2), wall, uv_scale=uv)]
    top = height
    if setback:
        sw, sh, sd = setback
        parts.append(box("Upper", (0, height + sh * 0.5, 0), (sw, sh, sd), wall, uv_scale=uv))
        parts.append(box("UpperRoof", (0, height + sh + 0.05, 0), (sw - 0.2, 0.1, sd - 0.2), roof))
        top = height + sh
    parts.append(box("PlantRoom", (width * 0.2, top + 1.1, 0), (width * 0.3, 2.2, depth * 0.35), kit))
    if tank:
        parts.append(cylinder("Tank", (-width * 0.25, top + 1.9, depth * 0.1), 1.0, 1.6, kit, vertices=10))
        for dx in (-0.6, 0.6):
            parts.append(box(f"TankLeg{dx}", (-width * 0.25 + dx, top + 0.55, depth * 0.1), (0.15, 1.1, 0.15), kit))
    pivot(join(name, parts), (0, 0, 0))


def build():
    glass = (0.30, 0.40, 0.50)
    lit = (0.95, 0.86, 0.58)
    concrete = painted("TowerConcrete", paint_windows(128, 4, 4, (0.78, 0.76, 0.72), glass, lit, (0.5, 0.5, 0.52),
                                                      lit_share=0.2, seed=41), roughness=0.8)
    cream = painted("TowerCream", paint_windows(128, 4, 4, (0.88, 0.80, 0.64), glass, lit, (0.62, 0.52, 0.40),
                                                lit_share=0.25, seed=42), roughness=0.8)
    office = painted("TowerGlass", paint_windows(128, 8, 4, (0.42, 0.52, 0.60), (0.24, 0.36, 0.48), lit,
                                                 (0.30, 0.34, 0.38), lit_share=0.15, seed=43), roughness=0.3)
    bricks = paint_tiles(128, 8, 40, (0.58, 0.30, 0.22), (0.72, 0.68, 0.62), spread=0.06, grout_px=1, seed=44,
                         bevel=False)
    brick = painted("TowerBrick", paint_windows(128, 4, 4, None, glass, lit, (0.85, 0.82, 0.76), lit_share=0.3,
                                                seed=45, base=bricks), roughness=0.9)
    # Windows are a 3 m storey and a 3 m bay: a picture of four of each spans 12 m.
    tower("TowerConcrete", 9.0, 18.0, 12.0, concrete, 12.0, tank=True)
    tower("TowerCream", 9.0, 24.0, 10.0, cream, 12.0, setback=(6.0, 6.0, 7.0))
    tower("TowerGlass", 10.0, 30.0, 10.0, office, 12.0, setback=(7.0, 4.0, 7.0))
    tower("TowerBrick", 8.0, 14.0, 12.0, brick, 12.0, tank=True)
    export("Skyline")


run(build)
