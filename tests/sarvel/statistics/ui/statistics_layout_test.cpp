// The statistics windows' texts are whole with the fonts of this system, and no two
// controls of one container overlap.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "sarvel/statistics/core/frm_accu_design.h"
#include "sarvel/statistics/core/frm_chi_sq_design.h"
#include "sarvel/statistics/core/frm_pearson_design.h"
#include "sarvel/statistics/ui/frm_accu.h"
#include "sarvel/statistics/ui/frm_chi_sq.h"
#include "sarvel/statistics/ui/frm_pearson.h"
#include "sarvel/statistics/ui/statistics_windows.h"
#include "tests/support/main_window_env.h"

namespace ft {
namespace {

// Whether the label shows its whole text, on one line or wrapped into its height.
bool labelWhole(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QRect inside = l->contentsRect();
    if (!l->wordWrap()) {
        if (fm.horizontalAdvance(l->text()) > inside.width())
            qWarning() << l->objectName() << fm.horizontalAdvance(l->text()) << inside.width();
        return fm.horizontalAdvance(l->text()) <= inside.width() && fm.height() <= inside.height() + 2;
    }
    const QRect needed = fm.boundingRect(inside, Qt::TextWordWrap | l->alignment(), l->text());
    return needed.width() <= inside.width() && needed.height() <= inside.height();
}

// A button's every line fits with a little room for its bevel.
bool buttonWhole(const QPushButton* b) {
    const QFontMetrics fm(b->font());
    int lines = 0;
    for (const QString& line : b->text().split('\n')) {
        if (fm.horizontalAdvance(line) + 6 > b->width()) {
            qWarning() << b->objectName() << line << fm.horizontalAdvance(line) << b->width();
            return false;
        }
        ++lines;
    }
    return lines * fm.height() + 4 <= b->height();
}

void checkWindow(QWidget* w, const WindowDesign& design) {
    for (const ControlDesign& c : design.controls) {
        QWidget* widget = w->findChild<QWidget*>(QString::fromStdString(c.name));
        QVERIFY2(widget, c.name.c_str());
        if (!c.visible) continue;
        if (auto* l = qobject_cast<QLabel*>(widget); l && !l->text().isEmpty())
            QVERIFY2(labelWhole(l), c.name.c_str());
        if (auto* b = qobject_cast<QPushButton*>(widget)) QVERIFY2(buttonWhole(b), c.name.c_str());
        if (c.kind == ControlKind::Line || c.kind == ControlKind::Shape) continue;
        for (const ControlDesign& o : design.controls) {
            // Placed as designed, checked by the design table test; here as built, after
            // the accumulation plot has placed its labels.
            if (&o == &c || o.parent != c.parent || !o.visible || o.kind == ControlKind::Line ||
                o.kind == ControlKind::Shape)
                continue;
            QWidget* other = w->findChild<QWidget*>(QString::fromStdString(o.name));
            QVERIFY2(!widget->geometry().intersects(other->geometry()), (c.name + " / " + o.name).c_str());
        }
    }
}

}  // namespace

class StatisticsLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void textsWholeNothingCovered() {
        mainenv::Env env;
        registerStatisticsWindows(env.ctx);
        env.start();
        env.services.fileDialog.choose(std::string(FT_TEST_DATA_DIR) + "/statistics/two_ages_40.apa");
        env.click("mnuFileItem(1)");
        env.click("mnuCalcItem(4)");
        env.click("mnuPlotItem(5)");
        env.click("mnuPlotItem(6)");
        checkWindow(env.windows.loaded("frmCHI_SQ"), frmChiSqDesign());
        checkWindow(env.windows.loaded("frmAccu"), frmAccuDesign());
        checkWindow(env.windows.loaded("frmPearson"), frmPearsonDesign());
        // The longest caption of the Test button: a test without mark and the next one.
        auto* test = env.windows.loaded("frmPearson")->findChild<QPushButton*>("cmdTest");
        test->setText("No mark by n-1 data: under four grains\nTest the distribution type by n-2 data");
        QVERIFY(buttonWhole(test));
        mainenv::saveScreenshot(*env.windows.loaded("frmPearson"), "frm_pearson_widest_caption.png");
    }
};

}  // namespace ft

QTEST_MAIN(ft::StatisticsLayoutTest)
#include "statistics_layout_test.moc"
