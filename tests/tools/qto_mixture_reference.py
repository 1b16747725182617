#!/usr/bin/env python3
"""Reference values for Qualto's mixture model and misfit measures.

Written from the published formulas, independently of the C++ code:
  normal CDF     Abramowitz & Stegun 26.2.16 with p = 0.33267, a1..a3 = 0.4361836,
                 -0.1201676, 0.937298 and 2 pi written 6.283186 (checked against the
                 exact normal CDF of mpmath to the approximation's 1e-5 bound)
  Laplace CDF    1/2 (1 + sgn(x-m)(1 - exp(-|x-m|/s)))
  mixture        component II, then I, then III (shares as in the window)
  RMS            sum (i/N - F_i)^2
  W1             sum w|i/N - F| / sum w, w = a/e; a grain with a = 0 or e = 0 left out
  W2             i = 2..N-2, T = a(i+2) - a(i-2) (a0 = 0, T = 0 -> 0.01)
  K-S            D = max |F_i - (i-1)/N|; Q = 2 sum (-1)^(j-1) exp(-2 j^2 D^2 N), summed
                 with the stop rule; no stop within 10000 terms -> 1
  spectra        densities at whole-cell distances, round half to even, gap fill
Run: python3 tests/tools/qto_mixture_reference.py
"""
import math

import mpmath

mpmath.mp.dps = 30


def normal_as(x, m, s):
    z = (x - m) / s
    t = 1 / (1 + 0.33267 * abs(z))
    phi = math.exp(-z * z / 2) / math.sqrt(6.283186)
    q = phi * (0.4361836 * t - 0.1201676 * t ** 2 + 0.937298 * t ** 3)
    return 1 - q if x > m else q


def laplace(x, m, s):
    d = x - m
    sg = (d > 0) - (d < 0)
    return 0.5 * (1 + sg * (1 - math.exp(-abs(d) / s)))


def comp(x, m, s, typ):
    if s == 0:
        s = 0.1
    return laplace(x, m, s) if typ == 1 else normal_as(x, m, s)


def user_cdf(x, n_comp, pu, typ):
    m1, s1, p1, m2, s2, p2, m3, s3, p3 = pu
    if n_comp == 1:
        return comp(x, m2, s2, typ)
    if n_comp == 2:
        return (1 - p1 / 100) * comp(x, m2, s2, typ) + p1 / 100 * comp(x, m1, s1, typ)
    return p2 / 100 * comp(x, m2, s2, typ) + p1 / 100 * comp(x, m1, s1, typ) + p3 / 100 * comp(x, m3, s3, typ)


def measures(ages, errs, F):
    n = len(ages)
    rms = sum(((i + 1) / n - F[i]) ** 2 for i in range(n))
    num = den = 0.0
    for i in range(n):
        if ages[i] == 0 or errs[i] == 0:
            continue
        w = ages[i] / errs[i]
        num += w * abs((i + 1) / n - F[i])
        den += w
    w1 = num / den if den else 0.0
    w2 = 0.0
    if n > 5:
        a = [0.0] + list(ages)
        num = den = 0.0
        for i in range(2, n - 1):
            t = a[i + 2] - a[i - 2]
            if t == 0:
                t = 0.01
            num += abs(i / n - F[i - 1]) / t
            den += 1 / t
        w2 = num / den
    d = max(abs(F[i] - i / n) for i in range(n))
    return rms, w1, w2, d, ks_prob(d, n)


def ks_prob(d, n):
    a = -2 * (d * math.sqrt(n)) ** 2
    s = 0.0
    prev = 0.0
    for j in range(1, 10001):
        term = 2 * (-1) ** (j - 1) * math.exp(a * j * j)
        s += term
        if abs(term) <= 0.001 * prev or abs(term) <= 1e-8 * s:
            return s, j
        prev = abs(term)
    return 1.0, 10000


def kolmogorov_exact(lam):
    return mpmath.nsum(lambda j: 2 * (-1) ** (j - 1) * mpmath.exp(-2 * j * j * lam * lam), [1, mpmath.inf])


SAMPLE_A = ([12.0, 15.5, 15.5, 20.1, 33.0, 41.2, 57.9], [1.2, 2.0, 1.5, 2.2, 3.1, 4.0, 6.5])
SAMPLE_ZERO = ([0.0, 9.0, 9.0, 9.0, 9.0, 9.0, 30.0], [3.0, 1.0, 0.0, 1.5, 2.0, 1.0, 4.0])
TWO = (15, 3, 40, 40, 10, 0, 0, 0, 0)
THREE = (14, 2, 30, 35, 5, 30, 55, 8, 40)
ONE = (0, 0, 0, 25, 0, 0, 0, 0, 0)  # spread 0 -> 0.1


def main():
    print("# component CDFs: x m s -> normal(A&S) exact-normal laplace")
    for x, m, s in [(10, 10, 2), (12, 10, 2), (7, 10, 2), (10.5, 10, 0.5), (30, 10, 2), (10, 10, 0), (10.05, 10, 0)]:
        ss = s if s else 0.1
        print(x, m, s, repr(comp(x, m, s, 0)), float(mpmath.ncdf(x, m, ss)), repr(comp(x, m, s, 1)))
    for name, (ages, errs) in [("A", SAMPLE_A), ("ZERO", SAMPLE_ZERO)]:
        for label, n_comp, pu in [("one", 1, ONE), ("two", 2, TWO), ("three", 3, THREE)]:
            for typ in (0, 1):
                F = [user_cdf(x, n_comp, pu, typ) for x in ages]
                r = measures(ages, errs, F)
                print(name, label, "laplace" if typ else "normal", " ".join(repr(v) for v in r[:4]), repr(r[4][0]))
    print("# K-S series: D N -> P terms exact")
    for d, n in [(0.0, 10), (0.05, 10), (0.2, 25), (0.5, 7), (0.9, 300), (0.01, 300), (0.003, 300)]:
        p, terms = ks_prob(d, n)
        print(d, n, repr(p), terms, float(kolmogorov_exact(d * math.sqrt(n))) if d > 0.02 else "-")


def place(m, s, axis_max, typ):
    g = 400 / axis_max
    mu = m * g
    sigma = (s if s else 0.1) * g
    reach = min(6 * sigma, 4000)
    work = [0.0] * 606
    j = 0
    while j <= reach:
        if mu + j > 600 and mu - j < 1:
            break
        if typ == 1:
            f = math.exp(-j / sigma) / (2 * sigma)
        else:
            f = math.exp(-j * j / (2 * sigma * sigma)) / (sigma * math.sqrt(6.283186))
        if 0 <= mu - j <= 605:
            work[round(mu - j)] = f  # Python rounds halves to even
        if mu + j <= 600:
            work[round(mu + j)] = f
        j += 1
    d = [0.0] * 606
    for c in range(601):
        d[c] = work[c]
        if c > 1 and d[c] == 0:
            d[c] = d[c - 1]
    return d


def user_curves(n_comp, pu, axis_max, typ, n):
    m1, s1, p1, m2, s2, p2, m3, s3, p3 = pu
    if n_comp == 1:
        comps = [(m2, s2, 100)]
    elif n_comp == 2:
        comps = [(m1, s1, p1), (m2, s2, 100 - p1)]
    else:
        comps = [(m1, s1, p1), (m2, s2, p2), (m3, s3, p3)]
    curves = []
    scale = None
    for k, (m, s, w) in enumerate(comps):
        d = place(m, s, axis_max, typ)
        if k == 0:
            scale = 200 / max(d[1:601])
        c = [0.0] * 606
        for cell in range(1, 601):
            c[cell] = d[cell] * scale * w / 100 * n
        c[0] = c[1]
        c[601] = c[602] = c[600]
        curves.append(c)
    return scale, curves


def spectra():
    print("# placed components: A m s type -> cells")
    for m, s, typ, cells in [(25.125, 2.5, 0, [96, 97, 98, 99, 100, 101, 102, 103, 104]),
                             (25.075, 2.5, 0, [99, 100, 101, 103]),
                             (25.0, 2.5, 1, [100, 130, 160, 161, 600]),
                             (160.0, 10, 0, [560, 600, 601, 605])]:
        d = place(m, s, 100, typ)
        print(m, s, typ, " ".join("%d:%r" % (c, d[c]) for c in cells))
    scale, curves = user_curves(2, (15, 3, 40, 40, 10, 0, 0, 0, 0), 60, 0, 7)
    print("# user curves two normal A=60 N=7: scale", repr(scale))
    for cell in (0, 1, 100, 267, 400, 600, 601, 602, 603):
        print(cell, repr(curves[0][cell]), repr(curves[1][cell]))
    tot = max(curves[0][c] + curves[1][c] for c in range(1, 601))
    print("max total", repr(tot))


if __name__ == "__main__":
    spectra()
    main()
