#!/usr/bin/env python3
"""Reference values for Qualto's grain-age tests.

Written from the textbook equations of the external-detector method, independently of
the C++ code (geometry factor fixed at 0.5):
  zeta age       t = 1/lD ln(1 + lD zeta g rhoD rhoS/rhoI)
  activation age t = 1/lD ln(1 + lD I sigma phi g rhoS / (lF rhoI))
  grain error    t sqrt(1/Ns + 1/Ni + 1/Nd + (s_zeta/zeta)^2)    (zeta)
                 t sqrt((s_phi/phi)^2 + 1/Nd + 1/Ni + 1/Ns)       (activation)
  uranium        range ratio * U(glass) * rhoI / rhoD             (zeta)
                 activation constant * rhoI / phi                 (activation)
  chi-square     Galbraith (1981): sum (Ns_j Ni - Ni_j Ns)^2 / (Ns_j + Ni_j) / (Ns Ni)
  P(chi2 > c)    regularized upper incomplete gamma Q(nu/2, c/2) (mpmath)
A grain without spontaneous tracks counts with Ns = 1e-7 in the error and the sums.
Single-precision fields (grain area, zeta or fluence error) go through IEEE float32.
Run: python3 tests/tools/qto_reference.py
"""
import math
import struct

import mpmath

mpmath.mp.dps = 40

LAMBDA_D = 1.55125e-10
U_ISO = 0.0072527
SIGMA_U235 = 5.802e-22
G = 0.5


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def densities(ns, ni, area, grid):
    a_cm2 = f32(area) * grid * 1e-8
    return ns / a_cm2 / 1e5, ni / a_cm2 / 1e5  # in 1e5 tracks/cm2


def zeta_grains(grains, zeta, zeta_err, rho_d, nd, grid, glass_u, range_ratio):
    out = []
    for ns, ni, area in grains:
        rs, ri = densities(ns, ni, area, grid)
        t = math.log(1 + LAMBDA_D * zeta * G * rho_d * 1e5 * ns / ni) / LAMBDA_D / 1e6
        ns_held = ns if ns != 0 else 1e-7
        err = t * math.sqrt(1 / ns_held + 1 / ni + 1 / nd + (f32(zeta_err) / zeta) ** 2)
        u = range_ratio * glass_u * ri / rho_d
        out.append((ns_held, rs, ri, t, err, u))
    return out


def activation_grains(grains, phi, phi_err, lambda_f, nd, grid, acti_const):
    out = []
    for ns, ni, area in grains:
        rs, ri = densities(ns, ni, area, grid)
        x = LAMBDA_D * U_ISO * SIGMA_U235 * phi * 1e16 * G * ns / (lambda_f * 1e-16 * ni)
        t = math.log(1 + x) / LAMBDA_D / 1e6
        ns_held = ns if ns != 0 else 1e-7
        err = t * math.sqrt((f32(phi_err) / phi) ** 2 + 1 / nd + 1 / ni + 1 / ns_held)
        u = acti_const * ri / phi
        out.append((ns_held, rs, ri, t, err, u))
    return out


def chi_square(counts):
    ns = sum(c[0] for c in counts)
    ni = sum(c[1] for c in counts)
    chi = sum((a * ni - b * ns) ** 2 / (a + b) for a, b in counts) / (ns * ni)
    nu = len(counts) - 1
    p = mpmath.gammainc(nu / 2, chi / 2, mpmath.inf, regularized=True) * 100
    return ns, ni, chi, float(p)


def report(name, values, counts):
    print(name)
    for v in values:
        print("  Ns %.17g RhoS %.17g RhoI %.17g Age %.17g Err %.17g U %.17g" % v)
    ns, ni, chi, p = chi_square(counts)
    print("  Sum_Ns %.17g Sum_Ni %.17g Chi %.17g P %.17g" % (ns, ni, chi, p))


if __name__ == "__main__":
    g = [(45, 60, 40), (0, 25, 30), (120, 80, 50)]
    report("sample_current.zir (zircon, CN_5, file zeta, Nd of IRR-2)",
           zeta_grains(g, 120.5, 3.2, 4.5, 4321, 100, 12.17, 0.98), [(45, 60), (1e-7, 25), (120, 80)])
    report("sample_current.zir with the settings' zeta 125.5 +- 3.5",
           zeta_grains(g, 125.5, 3.5, 4.5, 4321, 100, 12.17, 0.98), [(45, 60), (1e-7, 25), (120, 80)])
    # Read from a file, a grain without spontaneous tracks is held at Ns = 1e-7 before
    # its age is computed: a near-zero age.
    report("sample_current.zir as read (grain 2 held at Ns 1e-7)",
           zeta_grains([(1e-7, 25, 30)], 120.5, 3.2, 4.5, 4321, 100, 12.17, 0.98), [(1e-7, 25)])
    g = [(12, 30, 50), (20, 41, 60), (7, 22, 35), (30, 58, 70)]
    report("sample_older.apa (apatite, CN_1, Nd of the later IRR-1)",
           zeta_grains(g, 330, 11, 5.2, 6000, 100, 12.5, 1.0), [(a, b) for a, b, _ in g])
    g = [(30, 150, 40), (18, 95, 25)]
    report("sample_activation.min (other mineral: apatite's constant)",
           activation_grains(g, 2.5, 0.05, 0.846, 4321, 100, 1100), [(a, b) for a, b, _ in g])
    for c, nu in [(2.0, 2), (3.84, 1), (10.0, 5), (299.0, 299)]:
        print("Q %g %d: %.17g" % (c, nu, float(mpmath.gammainc(nu / 2, c / 2, mpmath.inf, regularized=True) * 100)))
