#!/usr/bin/env python3
"""Numbers of the printed report page worked out from its geometry, independently of
the program: a Letter sheet (12240 x 15840 twips), origin 4.5 % of the height. The
printing tests compare the recorded drawing with these values."""
from math import log, log10, sqrt

ux, uy = 12240 / 100, 15840 / 100
origin = 4.5 * uy
spL, spW, spT, spH = 45 * ux, 45 * ux, origin + 35 * uy, 20 * ux
barT, barH = origin + 51 * uy, 16 * ux


def x_of(u, mirrored=False):
    return spL + spW - u * spW / 400 if mirrored else spL + u * spW / 400


print("log ticks, min 10, max 200, strip 401:")
for age in (10, 20, 100, 200):
    u = 401 * (log10(age) - log10(10)) / (log10(200) - log10(10))
    print(f"  age {age}: u {u:.6f} x {x_of(u):.6f} mirrored x(u, strip 400) "
          f"{x_of(400 * (log10(age) - 1) / (log10(200) - 1), True):.6f}")

print("log bars, min 2, max 100, width 2, strip 401: u(4) =",
      401 * (log10(4) - log10(2)) / (log10(100) - log10(2)))
print("  x(u(4)) =", x_of(401 * (log10(4) - log10(2)) / (log10(100) - log10(2))))

# The radial box and its user scale over the page scale 12240 x 15840 twips.
radW, radL, radT = 35 * ux, 5 * ux, origin + 34.5 * uy
print("radial scale: height", 15840 * -130 / radW, "top", 110 + 130 * radT / radW,
      "width", 12240 * 130 / radW, "left", -10 - 130 * radL / radW)

# The accumulation plot of the fixture's eight grains (zeta 350, RhoD 12.345, g 0.5).
lam, zeta, rhoD, g, zerr = 1.55125e-10, 350.0, 12.345, 0.5, 10.3
grains = [(12, 34), (25, 40), (45, 88), (1e-7, 30), (33, 51), (8, 30), (60, 70), (18, 41)]


def age(ns, ni):
    return log(1 + g * lam * zeta * rhoD * 1e5 * ns / ni) / lam / 1e6


P = age(sum(n for n, _ in grains), sum(i for _, i in grains))
L, T, W, H = 5 * ux, origin + 61 * uy, 35 * ux, 15 * uy
B = T + H
print("pooled age P", P, "label at y", B - H / 2 - 0.5 * uy)
sns = sni = 0
ages = []
for k, (ns, ni) in enumerate(grains, 1):
    sns += ns
    sni += ni
    a = age(sns, sni)
    ages.append(age(ns, ni))
    sig = a * sqrt((zerr / zeta) ** 2 + 1 / sns + 1 / sni)
    s = sqrt(abs(k * sum(x * x for x in ages) - sum(ages) ** 2)) / k
    print(f"  step {k}: x {L + W * k / (len(grains) + 1):.6f} y {B - H * a / (2 * P):.6f} "
          f"poisson {H * sig / (2 * P):.6f} sd {H * s / (2 * P):.6f}")
