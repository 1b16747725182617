#pragma once
// frmAccu, the grain accumulation plot: drawn afresh from the sample at every
// activation; the right mouse button on the plot offers the other vertical scale.
#include <QWidget>

#include "common/ui/sarvel_context.h"
#include "statistics/core/accumulation_series.h"
#include "statistics/ui/stat_controls.h"

namespace ft {

class FrmAccu : public QWidget {
    Q_OBJECT
public:
    explicit FrmAccu(SarvelContext& ctx, QWidget* parent = nullptr);

    QWidget* control(const std::string& name) const { return controls_.control(name); }
    PictureBox* picture() const { return controls_.picture("pictAccu"); }

    // Public: the window's activation draws the whole plot.
    void Form_Activate();
    void pictAccu_MouseDown(int button, int shift, double x, double y);
    void cmdClose_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SarvelContext& ctx_;
    StatControls controls_;
};

}  // namespace ft
