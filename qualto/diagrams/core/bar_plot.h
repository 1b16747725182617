#pragma once
// The bar plot of the measured ages under the model spectra: the accepted grains
// counted into classes of Bar_Width Ma (at most 250), one outlined box per class on
// pictSPE's user scale up to the axis maximum, and the count scale in the narrow strip
// pictVertBar (twips) with one number, lblBARside.
#include <string>
#include <vector>

#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "platform/core/geometry.h"

namespace ft::qto {

// Class k holds the ages (k - 1) W <= a < k W of grains whose Reject_Flag is below 1.
void countBars(const QtoData& d, FrmQtoState& w);

struct BarInputs {
    double axisMax = 0;           // lmax, Ma
    double scaleWidth = 400, scaleHeight = 220, scaleTop = 220;  // magnitudes of pictSPE's scale
    double stripHeight = 0;       // pictVertBar's height in twips (that of pictSPE)
    double labelHeight = 0;       // lblBARside's height in pictSPE's units
};

struct BarGeometry {
    std::vector<Stroke> ticks;  // in pictVertBar, twips
    std::vector<Box> bars;      // in pictSPE's scale, drawn as outlines in light red
    std::string label;          // lblBARside's caption ("" and not placed without counts)
    Point labelAt;              // its left and top in pictSPE's scale
};

// Nothing to scale (no accepted grain in any class) gives no ticks, no bars and no
// label; an axis maximum or class width not above 0 gives no bars.
BarGeometry barGeometry(const FrmQtoState& w, double barWidth, const BarInputs& in);

namespace frmQTO {

void Plot_Bar(const QtoData& d, FrmQtoState& w, QtoWindowPort& port);

}  // namespace frmQTO

}  // namespace ft::qto
