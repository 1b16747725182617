#!/usr/bin/env python3
"""Independent reference values for the single-age calculators and the zeta
calibration: the formulas written out afresh, the "#.##" pattern done with Decimal
(halves away from zero on the 15-digit form)."""
import math
from decimal import Decimal, ROUND_HALF_UP

LD, ISO, SIGMA = 1.55125e-10, 0.0072527, 5.802e-22


def pattern2(x):
    """'#.##': two decimals at most, no trailing zeros, no leading zero, point kept."""
    d = Decimal('%.15g' % x).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)
    s = format(abs(d), 'f')
    whole, frac = s.split('.')
    whole = '' if whole == '0' else whole
    frac = frac.rstrip('0')
    return ('-' if d < 0 and (whole or frac) else '') + whole + '.' + frac


def errors(age_text, root):
    a = float(age_text)
    s1 = pattern2(a * math.sqrt(root))
    return [age_text, s1, pattern2(2 * float(s1))]


def zeta_age(zeta, zs, nd, ns, ni, r, rhod, g=0.5):
    t = math.log(1 + zeta * LD * rhod * 1e5 * r * g) / LD
    return errors(pattern2(t / 1e6), (zs / zeta) ** 2 + (1 / ni + 1 / ns) + 1 / nd)


def acti_age(lf, fl, fle, ns, ni, r, g=0.5):
    t = math.log(1 + LD * ISO * SIGMA * fl * 1e16 / (lf * 1e-16) * r * g) / LD
    return errors(pattern2(t / 1e6), (fle / fl) ** 2 + (1 / ni + 1 / ns))


def zeta_cal(age, err, nd, ns, ni, r, rhod, g=0.5):
    z = (math.exp(age * LD * 1e6) - 1) / (r * rhod * 1e5 * g) / LD
    z = float('%.15g' % z)
    c = 1 / ni + 1 / ns + 1 / nd
    return [pattern2(z), pattern2(z * math.sqrt(c + (err / age) ** 2)),
            pattern2(z * math.sqrt(c))], '%.15g' % z


def ratio_for_age(ma, zeta=300, rhod=10, g=0.5):
    return (math.exp(LD * ma * 1e6) - 1) / (zeta * LD * rhod * 1e5 * g)


if __name__ == '__main__':
    print('zeta age', zeta_age(300, 10, 5000, 100, 200, 0.5, 10))
    print('zeta age g=0.6', zeta_age(350, 20, 8000, 50, 120, 0.8, 12, 0.6))
    r5 = ratio_for_age(5)
    print('ratio for 5 Ma %.17g' % r5, zeta_age(300, 10, 5000, 100, 200, r5, 10))
    r05 = ratio_for_age(0.5)
    print('ratio for 0.5 Ma %.17g' % r05, zeta_age(300, 10, 5000, 100, 200, r05, 10))
    print('acti', acti_age(8.46, 5, 0.1, 100, 200, 0.5))
    print('acti g=1', acti_age(8.5, 3, 0.2, 40, 90, 0.7, 1.0))
    print('zeta cal Durango', zeta_cal(31.4, 0.5, 5000, 400, 800, 0.5, 10))
    print('zeta cal Tardree', zeta_cal(58.7, 1.1, 6000, 300, 900, 0.4, 8, 0.6))
    z = (math.exp(31.4 * LD * 1e6) - 1) / (0.5 * 10 * 1e5 * 0.5) / LD
    print('zeta full text %.15g' % z)
