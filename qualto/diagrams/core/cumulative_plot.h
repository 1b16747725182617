#pragma once
// The cumulative diagram in pictQto (twips, y down, the box's outer size as extent):
// each grain's measured fraction i/N with its error bar or mark, the difference to the
// user model standing on the bottom edge, the lines between the points, the user
// model's polygon and, once a fit is shown, the fitted model's.
#include <vector>

#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "platform/core/geometry.h"

namespace ft::qto {

struct CumulativeInputs {
    double axisMax = 0;          // M, the leading number of lblMax
    double width = 0, height = 0;  // W, H of pictQto in twips
    bool showFit = false;        // lblSIMP2m shown with a number above 0
};

// The strokes in drawing order. An axis maximum that is not above 0 leaves every
// grain out (there is no age scale).
std::vector<Stroke> cumulativeGeometry(const QtoData& d, const CumulativeInputs& in);

namespace frmQTO {

void Plot_Cumm(const QtoData& d, QtoWindowPort& port);

}  // namespace frmQTO

}  // namespace ft::qto
