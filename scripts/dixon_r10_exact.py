#!/usr/bin/env python3
"""Upper tail of Dixon's r10 = (x(n) - x(n-1)) / (x(n) - x(1)) in normal samples, by
numerical integration over the smallest (a) and largest (b) value:
    P(r10 > q) = n(n-1) * integral over a < b of phi(a) phi(b) [Phi(b - q(b-a)) - Phi(a)]^(n-2)
(the other n-2 values all lie between a and b - q(b-a)). Checks the r10 rows of
resources/program/dixon.dat: python3 scripts/dixon_r10_exact.py N Q [Q ...]"""
import math
import sys

def phi(x): return math.exp(-x * x / 2) / math.sqrt(2 * math.pi)
def Phi(x): return 0.5 * math.erfc(-x / math.sqrt(2))

def tail(n, q, h=0.01, limit=8.0):
    steps = int(2 * limit / h)
    xs = [-limit + i * h for i in range(steps + 1)]
    ph = [phi(x) for x in xs]
    total = 0.0
    for i, a in enumerate(xs):
        pa = Phi(a)
        for j in range(i + 1, steps + 1):
            v = Phi(xs[j] - q * (xs[j] - a)) - pa
            if v > 0: total += ph[i] * ph[j] * v ** (n - 2)
    return n * (n - 1) * total * h * h

if __name__ == "__main__":
    n = int(sys.argv[1])
    for q in sys.argv[2:]:
        print(f"n={n} q={q}: P(r10 > q) = {tail(n, float(q), h=0.02):.5f}")
