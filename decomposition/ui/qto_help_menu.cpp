#include "decomposition/ui/qto_help_menu.h"

namespace ft::qto {

void showHelpItem(QtoContext& /*ctx*/, int /*index*/) {}

}  // namespace ft::qto
