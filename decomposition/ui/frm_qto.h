#pragma once
// Qualto's main window: its designed controls, reached by name through Qualto's
// window port.
#include <QMainWindow>

#include "decomposition/core/qto_window_port.h"
#include "decomposition/ui/qto_context.h"
#include "platform/ui/widget_control_port.h"

namespace ft::qto {

class FrmQto : public QMainWindow, public WidgetControlPort<QtoWindowPort> {
    Q_OBJECT
public:
    explicit FrmQto(QtoContext& ctx, QWidget* parent = nullptr);

private:
    QtoContext& ctx_;
};

}  // namespace ft::qto
