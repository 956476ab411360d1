#!/usr/bin/python3
"""Measures the map's line colours under simulated colour-vision deficiency.

Reads rows "name first safe style" (colours as RRGGBB, the safe palette's
pen style) from the program given as the first argument
(tests/map/print_line_palette), simulates protanopia,
deuteranopia and tritanopia at full severity with colorspacious (the
matrices of Machado, Oliveira & Fernandes 2009) and measures every pair of
colours by CAM02-UCS Delta E (Luo, Cui & Li 2006). Prints a table and exits
with status 1 unless every pair of the safe palette stays at least
MIN_DELTA_E apart under every simulation (and in normal vision) while the
first program's palette has a pair below it under deuteranopia (the fault
the safe palette is for: the measure must see it), and unless every pair
closer than STYLE_DELTA_E under some simulation is drawn in two different
pen styles (dashes where colour alone would not do).
"""
import itertools
import subprocess
import sys

import numpy as np
from colorspacious import cspace_convert, deltaE

MIN_DELTA_E = 20.0
# Below this, two lines are told apart by their pen style as well: 30 units
# is about a third of the way from black to white in CAM02-UCS lightness,
# where thin lines of similar colour begin to be mistaken for one another.
STYLE_DELTA_E = 30.0
SIMULATIONS = ("protanomaly", "deuteranomaly", "tritanomaly")


def rgb(hex_text):
    return np.array([int(hex_text[i:i + 2], 16) for i in (0, 2, 4)]) / 255.0


def seen(colour, cvd):
    if cvd is None:
        return colour
    space = {"name": "sRGB1+CVD", "cvd_type": cvd, "severity": 100}
    return np.clip(cspace_convert(colour, space, "sRGB1"), 0.0, 1.0)


def pair_distances(palette):
    """{(a, b): {simulation or 'normal': Delta E}} for every pair of names."""
    out = {}
    for (a, ca), (b, cb) in itertools.combinations(palette.items(), 2):
        out[(a, b)] = {cvd or "normal": float(deltaE(seen(ca, cvd), seen(cb, cvd), input_space="sRGB1"))
                       for cvd in (None,) + SIMULATIONS}
    return out


def main():
    rows = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout.split("\n")
    first, safe, style = {}, {}, {}
    for row in rows:
        if not row.strip():
            continue
        name, first_hex, safe_hex, style[name] = row.split()
        first[name] = rgb(first_hex)
        safe[name] = rgb(safe_hex)
    if len(safe) != 5:
        print("expected five lines, got", len(safe))
        return 1
    ok = True
    print("safe palette, Delta E (CAM02-UCS):")
    for (a, b), d in pair_distances(safe).items():
        worst = min(d.values())
        print(f"  {a:22s} {b:22s} " + " ".join(f"{k}={v:5.1f}" for k, v in d.items()))
        if worst < MIN_DELTA_E:
            print(f"  FAULT: {a} and {b} only {worst:.1f} apart")
            ok = False
        if worst < STYLE_DELTA_E:
            print(f"    {worst:.1f} apart: {a} {style[a]}, {b} {style[b]}")
            if style[a] == style[b]:
                print(f"  FAULT: {a} and {b} are told apart by colour alone")
                ok = False
    deutan = [d["deuteranomaly"] for d in pair_distances(first).values()]
    print(f"first program's palette: closest pair under deuteranopia {min(deutan):.1f}")
    if min(deutan) >= MIN_DELTA_E:
        print("FAULT: the measure does not see the first program's red-green pair")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
