#!/usr/bin/env python3
"""Expected result-panel captions and X-Y regression for the small samples of
tests/sarvel/main_window/core/result_panel_test.cpp, worked out from the textbook formulas
(external-detector ages, Galbraith's central age, Pearson's chi-square with the exact
chi-square tail) without the program's code. Run: python3 xy_panel_reference.py"""
import math
import struct
from decimal import Decimal, ROUND_HALF_UP

LAMBDA_D = 1.55125e-10

CAL = dict(zeta=350.0, zeta_err=10.0, rho_d=10.0, nd=5000.0, grid=100.0, g=0.5,
           glass_u=39.0, range_ratio=0.52)
# Ns, Ni, area (grid squares), goodness
GRAINS = [(30, 60, 50, 3), (45, 70, 60, 4), (12, 40, 30, 4),
          (60, 80, 70, 5), (25, 50, 40, 3), (38, 55, 45, 4)]


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def fmt(x, pattern):
    """Digit-placeholder patterns: '0.0##', '0.0#', '0.00', '0.0', '0', '#'."""
    d = Decimal(repr(float('%.15g' % x)))
    if '.' in pattern:
        ints, decs = pattern.split('.')
    else:
        ints, decs = pattern, ''
    q = Decimal(1).scaleb(-len(decs))
    r = d.quantize(q, rounding=ROUND_HALF_UP)
    neg = r < 0
    s = format(abs(r), 'f')
    ip, _, dp = s.partition('.')
    optional = decs.count('#')
    while optional and dp.endswith('0'):
        dp = dp[:-1]
        optional -= 1
    if ints == '#' and ip == '0':
        ip = ''
    out = ip + ('.' + dp if decs else '')
    return ('-' if neg and out.strip('0.') else '') + out


def age(ratio):
    c = CAL
    return math.log(1 + c['g'] * LAMBDA_D * c['zeta'] * c['rho_d'] * 1e5 * ratio) / LAMBDA_D / 1e6


def chi_sf(c, nu):
    """Exact upper tail of the chi-square distribution, integer nu."""
    x = c / 2
    if nu % 2 == 0:
        return math.exp(-x) * sum(x ** k / math.factorial(k) for k in range(nu // 2))
    s = math.erfc(math.sqrt(x))
    term = math.sqrt(2 * c / math.pi) * math.exp(-x)
    for k in range(1, (nu + 1) // 2):
        s += term
        term *= c / (2 * k + 1)
    return s


def panel(accepted):
    c = CAL
    gs = [GRAINS[i] for i in accepted]
    n = len(gs)
    A = [a * c['grid'] * 0.001 for (_, _, a, _) in gs]
    rs = [ns / ai for (ns, _, _, _), ai in zip(gs, A)]
    ri = [ni / ai for (_, ni, _, _), ai in zip(gs, A)]
    u = [r / c['rho_d'] * c['glass_u'] * c['range_ratio'] for r in ri]
    ages = [age(ns / ni) for (ns, ni, _, _) in gs]
    sns = sum(g[0] for g in gs)
    sni = sum(g[1] for g in gs)
    sarea = sum(g[2] for g in gs)
    area = sarea * c['grid'] * 0.001
    pooled_rhos = sns / area
    pooled_rhoi = f32(sni / area)
    mean_u = sum(u) / n
    u_rel = math.sqrt(sum((x - mean_u) ** 2 for x in u) / (n - 1)) * 100 / mean_u
    ratios = [a / b for a, b in zip(rs, ri)]
    mean_ratio = sum(ratios) / n
    w = [1 / math.sqrt(1 / g[0] + 1 / g[1]) for g in gs]
    wmean = sum(wi * a for wi, a in zip(w, rs)) / sum(wi * b for wi, b in zip(w, ri))
    wratio2 = sum(wi * r for wi, r in zip(w, ratios)) / sum(w)
    pooled_ratio = sns / sni
    # Central age: 20 fixed iterations from sigma 0.6.
    m = [g[0] + g[1] for g in gs]
    y = [g[0] / mi for g, mi in zip(gs, m)]
    sigma, eta = 0.6, sns / sum(m)
    for _ in range(20):
        ws = [mi / (eta * (1 - eta) + (mi - 1) * eta ** 2 * (1 - eta) ** 2 * sigma ** 2) for mi in m]
        sw = sum(ws)
        swd2 = sum(wi * wi * (yi - eta) ** 2 for wi, yi in zip(ws, y))
        swy = sum(wi * yi for wi, yi in zip(ws, y))
        sigma = sigma * math.sqrt(swd2 / sw)
        eta = swy / sw
    calib = 1 / c['nd'] + (f32(c['zeta_err']) / c['zeta']) ** 2
    pooled_age = age(pooled_ratio)
    pooled_err = pooled_age * math.sqrt(1 / sns + 1 / sni + calib)
    mean_age = age(mean_ratio)
    central_age = age(eta / (1 - eta))
    central_err = central_age * math.sqrt(1 / (eta ** 2 * (1 - eta) ** 2 * sw) + calib)
    sd = math.sqrt(sum((a - mean_age) ** 2 for a in ages) / (n - 1))
    mean_err = sd / math.sqrt(n)
    skew = n * sum((a - mean_age) ** 3 for a in ages) / ((n - 1) * (n - 2) * sd ** 3)
    kurt = (n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * sum(((a - mean_age) / sd) ** 4 for a in ages)
            - 3 * (n - 1) ** 2 / ((n - 2) * (n - 3)))
    fs, fi = sns / (sns + sni), sni / (sns + sni)
    chi = sum((g[0] - fs * (g[0] + g[1])) ** 2 / (fs * (g[0] + g[1])) +
              (g[1] - fi * (g[0] + g[1])) ** 2 / (fi * (g[0] + g[1])) for g in gs)
    prob = 100 * chi_sf(chi, n - 1)
    good = math.floor(sum(g[3] for g in gs) / n)
    # Regression of RhoS (y) on RhoI (x).
    sx, sy = sum(ri), sum(rs)
    sxx, syy, sxy = sum(x * x for x in ri), sum(v * v for v in rs), sum(a * b for a, b in zip(ri, rs))
    b = (n * sxy - sx * sy) / (n * sxx - sx * sx)
    a = (sy - b * sx) / n
    r = (n * sxy - sx * sy) / math.sqrt((n * syy - sy * sy) * (n * sxx - sx * sx))
    out = {
        1: fmt(sarea, '#'), 2: str(sns), 3: str(sni),
        4: fmt(pooled_rhos, '0.0##'), 5: fmt(pooled_rhoi, '0.0##'),
        6: fmt(pooled_ratio, '0.0##'), 7: fmt(mean_ratio, '0.0##'), 8: fmt(eta / (1 - eta), '0.0##'),
        26: fmt(wmean, '0.0##'), 9: fmt(a, '0.0##'), 10: fmt(b, '0.0##'), 11: fmt(r, '0.0#'),
        14: fmt(chi, '0.0#'), 15: fmt(prob, '0.0#'),
        16: fmt(mean_u, '0.0#') + '     (±  ' + fmt(u_rel, '0') + ' %)',
        20: fmt(pooled_age, '0.0'), 21: fmt(pooled_err, '0.0'), 22: fmt(mean_age, '0.0'),
        23: fmt(mean_err, '0.0'), 24: fmt(central_age, '0.0'), 25: fmt(central_err, '0.0'),
        28: fmt(age(wmean), '0.0'), 30: fmt(age(wratio2), '0.0'), 31: fmt(wratio2, '0.00'),
        38: fmt(sigma, '0.00'), 39: str(good), 27: fmt(kurt, '0.00'), 32: fmt(skew, '0.00'),
    }
    raw = dict(chi=chi, prob=prob, a=a, b=b, r=r, sigma=sigma, central=central_age, pooled=pooled_age,
               kurt=kurt, skew=skew, wratio2=wratio2)
    return out, raw


if __name__ == '__main__':
    for name, acc in (('all six grains', range(6)), ('grain 3 deselected', [0, 1, 3, 4, 5])):
        out, raw = panel(list(acc))
        print('#', name)
        for k in sorted(out):
            print('  {%d, "%s"},' % (k, out[k]))
        print('  raw', raw)
