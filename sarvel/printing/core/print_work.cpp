/*
 * Free helpers that the printed parts call on a PrintWork. Each font setter changes only the
 * fields it takes in the job's FontSpec and then hands the whole spec to the surface, so the
 * printer's font stays equal to w.font. The text helpers check both coordinates for finiteness
 * before they move the surface's current point and print. The axis maximum and the label widths
 * are read from the main window through the port.
 */
#include "sarvel/printing/core/print_work.h"

#include <cmath>

#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {
void applyFont(PrintWork& w) { w.s.setFont(w.font); }
}  // namespace

void setFont(PrintWork& w, const char* name, double size, bool bold, bool italic, bool underline) {
    w.font.name = name;
    w.font.size = size;
    w.font.bold = bold;
    w.font.italic = italic;
    w.font.underline = underline;
    applyFont(w);
}

void setFontSize(PrintWork& w, double size, bool bold, bool italic) {
    w.font.size = size;
    w.font.bold = bold;
    w.font.italic = italic;
    applyFont(w);
}

void setBold(PrintWork& w, bool bold) {
    w.font.bold = bold;
    applyFont(w);
}

void setUnderline(PrintWork& w, bool underline) {
    w.font.underline = underline;
    applyFont(w);
}

void foreColor(PrintWork& w, Rgb c) { w.s.setForeColor(c); }

void textAt(PrintWork& w, double x, double y, const std::string& text) {
    w.s.setCurrentXY(finiteOr(x, "text position"), finiteOr(y, "text position"));
    w.s.printText(text);
}

std::string numberItem(double value) {
    const std::string digits = generalNumber(value);
    // A value below zero keeps its minus sign in front, and any other value, NaN included, gets a
    // leading blank; so 7 gives " 7 " and -2 gives "-2 ".
    return (value < 0 ? "" : " ") + digits + " ";
}

void numberAt(PrintWork& w, double x, double y, double value) { textAt(w, x, y, numberItem(value)); }

double printedAxisMaximum(const PrintWork& w) {
    const double m = axisMaximumFromCaption(w.port.caption("lblSpe3"));
    // The negated test also rejects NaN, which a plain m <= 0 would let through.
    if (!(m > 0) || !std::isfinite(m)) throw PrintFault("the spectrum has no axis maximum");
    return m;
}

double labelWidthTwips(const PrintWork& w, const std::string& label) { return w.port.controlBounds(label).width; }

double finiteOr(double v, const char* what) {
    if (!std::isfinite(v)) throw PrintFault(std::string("no finite ") + what);
    return v;
}

}  // namespace ft
