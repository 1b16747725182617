#pragma once
// frmCHI_SQ, the chi-square age window: the table of the accepted crystals by age,
// rebuilt at every activation, and the Plot, rejection, Restore and Copy buttons.
#include <QWidget>

#include "common/ui/sarvel_context.h"
#include "statistics/core/chi_square_commands.h"
#include "statistics/ui/stat_controls.h"

class QTableWidget;

namespace ft {

class FrmChiSq : public QWidget {
    Q_OBJECT
public:
    explicit FrmChiSq(SarvelContext& ctx, QWidget* parent = nullptr);

    QWidget* control(const std::string& name) const { return controls_.control(name); }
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
    // Shows a refusal and empties and focuses the box; unloads when the outcome says so.
    void finish(const ChiCommandOutcome& out, const char* box);

    SarvelContext& ctx_;
    StatControls controls_;
    QTableWidget* grid_ = nullptr;
    Chi_Rows rows_;
};

}  // namespace ft
