#!/usr/bin/env python3
"""Writes the expected export files of the exchange tests from the fixture sample,
independently of the C++ writers: print form, print zones, records, CR LF, Windows-1252.
Run from the repository root; review the diff of tests/data/exchange/expected/."""
import math
import os

OUT = "tests/data/exchange/expected"


def general(x, digits=15):
    if x == 0:
        return "0"
    s = "%.*g" % (digits, x)
    if "e" in s:
        mant, exp = s.split("e")
        if "." in mant:
            mant = mant.rstrip("0").rstrip(".")
        e = int(exp)
        return "%sE%s%02d" % (mant, "-" if e < 0 else "+", abs(e))
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s


def single(x):
    return general(x, 7)


def pf(x, digits=15):
    g = general(x, digits)
    return g + " " if g.startswith("-") else " " + g + " "


def zones(fields):
    out = ""
    for f in fields:
        if out:
            z = 14
            while z < len(out):
                z += 14
            # the first zone start beyond the end of the previous value
            if z == len(out):
                pass
            out += " " * (z - len(out))
        out += f
    return out


def rec(items):
    out = []
    for kind, v in items:
        if kind == "n":
            out.append(general(v))
        elif kind == "s":
            out.append(single(v))
        elif kind == "t":
            out.append('"' + v + '"')
        else:
            out.append("")
    return ",".join(out)


def write(name, lines):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


# The fixture sample (tests/sarvel/exchange/core/export_fixture.h).
grains = [  # Ns, Ni, area, age, err, Cl, Dpar
    (12, 34, 25, 50.123, 17.5, ("n", 0.45), ("n", 1.85)),
    (0, 20, 16.5, 3.2, 3.2, None, ("t", "n.a.")),
    (105, 210, 40.25, 7.0, 0.96, ("n", 0), ("n", 2)),
]
zeta, zeta_err, rho_d, nd, grid = 350, 12.5, 0.005, 500, 100
header = ["Quarry", "Q-1", "granite", "Miocene", "IRR-2", "JS", "5 Mar. 07", "Zeiss"]
data_name, len_name = "SAMPLE1.apa", "lengths.len"
tracks = [(12.5, "35", "2.1"), (14, "", "1.9")]


def printed(v):
    if v is None:
        return pf(0)
    return pf(v[1]) if v[0] == "n" else v[1]


write("aftsolve_cl.age", [zones([pf(ns), pf(ni), pf(age), pf(err), printed(cl)])
                          for ns, ni, _, age, err, cl, _ in grains])
write("aftsolve_dpar.age", [zones([pf(ns), pf(ni), pf(age), pf(err), printed(dp)])
                            for ns, ni, _, age, err, _, dp in grains])

head3 = [
    " ; ".join([data_name, len_name] + header[0:3]) + " ;  " + header[3],
    " ; ".join(header[4:8]),
    " ; ".join([general(zeta), single(zeta_err), general(grid), general(rho_d), "CN_5", "Apatite"]),
]


def kin(v):
    return ("t", v[1]) if v[0] == "t" else ("n", v[1])


def two(x):
    return float("%.2f" % x)  # "0.0#" then as a number


def lenval(s):
    return ("n", float(s)) if s else ("n", 0)


write("aftinv_dpar_complete.L1", head3 + [
    "* parameters for age calculation: zeta; zeta s.e.; rhoD; ND",
    rec([("n", zeta), ("s", zeta_err), ("n", rho_d), ("n", nd)]),
    "* age/kinetic parameter data (NS; NI; kinpar)"] +
    [rec([("n", ns), ("n", ni), kin(dp)]) for ns, ni, _, _, _, _, dp in grains] +
    ["*length data (mean length (microns); angle to c-axis; kinpar)"] +
    [rec([("n", l), lenval(a), ("n", float(k))]) for l, a, k in tracks])

write("aftinv_cl_incomplete.L2", head3 + [
    "* age/kinetic parameter data (NS, NI, age, age sigma, kinpar)"] +
    [rec([("n", ns), ("n", ni), ("n", two(age)), ("n", two(err))]) for ns, ni, _, age, err, _, _ in grains] +
    ["*length data (mean length (microns); angle to c-axis)"] +
    [rec([("n", l), lenval(a)]) for l, a, _ in tracks])

write("hefty_dpar.txt", [
    data_name, "Locality: Quarry  Q-1", "granite  Miocene", "Zeta: Traditional",
    "zeta\tsig zeta\trho-d (N/cm\u00b2)\tNd",
    "\t".join([pf(zeta), pf(zeta_err, 7), pf(rho_d * 100000), pf(nd)]),
    "Ns\tNi\tDpar"] + ["\t".join([pf(ns), pf(ni), printed(dp)]) for ns, ni, _, _, _, _, dp in grains])

write("binomfit.ftz", [
    rec([("t", "Quarry  Q-1  granite   Miocene")]),
    rec([("n", -(rho_d * 100000)), ("n", 100 * math.sqrt(1 / nd)), ("n", 39.5)]),
    rec([("n", zeta), ("s", zeta_err), ("n", grid / 100000000)])] +
    [rec([("n", ns), ("n", ni), ("s", area)]) for ns, ni, area, _, _, _, _ in grains])

# Age spectrum: curves raw(k) = k/2, shown(k) = k, cum(k) = 6k on a grid computed for
# 400 Ma and shown with an axis of 500 Ma.
A, scale = 500.0, 400.0
rows = []
for j in range(1, 401):
    k = min(int(math.floor(j * A / scale)), 600)
    rows.append(rec([("n", j * A / 400), ("n", k * 0.5), ("n", k / 2), ("n", 100 * (6.0 * k) / (6.0 * 600))]))
write("spectrum_zeta.spe", [
    rec([("t", "3 data"), ("t", "500 Ma"), ("t", "Apatite"), ("t", "CN_5")]),
    rec([("t", "Locality"), ("t", "St. dev."), ("t", "Zeta"), ("t", "RhoD")]),
    rec([("t", "Quarry"), ("n", 1.5), ("t", "350 \u00b1 12.5"), ("n", rho_d)]),
    rec([("t", "Unweighted  ")]),
    rec([("t", "Ma"), ("t", "Absolute"), ("t", "Corrected"), ("t", "Cumulative")]),
    "0,0,0,0"] + rows)
rows3 = []
for j in range(1, 401):
    k = min(int(math.floor(j * A / scale)), 600)
    rows3.append(rec([("n", j * A / 400), ("n", k * 0.5), ("n", k / 2)]))
write("spectrum_composite_weighted.spe", [
    rec([("t", "3 data"), ("t", "500 Ma"), ("t", "Apatite")]),
    rec([("t", "Locality"), ("t", "St. dev.")]),
    rec([("t", "Quarry"), ("n", 1.5)]),
    rec([("t", "WEIGHTED!  Incomplete data set, 2 grains over the range, cumulative percentage missing.")]),
    rec([("t", "Ma"), ("t", "Absolute"), ("t", "Corrected"), ("t", "Cumulative")]),
    "0,0,0,0"] + rows3)
