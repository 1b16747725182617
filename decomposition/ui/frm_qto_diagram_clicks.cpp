// The main window's handlers of the clicks into the diagrams; none is connected yet.
#include "decomposition/ui/frm_qto.h"
#include "decomposition/ui/frm_qto_handlers.h"

namespace ft::qto {

void connectDiagramClicks(FrmQto& /*window*/) {}

}  // namespace ft::qto
