// Edit items 1 to 4 of the main window: the result texts for the clipboard; none is
// built yet, so they copy nothing.
#include "decomposition/ui/frm_qto.h"
#include "decomposition/ui/frm_qto_handlers.h"

namespace ft::qto {

void copyResultText(FrmQto& /*window*/, int /*index*/) {}

}  // namespace ft::qto
