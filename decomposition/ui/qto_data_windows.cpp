// The data windows, registered by name (frmPaste, frmDATA_IN, frmDATA_GENERAL); none
// is built yet, so the menus' requests to show them are kept unseen.
#include "decomposition/ui/qto_context.h"

namespace ft::qto {

void registerDataWindows(QtoContext& /*ctx*/) {}

}  // namespace ft::qto
