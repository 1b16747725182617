#pragma once
// Qualto's grain-check windows: "Crystal check" (frmXYCheck) of the fission-track mode
// and "Data check" (frmXYCheckGENERAL) of the general mode, built from their design
// tables (made from the shared grain-check layouts). The main window fills their value
// labels lblXYcheck and shows them; Close unloads them.
#include <QWidget>

#include "decomposition/ui/qto_context.h"
#include "platform/core/control_design.h"

namespace ft::qto {

class FrmGrainCheck : public QWidget {
    Q_OBJECT
public:
    FrmGrainCheck(QtoContext& ctx, const WindowDesign& design, QWidget* parent = nullptr);

public slots:
    void cmdClose_Click();

private:
    QtoContext& ctx_;
};

// Registers frmXYCheck and frmXYCheckGENERAL.
void registerGrainCheckWindows(QtoContext& ctx);

}  // namespace ft::qto
