#pragma once
// The random search for one normal component: 500 random pairs of mean and spread,
// measured by the RMS misfit against the sorted ages; the last three records are listed
// in the main window as starting points for the simplex fit.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "platform/core/random.h"

namespace ft::qto {

inline constexpr int kRandomTrials = 500;
inline constexpr double kRandomMaxSpread = 15;  // Ma; spreads are drawn in [0, 15)

// Draws from rnd (mean first, then spread, per trial), so each press continues the
// program's one sequence. Reads the axis maximum from lblMax at every trial; a record
// must beat the three-decimal misfit on display.
void X__Random(const Grain_Age_Set& ages, QtoWindowPort& port, Rnd& rnd);

}  // namespace ft::qto
