#pragma once
// frmAccu, the grain accumulation plot: drawn afresh from the sample at every
// activation; the right mouse button on the plot offers the other vertical scale.
#include "sarvel/statistics/ui/statistics_window.h"

namespace ft {

class FrmAccu : public StatisticsWindow {
    Q_OBJECT
public:
    explicit FrmAccu(SarvelContext& ctx, QWidget* parent = nullptr);

    PictureBox* picture() const { return StatisticsWindow::picture("pictAccu"); }

    // Public: the window's activation draws the whole plot.
    void Form_Activate();
    void pictAccu_MouseDown(int button);
    void cmdClose_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace ft
