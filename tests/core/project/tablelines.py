#!/usr/bin/env python3
"""Writes data/tablelines.txt: record lines of the older master-table versions
and the record each must read into.

Each reader's line is built from its offset:width field list: every field as
hexadecimal digits, most significant first, then the text. The record is the
current layout, zero-filled, with each field little-endian at its offset.

Output, one case a line: reader version line-as-hex record-as-hex
Run from anywhere: python3 tests/core/project/tablelines.py
"""
import os
import random

# reader, versions, record size, field list, text offset, longest text
FIELD_READERS = [
    ("readModule", [4], 84, "0:1, 1:1, 4:4, 2:2, 8:2, 10:2, 12:2, 14:2, 16:1, 17:1, 18:1", 20, 63),
    ("readMemo", [4], 84, "0:1, 1:1, 2:2, 4:2, 6:1, 10:2, 12:2, 14:2, 16:2, 7:1, 8:1, 9:1", 20, 63),
    ("readMemoList", [1], 8, "0:1, 1:1, 2:2, 4:2", None, 0),
    ("readAmbianceList", [1], 8, "0:1, 1:1, 2:2, 4:2", None, 0),
    ("readStationList", [1], 8, "0:1, 1:1, 2:2, 4:2", None, 0),
    ("readZoneList", [1], 8, "0:1, 1:1, 2:2, 4:2", None, 0),
    ("readVariable", [3], 96,
     "0:1, 1:1, 2:1, 3:1, 4:1, 5:1, 6:1, 7:1, 9:1, 8:1, 10:2, 12:2, 14:2, 16:2, 18:2, "
     "20:1, 21:1, 22:1, 23:1, 24:2, 28:1, 29:1, 30:2", 32, 63),
    ("readVarSys", [6], 96,
     "0:1, 1:1, 2:1, 3:1, 4:1, 5:1, 6:1, 7:1, 9:1, 8:1, 10:2, 12:2, 14:2, 16:2, 18:2, "
     "20:1, 21:1, 22:1, 23:1, 24:2, 28:1, 29:1, 30:2", 32, 63),
    ("readHorloge", [3], 92,
     "0:1, 4:1, 5:1, 6:1, 1:1, 8:1, 9:1, 10:1, 24:1, 25:1, 26:1, 13:1, 14:2, 16:2, 18:2, 20:2, "
     "22:2, 12:1, 2:2", 28, 64),
    ("readHouseList", [3], 84, "0:1, 4:2, 6:2, 8:2, 1:1, 2:1, 3:1, 10:2, 12:2, 14:2, 16:2", 20, 63),
    ("readAmbianceGroup", [1], 80, "0:1, 1:1, 2:2, 4:1, 5:1, 6:1, 7:1, 8:2, 10:2, 12:2, 14:2", 16, 63),
    ("readStation", [1], 80, "0:1, 1:1, 2:2, 4:1, 5:1, 6:1, 7:1, 8:2, 10:2, 12:2, 14:2", 16, 63),
    ("readAmbiance", [2], 88,
     "0:1, 1:1, 2:2, 4:2, 6:1, 7:1, 8:1, 9:1, 10:2, 12:2, 14:2, 16:2, 18:1, 20:2", 24, 63),
    ("readAmbianceAct", [1], 20,
     "0:1, 1:1, 2:1, 3:1, 4:1, 5:1, 6:1, 7:1, 8:1, 9:1, 10:2, 12:2, 14:2, 16:1", None, 0),
    ("readStrIo", [0], 8, "0:1, 1:1, 2:2, 4:1, 5:1, 6:2", None, 0),
    ("readPicture", [0], 72, "0:1, 1:1, 2:2, 4:2, 6:2", 8, 63),
    ("readPictureList", [0], 8, "0:1, 1:1, 2:2, 4:2, 6:2", None, 0),
    ("readPeriodic", [1], 104,
     "0:1, 1:1, 2:1, 3:1, 4:1, 5:1, 6:2, 8:4, 12:4, 16:4, 20:4, 24:2, 26:2, 28:2, 30:2, 32:2, "
     "34:1, 35:1, 36:2, 38:1", 40, 63),
    ("readStationGroup", [1], 68, "0:1, 1:1, 2:2", 4, 63),
    ("readIrCode", [1], 88,
     "0:1, 2:1, 3:1, 4:2, 6:2, 8:2, 10:2, 12:2, 14:2, 16:2, 18:1, 19:1, 20:1, 21:1, 22:1, 23:1", 24, 63),
    ("readPlage", [1], 68, "0:1, 2:2", 4, 63),
    ("readPlageList", [1], 12, "0:1, 1:1, 2:1, 4:1, 5:1, 6:1, 8:2", None, 0),
    ("readZone", [2], 84, "0:1, 1:1, 2:2, 4:2, 6:2, 8:2, 10:2, 12:1, 13:1, 14:1, 15:1, 16:2", 20, 63),
    ("readDepend", [2], 16, "0:1, 1:1, 2:2, 4:1, 5:1, 6:1, 7:1, 8:1, 9:1, 10:1, 11:1, 12:2", None, 0),
    ("readStr", [0, 1, 5], 128, "0:1", 1, 127),
]

# reader, versions, record size, bytes the line carries as pairs in record order
BYTE_READERS = [
    ("readFunction", [0, 1], 220, 220),
    ("readCameraList", [0, 1], 348, 348),
    ("readParamTOLM", [0, 1], 204, 200),
]

TEXT_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -_"


def parse_fields(spec):
    fields = []
    for item in spec.split(","):
        offset, width = item.strip().split(":")
        fields.append((int(offset), int(width)))
    return fields


def hex_digits(value, width, upper):
    text = format(value, "0%dx" % (width * 2))
    return text.upper() if upper else text


def field_case(rng, size, fields, text_offset, text_max, text_length):
    record = bytearray(size)
    line = ""
    upper = rng.random() < 0.5
    for offset, width in fields:
        value = rng.randrange(1 << (8 * width))
        line += hex_digits(value, width, upper)
        record[offset:offset + width] = value.to_bytes(width, "little")
    line = line.encode("ascii")
    if text_offset is not None:
        text = "".join(rng.choice(TEXT_CHARS) for _ in range(text_length)).encode("ascii")
        line += text
        record[text_offset:text_offset + min(len(text), text_max)] = text[:text_max]
    return line, record


def main():
    rng = random.Random(28)
    here = os.path.dirname(os.path.abspath(__file__))
    out = []
    for reader, versions, size, spec, text_offset, text_max in FIELD_READERS:
        fields = parse_fields(spec)
        for version in versions:
            lengths = [0, rng.randrange(1, text_max + 1), text_max] if text_offset is not None else [0, 0]
            for length in lengths:
                line, record = field_case(rng, size, fields, text_offset, text_max, length)
                out.append("%s %d %s %s" % (reader, version, line.hex(), record.hex()))
    for reader, versions, size, carried in BYTE_READERS:
        for version in versions:
            for _ in range(2):
                record = bytearray(size)
                record[:carried] = bytes(rng.randrange(256) for _ in range(carried))
                line = record[:carried].hex().encode("ascii")
                out.append("%s %d %s %s" % (reader, version, line.hex(), record.hex()))
    # Ir Data 0-1: four single bytes, then the data in groups of four digits,
    # the two bytes of a group in memory order.
    for version in (0, 1):
        for words in (0, 7, 256):
            record = bytearray(516)
            head = [rng.randrange(256) for _ in range(4)]
            record[0:4] = bytes(head)
            data = bytes(rng.randrange(256) for _ in range(words * 2))
            record[4:4 + len(data)] = data
            line = ("".join(hex_digits(b, 1, False) for b in head) + data.hex()).encode("ascii")
            out.append("readIrCodeData %d %s %s" % (version, line.hex(), record.hex()))
    path = os.path.join(here, "data", "tablelines.txt")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
