#pragma once
// Chi-square test of a common track ratio over the accepted grains.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::ADATOK1 {

// Chi_Square and Chi_Prob (percent) of the accepted grains from Sum_Ns and Sum_Ni;
// both become "---" when the arithmetic fails. Never shows a message.
void Khi_Square(Adatok1& d, MainWindowPort& port);

}  // namespace ft::ADATOK1
