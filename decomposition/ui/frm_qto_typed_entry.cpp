// The main window's handlers of the typed parameters: a key in a box (Enter tests and
// applies) and leaving a box. Leaving counts only when the focus moves on inside the
// window: a message box of our own or another window taking the focus is no leave, so
// a refusal cannot call itself again.
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "decomposition/core/component_entry.h"
#include "decomposition/ui/frm_qto.h"
#include "decomposition/ui/frm_qto_handlers.h"
#include "platform/ui/control_events.h"

namespace ft::qto {

namespace {

// Calls the handler when the control loses the focus to another control.
class LeaveFilter : public QObject {
public:
    LeaveFilter(QWidget* control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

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
            new LeaveFilter(control, [&window, box] { parameterLostFocus(window.state(), window.diagrams(), window, box); });
    }
}

}  // namespace ft::qto
