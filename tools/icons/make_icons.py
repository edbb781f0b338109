#!/usr/bin/env python3
"""Draws the program's icons from resources/icons/icons.tsv.

Each row names a resource, the Material Design Icons glyph it is drawn from
(Debian package fonts-materialdesignicons-webfont, an SVG font), its colour and
its overlays. The SVG files go to resources/icons/mdi/, one per distinct
drawing, and the /Icons and /PrgIcons blocks of resources/ambervault.qrc are
rewritten to map every name onto its file. Run it again after editing the
table; --check only reports whether the files are current.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "resources", "icons", "icons.tsv")
OUT_DIR = os.path.join(ROOT, "resources", "icons", "mdi")
QRC = os.path.join(ROOT, "resources", "ambervault.qrc")
FONT = "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg"
PREFIXES = ("Icons", "PrgIcons")

# Off is the same grey everywhere, so an off picture reads as off at a glance.
COLOURS = {
    "off": "#8a8a8a",
    "amber": "#f29e0c",
    "green": "#2e9e3e",
    "red": "#d62d20",
    "blue": "#1e78d2",
    "cool": "#1aa3d9",
    "heat": "#e4531b",
    "teal": "#00897b",
    "purple": "#8e44ad",
    "slate": "#455a64",
    "brown": "#8d6e63",
    "yellow": "#e6b800",
    "black": "#111111",
}

# The font's em is 512 units with the baseline 448 units below the top and the
# y axis pointing up: this puts a glyph into a 512 square, top left at (x, y).
def glyph_transform(scale, x, y):
    return "matrix(%s 0 0 %s %s %s)" % (num(scale), num(-scale), num(x), num(y + 448 * scale))


def num(value):
    text = ("%.1f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


NUMBER = re.compile(r"-?(?:\d+\.\d*|\.\d+|\d+)(?:[eE]-?\d+)?")


# Whole font units are a sixteenth of a pixel at the usual 32 pixels: finer
# figures only make the files larger.
def shorten_path(d):
    return NUMBER.sub(lambda m: "%d" % round(float(m.group(0))), d.strip())


def load_glyphs(font_path):
    glyphs = {}
    for element in ET.parse(font_path).iter("{http://www.w3.org/2000/svg}glyph"):
        name = element.get("glyph-name")
        if name and element.get("d"):
            glyphs[name] = shorten_path(element.get("d"))
    return glyphs


class TableError(Exception):
    pass


def colour_of(name, line):
    if name in COLOURS:
        return COLOURS[name]
    if re.fullmatch(r"#[0-9a-fA-F]{6}", name):
        return name.lower()
    raise TableError("line %d: unknown colour %r" % (line, name))


def read_table(path):
    """Rows as (line, prefix, name, glyph, colour, overlays), %1 families expanded."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for line, text in enumerate(table, 1):
            text = text.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            fields = text.split("\t")
            if len(fields) != 5:
                raise TableError("line %d: %d fields instead of 5" % (line, len(fields)))
            resource, glyph, colour, overlays, values = (f.strip() for f in fields)
            prefix, _, name = resource.partition("/")
            if prefix not in PREFIXES or not name:
                raise TableError("line %d: %r is not under %s" % (line, resource, " or ".join(PREFIXES)))
            family = "%1" in name
            if family != (values != "-"):
                raise TableError("line %d: a %%1 name needs values, and only it" % line)
            for value in values.split(",") if family else [None]:
                def fill(text):
                    return text if value is None else text.replace("%1", value)
                rows.append((line, prefix, fill(name), fill(glyph), fill(colour), fill(overlays)))
    return rows


def draw(glyphs, line, glyph, colour, overlays):
    def path_of(name):
        if name not in glyphs:
            raise TableError("line %d: no glyph %r in the font" % (line, name))
        return glyphs[name]

    level = None
    badge = None
    count = None
    for overlay in [] if overlays == "-" else overlays.split("+"):
        kind, _, arg = overlay.partition("=")
        if kind == "level" and re.fullmatch(r"\d{1,3}", arg) and int(arg) <= 100:
            level = int(arg)
        elif kind == "badge" and "/" in arg:
            badge = arg.split("/", 1)
        elif kind in COUNT_SHAPES and re.fullmatch(r"\d{1,2}/\S+", arg) and int(arg.split("/")[0]) in COUNT_SHAPES[kind]:
            number, _, ink = arg.partition("/")
            count = (kind, int(number), ink)
        else:
            raise TableError("line %d: unknown overlay %r" % (line, overlay))
    if count is not None and (level is not None or badge is not None):
        raise TableError("line %d: keys and bars take the whole corner: no level or badge beside them" % line)

    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 512 512">']
    if count is not None:
        # The glyph shrinks to the upper left; the count fills the lower right.
        parts.append('<path fill="%s" transform="%s" d="%s"/>'
                     % (colour_of(colour, line), glyph_transform(0.625, 0, 0), path_of(glyph)))
        parts.extend(count_marks(count[0], count[1], colour_of(count[2], line)))
    elif level is None:
        parts.append('<path fill="%s" transform="%s" d="%s"/>'
                     % (colour_of(colour, line), glyph_transform(1, 0, 0), path_of(glyph)))
    else:
        # The level shows as the filled share of a gauge under a smaller glyph.
        parts.append('<path fill="%s" transform="%s" d="%s"/>'
                     % (colour_of(colour, line), glyph_transform(0.8, 51.2, 0), path_of(glyph)))
        parts.append('<rect x="40" y="428" width="432" height="72" rx="20" fill="#ffffff" stroke="%s" stroke-width="16"/>'
                     % COLOURS["off"])
        if level > 0:
            parts.append('<rect x="48" y="436" width="%s" height="56" rx="12" fill="%s"/>'
                         % (num(416 * level / 100), COLOURS["amber"]))
    if badge is not None:
        # A badge sits on a white disc in the lower right corner.
        parts.append('<circle cx="400" cy="400" r="112" fill="#ffffff"/>')
        parts.append('<path fill="%s" transform="%s" d="%s"/>'
                     % (colour_of(badge[1], line), glyph_transform(0.42, 292.5, 292.5), path_of(badge[0])))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


# Key counts as keys (columns x rows) and speeds as rising bars, drawn big
# enough in the lower right corner to tell the counts apart at 16 pixels.
KEY_GRIDS = {1: (1, 1), 2: (2, 1), 3: (3, 1), 4: (2, 2), 6: (3, 2), 7: (4, 2), 8: (4, 2), 20: (5, 4)}
COUNT_SHAPES = {"keys": KEY_GRIDS, "bars": {0: None, 1: None, 2: None, 3: None}}
# The corner: 10 of 16 pixels square, on a white panel one pixel wider.
CORNER = 192
CORNER_SIDE = 512 - CORNER


def count_marks(kind, number, ink):
    parts = ['<rect x="%d" y="%d" width="%d" height="%d" rx="40" fill="#ffffff"/>'
             % (CORNER - 32, CORNER - 32, CORNER_SIDE + 32, CORNER_SIDE + 32)]
    if kind == "bars":
        # Three slots of rising height; an empty slot keeps a one-pixel stub.
        width = CORNER_SIDE / 3
        for bar in range(3):
            height = CORNER_SIDE * (bar + 1) * 0.3 + CORNER_SIDE * 0.1
            if bar >= number:
                height = 32
            parts.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                         % (num(CORNER + bar * width + 8), num(512 - height), num(width - 16), num(height), ink))
        return parts
    columns, rows = KEY_GRIDS[number]
    gap = 48 if columns <= 3 else 32
    width = (CORNER_SIDE - gap * (columns - 1)) / columns
    height = (CORNER_SIDE - gap * (rows - 1)) / rows
    for index in range(number):
        column, row = index % columns, index // columns
        parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                     % (num(CORNER + column * (width + gap)), num(CORNER + row * (height + gap)), num(width),
                        num(height), num(min(width, height) / 6), ink))
    return parts


def file_name(glyph, colour, overlays):
    key = "%s_%s" % (glyph, colour.lstrip("#"))
    if overlays != "-":
        key += "_" + overlays.replace("=", "-").replace("/", "-").replace("+", "_")
    return key + ".svg"


def build(glyphs, rows):
    """(files {file name: text}, aliases {prefix: [(name, path in the qrc)]})."""
    files = {}
    aliases = {prefix: [] for prefix in PREFIXES}
    seen = set()
    for line, prefix, name, glyph, colour, overlays in rows:
        if (prefix, name) in seen:
            raise TableError("line %d: %s/%s is in the table twice" % (line, prefix, name))
        seen.add((prefix, name))
        if glyph.startswith("@"):
            # A picture drawn for this program, kept beside the table.
            drawn = glyph[1:]
            if not os.path.isfile(os.path.join(ROOT, "resources", "icons", drawn)):
                raise TableError("line %d: no drawn picture %r" % (line, drawn))
            aliases[prefix].append((name, "icons/" + drawn))
            continue
        fname = file_name(glyph, colour, overlays)
        files[fname] = draw(glyphs, line, glyph, colour, overlays)
        aliases[prefix].append((name, "icons/mdi/" + fname))
    return files, aliases


def qrc_text(current, aliases):
    text = current
    for prefix in PREFIXES:
        entries = sorted(aliases[prefix], key=lambda entry: (entry[0].lower(), entry[0]))
        block = '    <qresource prefix="/%s">\n%s    </qresource>\n' % (
            prefix, "".join('        <file alias="%s">%s</file>\n' % entry for entry in entries))
        pattern = re.compile(r'    <qresource prefix="/%s">\n.*?    </qresource>\n' % prefix, re.S)
        if pattern.search(text):
            text = pattern.sub(lambda _: block, text, count=1)
        else:
            text = text.replace("<RCC>\n", "<RCC>\n" + block, 1)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", default=FONT, help="the SVG font of the icon set")
    parser.add_argument("--check", action="store_true", help="only report whether the files are current")
    args = parser.parse_args()
    try:
        files, aliases = build(load_glyphs(args.font), read_table(TABLE))
    except (TableError, OSError, ET.ParseError) as error:
        print("make_icons: %s" % error, file=sys.stderr)
        return 2
    with open(QRC, encoding="utf-8") as qrc:
        current_qrc = qrc.read()
    new_qrc = qrc_text(current_qrc, aliases)
    existing = set(os.listdir(OUT_DIR)) if os.path.isdir(OUT_DIR) else set()

    stale = sorted(existing - set(files))
    changed = sorted(name for name, text in files.items()
                     if name not in existing or open(os.path.join(OUT_DIR, name), encoding="utf-8").read() != text)
    if args.check:
        problems = ["%s is not current" % name for name in changed] + ["%s is left over" % name for name in stale]
        if new_qrc != current_qrc:
            problems.append("resources/ambervault.qrc does not map the table")
        for problem in problems:
            print("make_icons: %s; run tools/icons/make_icons.py" % problem, file=sys.stderr)
        return 1 if problems else 0

    os.makedirs(OUT_DIR, exist_ok=True)
    for name in changed:
        with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8") as out:
            out.write(files[name])
    for name in stale:
        os.remove(os.path.join(OUT_DIR, name))
    if new_qrc != current_qrc:
        with open(QRC, "w", encoding="utf-8") as qrc:
            qrc.write(new_qrc)
    print("make_icons: %d names, %d pictures (%d written, %d removed)"
          % (sum(len(v) for v in aliases.values()), len(files), len(changed), len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
