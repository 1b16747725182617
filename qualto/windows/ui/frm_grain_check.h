#pragma once
// Qualto's grain-check windows: "Crystal check" (frmXYCheck) of the fission-track mode
// and "Data check" (frmXYCheckGENERAL) of the general mode, the shared grain-check
// window made from their design tables. The main window fills their value labels
// lblXYcheck and shows them; Close unloads them.
#include "qualto/windows/ui/qto_context.h"

namespace ft::qto {

// Registers frmXYCheck and frmXYCheckGENERAL.
void registerGrainCheckWindows(QtoContext& ctx);

}  // namespace ft::qto
