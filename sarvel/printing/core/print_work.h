#pragma once
// One print job in progress: the program-wide state, the main window as the page reads
// it, the surface of the open document, the page origin and the work values the
// printed parts share. Helpers for the positions in hundredths of the sheet, text items
// and the text styles.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/main_window/core/xy_point_scratch.h"
#include "sarvel/sample/core/palette.h"
#include "platform/core/command_failure.h"
#include "platform/core/surface.h"

namespace ft {

// A part of the page that cannot be drawn (a division by zero, a logarithm of a value
// not above zero, an index beyond its array, a caption that is no number): the part
// stops where it is and shows its message.
using PrintFault = CommandFailure;

struct PrintWork {
    PrintWork(Adatok1& state, MainWindowPort& mainWindow, Surface& surface) : a(state), port(mainWindow), s(surface) {}

    Adatok1& a;
    MainWindowPort& port;
    Surface& s;
    // The page's current vertical origin, twips.
    double PrnOriginY = 0;
    // The font in force on the printer (the surface sets it whole).
    FontSpec font;
    // The printed X-Y plot's point and regression values.
    XY_Point_Scratch xy;
    double PrnRegrStartX = 0, PrnRegrStartY = 0, PrnRegrEndX = 0, PrnRegrEndY = 0;

    const Print_Layout& L() const { return a.printLayout; }
    // k % of the page width; the origin plus r % of the page height.
    double px(double k) const { return k * a.printLayout.Prn_Unit_X; }
    double py(double r) const { return PrnOriginY + r * a.printLayout.Prn_Unit_Y; }
};

// Font name, size, bold, italic (and underline) in one setting, as the printer keeps them.
void setFont(PrintWork& w, const char* name, double size, bool bold, bool italic, bool underline = false);
// Only the size, bold and italic; the name stays.
void setFontSize(PrintWork& w, double size, bool bold, bool italic);
void setBold(PrintWork& w, bool bold);
void setUnderline(PrintWork& w, bool underline);
// The foreground colour of the lines and texts that follow.
void foreColor(PrintWork& w, Rgb c);

// One text item with its top-left corner at (x, y).
void textAt(PrintWork& w, double x, double y, const std::string& text);
// A number printed as an item of its own: its general form with a blank in place of the
// sign of a positive value and one blank behind (" 7 ", "-2 ").
std::string numberItem(double value);
void numberAt(PrintWork& w, double x, double y, double value);

// The axis maximum M from the caption of lblSpe3; a caption that is no positive number
// cannot be printed.
double printedAxisMaximum(const PrintWork& w);
// A label's width in twips as the main window shows it.
double labelWidthTwips(const PrintWork& w, const std::string& label);

// A value that must be finite to be drawn.
double finiteOr(double v, const char* what);

}  // namespace ft
