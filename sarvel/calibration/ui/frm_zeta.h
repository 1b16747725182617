#pragma once
// frmZeta, the zeta calibration window: loaded once per run (the main window may load
// it hidden when it first sets "Take Values from the Actual File"), Close only hides it,
// so typed values, results and the chosen standard survive until the program ends.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/calibration/core/zeta_handlers.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/widget_control_port.h"

namespace ft {

class FrmZeta : public QWidget {
    Q_OBJECT
public:
    explicit FrmZeta(SarvelContext& ctx, QWidget* parent = nullptr);

    ControlPort& port() { return port_; }
    const frmZeta::Standard& standard() const { return standard_; }

private:
    template <class W>
    W* designed(const std::string& name) const;

    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
    frmZeta::Standard standard_;
};

}  // namespace ft
