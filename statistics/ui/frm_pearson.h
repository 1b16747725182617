#pragma once
// frmPearson, the skewness-kurtosis window: the Pearson diagram with the whole-sample
// mark, and the leave-out tests that mark the sample without its last crystals.
#include <QWidget>

#include "common/ui/sarvel_context.h"
#include "statistics/ui/stat_controls.h"

namespace ft {

class FrmPearson : public QWidget {
    Q_OBJECT
public:
    explicit FrmPearson(SarvelContext& ctx, QWidget* parent = nullptr);

    QWidget* control(const std::string& name) const { return controls_.control(name); }
    PictureBox* picture() const { return controls_.picture("pictRethati"); }
    int leaveOutN() const { return Leave_Out_N; }

    // One leave-out test with the current m.
    void skew_kurt();
    void cmdTest_Click() { skew_kurt(); }
    void cmdClose_Click();

private:
    void Form_Load();

    SarvelContext& ctx_;
    StatControls controls_;
    int Leave_Out_N = 1;
};

}  // namespace ft
