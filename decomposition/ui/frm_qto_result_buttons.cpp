// The main window's handlers of the result buttons; none is connected yet.
#include "decomposition/ui/frm_qto.h"
#include "decomposition/ui/frm_qto_handlers.h"

namespace ft::qto {

void connectResultButtons(FrmQto& /*window*/) {}

}  // namespace ft::qto
