/*
 * Hands a field's text to checkNumeric and stores its result in Check_Failed, where the field's
 * lost-focus handler reads it.
 */
#include "sarvel/sample/ui/check_numeric.h"

#include <QLineEdit>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/numeric_entry.h"

namespace ft::ADATOK1 {

void CheckNumeric(SarvelContext& ctx, const QLineEdit& Check_Ctl) {
    ctx.state.flags.Check_Failed = checkNumeric(Check_Ctl.text().toStdString(), ctx.services.messages);
}

}  // namespace ft::ADATOK1
