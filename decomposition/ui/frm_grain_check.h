#pragma once
// Qualto's grain-check windows: "Crystal check" (frmXYCheck) of the fission-track mode
// and "Data check" (frmXYCheckGENERAL) of the general mode, laid out as the shared
// grain-check layout says. The main window fills their value labels lblXYcheck and
// shows them; Close unloads them.
#include <QWidget>

#include "decomposition/ui/qto_context.h"
#include "grain_tools/core/grain_check.h"

namespace ft::qto {

class FrmGrainCheck : public QWidget {
    Q_OBJECT
public:
    FrmGrainCheck(QtoContext& ctx, const GrainCheckLayout& layout, QWidget* parent = nullptr);

public slots:
    void cmdClose_Click();

private:
    QtoContext& ctx_;
};

// Registers frmXYCheck and frmXYCheckGENERAL.
void registerGrainCheckWindows(QtoContext& ctx);

}  // namespace ft::qto
