#!/usr/bin/env python3
"""Draws the touch screen's built-in wallpapers (550 x 480 RGB PNG) into
resources/wallpaper/xolm05/: plain colour fills and simple banded pictures."""
import math
import os
import struct
import sys
import zlib

W, H = 550, 480

FILLS = {
    "color-alizarin": 0xE74C3C, "color-amethyst": 0x8E44AD, "color-asbestos": 0x7F8C8D,
    "color-belizehole": 0x2980B9, "color-carrot": 0xE67E22, "color-concrete": 0x95A5A6,
    "color-emerald": 0x2ECC71, "color-greensea": 0x16A085, "color-midnightblue": 0x2C3E50,
    "color-nephritis": 0x27AE60, "color-orange": 0xF39C12, "color-peterriver": 0x3498DB,
    "color-pimpkin": 0xD35400, "color-pommegrenate": 0xC0392B, "color-silver": 0xBDC3C7,
    "color-sunflower": 0xF1C40F, "color-turquoise": 0x1ABC9C, "color-wetasphalt": 0x34495E,
    "color-wisteria": 0x8E44AD,
}


def rgb(c):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    t = round(t * 12) / 12  # bands keep the files small
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def abstract(seed):
    pal = [rgb(0x2C3E50), rgb(0xE74C3C), rgb(0xF39C12), rgb(0x1ABC9C), rgb(0x8E44AD)]
    def px(x, y):
        v = math.sin((x * (seed + 1) + y * (3 - seed)) / 60.0) + math.cos((x - y * seed) / 90.0)
        return pal[int((v + 2) * 1.24) % len(pal)]
    return px


def space(seed):
    def px(x, y):
        if (x * 7919 + y * 104729 + seed * 31) % 997 == 0:
            return (255, 255, 255)
        d = math.hypot(x - 140 * seed, y - 240) / 600.0
        return mix((60, 30, 90), (5, 5, 20), d)
    return px


def nature(seed):
    horizon = 220 + 30 * seed
    def px(x, y):
        hill = horizon + 40 * math.sin(x / (50.0 + 10 * seed))
        if y < hill:
            return mix((120, 190, 240), (220, 240, 255), y / hill)
        return mix((70, 160, 60), (20, 80, 30), (y - hill) / (H - hill))
    return px


def city(seed):
    def px(x, y):
        block = x // 50
        top = 140 + ((block * 37 + seed * 53) % 160)
        if y > top:
            lit = (x // 10 + y // 14 + block) % 5 == 0 and x % 10 > 3 and y % 14 > 5
            return (240, 210, 90) if lit else (40, 45, 60)
        return mix((250, 150, 80), (40, 50, 110), 1 - y / 300.0)
    return px


def animals():
    def px(x, y):
        body = ((x - 275) / 150.0) ** 2 + ((y - 300) / 80.0) ** 2 < 1
        head = ((x - 420) / 50.0) ** 2 + ((y - 210) / 50.0) ** 2 < 1
        if body or head:
            return (110, 70, 40)
        return mix((170, 220, 120), (90, 160, 70), y / H)
    return px


def brand(c1, c2):
    a, b = rgb(c1), rgb(c2)
    def px(x, y):
        d = math.hypot(x - W / 2, y - H / 2)
        ring = 60 < d < 90
        return (255, 255, 255) if ring else mix(a, b, (x + y) / float(W + H))
    return px


PICTURES = {
    "abstract1": abstract(0), "abstract2": abstract(1), "abstract3": abstract(2),
    "animaux3": animals(), "espace1": space(1), "espace2": space(2), "espace3": space(3),
    "ambervault": brand(0xF39C12, 0x8E4A00), "nature1": nature(0), "nature2": nature(1),
    "nature3": nature(2), "nature4": nature(3), "ville1": city(1), "ville2": city(2),
    "ville3": city(3), "zorvanis4": brand(0x2980B9, 0x2C3E50), "zorvanis5": brand(0x16A085, 0x2C3E50),
}


def write_png(path, px):
    raw = bytearray()
    for y in range(H):
        raw.append(0)
        for x in range(W):
            raw.extend(px(x, y))
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "wallpaper", "xolm05")
    os.makedirs(out, exist_ok=True)
    for name, colour in FILLS.items():
        c = rgb(colour)
        write_png(os.path.join(out, name + ".png"), lambda x, y, c=c: c)
    for name, px in PICTURES.items():
        write_png(os.path.join(out, name + ".png"), px)


if __name__ == "__main__":
    main()
