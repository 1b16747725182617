#pragma once
// The main window's Help menu: each item shows the help window arranged for it.
#include "qualto/windows/ui/qto_context.h"

namespace ft::qto {

void showHelpItem(QtoContext& ctx, int index);

}  // namespace ft::qto
