// The main window's handlers of the typed parameters; none is connected yet.
#include "decomposition/ui/frm_qto.h"
#include "decomposition/ui/frm_qto_handlers.h"

namespace ft::qto {

void connectTypedEntry(FrmQto& /*window*/) {}

}  // namespace ft::qto
