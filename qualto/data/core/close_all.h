#pragma once
// The new data set: File > Close (and the paste window before a new table) empties the
// loaded data and puts the main window back into its empty state, keeping the mode,
// the settings, the number of components and the fit and display settings.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

namespace Qto_DATA {

// Asks nothing: Qualto keeps no unsaved changes.
void CloseAll(QtoData& d, QtoWindowPort& port);

}  // namespace Qto_DATA

// The sample values CloseAll empties, without the window.
void clearSampleValues(QtoData& d);

// A copy of the state with nothing of a sample in it (every grain value, the header,
// the sample's calibration, the sorted ages and the chi-square values empty): the
// scratch into which a reader reads, taken over only when the whole load succeeded.
QtoData emptyDataSetFrom(const QtoData& d);

}  // namespace ft::qto
