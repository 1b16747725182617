#pragma once
// The ages in ascending order (the abscissa of the cumulative diagram and of every
// misfit), the rounded age axis and its captions in the main window.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Age_Sorted / Err_Sorted from all N grains (rejected ones included), ties in file
// order; Round_Max and Round_Min from the plot copies of all grains, rounded. With no
// grain the sorted lists keep what they held.
void sortAges(QtoData& d);

// The axis captions from Round_Max: lblMax, lblMAXalul, lblTRI1mx..3 the number,
// lblCOM1mx, lblCOM2mx the number and " Ma", lblMax3 the number and "Ma".
void showAgeAxis(const QtoData& d, QtoWindowPort& port);

namespace Qto_DATA {

void SortAges(QtoData& d, QtoWindowPort& port);

// Round_Max up to the next of 1, 2, 3, 4, 5, 8, 10 times a power of ten, always
// strictly up; Round_Min lowered by a fifth, then down to 1, 2 or 5 times a power of
// ten, strictly down. A maximum of 0 becomes 1E-11; one of 1E+10 or more becomes 0.
void RoundScaleMax(QtoData& d);

}  // namespace Qto_DATA

}  // namespace ft::qto
