#pragma once
// frmAge, the zeta-method age calculator: loaded once per run, Close only hides it, so
// typed values, results and choices survive until the program ends.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/calibration/core/age_handlers.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/form_activation.h"
#include "platform/ui/widget_control_port.h"

namespace ft {

class FrmAge : public QWidget {
    Q_OBJECT
public:
    explicit FrmAge(SarvelContext& ctx, QWidget* parent = nullptr);

    ControlPort& port() { return port_; }
    void Form_Activate();
    void cmdCalc_Click();
    void cmdCopy_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    template <class W>
    W* designed(const std::string& name) const;

    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
    frmAge::Choices choices_;
    FormActivation activation_;
};

}  // namespace ft
