#!/usr/bin/env python3
"""Writes the program icon as PNG files for the desktop's icon theme.

Each size is a whole multiple of the 32 x 32 picture, enlarged pixel by
pixel so that it stays as sharp as the original.

Usage:
    tools/agrandit_icone.py            rewrite resources/icons/
    tools/agrandit_icone.py --check    exit 1 if a written file differs
"""

import pathlib
import re
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "resources" / "images" / "quintarel.xpm"
TARGET = ROOT / "resources" / "icons" / "hicolor"
NAME = "org.example.quintarel.png"
FACTORS = (1, 2, 4, 8)


def read_xpm(path):
    rows = re.findall(r'"([^"]*)"', path.read_text())
    width, height, ncolours, cpp = (int(v) for v in rows[0].split()[:4])
    palette = {}
    for line in rows[1 : 1 + ncolours]:
        key, words = line[:cpp], line[cpp:].split()
        value = words[words.index("c") + 1]
        if value.lower() == "none":
            palette[key] = (0, 0, 0, 0)
        else:
            palette[key] = tuple(int(value[i : i + 2], 16) for i in (1, 3, 5)) + (255,)
    pixels = []
    for line in rows[1 + ncolours : 1 + ncolours + height]:
        pixels.append([palette[line[i : i + cpp]] for i in range(0, width * cpp, cpp)])
    return pixels


def png(pixels, factor):
    rows = []
    for row in pixels:
        wide = b"".join(bytes(p) * factor for p in row)
        rows.extend([b"\x00" + wide] * factor)
    height = len(pixels) * factor
    width = len(pixels[0]) * factor

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    check = "--check" in sys.argv[1:]
    pixels = read_xpm(SOURCE)
    stale = []
    for factor in FACTORS:
        size = 32 * factor
        path = TARGET / f"{size}x{size}" / "apps" / NAME
        data = png(pixels, factor)
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(str(path))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    if stale:
        print("out of date, run tools/agrandit_icone.py:", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
