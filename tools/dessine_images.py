#!/usr/bin/env python3
"""Draws every picture of both programs and writes them as 16-colour XPM files.

The frames of the cell templates follow fixed rules (face, black ring, light
and dark edges, dots) that the picture tests check, so they are computed here
rather than painted by hand; so are the motifs that scale well (crosses, the
small rings, the flash). Motifs too small to draw by formula (the large ring,
the help-button glyph, the icon's stones) are given as pixel art.

Usage:
    tools/dessine_images.py            rewrite resources/images/
    tools/dessine_images.py --check    exit 1 if a written file differs from
                                      what this script draws
"""

import math
import pathlib
import sys

BLACK = "#000000"
WHITE = "#FFFFFF"
CYAN = "#00FFFF"
YELLOW = "#FFFF00"
LIME = "#00FF00"
TEAL = "#008080"
OLIVE = "#808000"
MAROON = "#800000"
NAVY = "#000080"
RED = "#FF0000"
FUCHSIA = "#FF00FF"
BLUE = "#0000FF"
GREEN = "#008000"
SILVER = "#C0C0C0"
ICON_GREEN = "#00BF00"
ICON_BLUE = "#0000BF"
GRAY = "#808080"
NONE = "None"

# One readable character per colour, so a reviewer can read the XPM text.
KEYS = {
    BLACK: ".",
    WHITE: "w",
    CYAN: "c",
    YELLOW: "y",
    LIME: "l",
    TEAL: "t",
    OLIVE: "o",
    MAROON: "m",
    NAVY: "n",
    RED: "r",
    FUCHSIA: "f",
    BLUE: "b",
    GREEN: "g",
    SILVER: "s",
    ICON_GREEN: "G",
    ICON_BLUE: "B",
    GRAY: "a",
    NONE: " ",
}


class Picture:
    def __init__(self, width, height, fill=BLACK):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def copy(self):
        other = Picture(self.width, self.height)
        other.pixels = [row[:] for row in self.pixels]
        return other

    def recolour(self, old, new, inside=None):
        """Turns every `old` pixel into `new`, only within `inside` (x0, y0, x1, y1) if given."""
        x0, y0, x1, y1 = inside or (0, 0, self.width - 1, self.height - 1)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.pixels[y][x] == old:
                    self.pixels[y][x] = new
        return self

    def colours(self):
        return sorted({c for row in self.pixels for c in row})

    def to_xpm(self, name):
        colours = self.colours()
        if len(colours) > 16:
            raise ValueError(f"{name}: {len(colours)} colours, at most 16 fit in 4 bits")
        lines = [f'"{self.width} {self.height} {len(colours)} 1",']
        lines += [f'"{KEYS[c]} c {c}",' for c in colours]
        lines += ['"' + "".join(KEYS[c] for c in row) + '",' for row in self.pixels]
        lines[-1] = lines[-1].rstrip(",")
        return ("/* XPM */\n"
                f"static const char *const {name}[] = {{\n"
                + "\n".join(lines) + "\n};\n")


def from_art(art, legend):
    """Builds a picture from rows of characters, each mapped through `legend`."""
    rows = [row for row in art.strip("\n").split("\n")]
    picture = Picture(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        if len(row) != picture.width:
            raise ValueError(f"row {y} is {len(row)} wide, not {picture.width}")
        for x, key in enumerate(row):
            picture.set(x, y, legend[key])
    return picture


# --- Large-board edition, 19 x 19 -------------------------------------------

LARGE = 19
LARGE_FACE = (3, 3, 15, 15)
LARGE_CENTRE = 9


def large_frame(light, dot, dark, face):
    """Frame of a 19-pixel cell; `dot` None means a solid light edge without white or dots."""
    p = Picture(LARGE, LARGE)
    for i in range(2, 17):
        p.set(i, 1, light)
        p.set(1, i, light)
        p.set(17, i, dark)
        p.set(i, 17, dark)
    if dot is not None:
        for i in (4, 7, 10, 13, 16):
            p.set(i, 1, WHITE)
        for i in (2, 5, 8, 11, 14):
            p.set(1, i, WHITE)
        for i in (2, 5, 8, 11, 14):
            p.set(i, 0, dot)
        for i in (3, 6, 9, 12, 15):
            p.set(2, i, dot)
    x0, y0, x1, y1 = LARGE_FACE
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            p.set(x, y, face)
    return p


def paste(p, motif, left, top):
    for y in range(motif.height):
        for x in range(motif.width):
            p.set(left + x, top + y, motif.get(x, y))


def face_pixels(face):
    x0, y0, x1, y1 = face
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            yield x, y


# The lifebuoy ring of the large cells, face pixels only: eight red (R) and
# white (W) arcs with joining pixels (1-8, clockwise from the top) between them,
# black (.) outlines, and the face colour (c) in the corners and the centre.
LARGE_RING = """
cccc.....cccc
cc..WW1RR..cc
c..WWW1RRR..c
c.R8W...R2W.c
.RRR.ccc.WWW.
.RR.ccccc.WW.
.77.ccccc.33.
.WW.ccccc.RR.
.WWW.ccc.RRR.
c.W6R...W4R.c
c..RRR5WWW..c
cc..RR5WW..cc
cccc.....cccc
"""


def large_ring(p, face, joins):
    """Draws the ring; `joins` gives the colours of the joining pixels 1 to 8."""
    legend = {"c": face, ".": BLACK, "R": RED, "W": WHITE}
    legend.update({str(i + 1): colour for i, colour in enumerate(joins)})
    paste(p, from_art(LARGE_RING, legend), LARGE_FACE[0], LARGE_FACE[1])
    return p


def large_cross(p, uneven):
    """Blue diagonal cross reaching the face corners, outlined in black."""
    c = LARGE_CENTRE
    for x, y in face_pixels(LARGE_FACE):
        dx, dy = x - c, y - c
        u, v = abs(dx - dy), abs(dx + dy)
        if uneven and dx < 0 < dy and dx + dy > 0:
            # Drawn by hand: the lower left arm is a pixel fuller on its lower side.
            v -= 1
        n = min(u, v)
        if n <= 1:
            p.set(x, y, BLUE)
        elif n == 2:
            p.set(x, y, BLACK)
    return p


def large_flash(p):
    """Yellow ring open at the top on a black face; lime corners and centre."""
    c = LARGE_CENTRE
    for x, y in face_pixels(LARGE_FACE):
        d = math.hypot(x - c, y - c)
        if d < 2.5 or d >= 6.5:
            colour = LIME
        elif 4.0 <= d < 5.5 and not (x == c and y < c):
            colour = YELLOW
        else:
            colour = BLACK
        p.set(x, y, colour)
    return p


def large_edition():
    teal_joins = [TEAL] * 8
    # The winning ring sparkles: some joins change colour.
    highlighted_joins = [TEAL, GREEN, TEAL, NAVY, TEAL, FUCHSIA, TEAL, NAVY]
    return {
        "image_0": large_frame(CYAN, MAROON, TEAL, CYAN),
        "image1": large_ring(large_frame(CYAN, MAROON, TEAL, CYAN), CYAN, teal_joins),
        "image2": large_cross(large_frame(CYAN, MAROON, TEAL, CYAN), uneven=True),
        "image3": large_ring(large_frame(YELLOW, NAVY, OLIVE, YELLOW), YELLOW,
                             highlighted_joins),
        "image4": large_cross(large_frame(YELLOW, NAVY, OLIVE, YELLOW), uneven=False),
        "image5": large_flash(large_frame(LIME, None, TEAL, BLACK)),
    }


# --- Small-board edition, 31 x 31 -------------------------------------------

SMALL = 31
SMALL_FACE = (4, 4, 26, 26)


def small_frame(light):
    p = Picture(SMALL, SMALL)
    band = [(x, 1) for x in range(2, 29)] + [(1, 2)] + [(x, 2) for x in range(3, 28)]
    band += [(1, y) for y in range(2, 29)] + [(2, y) for y in range(3, 28)]
    for x, y in band:
        p.set(x, y, light if (x + y) % 2 else WHITE)
    dark = [(x, 28) for x in range(4, 27)] + [(x, 29) for x in range(3, 28)]
    dark += [(28, y) for y in range(4, 27)] + [(29, y) for y in range(3, 28)]
    for x, y in dark:
        p.set(x, y, BLACK if (x + y) % 2 else light)
    for x, y in face_pixels(SMALL_FACE):
        p.set(x, y, light)
    return p


def small_ring(p):
    """Thick fuchsia ring in columns and rows 5-24, with a slit at the top."""
    c = 14.5
    for x, y in face_pixels(SMALL_FACE):
        d = math.hypot(x - c, y - c)
        if d < 5 or d >= 10:
            continue
        p.set(x, y, FUCHSIA if 6 <= d < 9 else BLACK)
    for y in range(6, 9):
        p.set(15, y, BLACK)
    return p


def small_cross(p):
    """Blue diagonal cross in columns and rows 5-25, outlined in black."""
    c = 15
    for x, y in face_pixels(SMALL_FACE):
        dx, dy = x - c, y - c
        reach = max(abs(dx), abs(dy))
        if reach > 10:
            continue
        n = min(abs(dx - dy), abs(dx + dy))
        if n <= 4 and reach < 10:
            p.set(x, y, BLUE)
        elif n <= 5:
            p.set(x, y, BLACK)
    return p


def small_edition():
    ring = small_ring(small_frame(CYAN))
    cross = small_cross(small_frame(CYAN))
    return {
        "image_0": small_frame(CYAN),
        "image1": ring,
        "image2": cross,
        "image3": ring.copy().recolour(CYAN, YELLOW),
        "image4": cross.copy().recolour(CYAN, YELLOW),
        "image5": ring.copy().recolour(CYAN, LIME, SMALL_FACE).recolour(FUCHSIA, YELLOW),
    }


# --- Help-button glyph, 16 x 13 ---------------------------------------------

GLYPH = """
stttttttttttttts
tnnnnnnnnnnnnntn
tncccccccccccctn
tnccccwwwwcccctn
tncccwrccrrccctn
tncccccccrrccctn
tnccccccrrcccctn
tncccccmmccccctn
tncccccmmccccctn
tncccccccccccctn
tncccccmmccccctn
tttttttttttttttn
snnnnnnnnnnnnnns
"""

GLYPH_LEGEND = {"s": SILVER, "t": TEAL, "n": NAVY, "c": CYAN, "w": WHITE,
                "r": RED, "m": MAROON}


def glyph():
    return from_art(GLYPH, GLYPH_LEGEND)


# --- Program icon and help-window logo, 32 x 32 -----------------------------

# The icon's board: three rows of four cells, circle (O) or cross (X).
ICON_CELLS = ["OXXO", "OXOX", "OOXO"]
ICON_CELL = 7          # cell side in pixels
ICON_LEFT = 0          # first cell column
ICON_TOP = 4           # first cell row

ICON_CIRCLE = """
.......
..###..
.#...#.
.#...#.
.#...#.
..###..
.......
"""

ICON_CROSS = """
.......
.#...#.
..#.#..
...#...
..#.#..
.#...#.
.......
"""


def icon_board(background):
    p = Picture(32, 32, background)
    side = ICON_CELL + 1
    width = len(ICON_CELLS[0]) * side - 1
    height = len(ICON_CELLS) * side - 1
    for y in range(height):
        for x in range(width):
            p.set(ICON_LEFT + x, ICON_TOP + y, BLACK)
    # A one-pixel shadow along the right and bottom lifts the board off the background.
    for y in range(1, height + 1):
        p.set(ICON_LEFT + width, ICON_TOP + y, GRAY)
    for x in range(1, width + 1):
        p.set(ICON_LEFT + x, ICON_TOP + height, GRAY)
    for row, line in enumerate(ICON_CELLS):
        for col, stone in enumerate(line):
            art = ICON_CIRCLE if stone == "O" else ICON_CROSS
            motif = from_art(art, {".": ICON_GREEN, "#": ICON_BLUE})
            for y in range(ICON_CELL):
                for x in range(ICON_CELL):
                    p.set(ICON_LEFT + col * side + x, ICON_TOP + row * side + y, motif.get(x, y))
    return p


def icon():
    return icon_board(NONE)


def logo():
    """The help window shows the program's own icon; transparent around the board, it
    sits on whatever colour the window's panel has."""
    return icon_board(NONE)


# --- Output ------------------------------------------------------------------

def pictures():
    out = {}
    for folder, edition in (("19", large_edition()), ("31", small_edition())):
        for name, picture in edition.items():
            out[f"{folder}/{name}.xpm"] = picture
    out["btnaide.xpm"] = glyph()
    out["quintarel.xpm"] = icon()
    out["logo.xpm"] = logo()
    return out


def xpm_name(path):
    stem = path.replace("/", "_").replace(".xpm", "")
    return ("image" + stem if stem[0].isdigit() else stem) + "_xpm"


def main(argv):
    check = "--check" in argv[1:]
    root = pathlib.Path(__file__).resolve().parent.parent / "resources" / "images"
    stale = []
    for path, picture in pictures().items():
        text = picture.to_xpm(xpm_name(path))
        target = root / path
        if check:
            if not target.exists() or target.read_text() != text:
                stale.append(str(target))
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)
    for name in stale:
        print(f"out of date: {name}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
