#pragma once
// frmAge_Acti, the activation-method age calculator: loaded once per run, Close only
// hides it; lambda F and its error follow the settings at every activation.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/form_activation.h"
#include "platform/ui/widget_control_port.h"

namespace ft {

class FrmAgeActi : public QWidget {
    Q_OBJECT
public:
    explicit FrmAgeActi(SarvelContext& ctx, QWidget* parent = nullptr);

    ControlPort& port() { return port_; }
    void Form_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
    FormActivation activation_;
};

}  // namespace ft
