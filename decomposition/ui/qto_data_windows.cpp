// The data windows, registered by name: the paste window here; the data editors
// (frmDATA_IN, frmDATA_GENERAL) are not built yet, so the menus' requests to show them
// are kept unseen.
#include "decomposition/ui/frm_paste.h"
#include "decomposition/ui/qto_context.h"

namespace ft::qto {

void registerDataWindows(QtoContext& ctx) { registerPasteWindow(ctx); }

}  // namespace ft::qto
