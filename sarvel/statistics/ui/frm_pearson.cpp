#include "sarvel/statistics/ui/frm_pearson.h"

#include <QPushButton>

#include "platform/ui/control_events.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_text_metrics.h"
#include "sarvel/statistics/core/frm_pearson_design.h"
#include "sarvel/statistics/core/statistics_handlers.h"

namespace ft {

FrmPearson::FrmPearson(SarvelContext& ctx, QWidget* parent) : StatisticsWindow(ctx, frmPearsonDesign(), parent) {
    onClick(designed<QPushButton>("cmdTest"), [this] { cmdTest_Click(); });
    onClick(designed<QPushButton>("cmdClose"), [this] { cmdClose_Click(); });
    Form_Load();
}

void FrmPearson::Form_Load() {
    Leave_Out_N = 1;
    frmPearson::Form_Load(ctx_.state, port(), QtTextMetrics(picture()));
}

void FrmPearson::skew_kurt() { frmPearson::skew_kurt(ctx_.state, port(), Leave_Out_N); }

void FrmPearson::cmdClose_Click() { unload(); }

}  // namespace ft
