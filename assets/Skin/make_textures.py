#!/usr/bin/env python3
"""Writes the small skin textures under Textures/: one base map per skin and a normal map for the
cafe and floor skins. Run again after changing a palette; the output is deterministic."""
import os
import struct
import zlib

SIZE = 16
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "Textures")

# Two colours per skin: wall stripes, floor tiles, uniform and trim.
CAFE = [((196, 160, 120), (168, 128, 92)), ((232, 220, 200), (200, 184, 160)),
        ((150, 190, 170), (120, 160, 140)), ((110, 130, 170), (84, 100, 140)),
        ((220, 150, 150), (190, 118, 118)), ((70, 60, 90), (230, 200, 90))]
FLOOR = [((140, 100, 70), (120, 84, 58)), ((210, 210, 210), (60, 60, 60)),
         ((180, 140, 100), (160, 120, 84)), ((120, 120, 130), (96, 96, 104)),
         ((200, 180, 140), (150, 110, 80)), ((40, 40, 60), (200, 170, 60))]
STAFF = [((60, 90, 140), (240, 240, 240)), ((160, 40, 40), (240, 220, 200)),
         ((40, 120, 70), (240, 240, 220)), ((50, 50, 50), (200, 160, 60)),
         ((230, 170, 60), (90, 50, 30))]


def png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def stripes(a, b):
    return [[a if (x // 4) % 2 == 0 else b for x in range(SIZE)] for _ in range(SIZE)]


def tiles(a, b):
    return [[a if ((x // 8) + (y // 8)) % 2 == 0 else b for x in range(SIZE)] for y in range(SIZE)]


def uniform(a, b):
    return [[b if y < 3 or x in (7, 8) else a for x in range(SIZE)] for y in range(SIZE)]


def grooves(every):
    flat, left, right = (128, 128, 255), (90, 128, 240), (166, 128, 240)
    return [[left if x % every == 0 else right if x % every == every - 1 else flat for x in range(SIZE)]
            for _ in range(SIZE)]


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, (a, b) in enumerate(CAFE, 1):
        png(os.path.join(OUT, f"Cafe{i}_Base.png"), stripes(a, b))
        png(os.path.join(OUT, f"Cafe{i}_Normal.png"), grooves(4))
    for i, (a, b) in enumerate(FLOOR, 1):
        png(os.path.join(OUT, f"CafeFloor{i}_Base.png"), tiles(a, b))
        png(os.path.join(OUT, f"CafeFloor{i}_Normal.png"), grooves(8))
    for i, (a, b) in enumerate(STAFF, 1):
        png(os.path.join(OUT, f"Staff{i}_Base.png"), uniform(a, b))


if __name__ == "__main__":
    main()
