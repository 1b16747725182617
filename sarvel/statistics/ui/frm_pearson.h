#pragma once
// frmPearson, the skewness-kurtosis window: the Pearson diagram with the whole-sample
// mark, and the leave-out tests that mark the sample without its last crystals.
#include "sarvel/statistics/ui/statistics_window.h"

namespace ft {

class FrmPearson : public StatisticsWindow {
    Q_OBJECT
public:
    explicit FrmPearson(SarvelContext& ctx, QWidget* parent = nullptr);

    PictureBox* picture() const { return StatisticsWindow::picture("pictRethati"); }
    int leaveOutN() const { return Leave_Out_N; }

    // One leave-out test with the current m.
    void skew_kurt();
    void cmdTest_Click() { skew_kurt(); }
    void cmdClose_Click();

private:
    void Form_Load();

    int Leave_Out_N = 1;
};

}  // namespace ft
