// The main window's handlers of the result buttons: Calculate SIMPLEX, RANDOM, Clear,
// Ps --> Pu, the warnings' "?" buttons and Previous Parameters.
#include <QAbstractButton>

#include "qualto/windows/core/result_buttons.h"
#include "qualto/windows/core/result_panel.h"
#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_qto_handlers.h"
#include "platform/ui/control_events.h"

namespace ft::qto {

void connectResultButtons(FrmQto& w) {
    auto on = [&w](const char* name, std::function<void()> handler) {
        if (QWidget* c = w.control(name)) onClick(c, std::move(handler));
    };
    on("cmdSimplex", [&w] { w.Simplex(); });
    on("cmdRND", [&w] { w.X__Random(); });
    on("cmdClear", [&w] { w.Clear_Simplex(); });
    on("cmdPs_Pu", [&w] { cmdPs_Pu_Click(w.state(), w.diagrams(), w); });
    on("cmdERwarning", [&w] { cmdERwarning_Click(w.state(), w); });
    on("cmdNEGwarning", [&w] { cmdNEGwarning_Click(w); });
    on("cmdPrevi", [&w] { w.Redraw_Rhomb_PREVIOUS(); });
}

}  // namespace ft::qto
