#pragma once
// The skewness-kurtosis window as designed: the heading, the diagram's picture box
// (2892 x 4801 twips, the size its mapping is made for), Test and Close.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmPearsonDesign();

}  // namespace ft
