#pragma once
// frmXYCheck, "XY point check": the values of the grain picked in the X-Y plot. The
// main window fills its value labels lblXYcheck(0..14) and shows it; its Close button
// unloads it, and the next pick builds it afresh.
#include <QWidget>

#include "common/ui/sarvel_context.h"
#include "platform/ui/control_array.h"

class QLabel;
class QPushButton;

namespace ft {

class FrmXYCheck : public QWidget {
    Q_OBJECT
public:
    explicit FrmXYCheck(SarvelContext& ctx, QWidget* parent = nullptr);

public slots:
    void cmdClose_Click();

private:
    SarvelContext& ctx_;
    ControlArray<QLabel> lblXYpoint_{"lblXYpoint"};
    ControlArray<QLabel> lblXYcheck_{"lblXYcheck"};
    QPushButton* cmdClose_ = nullptr;
};

// Registers the window under "frmXYCheck".
void registerXYCheckWindow(SarvelContext& ctx);

}  // namespace ft
