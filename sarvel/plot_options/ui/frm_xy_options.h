#pragma once
// frmXYOptions, "X-Y PLOT OPTIONS": the thin window over the dialog's rules. Before a
// rule runs the widgets are copied into the view, after it the view is shown. OK (once
// its checks pass), Cancel and the close box unload the dialog; the outlier tests show
// their report in a window of their own.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/form_activation.h"
#include "platform/ui/widget_control_port.h"
#include "sarvel/plot_options/core/frm_xy_options.h"

class QComboBox;
class QRadioButton;

namespace ft {

class FrmXYOptions : public QWidget {
    Q_OBJECT
public:
    explicit FrmXYOptions(SarvelContext& ctx, QWidget* parent = nullptr);

    ControlPort& port() { return port_; }
    const XYOptionsView& view() const { return view_; }

public slots:
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdOutliers_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    template <class W>
    W* designed(const std::string& name) const;
    QRadioButton* option(const char* array, int index) const;
    QComboBox* combo(const char* name) const;
    // Runs a rule between reading and showing the view; unloads the dialog when the
    // rule closed it.
    template <class Rule>
    void run(Rule rule);
    void readView();
    void showView();
    void unload();

    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
    XYOptionsView view_;
    bool unloading_ = false;
    // Coming back from one of the dialog's own message boxes, or from the report of its
    // outlier tests, is no return from another window: what the user chose stays.
    FormActivation activation_{{QStringLiteral("frmOutlierReport")}};
};

// Registers frmXYOptions and the outlier report window.
void registerXYOptionWindows(SarvelContext& ctx);

}  // namespace ft
