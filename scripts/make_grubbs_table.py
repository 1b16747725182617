#!/usr/bin/env python3
"""Writes resources/program/grubbs.dat: one-sided critical values of Grubbs' T
for n = 3..100 at 10, 7.5, 5, 2.5 and 1 %, from the formula of Grubbs (1969) and
ASTM E178 (the one their tables are computed from):
    T = (n-1)/sqrt(n) * sqrt(t^2 / (n-2+t^2)),  t = upper alpha/n point of Student t, n-2 df.
Needs mpmath."""
import sys
from mpmath import mp, mpf, sqrt, betainc, findroot

mp.dps = 30
LEVELS = [mpf('0.10'), mpf('0.075'), mpf('0.05'), mpf('0.025'), mpf('0.01')]
NMAX = 100

def t_upper(p, df):
    # upper tail P(T > t) = p, by bisection on the regularized incomplete beta
    def tail(t):
        x = df / (df + t * t)
        return betainc(df / 2, mpf('0.5'), 0, x, regularized=True) / 2
    lo, hi = mpf(0), mpf(1e6)
    for _ in range(200):
        mid = (lo + hi) / 2
        if tail(mid) > p: lo = mid
        else: hi = mid
    return (lo + hi) / 2

def grubbs(n, a):
    t = t_upper(a / n, n - 2)
    return (n - 1) / sqrt(n) * sqrt(t * t / (n - 2 + t * t))

out = [f"{5 * (NMAX - 3)}"]
for n in range(3, NMAX + 1):
    out.append(",".join(f"{float(grubbs(n, a)):.4f}" for a in LEVELS))
sys.stdout.write("\r\n".join(out) + "\r\n")
