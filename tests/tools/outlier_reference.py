#!/usr/bin/env python3
"""Independent reference for the outlier tests at the table edges (n = 3, 20, 21, 25, 26).

Grains on a ramp of distances 1, 2, ..., n-1 and one outlier d. For each case it prints
Grubbs' T and Dixon's R from the textbook formulas, and the classes from critical
values worked out here, not read from the shipped tables:
  - Grubbs: T_crit = (n-1)/sqrt(n) * sqrt(t^2/(n-2+t^2)), t the upper alpha/n point of
    Student's t with n-2 degrees of freedom (Grubbs 1969), by mpmath;
  - Dixon: the published one-sided points (Dixon 1951; r10 as in Rorabacher 1991) for
    the rows the cases use, typed below, with the 1 and 0.5 per cent points at n = 20
    and 21 from scripts/dixon_quantiles.cpp (the printed ones are too low there).
Run: python3 tests/tools/outlier_reference.py"""
from mpmath import mp, mpf, sqrt, betainc

mp.dps = 30

GRUBBS_LEVELS = [mpf('0.10'), mpf('0.075'), mpf('0.05'), mpf('0.025'), mpf('0.01')]

def t_upper(p, df):
    lo, hi = mpf(0), mpf(1e6)
    for _ in range(200):
        mid = (lo + hi) / 2
        x = df / (df + mid * mid)
        if betainc(mpf(df) / 2, mpf('0.5'), 0, x, regularized=True) / 2 > p:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2

def grubbs_crit(n):
    out = []
    for a in GRUBBS_LEVELS:
        t = t_upper(a / n, n - 2)
        out.append((n - 1) / sqrt(n) * sqrt(t * t / (n - 2 + t * t)))
    return out

# One-sided upper points at 10, 5, 2, 1 and 0.5 %: r10 (n=3), r22 (n=20, 21, 25).
DIXON = {
    3: [0.886, 0.941, 0.976, 0.988, 0.994],
    20: [0.401, 0.450, 0.502, 0.538, 0.568],
    21: [0.391, 0.440, 0.491, 0.524, 0.556],
    25: [0.360, 0.406, 0.457, 0.489, 0.516],
}

def grubbs_class(t, c, n):
    if t < c[0]: return "> 10"
    if t < c[1]: return "= 7.5-10"
    if t < c[2]: return "> 5" if n > 20 else "= 5-7.5"
    if t < c[3]: return "= 2.5-5"
    if t < c[4]: return "< 2.5" if n > 25 else "= 1-2.5"
    return "< 2.5" if n > 25 else "< 1"

def dixon_class(r, c):
    for limit, text in zip(c, ["> 10", "= 5-10", "= 2-5", "= 1-2", "=.5-1"]):
        if r < limit: return text
    return "< .5"

def case(n, d):
    xs = [mpf(k) for k in range(1, n)] + [mpf(d)]
    mean = sum(xs) / n
    s = sqrt((sum(x * x for x in xs) - sum(xs) ** 2 / n) / (n - 1))
    t = abs(mpf(d) - mean) / s
    srt = sorted(xs, reverse=True)  # the outlier is the largest
    r = None
    if n <= 25:
        if n <= 7: r = (srt[0] - srt[1]) / (srt[0] - srt[n - 1])
        elif n <= 10: r = (srt[0] - srt[1]) / (srt[0] - srt[n - 2])
        elif n <= 13: r = (srt[0] - srt[2]) / (srt[0] - srt[n - 2])
        else: r = (srt[0] - srt[2]) / (srt[0] - srt[n - 3])
    line = f"n={n:2d} d={d:5}: T={float(t):.6f} {grubbs_class(t, grubbs_crit(n), n):9}"
    if r is not None:
        line += f" R={float(r):.6f} {dixon_class(r, DIXON[n])}"
    print(line)

for n, d in [(3, 7), (3, 30), (20, 27.5), (20, 40), (21, 29), (21, 38), (25, 38), (25, 60), (26, 39.5), (26, 70)]:
    case(n, d)
