#!/usr/bin/env python3
"""Reference values for the grain-value and sample-statistics tests.

Written from the textbook equations of the external-detector method, independently of
the C++ code:
  zeta age       t = 1/lD ln(1 + lD zeta g rhoD rhoS/rhoI)
  activation age t = 1/lD ln(1 + lD I sigma phi g rhoS / (lF rhoI))
  grain error    t sqrt(1/Ns + 1/Ni + 1/Nd + (s_zeta/zeta)^2)   (zeta)
                 t sqrt(1/Ns + 1/Ni + (s_phi/phi)^2)            (activation)
  central age    Galbraith & Laslett (1993) iteration for eta and sigma, 20 rounds
  chi-square     Galbraith (1981): sum (Ns_j Ni - Ni_j Ns)^2 / (Ns_j + Ni_j) / (Ns Ni)
  P(chi2 > c)    regularized upper incomplete gamma Q(nu/2, c/2) (mpmath)
Single-precision fields (grain area, zeta error, pooled induced density) are rounded
through IEEE float32. Run: python3 tests/tools/grain_stats_reference.py
"""
import math
import struct

import mpmath

mpmath.mp.dps = 40

LAMBDA_D = 1.55125e-10
U_ISO = 0.0072527
SIGMA_U235 = 5.802e-22


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


class Cal:
    def __init__(self, method, zeta=0.0, zeta_err=0.0, rho_d=0.0, nd=0.0, fluence=0.0,
                 fluence_err=0.0, lambda_f=0.0, grid=0.0, g=0.5, glass_u=0.0, range_ratio=0.0,
                 acti_const=0.0):
        self.__dict__.update(locals())
        del self.__dict__["self"]
        self.zeta_err = f32(zeta_err)

    def age_years(self, rs_over_ri):
        if self.method == "zeta":
            x = LAMBDA_D * self.zeta * self.g * (self.rho_d * 1e5) * rs_over_ri
        else:
            phi = self.fluence * 1e16
            lf = self.lambda_f * 1e-16
            x = LAMBDA_D * U_ISO * SIGMA_U235 * phi * self.g * rs_over_ri / lf
        return math.log(1 + x) / LAMBDA_D

    def age(self, r):
        return self.age_years(r) / 1e6

    def calib_var(self):
        if self.method == "zeta":
            return 1 / self.nd + (self.zeta_err / self.zeta) ** 2
        return (self.fluence_err / self.fluence) ** 2


def grain_values(cal, grains):
    """grains: list of (Ns, Ni, area, rejected). Returns per-grain dicts."""
    out = []
    for ns, ni, area, rej in grains:
        a_cm2 = f32(area) * cal.grid * 1e-8          # um2 -> cm2
        rho_s = ns / a_cm2 / 1e5
        rho_i = ni / a_cm2 / 1e5
        ns_mem = ns if ns != 0 else 1e-7
        t = cal.age(ns / ni)
        err = t * math.sqrt(1 / ns_mem + 1 / ni + cal.calib_var())
        if cal.method == "zeta":
            u = rho_i / cal.rho_d * cal.glass_u * cal.range_ratio
        else:
            u = rho_i / cal.fluence * cal.acti_const
        if ns_mem < 1:
            half = cal.age(0.5 / ni)
            s_age, s_err = 0.0, half * math.sqrt(0.5 + 1 / ni + cal.calib_var())
        else:
            s_age, s_err = t, err
        out.append(dict(ns=ns_mem, ni=ni, area=f32(area), rej=rej, rho_s=rho_s, rho_i=rho_i,
                        age=t, err=err, u=u, s_age=s_age, s_err=s_err))
    return out


def round_up_125(x):
    # the next 1-2-5 step above x (an exact step moves one step up)
    e = math.floor(math.log10(x))
    for m in (1, 2, 5, 10, 20):
        v = m * 10.0 ** e
        if v > x * (1 + 1e-12):
            return v


def round_down_125(x):
    x *= 0.8
    e = math.floor(math.log10(x))
    best = 0.0
    for m in (1, 2, 5, 10):
        v = m * 10.0 ** e
        if v < x * (1 - 1e-12):
            best = v
    return best


def central(acc):
    ns = [g["ns"] for g in acc]
    ni = [g["ni"] for g in acc]
    m = [a + b for a, b in zip(ns, ni)]
    y = [a / mm for a, mm in zip(ns, m)]
    eta = sum(ns) / sum(m)
    sigma = 0.6
    for _ in range(20):
        w = [mm / (eta * (1 - eta) + (mm - 1) * (eta * (1 - eta) * sigma) ** 2) for mm in m]
        sw = sum(w)
        sigma = sigma * math.sqrt(sum((wi * (yi - eta)) ** 2 for wi, yi in zip(w, y)) / sw)
        eta = sum(wi * yi for wi, yi in zip(w, y)) / sw
    return eta, sigma, sw


def chi2_galbraith(acc):
    ns_tot = sum(g["ns"] for g in acc)
    ni_tot = sum(g["ni"] for g in acc)
    return sum((g["ns"] * ni_tot - g["ni"] * ns_tot) ** 2 / (g["ns"] + g["ni"]) for g in acc) / (ns_tot * ni_tot)


def upper_tail_percent(c, nu):
    return float(mpmath.gammainc(mpmath.mpf(nu) / 2, mpmath.mpf(c) / 2, mpmath.inf, regularized=True) * 100)


def series_percent(c, nu):
    """The lower-tail power series evaluated directly in floats (overflows for large samples)."""
    r = 1.0
    j = nu
    while j >= 2:
        r *= j
        j -= 2
    k = (nu + 1) // 2
    kk = c ** k * math.exp(-c / 2) / r
    jj = 1.0 if nu % 2 == 0 else math.sqrt(2 / c / 3.1415927)
    l_sum, m_term, idx = 1.0, 1.0, nu
    while True:
        idx += 2
        m_term = m_term * c / idx
        if math.isinf(m_term) or math.isinf(l_sum):
            raise OverflowError
        if m_term < 1e-5:
            break
        l_sum += m_term
    return 100 - kk * jj * l_sum * 100


def statistics(cal, gv, goodness=None):
    acc = [g for g in gv if not g["rej"]]
    n = len(acc)
    res = {}
    sum_ns = sum(g["ns"] for g in acc)
    sum_ni = sum(g["ni"] for g in acc)
    sum_area = sum(g["area"] for g in acc)
    res.update(Sum_Ns=sum_ns, Sum_Ni=sum_ni, Sum_Area=sum_area)
    a_cm2 = sum_area * cal.grid * 1e-8
    res["Pooled_RhoS"] = sum_ns / a_cm2 / 1e5
    res["Pooled_RhoI"] = f32(sum_ni / a_cm2 / 1e5)
    us = [g["u"] for g in acc]
    mean_u = sum(us) / n
    res["Mean_U"] = mean_u
    if n > 1:
        res["U_Rel_SD"] = math.sqrt(sum((u - mean_u) ** 2 for u in us) / (n - 1)) / mean_u * 100
    ratios = [g["rho_s"] / g["rho_i"] for g in acc]
    w = [1 / math.sqrt(1 / g["ns"] + 1 / g["ni"]) for g in acc]
    res["Mean_Ratio"] = sum(ratios) / n
    res["Pooled_Ratio"] = sum_ns / sum_ni
    res["WMean_Ratio"] = sum(wi * g["rho_s"] for wi, g in zip(w, acc)) / sum(wi * g["rho_i"] for wi, g in zip(w, acc))
    res["W2_Ratio"] = sum(wi * r for wi, r in zip(w, ratios)) / sum(w)
    eta, sigma, sw = central(acc)
    res.update(Central_Eta=eta, Dispersion=sigma)
    res["Pooled_Age"] = cal.age(res["Pooled_Ratio"])
    res["Mean_Age"] = cal.age(res["Mean_Ratio"])
    res["Central_Age"] = cal.age(eta / (1 - eta))
    res["Weighted_Age_1"] = cal.age(res["WMean_Ratio"])
    res["Weighted_Age_2"] = cal.age(res["W2_Ratio"])
    if cal.method == "zeta":
        res["Unit_Ratio_Age"] = cal.age(1.0)
        res["Pooled_Age_Err"] = res["Pooled_Age"] * math.sqrt(1 / sum_ns + 1 / sum_ni + cal.calib_var())
        res["Central_Age_Err"] = res["Central_Age"] * math.sqrt(1 / (eta * (1 - eta)) ** 2 / sw + cal.calib_var())
    else:
        res["Pooled_Age_Err"] = res["Pooled_Age"] * math.sqrt(1 / sum_ns + 1 / sum_ni + cal.calib_var())
        res["Central_Age_Err"] = res["Central_Age"] * math.sqrt(1 / (eta * (1 - eta)) ** 2 / sw)
    if n > 3:
        d = [g["age"] - res["Mean_Age"] for g in acc]
        sd = math.sqrt(sum(x * x for x in d) / (n - 1))
        res["Mean_Age_Err"] = sd / math.sqrt(n)
        if sd > 0:
            res["Skewness"] = n / ((n - 1) * (n - 2)) * sum((x / sd) ** 3 for x in d)
            res["Kurtosis"] = (n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * sum((x / sd) ** 4 for x in d)
                               - 3 * (n - 1) ** 2 / ((n - 2) * (n - 3)))
    c = chi2_galbraith(acc)
    res["Chi_Square"] = c
    res["Chi_Prob"] = upper_tail_percent(c, n - 1) if c > 0 else 100.0
    if goodness is not None:
        gs = [gd for gd, g in zip(goodness, gv) if not g["rej"]]
        res["Goodness_Mean"] = "n. d." if 0 in gs or math.floor(sum(gs) / n) == 0 else math.floor(sum(gs) / n)
    res["RAD_Central"] = sum(g["age"] for g in acc) / n
    res["Age_Max"] = max(g["s_age"] for g in acc)
    res["Age_Min"] = min(g["s_age"] for g in acc)
    return res


def show(title, d):
    print(f"// {title}")
    for k, v in d.items():
        print(f"//   {k} = {v!r}")


# ---- calibrations and samples of the tests -----------------------------------------
ZETA = Cal("zeta", zeta=350.0, zeta_err=10.3, rho_d=12.345, nd=5000, grid=65.4, g=0.5,
           glass_u=12.17, range_ratio=0.48)
ACTI = Cal("activation", fluence=1.2, fluence_err=0.03, lambda_f=0.846, grid=50.0, g=0.5,
           acti_const=0.62)

SAMPLE_Z = [(12, 25, 20.0, 0), (0, 18, 12.3, 0), (40, 31, 35.5, 1), (7, 16, 8.7, 0),
            (25, 44, 30.0, 0), (1e-7, 9, 15.0, 0), (18, 30, 22.2, 0)]
GOOD_Z = [3, 4, 0, 4, 5, 3, 4]
SAMPLE_A = [(30, 60, 25, 0), (22, 50, 20, 0), (45, 70, 30, 0), (15, 40, 18, 0)]
SAMPLE_2 = [(10, 20, 10, 0), (30, 40, 10, 0)]
SAMPLE_3 = [(10, 20, 10, 0), (30, 40, 10, 0), (17, 45, 14.5, 0)]


def sample_300():
    """300 grains from a linear congruential generator (the C++ test repeats it)."""
    state = 12345

    def draw():
        nonlocal state
        state = (state * 1103515245 + 12345) % 2 ** 31
        return state >> 16

    out = []
    for i in range(1, 301):
        ns = 10 + draw() % 40
        ni = (ns * 8) // 5 + draw() % 35 - 17
        area = 5 + draw() % 40 + (i % 2) * 0.25
        out.append((ns, ni, area, 1 if i % 97 == 0 else 0))
    return out


def main():
    for name, cal, sample, good in (("zeta sample", ZETA, SAMPLE_Z, GOOD_Z),
                                    ("activation sample", ACTI, SAMPLE_A, None),
                                    ("two grains", ZETA, SAMPLE_2, None),
                                    ("three grains", ZETA, SAMPLE_3, None),
                                    ("300 grains", ZETA, sample_300(), [1 + i % 5 for i in range(1, 301)])):
        gv = grain_values(cal, sample)
        print(f"// ===== {name}")
        if len(sample) < 10:
            for i, g in enumerate(gv, 1):
                print(f"//  grain {i}: {{{g['rho_s']!r}, {g['rho_i']!r}, {g['age']!r}, {g['err']!r}, "
                      f"{g['u']!r}, {g['s_age']!r}, {g['s_err']!r}}}")
        res = statistics(cal, gv, good)
        res["Round_Max"] = round_up_125(res["Age_Max"]) if res["Age_Max"] > 0 else None
        res["Round_Min"] = round_down_125(res["Age_Min"]) if res["Age_Min"] > 0 else 0.0
        show(name, res)
    print("// ===== uranium by mineral (grain 1)")
    for m, rr in ((1, 0.48), (2, 0.52), (3, 0.57), (4, 0.48)):   # mineral 4: apatite constant
        cal = Cal("zeta", zeta=350.0, zeta_err=10.3, rho_d=12.345, nd=5000, grid=65.4, g=0.5,
                  glass_u=12.17, range_ratio=rr)
        print(f"//  zeta mineral {m}: {grain_values(cal, [SAMPLE_Z[0]])[0]['u']!r}")
    for m, ac in ((1, 0.62), (2, 0.9), (3, 1.3), (4, 0.62)):
        cal = Cal("activation", fluence=1.2, fluence_err=0.03, lambda_f=0.846, grid=50.0, g=0.5, acti_const=ac)
        print(f"//  activation mineral {m}: {grain_values(cal, [SAMPLE_A[0]])[0]['u']!r}")
    print("// ===== 50 and 100 tracks on 100 squares of 100 um2, zeta 350, RhoD 10, Nd 1000")
    cal = Cal("zeta", zeta=350.0, zeta_err=0.0, rho_d=10, nd=1000, grid=100, g=0.5, glass_u=12.17,
              range_ratio=0.48)
    show("textbook grain", grain_values(cal, [(50, 100, 100, 0)])[0])
    show("four equal grains", statistics(ZETA, grain_values(ZETA, [(20, 20, 10, 0)] * 4)))
    print("// ===== probabilities")
    for c, nu in ((2, 2), (3.84, 1), (10, 5), (1.0, 1), (0.5, 3), (25.0, 10), (80.0, 60),
                  (150.0, 120), (280.0, 299), (299.0, 299), (350.0, 299), (420.0, 299), (1500.0, 299),
                  (5000.0, 299), (3000.0, 2)):
        try:
            s = series_percent(c, nu)
        except OverflowError:
            s = "overflow"
        print(f"//  c={c} nu={nu}: exact {upper_tail_percent(c, nu)!r} series {s!r}")


if __name__ == "__main__":
    main()
