#!/usr/bin/env python3
"""Draws the DMX test dialog's colour wheel, resources/images/colorwheel.png.

A 720 x 720 RGBA picture holding a disc of radius 338 centred in it. At the
angle measured counter-clockwise from straight down the disc shows the fully
saturated hue of that angle (red down, yellow-green right, cyan up, violet
left), fading to white within 40 pixels of the centre. Outside the disc the
pixels are transparent and store white, so that a pick there reads white.
"""

import colorsys
import math
import os
import struct
import zlib

SIZE = 720
RADIUS = 338
FADE = 40
OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                   "resources", "images", "colorwheel.png")


def pixel(x, y):
    dx = x + 0.5 - SIZE / 2
    dy = y + 0.5 - SIZE / 2
    r = math.hypot(dx, dy)
    if r > RADIUS:
        return (255, 255, 255, 0)
    # Counter-clockwise on screen from straight down: down is (0, +1), right (+1, 0).
    hue = (math.degrees(math.atan2(dx, dy)) % 360.0) / 360.0
    saturation = min(1.0, r / FADE)
    red, green, blue = colorsys.hsv_to_rgb(hue, saturation, 1.0)
    return (round(red * 255), round(green * 255), round(blue * 255), 255)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)
        for x in range(SIZE):
            rows.extend(pixel(x, y))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(OUT, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
