#!/usr/bin/env python3
"""Makes the reference table of tst_mysuncomp.cpp: sunrise and sunset in
seconds after 0 h UTC from an independent astronomical computation (Debian's
python3-astral), at the city table's own coordinates.

    python3 sun_reference.py > sun_reference.inc

A day on which astral finds no sunrise or sunset is written as -1."""

import datetime
import re
import sys
from pathlib import Path

from astral import Astral, AstralError

TABLE = Path(__file__).resolve().parents[3] / "src/core/objects/qsuncities.cpp"

# Rows of the city table: mid latitudes of both hemispheres, the tropics, far
# east and far west, a city near the polar circle and two beyond it.
ROWS = [0, 1, 10, 25, 35, 44, 39, 47, 463, 526, 324, 435]
DATES = [
    datetime.date(2024, 6, 20),   # June solstice
    datetime.date(2024, 12, 21),  # December solstice
    datetime.date(2024, 3, 20),   # March equinox
    datetime.date(2024, 10, 15),
]


def city_rows():
    pattern = re.compile(r'^\s*\{"[^"]*", "[^"]*", "((?:[^"\\]|\\.)*)", ([-0-9.]+), ([-0-9.]+), (-?\d+)\}, // (\d+)$')
    rows = {}
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        match = pattern.match(line)
        if match:
            rows[int(match.group(5))] = (match.group(1), float(match.group(2)), float(match.group(3)))
    return rows


def seconds_utc(moment, date):
    midnight = datetime.datetime(date.year, date.month, date.day, tzinfo=datetime.timezone.utc)
    return round((moment - midnight).total_seconds())


def main():
    rows = city_rows()
    astral = Astral()
    print("// Made by sun_reference.py (python3-astral); do not edit by hand.")
    for row in ROWS:
        name, latitude, longitude_west = rows[row]
        for date in DATES:
            values = []
            for event in (astral.sunrise_utc, astral.sunset_utc):
                try:
                    values.append(seconds_utc(event(date, latitude, -longitude_west), date))
                except AstralError:
                    values.append(-1)
            print('{%d, "%s", %d, %d, %d, %d, %d},' % (row, name, date.year, date.month, date.day, values[0], values[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
