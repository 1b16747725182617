#!/usr/bin/env python3
"""Reference values for the radial-plot and length-histogram tests.

Written from the plot's construction, independently of the C++ code:
  precision  x = 1/s, s = sqrt(1/Ns + 1/Ni); standardised y = (ln t - ln t0)/s
  plot point (x * 90 / xMax, 50 + y * 90 / (2 yRange)); origin (0, 50)
  age ray    (10 * 90 / xMax, 10 (ln t - ln t0) 90 / (2 yRange)), arc radius 100, labels 103
  length statistics: mean, s.d. about the mean rounded to one decimal, s.e. = s.d./sqrt(n)
Run: python3 tests/tools/radial_length_reference.py
"""
import math


def point(prec, std, xmax, yrange):
    return prec * 90 / xmax, 50 + std * 90 / (2 * yrange)


def ray(age, central, xmax, yrange):
    return 10 * 90 / xmax, 10 * (math.log(age) - math.log(central)) * 90 / (2 * yrange)


def on_ray(d, r):
    L = math.hypot(*d)
    return r * d[0] / L, 50 + r * d[1] / L


def grain(ns, ni, age, central):
    s = math.sqrt(1 / ns + 1 / ni)
    return 1 / s, (math.log(age) - math.log(central)) / s


def error_ticks(xmax):
    out = []
    for k in (0.5, 1, 1.5, 2, 3, 4, 5, 6, 7, 8):
        out.append((round(10 * k), (10 / k) * 90 / xmax))
    return out


def error_labels(xmax, width):
    last, labels = 90, []
    for pct, x in error_ticks(xmax):
        if last - x > 2 * width:
            labels.append((len(labels), pct, x, x - width / 2))
            last = x
    return labels


CANDIDATES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20, 22, 25, 30, 35, 40, 45, 50, 60, 70,
              80, 90, 100, 120, 140, 160, 180, 200] + list(range(250, 1000, 50))


def auto_age_labels(central, xmax, yrange, height):
    last, labels = 0, []
    for age in CANDIDATES:
        d = ray(age, central, xmax, yrange)
        p100, p103 = on_ray(d, 100), on_ray(d, 103)
        if len(labels) > 9 or not (0 < p100[1] < 100):
            continue
        if p103[1] - last > 1.2 * height:
            labels.append((len(labels), age, p103[0] + 3, p103[1] + height / 2))
            last = p103[1]
    return labels


def length_stats(values, classes=20):
    n = len(values)
    mean = sum(values) / n
    shown = round(mean, 1)
    sd = math.sqrt(sum((shown - v) ** 2 for v in values) / (n - 1))
    hist = [0] * (classes + 1)
    w = 20 / classes
    for v in values:
        for i in range(1, classes + 1):
            if (i - 1) * w <= v < i * w:
                hist[i] += 1
    return mean, sd, sd / math.sqrt(n), hist


if __name__ == "__main__":
    print("point(5.7735, 4.0, 10, 2)", point(5.7735, 4.0, 10, 2))
    print("grain 50/100 age 20 ref 10", grain(50, 100, 20, 10))
    print("ray 200 ref 100 xmax 10 yrange 2:", on_ray(ray(200, 100, 10, 2), 100), on_ray(ray(200, 100, 10, 2), 103))
    print("ray 50 ref 100 xmax 8 yrange 3:", on_ray(ray(50, 100, 8, 3), 100), on_ray(ray(50, 100, 8, 3), 103))
    print("error ticks xmax 10:", error_ticks(10))
    print("error labels xmax 10 width 3:", error_labels(10, 3))
    print("error labels xmax 25 width 4:", error_labels(25, 4))
    for args in ((100, 10, 2, 4), (30, 20, 5, 6), (100, 10, 1, 4)):
        print("auto age labels", args, auto_age_labels(*args))
    ten = [12, 13, 14, 12, 15, 13, 14, 12, 13, 14]
    print("ten lengths:", length_stats(ten))
    print("40 classes 12.4, 12.5, 0.49, 19.99:", length_stats([12.4, 12.5, 0.49, 19.99], 40))
