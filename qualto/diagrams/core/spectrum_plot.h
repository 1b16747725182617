#pragma once
// The age-spectrum diagram in pictSPE (x 0..400 cells, y 0..220 up): the bar plot of the
// measured ages, then the user model's curves and, while a fit is shown, the fitted
// model's, all on one common height. Drawn only while "Plot prompt" is on.
#include <vector>

#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "platform/core/geometry.h"

namespace ft::qto {

// The curves' strokes in drawing order: user curve 1 (the foreground colour with one
// component, light grey otherwise), then per cell user curves 2 and 3 in light grey and
// the user total in the foreground colour; then the same for the fitted model in light
// cyan with its total dark blue two pixels wide. Cells 0..401.
std::vector<Stroke> spectrumCurves(const Model_Spectra& s, short compNumber, bool userLines, bool fittedLines);

namespace frmQTO {

// The user model's curves (nothing while "Plot prompt" is off) and the fitted ones from
// the current result column.
void SP_calc_USER(const QtoData& d, FrmQtoState& w, const QtoWindowPort& port);
void SP_calc_SIMPLEX(const QtoData& d, FrmQtoState& w, const QtoWindowPort& port);

void Plot_Spe(const QtoData& d, FrmQtoState& w, QtoWindowPort& port);

}  // namespace frmQTO

}  // namespace ft::qto
