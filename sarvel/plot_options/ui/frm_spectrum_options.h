#pragma once
// frmSpectOptions, "AGE-SPECTRUM OPTIONS": the spectrum's and bar histogram's options
// with their pending choices, the fixed reference spectrum, the chi-square group's
// clearing and the export of the spectrum file. Loaded at its first showing, unloaded by
// OK, Cancel, the chi-square clearing and the export; a window only hidden (by the close
// of a sample) keeps its controls and its next showing runs only its activation.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form_activation.h"
#include "platform/ui/widget_control_port.h"
#include "sarvel/plot_options/core/frm_spectrum_options.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace ft {

class FrmSpectOptions : public QWidget {
    Q_OBJECT
public:
    explicit FrmSpectOptions(SarvelContext& ctx, QWidget* parent = nullptr);

    const frmSpectOptions::Pending& pending() const { return pending_; }

    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdFix_Click();
    void cmdClear_Click();
    void cmdClearCHI_Click();
    void cmdSaveSpectrum_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The controls as the rules see them, and back.
    frmSpectOptions::View read() const;
    void showView(const frmSpectOptions::View& v);
    void unload();

    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
    FormActivation activation_;
    ControlArray<QRadioButton> optSP_{"optSP"};
    ControlArray<QRadioButton> optSPold_{"optSPold"};
    ControlArray<QRadioButton> optSPlin_{"optSPlin"};
    frmSpectOptions::Pending pending_;
};

}  // namespace ft
