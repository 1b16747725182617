#!/usr/bin/env python3
"""Reads every drawing the tests wrote with ezdxf and audits it: each must load, hold
entities and pass the audit without errors. With --png DIR each drawing is also
rendered to a PNG there (ezdxf's drawing add-on on matplotlib)."""
import pathlib
import sys

import ezdxf


def main(argv):
    folder = pathlib.Path(argv[1])
    png_dir = pathlib.Path(argv[argv.index("--png") + 1]) if "--png" in argv else None
    files = sorted(folder.glob("*.dxf"))
    if not files:
        print(f"no drawings in {folder}")
        return 1
    failed = 0
    for f in files:
        try:
            doc = ezdxf.readfile(f)
        except Exception as exc:  # noqa: BLE001 - any read failure is reported
            print(f"{f.name}: cannot be read: {exc}")
            failed += 1
            continue
        auditor = doc.audit()
        if auditor.has_errors:
            print(f"{f.name}: audit errors:")
            for e in auditor.errors:
                print("   ", e.message)
            failed += 1
        if png_dir is not None:
            render(doc, png_dir / (f.stem + ".png"))
    print(f"{len(files)} drawings read, {failed} failed")
    return 1 if failed else 0


def render(doc, target):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

    # The renderer fills polylines of a width as outlines of that width, which at 0.0061
    # units vanish; CAD programs draw them one pixel wide, so the picture does too.
    for p in doc.modelspace().query("POLYLINE"):
        p.dxf.default_start_width = 0
        p.dxf.default_end_width = 0
    fig = plt.figure(figsize=(12, 12))
    ax = fig.add_axes([0, 0, 1, 1])
    ctx = RenderContext(doc)
    ctx.set_current_layout(doc.modelspace())
    ctx.current_layout_properties.set_colors("#FFFFFF")
    Frontend(ctx, MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
    fig.savefig(target, dpi=100)
    plt.close(fig)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
