/*
 * Builds the Pearson diagram window from its design table, then draws the diagram and marks the
 * whole sample when a point exists for it. Each press of cmdTest runs one leave-out test with the
 * current m, marks its point if there is one, and then advances m. Form_Load sets m back to 1 and
 * sets the button's caption and enabled state, and skew_kurt updates both after each test.
 */
#include "statistics/ui/frm_pearson.h"

#include <QLabel>
#include <QPushButton>

#include "platform/ui/picture_box.h"
#include "platform/ui/qt_text_metrics.h"
#include "statistics/core/pearson_diagram.h"
#include "statistics/core/pearson_moments.h"

namespace ft {

FrmPearson::FrmPearson(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    controls_.build(this, pearsonDesign());
    QLabel* heading = controls_.label("lblRizsa");
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(controls_.button("cmdTest"), &QPushButton::clicked, this, &FrmPearson::cmdTest_Click);
    connect(controls_.button("cmdClose"), &QPushButton::clicked, this, &FrmPearson::cmdClose_Click);
    // This runs last because Form_Load looks up pictRethati and cmdTest by name, and those
    // controls only exist after build.
    Form_Load();
}

void FrmPearson::Form_Load() {
    PictureBox* box = picture();
    box->cls();
    pearson::drawDiagram(*box, QtTextMetrics(box));
    if (const auto p = wholeSamplePoint(ctx_.state.ages)) pearson::drawMark(*box, pearson::wholeSampleMark(*p));
    // Setting this back to 1 makes the first test after a load use m = 1.
    Leave_Out_N = 1;
    const TestButton b = testButtonOnLoad(ctx_.state.grains);
    controls_.button("cmdTest")->setText(QString::fromStdString(b.caption));
    controls_.button("cmdTest")->setEnabled(b.enabled);
}

void FrmPearson::skew_kurt() {
    const int m = Leave_Out_N;
    const LeaveOutTest t = leaveOutTest(ctx_.state, m);
    // When the test gives no point, nothing is drawn, but the button is still updated.
    if (t.point) pearson::drawMark(*picture(), pearson::testMark(*t.point));
    const TestButton b = testButtonAfter(ctx_.state.grains, m, t);
    // The button state is computed from the m just tested, and only then is m advanced. For
    // example, three clicks after a load test m = 1, 2 and 3.
    Leave_Out_N = m + 1;
    controls_.button("cmdTest")->setText(QString::fromStdString(b.caption));
    controls_.button("cmdTest")->setEnabled(b.enabled);
}

void FrmPearson::cmdClose_Click() { unloadWindow(ctx_, this); }

}  // namespace ft
