#include "qualto/windows/ui/qto_help_menu.h"

#include "qualto/windows/core/help_window.h"
#include "qualto/windows/ui/frm_help_qto.h"

namespace ft::qto {

void showHelpItem(QtoContext& ctx, int index) {
    // Referring to the help window loads it (hidden) when it is not loaded.
    auto& help = ctx.windows.get<FrmHelpQto>("frmHelp_QTO");
    showHelpItem(ctx.state, ctx.mainPort(), help, index);
}

}  // namespace ft::qto
