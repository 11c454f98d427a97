#!/usr/bin/env python3
"""The ladder's table, from the games tools/echelle.sh had c-gomoku-cli play.

    tools/elo_echelle.py OUT

OUT holds one folder per board size, and in it one file per pairing, the
manager's output, whose last line "Score of A vs B: W - L - D" is A's result.
For each size the script prints a Markdown table of the pairings (A's wins,
losses, draws, score, and the Elo difference with its 95 % interval, from
tools/elo_match.py) and a table of ratings on one scale, Force 2 = 0:
the most likely ratings given every pairing at once (each game a win, a loss
or half of each for a draw, one virtual draw per pairing so that a perfect
score stays finite), with 95 % intervals from the curvature of the
likelihood. Games a manager ended on something else than five in a row or a
full board (a time-out, an illegal move, a crash) are counted and named.
"""
import math
import pathlib
import re
import subprocess
import sys

ANCRE = "Force2"
SCORE = re.compile(r"^Score of (\S+) vs (\S+): (\d+) - (\d+) - (\d+)")
FIN = re.compile(r"Finished game \d+ \((\S+) vs (\S+)\): (\S+) \{(.*)\}")
FINS_NORMALES = ("five", "draw", "full", "board")


def lit_paire(fichier):
    score = None
    anomalies = {}
    with open(fichier, encoding="utf-8", errors="replace") as texte:
        for ligne in texte:
            m = SCORE.search(ligne)
            if m:
                score = (m.group(1), m.group(2), *(int(g) for g in m.groups()[2:]))
            m = FIN.search(ligne)
            if m and not any(mot in m.group(4).lower() for mot in FINS_NORMALES):
                noir, blanc, raison = m.group(1), m.group(2), m.group(4)
                # "Black win by time forfeit": White is the one that failed.
                fautif = blanc if raison.startswith("Black win") else noir
                cle = f"{fautif} lost: {raison.split(' by ')[-1]}"
                anomalies[cle] = anomalies.get(cle, 0) + 1
    return score, anomalies


def elo_direct(w, l, d):
    n = w + l + d
    if w == n or l == n:
        # A perfect score has no finite estimate: the bound the score is
        # above (or below) with 97.5 % confidence, the exact binomial one.
        borne = 0.025 ** (1 / n)
        ecart = 400 * math.log10(borne / (1 - borne))
        return f"≥ {ecart:+.0f}" if w == n else f"≤ {-ecart:+.0f}"
    elo_match = pathlib.Path(__file__).resolve().parent / "elo_match.py"
    sortie = subprocess.run([sys.executable, str(elo_match), str(w), str(l), str(d)],
                            capture_output=True, text=True, check=True).stdout
    m = re.search(r"Elo ([+-]\d+) \(95 %: ([+-]\d+) to ([+-]\d+)", sortie)
    if not m:
        return sortie.strip()
    # elo_match.py stops at ±3600 where the interval reaches a score of 0 or 1.
    bornes = [("−∞" if g == "-3600" else "+∞" if g == "+3600" else g) for g in m.groups()]
    return f"{bornes[0]} ({bornes[1]} to {bornes[2]})"


def attendu(ecart):
    return 1 / (1 + 10 ** (-ecart / 400))


def classement(noms, paires):
    """Most likely ratings (Force 2 = 0) and their 95 % half-widths."""
    libres = [n for n in noms if n != ANCRE]
    indice = {n: i for i, n in enumerate(libres)}
    # Each pairing with one virtual draw: two half points shared.
    donnees = [(a, b, w + d / 2 + 0.5, w + l + d + 1) for a, b, w, l, d in paires]
    r = {n: 0.0 for n in noms}
    k = math.log(10) / 400
    hessien = None
    for _ in range(200):
        gradient = [0.0] * len(libres)
        hessien = [[0.0] * len(libres) for _ in libres]
        for a, b, points, n in donnees:
            p = attendu(r[a] - r[b])
            g = k * (points - n * p)
            h = k * k * n * p * (1 - p)
            for x, signe in ((a, 1), (b, -1)):
                if x in indice:
                    gradient[indice[x]] += signe * g
                    hessien[indice[x]][indice[x]] += h
            if a in indice and b in indice:
                hessien[indice[a]][indice[b]] -= h
                hessien[indice[b]][indice[a]] -= h
        pas = resout(hessien, gradient)
        for n, i in indice.items():
            r[n] += max(-400.0, min(400.0, pas[i]))
        if max((abs(x) for x in pas), default=0) < 1e-6:
            break
    covariance = inverse(hessien)
    marges = {ANCRE: 0.0}
    for n, i in indice.items():
        marges[n] = 1.96 * math.sqrt(max(covariance[i][i], 0.0))
    return r, marges


def resout(a, b):
    n = len(b)
    m = [ligne[:] + [b[i]] for i, ligne in enumerate(a)]
    for c in range(n):
        pivot = max(range(c, n), key=lambda i: abs(m[i][c]))
        m[c], m[pivot] = m[pivot], m[c]
        if abs(m[c][c]) < 1e-300:
            raise SystemExit("elo_echelle: the pairings do not link every engine to Force2")
        for i in range(n):
            if i != c:
                f = m[i][c] / m[c][c]
                for j in range(c, n + 1):
                    m[i][j] -= f * m[c][j]
    return [m[i][n] / m[i][i] for i in range(n)]


def inverse(a):
    n = len(a)
    colonnes = [resout(a, [1.0 if i == j else 0.0 for i in range(n)]) for j in range(n)]
    return [[colonnes[j][i] for j in range(n)] for i in range(n)]


def table_taille(dossier):
    paires = []
    lignes = []
    anomalies_totales = {}
    for fichier in sorted(dossier.glob("*.txt")):
        score, anomalies = lit_paire(fichier)
        if score is None:
            print(f"<!-- {fichier}: no \"Score of\" line, left out -->")
            continue
        a, b, w, l, d = score
        n = w + l + d
        paires.append((a, b, w, l, d))
        for raison, nombre in anomalies.items():
            anomalies_totales[f"{a} - {b}, {raison}"] = nombre
        lignes.append(f"| {a} | {b} | {n} | {w} | {l} | {d} | {(w + d / 2) / n:.1%} "
                      f"| {elo_direct(w, l, d)} |")
    if not paires:
        return
    taille = dossier.name
    print(f"\n**{taille} × {taille}**, each pairing (wins, losses and draws are the first "
          "engine's):\n")
    print("| engine | against | games | wins | losses | draws | score | Elo difference (95 %) |")
    print("|---|---|---|---|---|---|---|---|")
    print("\n".join(lignes))
    noms = sorted({p[0] for p in paires} | {p[1] for p in paires})
    if ANCRE not in noms:
        return
    r, marges = classement(noms, paires)
    print(f"\n**{taille} × {taille}**, ratings on one scale (Force 2 = 0, 95 %):\n")
    print("| engine | Elo | 95 % |")
    print("|---|---|---|")
    for nom in sorted(noms, key=lambda x: -r[x]):
        print(f"| {nom} | {r[nom]:+.0f} | ±{marges[nom]:.0f} |")
    if anomalies_totales:
        print("\nGames not ended by a five or a full board (who lost, and how):\n")
        for cle, nombre in sorted(anomalies_totales.items()):
            print(f"- {cle}: {nombre}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    racine = pathlib.Path(sys.argv[1])
    dossiers = sorted((d for d in racine.iterdir() if d.is_dir()), key=lambda d: int(d.name)
                      if d.name.isdigit() else 0)
    for dossier in dossiers:
        table_taille(dossier)


main()
