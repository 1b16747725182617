#pragma once
// The scale rounding on the sample's statistics record (Round_Max, Round_Min and the
// work values of Sample_Stats); defined with the statistics.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "grain_tools/core/round_scale.h"

namespace ft::ADATOK1 {

// Rounds stats.Round_Max up and stats.Round_Min (after taking 80 % of it) down; the
// work values Round_Work_1..3 are left as the minimum's.
void RoundScaleMax(Adatok1& d, MainWindowPort& port);

}  // namespace ft::ADATOK1
