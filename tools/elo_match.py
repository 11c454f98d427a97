#!/usr/bin/env python3
"""Elo difference of a match and its 95 % interval, from its wins, losses and
draws (the first engine's), as c-gomoku-cli prints them in its last line
"Score of A vs B: W - L - D".

    tools/elo_match.py W L D
    tools/elo_match.py < match.txt     (reads the last "Score of" line)
"""
import math
import re
import sys


def elo(score):
    score = min(max(score, 1e-9), 1 - 1e-9)
    return -400 * math.log10(1 / score - 1)


def main():
    if len(sys.argv) == 4:
        w, l, d = (int(a) for a in sys.argv[1:])
    else:
        lignes = [m for m in (re.search(r"Score of .*: (\d+) - (\d+) - (\d+)", x)
                              for x in sys.stdin) if m]
        if not lignes:
            sys.exit("elo_match: no line \"Score of A vs B: W - L - D\" in the input")
        w, l, d = (int(g) for g in lignes[-1].groups())
    n = w + l + d
    s = (w + d / 2) / n
    variance = (w * (1 - s) ** 2 + l * s ** 2 + d * (0.5 - s) ** 2) / n
    marge = 1.96 * math.sqrt(variance / n)
    bas, haut = elo(s - marge), elo(s + marge)
    print(f"{w} - {l} - {d} of {n}: score {s:.3f}, Elo {elo(s):+.0f} "
          f"(95 %: {bas:+.0f} to {haut:+.0f}, about ±{(haut - bas) / 2:.0f})")


main()
