#pragma once
// frmRADOptions, "RADIAL PLOT OPTIONS": scales, central value, points, age lines and
// labels, grain labels and the big plot. Every activation refills the five boxes with
// the values in use; a window only hidden (by the close of a sample) keeps its other
// controls and runs only its activation at the next showing.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form_activation.h"
#include "platform/ui/widget_control_port.h"
#include "sarvel/plot_options/core/frm_rad_options.h"

class QRadioButton;

namespace ft {

class FrmRADOptions : public QWidget {
    Q_OBJECT
public:
    explicit FrmRADOptions(SarvelContext& ctx, QWidget* parent = nullptr);

    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Rule = void (*)(Adatok1&, frmRADOptions::View&, int);
    void adoptGroup(const char* name, int count, Rule rule);
    ControlArray<QRadioButton>& group(const std::string& name);
    frmRADOptions::View read();
    void showView(const frmRADOptions::View& v);

    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
    FormActivation activation_;
    std::map<std::string, ControlArray<QRadioButton>> groups_;
};

}  // namespace ft
