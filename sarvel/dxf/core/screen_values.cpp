/*
 * Reads plot values off the main window through its port for the drawing. A spectrum caption that
 * gives no positive, finite maximum throws DxfError.
 */
#include "sarvel/dxf/core/screen_values.h"

#include <cmath>

#include "sarvel/dxf/core/dxf_writer.h"
#include "sarvel/main_window/core/spectrum_axis.h"
#include "sarvel/main_window/core/spectrum_grid.h"

namespace ft::dxf {

double spectrumAxisMaximum(MainWindowPort& port) {
    const double m = axisMaximumFromCaption(port.caption("lblSpe3"));
    // The negated test also catches NaN, which fails every comparison.
    if (!(m > 0) || !std::isfinite(m)) throw DxfError("the spectrum has no axis maximum");
    return m;
}

double widthTwips(const MainWindowPort& port, const std::string& label) { return port.controlBounds(label).width; }

double scaleWidth(MainWindowPort& port, const std::string& box, const Adatok1& a) {
    return pictureScaleWidth(port, box, a.settings.Spe_Log, a.settings.Spe_Old_Side);
}

}  // namespace ft::dxf
