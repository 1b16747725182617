#!/usr/bin/env python3
"""Expected values of the result-copy and data-table tests, worked out from the counts.

Run: python3 result_copy_reference.py  (prints the copy fields and the table lines)
The sample: zeta method, apatite, glass CN_5, six grains, one of them without
spontaneous tracks (held as 1E-07), one rejected in the second case.
"""
import math
from decimal import Decimal, ROUND_HALF_UP

LAMBDA_D = 1.55125e-10
ZETA, ZETA_ERR = 350.5, 12.3   # the error is a single-precision field
RHO_D, ND, GRID, G = 10.12, 2345.0, 100.0, 0.5
GLASS_U, RANGE_RATIO = 12.17, 0.48
GRAINS = [(12, 34, 20), (1e-7, 17, 25), (45, 88, 16), (20, 40, 30), (33, 51, 22), (8, 30, 18)]


def f32(x):
    import struct
    return struct.unpack('f', struct.pack('f', x))[0]


def T(r):
    return math.log(1 + G * LAMBDA_D * ZETA * RHO_D * 1e5 * r) / LAMBDA_D / 1e6


def pattern(x, decimals, max_decimals=None):
    """'0.0##'-style: decimals always, up to max_decimals when not trailing zeros."""
    max_decimals = max_decimals or decimals
    d = Decimal(repr(float('%.15g' % x))).quantize(Decimal(1).scaleb(-max_decimals), rounding=ROUND_HALF_UP)
    s = format(d, 'f')
    if '.' in s:
        whole, frac = s.split('.')
        frac = frac.rstrip('0')
        frac = frac + '0' * (decimals - len(frac))
        s = whole + ('.' + frac if frac else '')
    return s


def stats(grains, rejected=()):
    acc = [g for i, g in enumerate(grains, 1) if i not in rejected]
    n = len(acc)
    zeta_err = f32(ZETA_ERR)
    rows = []
    for ns, ni, area in grains:
        a = area * GRID * 0.001
        rs, ri = ns / a, ni / a
        age = T(ns / ni)
        err = age * math.sqrt(1 / ns + 1 / ni + 1 / ND + (zeta_err / ZETA) ** 2)
        u = ri / RHO_D * GLASS_U * RANGE_RATIO
        rows.append(dict(rs=rs, ri=ri, age=age, err=err, u=u))
    acc_rows = [r for i, r in enumerate(rows, 1) if i not in rejected]
    sum_ns = sum(g[0] for g in acc)
    sum_ni = sum(g[1] for g in acc)
    sum_area = sum(g[2] for g in acc)
    pooled_rs = sum_ns / (sum_area * GRID * 0.001)
    pooled_ri = f32(sum_ni / (sum_area * GRID * 0.001))
    mean_u = sum(r['u'] for r in acc_rows) / n
    u_rel = math.sqrt(sum((r['u'] - mean_u) ** 2 for r in acc_rows) / (n - 1)) * 100 / mean_u
    mean_ratio = sum(r['rs'] / r['ri'] for r in acc_rows) / n
    pooled_ratio = sum_ns / sum_ni
    # central age: 20 iterations, no convergence test
    sigma, eta = 0.6, sum_ns / (sum_ns + sum_ni)
    for _ in range(20):
        sw = swd2 = swy = 0.0
        for ns, ni, _a in acc:
            m = ns + ni
            y = ns / m
            w = m / (eta * (1 - eta) + (m - 1) * eta ** 2 * (1 - eta) ** 2 * sigma ** 2)
            sw += w
            swd2 += w * w * (y - eta) ** 2
            swy += w * y
        sigma = sigma * math.sqrt(swd2 / sw)
        eta = swy / sw
    cal = 1 / ND + (zeta_err / ZETA) ** 2
    pooled_age = T(pooled_ratio)
    pooled_err = pooled_age * math.sqrt(1 / sum_ns + 1 / sum_ni + cal)
    central = T(eta / (1 - eta))
    central_err = central * math.sqrt(1 / (eta ** 2 * (1 - eta) ** 2 * sw) + cal)
    mean_age = T(mean_ratio)
    d = [r['age'] - mean_age for r in acc_rows]
    sd = math.sqrt(sum(x * x for x in d) / (n - 1))
    mean_err = sd / math.sqrt(n)
    skew = n * sum(x ** 3 for x in d) / ((n - 1) * (n - 2) * sd ** 3)
    kurt = n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * sum((x / sd) ** 4 for x in d) \
        - 3 * (n - 1) ** 2 / ((n - 2) * (n - 3))
    # chi-square against the pooled shares, upper tail in percent
    fs, fi = sum_ns / (sum_ns + sum_ni), sum_ni / (sum_ns + sum_ni)
    c = sum((ns - fs * (ns + ni)) ** 2 / (fs * (ns + ni)) + (ni - fi * (ns + ni)) ** 2 / (fi * (ns + ni))
            for ns, ni, _a in acc)
    p = 100 * chi2_upper(c, n - 1)
    return dict(n=n, sum_ns=sum_ns, sum_ni=sum_ni, pooled_rs=pooled_rs, pooled_ri=pooled_ri, mean_u=mean_u,
                u_rel=u_rel, pooled_age=pooled_age, pooled_err=pooled_err, central=central,
                central_err=central_err, mean_age=mean_age, mean_err=mean_err, skew=skew, kurt=kurt,
                disp=sigma, chi=c, p=p, rows=rows)


def chi2_upper(c, nu):
    """Upper tail of the chi-square distribution by the regularized incomplete gamma."""
    a, x = nu / 2.0, c / 2.0
    # lower regularized gamma by its series
    term = total = 1.0 / a
    k = 1
    while term > 1e-17 * total:
        term *= x / (a + k)
        total += term
        k += 1
    lower = total * math.exp(-x + a * math.log(x) - math.lgamma(a))
    return 1 - lower


def main():
    for rejected in ((), (4,)):
        s = stats(GRAINS, rejected)
        print('rejected', rejected)
        for k in ('n', 'sum_ns', 'sum_ni', 'chi', 'p', 'disp'):
            print(' ', k, repr(s[k]))
        print('  short:', [s['n'], pattern(s['pooled_rs'], 1, 3), '[%d]' % round(s['sum_ns']),
                           pattern(s['pooled_ri'], 1, 3), '[%d]' % s['sum_ni'], pattern(s['p'], 1, 2),
                           pattern(s['disp'], 2), pattern(s['central'], 1), pattern(s['central_err'], 1)])
        print('  full :', [pattern(s['pooled_age'], 1), pattern(s['pooled_err'], 1), pattern(s['mean_age'], 1),
                           pattern(s['mean_err'], 1), pattern(s['mean_u'], 1, 2), pattern(s['u_rel'], 0),
                           pattern(s['kurt'], 2), pattern(s['skew'], 2)])
    s = stats(GRAINS)
    print('table rows (RhoS RhoI Age Err U with #.000 / #.00):')
    for i, r in enumerate(s['rows'], 1):
        def nolead(x, dec):
            t = pattern(x, dec)
            return t[1:] if t.startswith('0.') else t
        print(' ', i, nolead(r['rs'], 3), nolead(r['ri'], 3), nolead(r['age'], 2), nolead(r['err'], 2),
              nolead(r['u'], 3))


if __name__ == '__main__':
    main()


def table_lines(grains, rejected=(), today='5 Mar. 07'):
    """The data table, each item placed by the line-printer column rules."""
    s = stats(grains, rejected)
    lines, cur = [], ''

    def tab(col):
        nonlocal cur
        if len(cur) + 1 > col:
            lines.append(cur)
            cur = ''
        cur += ' ' * (col - 1 - len(cur))

    def num(t):
        nonlocal cur
        cur += ('' if t.startswith('-') else ' ') + t + ' '

    def end():
        nonlocal cur
        lines.append(cur)
        cur = ''

    def g(x):  # general form for the whole numbers and short decimals used here
        return ('%.15g' % x)

    def nolead(x, dec):
        t = pattern(x, dec)
        return t[1:] if t.startswith('0.') else t

    end(); end()
    tab(6); cur += 'sample.apa' + '        ***  SARVEL DATA PRINT  ***        ' + today; end()
    tab(6); cur += '-' * 66; end()
    tab(6); cur += 'Loc   Code   Petro   Strat'; end()
    tab(6); num(str(len(grains))); cur += 'Apatite crystals   Sum. Ns:'; num(str(int(s['sum_ns'])))
    cur += '   Sum. Ni:'; num(g(s['sum_ni'])); end()
    tab(6); cur += 'Zeta:'; num(g(ZETA)); cur += '+-'; num(g(f32(ZETA_ERR)) if False else '12.3')
    cur += '    Micr. grid.:'; num(g(GRID)); end()
    tab(6); cur += 'Glass: CN_5   Irrad. code: IRR-07   RhoD:'; num(g(RHO_D)); cur += '   Nd:'; num(g(ND)); end()
    end()
    tab(6); cur += 'Cryst  Ns    Ni     A    RhoS     RhoI     Age  +-  1s      Uran.'; end()
    tab(6); cur += '-' * 66; end()
    for i, ((ns, ni, area), r) in enumerate(zip(grains, s['rows']), 1):
        zero = ns < 1
        t = str(i); tab(10 - len(t)); num(t)
        t = '0' if zero else g(ns); tab(15 - len(t)); num(t)
        t = g(ni); tab(21 - len(t)); num(t)
        tab(25); num(g(area))
        for val, dec, edge, zero_text in ((r['rs'], 3, 37, True), (r['ri'], 3, 46, False),
                                          (r['age'], 2, 54, True), (r['err'], 2, 62, True),
                                          (r['u'], 3, 72, False)):
            t = '0 ' if (zero and zero_text) else nolead(val, dec)
            tab(edge - len(t)); cur += t
        end()
    return lines


if __name__ == '__main__':
    for l in table_lines(GRAINS, (4,)):
        print('"%s",' % l)
