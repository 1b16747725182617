#!/usr/bin/env python3
"""Reference values for the statistics windows' tests (chi-square age table,
accumulation series, skewness-kurtosis leave-out test).

Written from the textbook equations, independently of the C++ code:
  zeta age         t = 1/lD ln(1 + lD zeta g rhoD Ns/Ni)
  group error      t sqrt(1/sum Ns + 1/sum Ni + (s_zeta/zeta)^2)   (no dosimeter term)
  chi-square       sum (Ns_j - n_j Fs)^2/(n_j Fs) + (Ni_j - n_j Fi)^2/(n_j Fi)
  P(chi2 > c)      regularized upper incomplete gamma Q(nu/2, c/2) (mpmath), 100 for c = 0
  sample skewness  k S3 / ((k-1)(k-2) s^3), excess kurtosis as in the statistics
Display rounding: half away from zero on the 15-digit decimal form.
Run: python3 tests/tools/statistics_reference.py
"""
import math
import struct
from decimal import Decimal, ROUND_HALF_UP

import mpmath

mpmath.mp.dps = 40
LAMBDA_D = 1.55125e-10
ZETA, ZETA_ERR, RHO_D, G = 350.0, struct.unpack("f", struct.pack("f", 10.3))[0], 12.345, 0.5
ND = 5000


def age(r):
    return math.log(1 + G * LAMBDA_D * ZETA * RHO_D * 1e5 * r) / LAMBDA_D / 1e6


def fmt(x, places=1):
    d = Decimal(repr(float("%.15g" % x)))
    return str(d.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP))


def prob(c, nu):
    if c == 0:
        return 100.0
    return float(mpmath.gammainc(nu / 2.0, c / 2.0, mpmath.inf, regularized=True)) * 100


def chi(rows):
    sns = sum(r[0] for r in rows)
    sni = sum(r[1] for r in rows)
    if sns + sni == 0 or sns == 0 or sni == 0:
        return None
    fs, fi = sns / (sns + sni), sni / (sns + sni)
    x = 0.0
    for ns, ni in rows:
        n = ns + ni
        if n == 0:
            return None
        x += (ns - n * fs) ** 2 / (n * fs) + (ni - n * fi) ** 2 / (n * fi)
    return x


def grain_ages(grains):
    ages, errs = [], []
    for ns, ni, _ in grains:
        t = age(ns / ni)
        nsh = ns if ns > 0 else 1e-7
        errs.append(t * math.sqrt(1 / nsh + 1 / ni + 1 / ND + (ZETA_ERR / ZETA) ** 2))
        ages.append(t)
    return ages, errs


def chi_table(grains, ages, errs, composite=False):
    """grains: (Ns, Ni, rejected); returns the rows' cells 1..10."""
    idx = [i for i in range(len(grains)) if not grains[i][2]]
    # youngest first; ties: the later crystal first
    order = sorted(idx, key=lambda i: (ages[i], -i))
    rows, out = [], []
    sum_age, sum_err = "", ""
    sns = sni = 0
    for j, i in enumerate(order, start=1):
        ns = math.floor(grains[i][0])
        ni = grains[i][1]
        sns, sni = sns + ns, sni + ni
        rows.append((ns, ni))
        shown = [fmt(ages[o]) for o in order[:j]]
        c = chi(rows)
        if c is None:
            p = "---"
        elif j < 2:
            p = " --- "
        else:
            p = prob(c, j - 1)
        passes = not isinstance(p, str) and p >= 1
        if passes:
            if composite:
                sum_age = sum(float(s) for s in shown) / j
            else:
                sum_age = age(sns / sni)
                sum_err = sum_age * math.sqrt(1 / sns + 1 / sni + (ZETA_ERR / ZETA) ** 2)
        elif ns > 0.5:
            if composite:
                sum_age = sum(float(s) for s in shown) / j
            else:
                rs = sum(a / b for a, b in rows)
                sum_age = age(rs / j)
                sum_err = sum_age * math.sqrt(1 / sns + 1 / sni + (ZETA_ERR / ZETA) ** 2)
        t9 = fmt(sum_age) if sum_age != "" else ""
        t10 = fmt(sum_err) if sum_err != "" else ""
        if not passes:
            t9, t10 = ">        " + t9, ">        " + t10
        out.append([str(i + 1), str(ns), "%g" % ni, str(sns), "%g" % sni, shown[-1], fmt(errs[i]),
                    p if isinstance(p, str) else fmt(p), t9, t10])
    return out


def accumulation(grains, ages):
    """Per step: pooled age, Poisson error, sd (divisor k), P of steps k > 3."""
    res = []
    sns = sni = sa = sa2 = 0.0
    for k, (ns, ni, _) in enumerate(grains, start=1):
        nsh = ns if ns > 0 else 1e-7
        sns, sni = sns + nsh, sni + ni
        sa, sa2 = sa + ages[k - 1], sa2 + ages[k - 1] ** 2
        t = age(sns / sni)
        e = t * math.sqrt(1 / sns + 1 / sni + (ZETA_ERR / ZETA) ** 2)
        s = math.sqrt(abs(k * sa2 - sa * sa)) / k
        p = None
        if k > 3:
            rows = [((g[0] if g[0] > 0 else 1e-7), g[1]) for g in grains[:k]]
            p = prob(chi(rows), k - 1)
        res.append((k, t, e, s, p))
    return res


def moments(grains, m):
    """Leave out the last m accepted grains; about the age of the mean ratio."""
    acc = [g for g in grains if not g[2]]
    kept = acc[: len(acc) - m]
    k = len(kept)
    rbar = sum(g[0] / g[1] for g in kept) / k
    tbar = age(rbar)
    ts = [age(g[0] / g[1]) for g in kept]
    s = math.sqrt(sum((t - tbar) ** 2 for t in ts) / (k - 1))
    s3 = sum((t - tbar) ** 3 for t in ts)
    s4 = sum(((t - tbar) / s) ** 4 for t in ts)
    g1 = k * s3 / ((k - 1) * (k - 2) * s ** 3)
    g2 = k * (k + 1) / ((k - 1) * (k - 2) * (k - 3)) * s4 - 3 * (k - 1) ** 2 / ((k - 2) * (k - 3))
    return g1 * g1, g2 + 3


EXAMPLE_A = [(12, 30, 0), (0, 15, 0), (25, 40, 0), (10, 20, 0), (5, 10, 0), (40, 35, 0), (18, 60, 0), (30, 22, 1)]
COMPOSITE_B = [(15, 30, 61.25, 18.02), (22, 40, 67.5, 17.8), (9, 12, 93.3, 41.7), (30, 62, 55.04, 11.0),
               (8, 25, 38.95, 15.1)]
ACCU = [(12, 30, 0), (0, 15, 0), (25, 40, 0), (10, 20, 0), (5, 10, 0), (40, 35, 0), (18, 60, 0), (30, 22, 1)]
SKEW = [(12, 30, 0), (3, 15, 0), (25, 40, 0), (10, 21, 0), (5, 11, 0), (40, 35, 0), (18, 60, 0), (30, 22, 0),
        (60, 20, 0), (14, 16, 0)]

if __name__ == "__main__":
    ages, errs = grain_ages([(g[0], g[1], 0) for g in EXAMPLE_A])
    print("== example A (zeta)")
    for row in chi_table(EXAMPLE_A, ages, errs):
        print("{" + ", ".join('"%s"' % c for c in row) + "},")
    print("== example B (composite)")
    for row in chi_table([(g[0], g[1], 0) for g in COMPOSITE_B], [g[2] for g in COMPOSITE_B],
                         [g[3] for g in COMPOSITE_B], composite=True):
        print("{" + ", ".join('"%s"' % c for c in row) + "},")
    print("== accumulation")
    ages, _ = grain_ages([(g[0], g[1], 0) for g in ACCU])
    tot = age(sum((g[0] if g[0] > 0 else 1e-7) for g in ACCU) / sum(g[1] for g in ACCU))
    print("pooled %.17g" % tot)
    for k, t, e, s, p in accumulation(ACCU, ages):
        print("{%d, %.17g, %.17g, %.17g, %s}," % (k, t, e, s, "%.17g" % p if p is not None else "-1"))
    print("== leave-out")
    for m in range(0, 6):
        b1, b2 = moments(SKEW, m)
        print("{%d, %.17g, %.17g}," % (m, b1, b2))
    print("== pooled ages after the rejections of example A")
    print("young 2: %.17g" % age((12 + 25 + 10 + 5 + 40) / (30 + 40 + 20 + 10 + 35)))
    print("keep 3: %.17g" % age((1e-7 + 18 + 12) / (15 + 60 + 30)))
    print("== 40-grain two-age sample (tests/data/statistics/two_ages_40.apa; zeta 350, RhoD 12.5, g 0.5)")
    rows = []
    for line in open(__file__.replace("tools/statistics_reference.py", "data/statistics/two_ages_40.apa"), newline="").read().split("\r\n")[4:]:
        if line:
            f = line.split(",")
            rows.append((float(f[0]), float(f[1])))
    ZETA, RHO_D = 350.0, 12.5
    order = sorted(range(40), key=lambda i: (rows[i][0] / rows[i][1], -i))
    kept = [i for i in range(40) if i not in order[:5]]
    sns = sum((rows[i][0] if rows[i][0] > 0 else 1e-7) for i in kept)
    sni = sum(rows[i][1] for i in kept)
    print("youngest five (crystals):", [i + 1 for i in order[:5]])
    print("after rejecting them: Sum Ns %d, Sum Ni %d, pooled age %s" % (math.floor(sns), math.floor(sni), fmt(age(sns / sni))))
    sns = sum((r[0] if r[0] > 0 else 1e-7) for r in rows)
    sni = sum(r[1] for r in rows)
    print("all: Sum Ns %d, Sum Ni %d, pooled age %s" % (math.floor(sns), math.floor(sni), fmt(age(sns / sni))))
    print("pooled age of all, 0.##: %s" % fmt(age(sns / sni), 2))
    grains40 = [(r[0] if r[0] > 0 else 1e-7, r[1], 0) for r in rows]
    for m in (0, 1):
        print("pearson m=%d beta1 %.10g beta2 %.10g" % ((m,) + moments(grains40, m)))
    print("== activation method: grains (10, 20), (14, 22); fluence 1.2e16 +- 0.03, Lambda_F 0.846e-16, g 0.5")
    U_ISO, SIGMA = 0.0072527, 5.802e-22
    def acti_age(r):
        return math.log(1 + LAMBDA_D * U_ISO * SIGMA * 1.2e16 * 0.5 * r / 0.846e-16) / LAMBDA_D / 1e6
    t = acti_age(24 / 42)
    print("step 2 age %.17g error %.17g" % (t, t * math.sqrt(1 / 24 + 1 / 42 + (0.03 / 1.2) ** 2)))
    # The chi-square window's clipboard text of the 40-grain sample (Nd 5210 from the
    # settings' irradiation list, zeta error 8).
    ZETA_ERR, ND = 8.0, 5210
    g40 = [(r[0], r[1], 0) for r in rows]
    ages40, errs40 = grain_ages(g40)
    table = chi_table(g40, ages40, errs40)
    text = "two_ages_40.apa\tLocality\tCode\tMineral\tCrystal\t\r"
    text += "\tTwo ages\tTA-40\tApatite\t40\t\r\r"
    text += "n (list)\tn (cryst.)\tNs\tNi\tSum Ns\tSum Ni\tGrain age\t\u00b1 1s\tChi-sq.\tSum age\t\u00b1 1s\t\r"
    for r, row in enumerate(table, start=1):
        text += str(r) + "\t" + "".join(c + "\t" for c in row) + "\r"
    out = __file__.replace("tools/statistics_reference.py", "data/statistics/two_ages_40_chi_copy.txt")
    open(out, "w", encoding="utf-8", newline="").write(text)
    print("wrote", out)
