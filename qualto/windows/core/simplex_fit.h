#pragma once
// The fits of the main window: the simplex from the user's parameters with its result
// panel, and the two-mean mapping whose nodes are simplex fits with the means held.
#include <string>

#include "qualto/fit/core/mapping_table.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "qualto/fit/core/simplex_search.h"

namespace ft::qto {

// Number of fitted parameters: 2, 5 or 8 by Comp_Number; 3 in the mapping.
int simplexParamCount(short compNumber, bool mapMode);

// The search alone on d (Sim_Param 1..NP from the boxes, elements above NP kept); ends
// with the all-statistics evaluation of the best vertex, which leaves Sim_Value, the
// four measures and CDF_Simplex. Shows nothing.
SimplexOutcome simplexSearch(QtoData& d, const ControlPort& port);

// One node fit per worker for the mapping: a copy of d in mapping mode, started from
// spread II, spread I and share I of the boxes as they are now.
NodeFitFactory mappingNodeFits(const QtoData& d, const ControlPort& port);

namespace frmQTO {

// Fits from the boxes and shows the result (the warnings first hidden).
void Simplex(QtoData& d, QtoWindowPort& port);

// Runs d.map's grid and returns the clipboard text. Afterwards Sim_Param, Sim_Value,
// the measures and CDF_Simplex hold the last node's fit, as after a serial run.
std::string Mapping(QtoData& d, QtoWindowPort& port, unsigned threads = 0);

}  // namespace frmQTO

}  // namespace ft::qto
