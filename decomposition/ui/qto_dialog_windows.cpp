// The main window's dialogs, registered by name (frmOptions, frmMapping, the grain
// check); those not built yet keep the menus' requests to show them unseen.
#include "decomposition/ui/frm_grain_check.h"
#include "decomposition/ui/qto_context.h"

namespace ft::qto {

void registerDialogWindows(QtoContext& ctx) { registerGrainCheckWindows(ctx); }

}  // namespace ft::qto
