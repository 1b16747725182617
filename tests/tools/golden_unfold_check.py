#!/usr/bin/env python3
"""Checks that regenerated golden recordings draw what the ones before drew.

    golden_unfold_check.py [--digits N] OLD NEW [OLD NEW ...]

Both files have their polylines expanded into the "line <x1> <y1> <x2> <y2> line
<colour>" calls they stand for; the polylines may be written on one line
("polyline <colour> x0 y0 x1 y1 ...") or one vertex a line ("polyline <colour>" followed
by "  x y" lines). The results must be equal call for call. With --digits N every
number of OLD is first rounded to N significant digits and written in the general form
(lines with a text in quotes stay), for a change of the golden files' precision. A file folded curve by
curve holds the same calls in another order: where the calls are not equal in order,
they are compared as a collection, and the file is reported as "same calls,
reordered". Use it when only the form of the recordings changed:
    git show HEAD:tests/data/golden/x.txt > /tmp/x.txt
    python3 tests/tools/golden_unfold_check.py --digits 6 /tmp/x.txt tests/data/golden/x.txt
"""
import decimal
import re
import sys

NUMBER = re.compile(r"^-?(\d+\.?\d*|\.\d+)(E[-+]\d+)?$")


def general(value, digits):
    """The recording surface's number: DIGITS significant digits, general form."""
    if value == 0:
        return "0"
    d = decimal.Decimal(value)  # the exact binary value, rounded as the C++ library rounds it
    rounded = float(format(d, ".%de" % (digits - 1)))
    text = "%.15g" % rounded
    mantissa, _, exponent = text.partition("e")
    exp = int(exponent) if exponent else None
    if exp is None and "." not in mantissa and abs(rounded) >= 1e15:
        exp = len(mantissa.lstrip("-")) - 1
    if exp is not None and -5 <= exp < 15:
        text = format(decimal.Decimal(repr(rounded)).normalize(), "f")
        return text
    if exp is None:
        return mantissa
    if "." in mantissa:
        mantissa = mantissa.rstrip("0").rstrip(".")
    return "%sE%s%02d" % (mantissa, "-" if exp < 0 else "+", abs(exp))


def unfold(text):
    out = []
    colour, last = None, None
    for line in text.split("\n"):
        words = line.split()
        if colour is not None and line.startswith("  ") and len(words) == 2:
            if last:
                out.append(" ".join(["line", last[0], last[1], words[0], words[1], "line", colour]))
            last = words
            continue
        colour, last = None, None
        if words[:1] == ["polyline"] and len(words) == 2:
            colour = words[1]
            continue
        if words[:1] == ["polyline"]:
            points = list(zip(words[2::2], words[3::2]))
            for (x1, y1), (x2, y2) in zip(points, points[1:]):
                out.append(" ".join(["line", x1, y1, x2, y2, "line", words[1]]))
            continue
        out.append(line)
    return out


def rounded(lines, digits):
    out = []
    for line in lines:
        if '"' in line:
            out.append(line)
            continue
        out.append(" ".join(general(float(w), digits) if NUMBER.match(w) else w for w in line.split(" ")))
    return out


def main(args):
    digits = None
    if args[:1] == ["--digits"]:
        digits, args = int(args[1]), args[2:]
    if not args or len(args) % 2:
        print(__doc__)
        return 2
    failed = 0
    for old_path, new_path in zip(args[0::2], args[1::2]):
        old = unfold(open(old_path, newline="").read())
        new = unfold(open(new_path, newline="").read())
        if digits:
            old = rounded(old, digits)
        if old == new:
            verdict = "same calls"
        elif sorted(old) == sorted(new):
            verdict = "same calls, reordered"
        else:
            verdict = "DIFFERS"
            failed += 1
            for k, (a, b) in enumerate(zip(old, new)):
                if a != b:
                    print("  first difference at call %d:\n    old: %s\n    new: %s" % (k + 1, a[:120], b[:120]))
                    break
        print("%s: %s (%d calls)" % (new_path, verdict, len(new)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
