/*
 * Sets up and refreshes the main window through the window port. The load step places the
 * percentage bar inside the rhomb picture and reads the resulting sizes back into the rhomb
 * geometry. It also fixes the spectrum's scale, the File menu and the triangle constants, all kept
 * in QtoData. The activation step checks the Calculations item for the current component count,
 * runs the layout and draws tick marks along the cumulative diagram and the spectrum.
 * Re_Order_TextBox picks one of three layouts by Comp_Number and replots the spectrum while it is
 * shown.
 */
#include "qualto/windows/core/main_window_steps.h"

#include <cmath>

#include "qualto/windows/core/component_layout.h"
#include "platform/core/surface.h"

namespace ft::qto {

namespace {

// The angles as the rhomb has always used them: 188.4954 / 180 and 94.2477 / 180
// radians stand for 60 and 30 degrees (not exactly: tan gives 1.7320473, 0.5773497).
constexpr double kRad60 = 188.4954 / 180;
constexpr double kRad30 = 94.2477 / 180;
// Fraction of the rhomb's height left free above and below the percentage bar; 0.1 leaves the bar
// 1 - 2 * 0.1 = 80% of the height.
constexpr double kRhombMargin = 0.1;
constexpr int kPercentBarParts = 35;  // the percentage bar is this part of the rhomb's width

// The spectrum's user scale: 400 units across (the axis maximum), 220 up.
constexpr double kSpectrumWidth = 400;
constexpr double kSpectrumHeight = 220;

constexpr double kTickLength = 50;  // twips
constexpr int kTicks = 10;

}  // namespace

// With i = 10 the tick lands at left + width * 10 / 10.02; for a width of 5010 that is left +
// 5000.
double tickX(double left, double width, int i) { return left + i * width / 10.02; }

void loadMainWindow(QtoData& d, QtoWindowPort& port) {
    Rhomb_Geometry& r = d.rhomb;
    r.Rhomb_Margin = kRhombMargin;
    const ControlBounds rhomb = port.controlBounds("pictRhomb");
    // The bar's left edge is the rhomb's horizontal middle, its top is one margin down, and it is
    // 1/35 of the rhomb wide and 80% of it high. Example: a 3500 x 2000 rhomb gives left 1750, top
    // 200, width 100, height 1600.
    port.setBounds("pictPerc", static_cast<int>(std::lround(rhomb.width / 2)),
                   static_cast<int>(std::lround(rhomb.height * r.Rhomb_Margin)),
                   static_cast<int>(std::lround(rhomb.width / kPercentBarParts)),
                   static_cast<int>(std::lround(rhomb.height * (1 - 2 * r.Rhomb_Margin))));
    // Read back: the window may hold them a little rounded.
    const ControlBounds rhombNow = port.controlBounds("pictRhomb");
    const ControlBounds perc = port.controlBounds("pictPerc");
    r.Rhomb_H = rhombNow.height;
    r.Rhomb_W = rhombNow.width;
    r.Perc_H = perc.height;
    r.Perc_W = perc.width;
    r.Tan60 = std::tan(kRad60);
    r.Tan30 = std::tan(kRad30);
    // This must come after the read-back and the tangents, since it uses them. Example: W 3500,
    // Perc_H 1600 and Tan60 1.7320473 give 1750 - 1385.6 = 364.4.
    r.Rhomb_X0 = r.Rhomb_W / 2 - r.Perc_H * r.Tan60 / 2;

    // Top 220 with a height of -220 makes y count upward from the picture's bottom edge; x runs
    // 0..400.
    port.setUserScale("pictSPE", 0, kSpectrumHeight, kSpectrumWidth, -kSpectrumHeight);
    // The spectrum starts at the cumulative diagram's left edge, because the activation step draws
    // both sets of ticks with pictQto's left and width.
    port.setLeft("pictSPE", port.controlBounds("pictQto").left);

    port.setEnabled("mnuFileItem(1)", true);
    port.setEnabled("mnuFileItem(2)", false);
    port.setEnabled("mnuFileItem(4)", true);
    port.setEnabled("mnuFileItem(5)", false);

    Triangle_Geometry& t = d.triangle;
    t.Tri_Base_X = 1300;
    t.Tri_Base_Y = 1900;
    t.Tri_Base_W = 2190;
    t.Tri_Height = 1780;
}

void activateMainWindow(QtoData& d, QtoWindowPort& port) {
    // Each count checks its own item. Two components also enable item 3, the mapping window, and
    // three show the pictTRIO picture.
    switch (d.mixture.Comp_Number) {
    case 1: port.setChecked("mnuCalcItem(1)", true); break;
    case 2:
        port.setChecked("mnuCalcItem(2)", true);
        port.setEnabled("mnuCalcItem(3)", true);
        break;
    case 3:
        port.setChecked("mnuCalcItem(4)", true);
        port.setVisible("pictTRIO", true);
        break;
    default: break;
    }
    if (d.flags.General_Mode) port.setEnabled("mnuImportItem(3)", false);
    frmQTO::Re_Order_TextBox(d, port);

    Surface* window = port.surface("frmQTO");
    // Without a surface for the window, the layout still ran, but no ticks are drawn.
    if (!window) return;
    const ControlBounds qto = port.controlBounds("pictQto");
    const ControlBounds spe = port.controlBounds("pictSPE");
    const double qtoBottom = qto.top + qto.height;
    const double speBottom = spe.top + spe.height;
    // kTicks = 10 with an inclusive bound gives eleven ticks, each 50 twips long, hanging below
    // the diagram's bottom edge.
    for (int i = 0; i <= kTicks; ++i) {
        const double x = tickX(qto.left, qto.width, i);
        window->lineFore(x, qtoBottom + kTickLength, x, qtoBottom, BoxKind::Line);
    }
    // These ticks use pictQto's positions too, drawn both below the spectrum's bottom and above
    // its top.
    for (int i = 0; i <= kTicks; ++i) {
        const double x = tickX(qto.left, qto.width, i);
        window->lineFore(x, speBottom + kTickLength, x, speBottom, BoxKind::Line);
        window->lineFore(x, spe.top - kTickLength, x, spe.top, BoxKind::Line);
    }
}

namespace frmQTO {

void Re_Order_TextBox(QtoData& d, QtoWindowPort& port) {
    switch (d.mixture.Comp_Number) {
    case 1: layOutOneComponent(port); break;
    case 2: layOutTwoComponents(port); break;
    case 3: layOutThreeComponents(d, port); break;
    default: break;
    }
    // Only a flag of exactly 1 replots. The spectrum is drawn after the layout has placed the
    // controls.
    if (d.diagram.Show_Spectrum == 1) port.Plot_Spe();
}

}  // namespace frmQTO

}  // namespace ft::qto
