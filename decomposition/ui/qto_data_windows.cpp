// The data windows, registered by name: the paste window and the general data editor;
// the sample editor (frmDATA_IN) is not built yet, so the requests to show it are kept
// unseen.
#include "decomposition/ui/frm_data_general.h"
#include "decomposition/ui/frm_paste.h"
#include "decomposition/ui/qto_context.h"

namespace ft::qto {

void registerDataWindows(QtoContext& ctx) {
    registerPasteWindow(ctx);
    registerGeneralEditor(ctx);
}

}  // namespace ft::qto
