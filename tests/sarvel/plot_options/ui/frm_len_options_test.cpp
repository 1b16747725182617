// The length options window on the real main window with a sample and a length file:
// opened by a right click on the length plot and from the Plots menu; OK changes the
// histogram's classes and redraws it, Cancel keeps both.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/support/main_window_env.h"
#include "platform/ui/picture_box.h"
#include "sarvel/plot_options/ui/frm_len_options.h"

namespace ft {
namespace {

using mainenv::Env;

// Loaded starts the real main window with the plot option windows registered, then opens the
// sample and afterwards the length file aftsolve.len. Each file dialog choice is set up just
// before the menu click that asks for it, so the order of these steps matters.
struct Loaded {
    Env env;
    Loaded() {
        registerPlotOptionWindows(env.ctx);
        env.start();
        env.services.fileDialog.choose(mainenv::samplePath());
        env.click("mnuFileItem(1)");
        env.services.fileDialog.choose(std::string(FT_TEST_DATA_DIR) + "/lengths/aftsolve.len");
        env.click("mnuLengthItem(1)");
    }
    PictureBox* pictLen() { return env.main().pictureBox("pictLen"); }
    // The plot is compared as a grabbed image, so any redraw that changes pixels makes the before
    // and after images differ.
    QImage plot() { return pictLen()->grab().toImage(); }
    void rightClick() { QTest::mouseClick(pictLen(), Qt::RightButton, {}, QPoint(20, 20)); }
    // This returns null once the window is unloaded, which is how the tests check that OK and
    // Cancel closed it rather than hid it.
    QWidget* dialog() { return env.windows.loaded("frmLenOptions"); }
    // Width options are found by their control-array names, optLENw(0) for the first width and
    // optLENw(1) for the second.
    QRadioButton* option(int i) { return dialog()->findChild<QRadioButton*>(QString("optLENw(%1)").arg(i)); }
    void press(const char* button) { QTest::mouseClick(dialog()->findChild<QPushButton*>(button), Qt::LeftButton); }
};

}  // namespace

class FrmLenOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void rightClickOkRedrawsWithTheChosenWidth();
    void cancelKeepsClassesAndPlot();
    void plotsMenuOpensIt();
    void noRightClickWithoutLengths();
};

// The sample's length plot starts with 20 classes. The second width and OK give 40, and the first
// width again gives back 20 and a pixel-identical plot.
void FrmLenOptionsTest::rightClickOkRedrawsWithTheChosenWidth() {
    Loaded t;
    QVERIFY(t.env.state->lengths.N_Lengths > 0);
    QCOMPARE(t.env.state->lengthPlot.Len_Classes, 20);
    const QImage before = t.plot();
    // The comment is written straight into the state after loading, so the label check shows that
    // the dialog reads Len_Comment each time it opens.
    t.env.state->lengths.Len_Comment = "etched 20 s at 21 C, measured with a drawing tube";
    t.rightClick();
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.dialog()->windowTitle(), QString("LENGTH OPTIONS"));
    QCOMPARE(t.option(0)->text(), QString::fromUtf8("1 \xC2\xB5m"));
    QCOMPARE(t.option(1)->text(), QString::fromUtf8("0.5 \xC2\xB5m"));
    QVERIFY(t.option(0)->isChecked());
    QVERIFY(!t.option(1)->isChecked());
    QCOMPARE(t.dialog()->findChild<QLabel*>("lblComment")->text(),
             QString("etched 20 s at 21 C, measured with a drawing tube"));
    mainenv::saveScreenshot(*t.dialog(), "frmLenOptions.png");

    QTest::mouseClick(t.option(1), Qt::LeftButton, {}, QPoint(5, 5));
    t.press("cmdOK");
    // After OK the window is unloaded, not only hidden.
    QVERIFY(!t.dialog());
    QCOMPARE(t.env.state->lengthPlot.Len_Classes, 40);
    QVERIFY(t.plot() != before);
    mainenv::saveScreenshot(t.env.main(), "frmMain-after-length-options.png");

    // A fresh window shows the stored 40 classes; back to 1 um redraws the first plot.
    t.rightClick();
    QVERIFY(t.option(1)->isChecked());
    QVERIFY(!t.option(0)->isChecked());
    QTest::mouseClick(t.option(0), Qt::LeftButton, {}, QPoint(5, 5));
    t.press("cmdOK");
    QCOMPARE(t.env.state->lengthPlot.Len_Classes, 20);
    // Image equality shows the drawing depends only on the class count and not on the 40-class
    // plot drawn in between.
    QCOMPARE(t.plot(), before);
}

// Cancel after picking the second width leaves Len_Classes at 20 and the plot unchanged.
void FrmLenOptionsTest::cancelKeepsClassesAndPlot() {
    Loaded t;
    const QImage before = t.plot();
    t.rightClick();
    QTest::mouseClick(t.option(1), Qt::LeftButton, {}, QPoint(5, 5));
    t.press("cmdCancel");
    QVERIFY(!t.dialog());
    QCOMPARE(t.env.state->lengthPlot.Len_Classes, 20);
    QCOMPARE(t.plot(), before);
}

// mnuPlotItem(3) opens the same window without a right click, with the stored first width checked.
void FrmLenOptionsTest::plotsMenuOpensIt() {
    Loaded t;
    t.env.click("mnuPlotItem(3)");
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QVERIFY(t.option(0)->isChecked());
}

// Only the sample is opened here and no length file, so a right click on pictLen must load no
// options window.
void FrmLenOptionsTest::noRightClickWithoutLengths() {
    Env env;
    registerPlotOptionWindows(env.ctx);
    env.start();
    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");
    QTest::mouseClick(env.main().pictureBox("pictLen"), Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(!env.windows.loaded("frmLenOptions"));
}

}  // namespace ft

QTEST_MAIN(ft::FrmLenOptionsTest)
#include "frm_len_options_test.moc"
