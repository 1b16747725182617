// The main window's dialogs, registered by name (frmOptions, frmMapping, the grain
// check); none is built yet, so the menus' requests to show them are kept unseen.
#include "decomposition/ui/qto_context.h"

namespace ft::qto {

void registerDialogWindows(QtoContext& /*ctx*/) {}

}  // namespace ft::qto
