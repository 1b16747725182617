// The data windows, registered by name: the paste window, the sample editor with its
// column help and the general data editor.
#include "qualto/windows/ui/frm_data_general.h"
#include "qualto/windows/ui/frm_data_in.h"
#include "qualto/windows/ui/frm_paste.h"
#include "qualto/windows/ui/qto_context.h"
#include "grain_tools/ui/frm_data_hlp.h"

namespace ft::qto {

void registerDataWindows(QtoContext& ctx) {
    registerPasteWindow(ctx);
    registerGeneralEditor(ctx);
    registerSampleEditor(ctx);
    ctx.windows.registerWindow("frmDATA_HLP", [&ctx] { return new FrmDataHlp([&ctx](QWidget* w) { unloadWindow(ctx, w); }); });
}

}  // namespace ft::qto
