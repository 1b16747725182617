#!/usr/bin/env python3
"""Checks that golden recordings folded into polylines draw what the unfolded ones drew.

    golden_unfold_check.py OLD NEW [OLD NEW ...]

Each NEW file has its "polyline <colour> x0 y0 x1 y1 ..." lines expanded into the
"line <x1> <y1> <x2> <y2> line <colour>" calls they stand for; the result must equal
OLD byte for byte. Use it when only the folding of a recording changed:
    git show HEAD:tests/data/golden/x.txt > /tmp/x.txt
    python3 tests/tools/golden_unfold_check.py /tmp/x.txt tests/data/golden/x.txt
"""
import sys


def unfold(text):
    out = []
    for line in text.split("\n"):
        words = line.split(" ")
        if words[0] != "polyline":
            out.append(line)
            continue
        colour, coords = words[1], words[2:]
        if len(coords) % 2 or len(coords) < 6:
            raise ValueError("a polyline needs three points or more: " + line[:80])
        points = list(zip(coords[0::2], coords[1::2]))
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            out.append(" ".join(["line", x1, y1, x2, y2, "line", colour]))
    return "\n".join(out)


def main(args):
    if not args or len(args) % 2:
        print(__doc__)
        return 2
    failed = 0
    for old_path, new_path in zip(args[0::2], args[1::2]):
        old = open(old_path, newline="").read()
        new = open(new_path, newline="").read()
        segments = sum(len(l.split(" ")) // 2 - 2 for l in new.split("\n") if l.startswith("polyline "))
        same = unfold(new) == old
        failed += not same
        print("%s: %s (%d characters -> %d, %d segments in polylines)"
              % (new_path, "same drawing" if same else "DIFFERS", len(old), len(new), segments))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
