#!/usr/bin/env python3
"""Writes the MacTrack and BINOMFIT fixture files of Qualto's import tests from the
layouts of the two formats. Run from the repository root; the files are committed."""
import os

OUT = os.path.join("tests", "data", "qualto")
PM = b"\xb1"  # the plus-minus sign as MacTrack writes it (Windows-1252)


def mactrack(title, header_lines, rows, end_first, zeta_text, rhod_text, eol=b"\r\n"):
    lines = [title] + header_lines
    for r in rows:
        lines.append(b",".join(r))
    # the row that ends the list: ten items, the grid square in the eighth
    lines.append(end_first + b",120,340,,,,,Area of grid square:6.25E-07 cm^2,,")
    lines.append(b"Summary of the session")  # the item read and dropped
    lines += [b"tail line %d" % k for k in range(1, 13)]
    lines.append(b"Zeta calibration factor used:  " + zeta_text)  # 31 characters before zeta
    lines.append(b"RhoD = " + rhod_text)  # 7 characters before RhoD
    return eol.join(lines) + eol


def grain(n, ns, ni, area):
    return [b"%d" % n, ns, ni, area, b"1.2", b"", b"x", b"y", b"", b"z"]


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


header7 = [b"header line %d" % k for k in range(1, 8)]
write("mactrack_zircon.txt",
      mactrack(b"MacTrack 4.1  Zircon grain table", header7,
               [grain(1, b"12", b"34", b"20"), grain(2, b"0", b"15", b"10"), grain(3, b"25", b"50", b"30.5")],
               b"Totals", b"350.5 " + PM + b" 12.3 (1 s)", b"1.234E6 tracks/cm2"))
# a comma in the title: the rest of the title line is the first of the seven lines
write("mactrack_apatite_no_pm.txt",
      mactrack(b"Apatite counts, session 2", header7[1:],
               [grain(k, b"%d" % (10 + k), b"%d" % (20 + k), b"25") for k in range(1, 26)],
               b"0", b"342.0 (no error given)", b"2.5E6"))

write("binomfit_comments.ftz",
      b"Test sample FCT\r\n;first comment\r\n;Sample FCT-3 from the lab\r\n"
      b"1050000,5,35.5\r\n350,0,1.0E-06\r\n12,34,20\r\n0,15,10\r\n25,50,30\r\n")
write("binomfit_large_nd.ftz",
      b"Large Nd\n2500000,0.1,12.0\n340,15,6.25E-07\n10,20,5\n30,40,8\n")
