// The main window's handlers of the typed parameters: a key in a box (Enter tests and
// applies) and leaving a box. Leaving counts only when the focus moves on inside the
// window: the menu bar, a popup menu, a message box of our own or another window taking
// the focus is no leave, so a refusal cannot call itself again and Alt+F opens the menu.
#include <QWidget>

#include "qualto/diagrams/core/component_entry.h"
#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_qto_handlers.h"
#include "platform/ui/control_events.h"

namespace ft::qto {

namespace {

constexpr ParamBox kBoxes[] = {ParamBox::Mean1, ParamBox::SD1,      ParamBox::Percent,
                               ParamBox::Mean2, ParamBox::SD2,      ParamBox::Percent2,
                               ParamBox::Mean3, ParamBox::SD3,      ParamBox::Percent3};

}  // namespace

void connectTypedEntry(FrmQto& window) {
    for (ParamBox box : kBoxes) {
        QWidget* control = window.control(paramBoxName(box));
        if (!control) continue;
        onKeyPress(control, [&window, box](int keyAscii) {
            parameterKeyPress(window.state(), window.diagrams(), window, box, keyAscii);
            return false;  // the key reaches the box as usual
        });
        if (hasLeaveHandler(box))
            onLeave(control, [&window, box] { parameterLostFocus(window.state(), window.diagrams(), window, box); });
    }
}

}  // namespace ft::qto
