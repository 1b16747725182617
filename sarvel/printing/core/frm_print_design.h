#pragma once
// The print window as designed. It is never seen: loading it prints the report and
// unloads it again; its button only matters if it ever stayed open.
#include "platform/core/control_design.h"

namespace ft {

const WindowDesign& frmPrintDesign();

}  // namespace ft
