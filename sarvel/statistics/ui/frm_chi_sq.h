#pragma once
// frmCHI_SQ, the chi-square age window: the table of the accepted crystals by age,
// rebuilt at every activation, and the Plot, rejection, Restore and Copy buttons.
#include "platform/ui/form_activation.h"
#include "sarvel/statistics/core/chi_square_commands.h"
#include "sarvel/statistics/ui/statistics_window.h"

class QTableWidget;

namespace ft {

class FrmChiSq : public StatisticsWindow {
    Q_OBJECT
public:
    explicit FrmChiSq(SarvelContext& ctx, QWidget* parent = nullptr);

    const Chi_Rows& rows() const { return rows_; }

    void Form_Activate();
    void cmdPlot_Click();
    void cmdReject_Click();
    void cmdRejectOld_Click();
    void cmdRestore_Click();
    void cmdCopy_Click();
    void cmdClose_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpGrid();
    void fillGrid();
    std::string boxText(const char* box) const;
    void finish(const ChiCommandOutcome& out, const char* box);

    QTableWidget* grid_ = nullptr;
    Chi_Rows rows_;
    FormActivation activation_;
};

}  // namespace ft
