#!/usr/bin/env python3
"""Reference runs for Qualto's fits, written from the fit's description alone.

- the mixture CDF (normal by Abramowitz-Stegun 26.2.16 with its five-digit
  coefficients, Laplace exact), the misfits RMS (plain sum of squares), W1 (weighted by
  age/error), W2 (weighted by the reciprocal span a(i+2)-a(i-2)) and the K-S distance
  and probability series;
- the downhill simplex with its own bookkeeping (absolute start step, the reflected
  point evaluated at |R|, the limit NP*setting tested before the convergence decision,
  spreads of the vertex values, stall flag, result from the last best index);
- the random search of one normal component with the 24-bit never-seeded generator;
- the two-mean mapping table.

Run: python3 tests/tools/qto_fit_reference.py [write-fixture]
It prints the figures the core tests hold; "write-fixture" rewrites
tests/data/qualto/fit_ages_300.txt (300 ages and errors of a two-population sample).
"""
import math
import random
import sys
from pathlib import Path

FIXTURE = Path(__file__).resolve().parents[1] / "data" / "qualto" / "fit_ages_300.txt"


def write_fixture():
    rng = random.Random(20201)
    rows = []
    for _ in range(300):
        a = rng.gauss(32.0, 4.0) if rng.random() < 0.4 else rng.gauss(78.0, 9.0)
        a = round(abs(a) + 0.5, 2)
        e = round(0.08 * a + 1.0, 2)
        rows.append((a, e))
    FIXTURE.parent.mkdir(parents=True, exist_ok=True)
    FIXTURE.write_text("".join(f"{a} {e}\n" for a, e in rows))


def read_fixture():
    pairs = [tuple(float(x) for x in line.split()) for line in FIXTURE.read_text().splitlines() if line]
    pairs.sort(key=lambda p: p[0])
    return [p[0] for p in pairs], [p[1] for p in pairs]


def cdf(x, m, s, laplace):
    if s == 0:
        s = 0.1
    if laplace:
        d = x - m
        sg = (d > 0) - (d < 0)
        return 0.5 * (1 + sg * (1 - math.exp(-abs(d) / s)))
    z = (x - m) / s
    t = 1 / (1 + 0.33267 * abs(z))
    phi = math.exp(-z * z / 2) / math.sqrt(6.283186)
    # evaluated term by term as written: a near tie in the search can turn on the last bit
    q = phi * (0.4361836 * t + -0.1201676 * t * t + 0.937298 * t * t * t)
    return 1 - q if x > m else q


def model(p, comps, laplace, ages, map_means=None):
    out = []
    for x in ages:
        if map_means is not None:
            ma, mb = map_means
            f = cdf(x, ma, p[0], laplace) * (1 - p[2] / 100) + cdf(x, mb, p[1], laplace) * p[2] / 100
        elif comps == 1:
            f = cdf(x, p[0], p[1], laplace)
        elif comps == 2:
            f = cdf(x, p[0], p[1], laplace) * (1 - p[4] / 100) + cdf(x, p[2], p[3], laplace) * p[4] / 100
        else:
            f = (cdf(x, p[0], p[1], laplace) * p[7] / 100 + cdf(x, p[2], p[3], laplace) * p[4] / 100
                 + cdf(x, p[5], p[6], laplace) * (1 - (p[4] + p[7]) / 100))
        out.append(f)
    return out


def stats(F, ages, errs):
    n = len(ages)
    rms = sum(((i + 1) / n - F[i]) ** 2 for i in range(n))
    w = [1 / (errs[i] / ages[i]) for i in range(n)]
    w1 = sum(w[i] * abs((i + 1) / n - F[i]) for i in range(n)) / sum(w)
    w2 = 0.0
    if n > 5:
        num = den = 0.0
        a = [0.0] + ages
        for i in range(2, n - 1):
            span = a[i + 2] - a[i - 2]
            if span == 0:
                span = 0.01
            num += abs(i / n - F[i - 1]) / span
            den += 1 / span
        w2 = num / den
    d = 0.0
    for i in range(n):
        d = max(d, abs(F[i] - i / n))
    lam = d * math.sqrt(n)
    a2 = -2 * lam * lam
    q, prev = 0.0, 0.0
    for j in range(1, 10001):
        term = 2 * (-1) ** (j - 1) * math.exp(a2 * j * j)
        q += term
        if abs(term) <= 0.001 * prev or abs(term) <= 1e-8 * q:
            break
        prev = abs(term)
    return rms, w1, w2, d, q


def objective(method, comps, laplace, ages, errs, map_means=None):
    def f(p):
        s = stats(model(p, comps, laplace, ages, map_means), ages, errs)
        return [s[0], s[1], s[2], 1 / s[4] if s[4] != 0 else math.inf][method]
    return f


def simplex(start, step, setting, f):
    np_ = len(start)
    nv = np_ + 1
    step = 1.0 if step == 0 else step
    evals = 0

    def ev(p):
        nonlocal evals
        evals += 1
        return f(p)

    V = []
    for i in range(nv):
        p = list(start)
        if i > 0:
            p[i - 1] += step
        V.append(p)
    Y = [ev(p) for p in V]
    check, stall, spreads, prev_best, it = -3, 0, [0.0, 0.0, 0.0], 1.7e38, 0
    while True:
        w = b = 0
        for i in range(1, nv):
            if Y[i] > Y[w]:
                w = i
            if Y[i] < Y[b]:
                b = i
        C = [(sum(V[i][j] for i in range(nv)) - V[w][j]) / np_ for j in range(np_)]
        R = [2 * C[j] - V[w][j] for j in range(np_)]
        yr = ev([abs(r) for r in R])
        if yr < Y[b]:
            E = [2 * R[j] - C[j] for j in range(np_)]
            ye = ev(E)
            V[w], Y[w] = (E, ye) if ye < yr else (R, yr)
        elif any(yr < Y[i] for i in range(nv) if i != w):
            V[w], Y[w] = R, yr
        else:
            if yr < Y[w]:
                V[w], Y[w] = R, yr
            K = [0.5 * V[w][j] + 0.5 * C[j] for j in range(np_)]
            yk = ev(K)
            if yk < Y[w]:
                V[w], Y[w] = K, yk
            else:
                for i in range(nv):
                    if i != b:
                        V[i] = [0.5 * (V[i][j] + V[b][j]) for j in range(np_)]
                        Y[i] = ev(V[i])
        check += 1
        it += 1
        if not it < np_ * setting:
            return V[b], it, evals, True
        if check < -3:
            continue
        m = sum(Y) / nv
        spreads = [sum((y - m) ** 2 for y in Y)] + spreads[:2]
        if check < 0:
            continue
        if spreads[0] < spreads[2]:
            stall = 0
            continue
        if stall == 0:
            stall = 1
            continue
        if Y[w] < Y[b]:
            b = w
        best = Y[b]
        sigma = math.sqrt(spreads[0] / nv)
        tol = max(1e-6 * abs(best), 1e-10)
        if sigma < tol or abs(prev_best - best) < sigma:
            return V[b], it, evals, False
        prev_best, check, stall = best, -20, 0


class Rnd:
    def __init__(self):
        self.x = 0x50000

    def next(self):
        self.x = (self.x * 0x43FD43FD + 0xC39EC3) % (1 << 24)
        return self.x / (1 << 24)


def fmt_3(v):
    # "#.###": three decimals at most, no leading zero, point always written
    s = f"{round(v + 0.0, 3):.3f}".rstrip("0")
    return s[1:] if s.startswith("0.") else s


def random_search(ages, axis_max, rnd, shown):
    n = len(ages)
    shown = [dict(e) for e in shown]
    shown[0]["sq"] = "100"
    for _ in range(500):
        m = rnd.next() * axis_max
        s = float(__import__("struct").unpack("f", __import__("struct").pack("f", rnd.next() * 15))[0])
        F = [cdf(x, m, s, False) for x in ages]
        rms = sum(((i + 1) / n - F[i]) ** 2 for i in range(n))
        if rms < float(shown[0]["sq"]):
            shown[2] = dict(shown[1])
            shown[1] = dict(shown[0])
            shown[0] = {"sq": fmt_3(rms), "m": m, "sd": s}
    return shown


def mapping(ages, errs, method, grid, start):
    (min1, max1, st1), (min2, max2, st2) = grid
    rows = []
    for i1 in range(st1 + 1):
        for i2 in range(st2 + 1):
            ma = min1 + (max1 - min1) / st1 * i1
            mb = min2 + (max2 - min2) / st2 * i2
            f = objective(method, 2, False, ages, errs, (ma, mb))
            p, _, _, _ = simplex(start, 0.5, 300, f)
            s = stats(model(p, 2, False, ages, (ma, mb)), ages, errs)
            rows.append([ma, mb, f(p), p[0], p[1], p[2], s[0], s[1], s[2], s[4]])
    return rows


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "write-fixture":
        write_fixture()
    ages, errs = read_fixture()
    start2 = [70.0, 8.0, 30.0, 5.0, 40.0]
    for method in range(4):
        p, it, ev, nc = simplex(start2, 0.5, 300, objective(method, 2, False, ages, errs))
        print(f"2 comps method {method}: iter {it} evals {ev} noconv {nc} p {[round(x, 6) for x in p]}")
    p, it, ev, nc = simplex(start2, 0.5, 300, objective(0, 2, True, ages, errs))
    print(f"2 comps laplace RMS: iter {it} evals {ev} noconv {nc} p {[round(x, 6) for x in p]}")
    start3 = [80.0, 8.0, 30.0, 4.0, 40.0, 60.0, 5.0, 30.0]
    p, it, ev, nc = simplex(start3, 0.5, 20, objective(0, 3, False, ages, errs))
    print(f"3 comps RMS setting 20: iter {it} evals {ev} noconv {nc} p {[round(x, 6) for x in p]}")
    p, it, ev, nc = simplex([60.0, 20.0], 0.5, 300, objective(0, 1, False, ages, errs))
    print(f"1 comp RMS: iter {it} evals {ev} noconv {nc} p {[round(x, 6) for x in p]}")

    shown = random_search(ages, 200.0, Rnd(), [{"sq": "", "m": "", "sd": ""}] * 3)
    print("random search records:", shown)

    for row in mapping(ages, errs, 0, ((20.0, 40.0, 2), (60.0, 90.0, 2)), [8.0, 5.0, 40.0]):
        print("map row", [repr(x) for x in row])


if __name__ == "__main__":
    main()
