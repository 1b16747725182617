#!/usr/bin/env python3
"""Rhomb points that "Ps --> Pu" must rebuild from a two-component fit, worked out
from the rhomb's geometry alone (sides, mean points, mirrored s.d. marks, clipping).

Rhomb 4800 x 3000 twips, bar 135 x 2400, margin 0.1, axis maxima 100 and 200, the work
y before the button 1234. Prints the values the core test compares with."""
from math import tan

T60, T30 = tan(188.4954 / 180), tan(94.2477 / 180)
W, H, PW, PH, M = 4800.0, 3000.0, 135.0, 2400.0, 0.1
X0 = W / 2 - T60 * PH / 2
HL = T60 * PH / 2
XR = W / 2 + PW


def side1(x):
    return H / 2 - (x - X0) * T30


def side2(x):
    return H * (1 - M) - (x - XR) * T30


def run(m1, s1, p, m2, s2, c1=100.0, c2=200.0, work_y=1234.0):
    r = {}
    x = X0 + m1 / c1 * HL
    r["M1_BaseY"] = work_y
    r["M1_X"], r["M1_Y"] = x, side1(x)
    base1 = x
    d = s1 / c1 * HL
    x = base1 + d
    if x > W / 2:
        x = base1 - d
    y = side1(x) - 50
    x1, y1 = 2 * r["M1_X"] - x, 2 * r["M1_Y"] - y - 100
    x2, y2 = x, y
    if x2 < X0:
        x2, y2 = X0, H / 2 - 50
    if x1 < X0:
        x1, y1 = X0, H / 2 - 50
    if x1 > W / 2:
        x1, y1 = W / 2, H * M - 50
    r["SD1"] = (x1, y1, x2, y2)
    work_y = y
    r["Perc_Work"] = (100 - p) / 100 * PH
    r["Perc_Y"] = r["Perc_Work"] + M * H
    x = XR + m2 / c2 * HL
    r["M2_BaseY"] = work_y
    r["M2_X"], r["M2_Y"] = x, side2(x)
    base2 = x
    d = s2 / c2 * HL
    x = base2 - d
    if x < XR:
        x = base2 + d
    y = side2(x) + 50
    x1, y1 = 2 * r["M2_X"] - x, 2 * r["M2_Y"] - y + 100
    x2, y2 = x, y
    if x2 < XR:
        x2, y2 = XR, H * (1 - M) + 50
    if x1 < XR:
        x1, y1 = XR, H * (1 - M) + 50
    if x1 > XR + HL:
        x1, y1 = XR + HL, H / 2 + 50
    r["SD2"] = (x1, y1, x2, y2)
    r["Work"] = (x, y)
    return r


if __name__ == "__main__":
    for case in [(35, 4.2, 40, 80.5, 10), (10, 95, 100, 5, 30)]:
        print(case)
        for k, v in run(*case).items():
            print(" ", k, v if not isinstance(v, tuple) else tuple(round(t, 6) for t in v) if False else v)
