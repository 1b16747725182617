#!/usr/bin/env python3
"""Reference values for the chi-square probability tests.

The probability in percent that a chi-square of at least c arises with nu degrees of
freedom, worked out independently of the C++ code in two ways:
  series  the power series of the lower tail as the program has always summed it:
          R = nu (nu - 2) ... down to 2 or 3, K = c^k e^(-c/2) / R with k = floor((nu + 1) / 2),
          J = 1 (nu even) or sqrt(2 / c / 3.1415927) (nu odd), L = 1 + the terms
          M_n = c^n / ((nu + 2)(nu + 4) ... (nu + 2n)) up to, not including, the first one
          below 1E-05; P = 100 - 100 K J L, evaluated here with 800 digits;
  exact   100 Q(nu/2, c/2), the regularized upper incomplete gamma function (mpmath).
The program shows the series wherever the series' plain double arithmetic stays finite
(R, c^k and the running sum L below the largest double; 2 / c too for odd nu), and the
exact tail beyond. `finite_in_doubles` replays that arithmetic with Python floats.

Run: python3 tests/tools/chi_square_reference.py
"""
import math

import mpmath

# The series' upper tail is 100 less a lower tail near 100 for large c: enough digits
# keep tails of 1E-300 and below.
mpmath.mp.dps = 800

SERIES_PI = mpmath.mpf("3.1415927")
LAST_TERM = mpmath.mpf("1e-5")


def series_percent(c, nu):
    c = mpmath.mpf(c)
    if c == 0:
        return mpmath.mpf(100)
    r = mpmath.mpf(1)
    j = nu
    while j >= 2:
        r *= j
        j -= 2
    k = (nu + 1) // 2
    kk = c ** k * mpmath.exp(-c / 2) / r
    jj = mpmath.mpf(1) if nu % 2 == 0 else mpmath.sqrt(2 / c / SERIES_PI)
    total, term, index = mpmath.mpf(1), mpmath.mpf(1), nu
    while True:
        index += 2
        term = term * c / index
        if term < LAST_TERM:
            break
        total += term
    return 100 - kk * jj * total * 100


def exact_percent(c, nu):
    if c == 0:
        return mpmath.mpf(100)
    if nu == 0:
        return mpmath.mpf(0)
    return 100 * mpmath.gammainc(mpmath.mpf(nu) / 2, mpmath.mpf(c) / 2, mpmath.inf, regularized=True)


def finite_in_doubles(c, nu):
    """Whether the series stays within the double range, as the program sums it."""
    c = float(c)
    r = 1.0
    j = nu
    while j >= 2:
        r *= j
        j -= 2
    if math.isinf(r):
        return False
    k = (nu + 1) // 2
    try:
        if math.isinf(c ** k):
            return False
    except OverflowError:
        return False
    if nu % 2 == 1 and math.isinf(2.0 / c):
        return False
    total, term, index = 1.0, 1.0, nu
    while True:
        index += 2
        term = term * c / index
        if math.isinf(term) or term < 1e-5:
            return not math.isinf(term)
        total += term
        if math.isinf(total):
            return False


def shown_percent(c, nu):
    if c == 0:
        return mpmath.mpf(100)
    return series_percent(c, nu) if finite_in_doubles(c, nu) else exact_percent(c, nu)


def show(title, cases):
    print(title)
    for c, nu in cases:
        kind = "series" if c == 0 or finite_in_doubles(c, nu) else "exact"
        print(f"  c {c!r:>10} nu {nu:3d}  {kind:6s} {mpmath.nstr(shown_percent(c, nu), 17)}"
              f"   (exact {mpmath.nstr(exact_percent(c, nu), 17)})")


if __name__ == "__main__":
    # Either side of where the series leaves the double range.
    show("Series reach", [(1400, 1), (1450, 1), (1400, 2), (1450, 2), (1100, 60), (1300, 60),
                          (110, 299), (115, 299), (600, 100), (700, 100), (0.5, 0), (3, 0), (1500, 0)])
    # Large chi-squares, where only the exact tail is left.
    show("Large", [(350, 299), (420, 299), (600, 299), (1000, 299), (1500, 299), (1500, 60),
                   (1500, 2), (1500, 1), (3e4, 299), (3e6, 299), (3e7, 299), (1e9, 299),
                   (1e12, 3), (3e6, 1), (320, 299), (300, 299)])
