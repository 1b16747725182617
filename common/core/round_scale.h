#pragma once
// Rounding of plot limits: a maximum up and a minimum down to 1, 2, 5 or 10 times a
// power of ten.
#include <string>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"

namespace ft {

namespace ADATOK1 {
// Rounds stats.Round_Max up and stats.Round_Min (after taking 80 % of it) down; the
// work values Round_Work_1..3 are left as the minimum's.
void RoundScaleMax(Adatok1& d, MainWindowPort& port);
}  // namespace ADATOK1

// A number in plain decimal notation (no exponent), up to 15 significant digits, dot
// decimal, a leading zero below 1: 1E-11 is "0.00000000001", 2E+10 "20000000000".
std::string plainDecimal(double value);

}  // namespace ft
