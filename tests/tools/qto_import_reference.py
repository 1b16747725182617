#!/usr/bin/env python3
"""Grain ages of the BINOMFIT fixture binomfit_comments.ftz by the zeta method, worked
out apart from the program: t = ln(1 + 0.5 (Ns/Ni) 1e5 RhoD lambdaD zeta) / lambdaD,
error t sqrt(1/Ns + 1/Ni + 1/Nd + (s_zeta/zeta)^2); RhoD in 1e5 tracks/cm2, ages in Ma."""
import math

LAMBDA_D = 1.55125e-10


def age(ns, ni, rho_d, zeta, zeta_err, nd):
    t = math.log(1 + 0.5 * (ns / ni) * 1e5 * rho_d * LAMBDA_D * zeta) / LAMBDA_D / 1e6
    return t, t * math.sqrt(1 / ns + 1 / ni + 1 / nd + (zeta_err / zeta) ** 2)


# RhoD 1050000 tracks/cm2, relative error 5 % (Nd 400), zeta 350 with the error 10 put
# in for the missing one.
for ns, ni in ((12, 34), (25, 50)):
    print(ns, ni, repr(age(ns, ni, 10.5, 350, 10, 400)))

# Sample editor: grain 1 of sample_current.zir (Ni 60) with Ns typed over as 7; zeta
# 120.5 +- 3.2, RhoD 4.5e5, Nd 4321 (IRR-2).
print(7, 60, repr(age(7, 60, 4.5, 120.5, 3.2, 4321)))
# The MacTrack apatite fixture (no zeta error) completed in the editor: zeta error typed
# as 12, IRR-1 (Nd of its later entry, 6000); grain 1 Ns 11, Ni 21, zeta 342, RhoD 2.5e6.
print(11, 21, repr(age(11, 21, 25, 342, 12.0, 6000)))

# Sample editor window after the MacTrack zircon import: CN 1 chosen (zeta 118 +- 4 from
# the settings' table), RhoD typed as 5 (5e5), IRR-1 (Nd of its later entry, 6000);
# grain 1 Ns typed over as 20 (Ni 34), grain 3 unchanged (25, 50).
for ns, ni in ((20, 34), (25, 50)):
    print(ns, ni, repr(age(ns, ni, 5, 118, 4, 6000)))
# Show Raw Data on sample_current.zir: grain 2 (Ni as loaded) with Ns typed over as 9.
print(9, 25, repr(age(9, 25, 4.5, 120.5, 3.2, 4321)))
