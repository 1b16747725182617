#pragma once
// The user's model against the sorted ages, as the main window shows it: the four
// misfits in their labels, an arrow saying whether the current criterion got better,
// and the warning of a component too small for three grains.
#include "qualto/model/core/mixture.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// The user's parameters as the boxes hold them (leading numbers; empty is 0).
Pu_Values readUserParameters(const ControlPort& port);
// The fitted parameters of the current result column (lblSIMP1m ...).
Pu_Values readFittedParameters(const ControlPort& port);

// The low-count warning for the share of component I (percent) and N grains: the
// component II text when (100 - P1)/100 N < 3, else the component I text when
// P1 N / 100 < 3, else "".
std::string lowCountWarning(double percent1, int nCrystals);

namespace frmQTO {

void Calc_Differences(QtoData& d, QtoWindowPort& port);

}  // namespace frmQTO

}  // namespace ft::qto
