#!/usr/bin/env python3
"""Reference values for Qualto's rhomb and triangle geometry.

From the window's design: pictRhomb 4812 x 3012 twips, held in whole pixels of 15
twips (4815 x 3015); the bar pictPerc at W/2, 0.1 H, W/35 wide and 0.8 H high, also
on the pixel grid. Tan60 = tan(188.4954/180), Tan30 = tan(94.2477/180) in radians.
Run: python3 tests/tools/qto_diagram_reference.py
"""
import math
import struct


def px(t):
    v = t / 15
    return math.floor(v + 0.5) * 15  # whole pixels, halves away from zero


W, H = px(4812), px(3012)
PW, PH = px(W / 35), px(H * 0.8)
M = 0.1
T60 = math.tan(188.4954 / 180)
T30 = math.tan(94.2477 / 180)
X0 = W / 2 - T60 * PH / 2
h = T60 * PH / 2
XR = W / 2 + PW


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def frame():
    w2, mh, h2, b = W / 2, M * H, H / 2, (1 - M) * H
    return [
        (w2 - 100, mh - 20, w2 - h + 30, h2 - 90),
        (w2 - 60, mh - 120, w2 - h - 60, h2 - 120),
        (w2, mh, w2 - h, h2),
        (w2, b, w2 - h, h2),
        (w2, mh, w2 - 60, mh - 120),
        (w2 - h, h2, w2 - h - 60, h2 - 120),
        (XR, mh, XR + h, h2),
        (XR + 80, b + 10, XR + h - 20, h2 + 80),
        (XR + 60, b + 100, XR + h + 60, h2 + 120),
        (XR, b - 20, XR + h, h2),
        (XR, b - 20, XR + 60, b + 100),
        (XR + h + 60, h2 + 120, XR + h, h2),
    ]


def start(mx):
    m1, m2 = mx / 4, 3 * mx / 4
    s1, s2 = m1 / 10, m2 / 10
    b1x, b1y = W / 2 - 3 * T60 * PH / 8, M * H + 3 * PH / 8
    b2x, b2y = W / 2 + PW + 3 * T60 * PH / 8, H / 2 + PH / 8
    x2 = X0 + ((m1 - s1) / mx) * h
    y2 = H / 2 - (x2 - X0) * T30 - 50
    x1 = x2 - 2 * (x2 - b1x)
    y1 = y2 - 2 * (y2 - b1y) - 100
    u2 = W / 2 + PW + ((m2 - s2) / mx) * h
    v2 = (1 - M) * H - (u2 - W / 2) * T30 + 130
    u1 = u2 - 2 * (u2 - b2x)
    v1 = v2 - 2 * (v2 - b2y) + 120
    return (m1, s1, m2, s2), (b1x, b1y, b2x, b2y), (x1, y1, x2, y2), (u1, v1, u2, v2)


def main():
    print("W H PW PH", W, H, PW, PH, "X0", repr(X0), "h", repr(h), "T60", repr(T60), "T30", repr(T30))
    for i, seg in enumerate(frame(), 1):
        print(i, " ".join(repr(v) for v in seg))
    for mx in (30, 80):
        print("start", mx, start(mx))
    # Clicks into component I's side at x give back the mean max (x - X0)/h.
    for x in (X0 + h / 3, W / 2):
        print("mean at", repr(x), repr(30 * (x - X0) / h))
    # Triangle: the cross of (P1, P2) and the inverse of a click.
    for p1, p2 in ((100, 0), (0, 100), (0, 0), (50, 50), (33.3, 33.3)):
        y = 1900 - p2 * 1780 / 100
        x = 3490 - p1 * 2190 / 100 - 0.6179 * (1900 - y)
        print("cross", p1, p2, repr(x), repr(y))
    for x, y in ((2395, 1890), (2390, 130), (1900, 1000), (1400, 1850), (3400, 1850), (1000, 1000)):
        inside = 120 < y < 1900 and y > f32(f32(4022.94) - f32(f32(1.63303) * f32(x))) and \
            y > f32(f32(f32(1.61818) * f32(x)) - f32(3747.45))
        p2 = (1900 - y) * 100 / 1780
        p1 = 100 - 100 * ((x - 1300) + (1900 - y) * 0.6179782) / 2190
        print("click", x, y, inside, repr(p1), repr(p2))


if __name__ == "__main__":
    main()
