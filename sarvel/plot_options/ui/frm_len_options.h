#pragma once
// frmLenOptions, "LENGTH OPTIONS": built afresh at each showing from the stored number
// of length classes; OK stores the chosen width and redraws the length plot, Cancel
// leaves both. Both unload the window.
#include <QWidget>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/control_array.h"

class QLabel;
class QRadioButton;

namespace ft {

class FrmLenOptions : public QWidget {
    Q_OBJECT
public:
    explicit FrmLenOptions(SarvelContext& ctx, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void Form_Load();

    SarvelContext& ctx_;
    ControlArray<QRadioButton> optLENw_{"optLENw"};
    QLabel* lblComment_ = nullptr;
};

// Registers the plot option windows; the Plots menu and right clicks show them by name.
void registerPlotOptionWindows(SarvelContext& ctx);

}  // namespace ft
