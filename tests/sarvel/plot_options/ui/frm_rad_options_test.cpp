// The radial options window on the real main window with a sample: opened by a right
// click on the radial plot and from the Plots menu; boxes greyed and coloured by mode;
// OK with a given age and grain labels redraws the plot, Cancel keeps it (but not the
// age-label mode, which is in force at once); a refused OK; the activation refill.
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/support/main_window_env.h"
#include "platform/core/color.h"
#include "platform/core/number_format.h"
#include "platform/ui/picture_box.h"
#include "sarvel/plot_options/ui/entry_colour.h"
#include "sarvel/plot_options/ui/frm_len_options.h"
#include "sarvel/plot_options/ui/frm_rad_options.h"

namespace ft {
namespace {

using mainenv::Env;

// Only the sample is loaded, and its radial plot pictRAD is both the right-click target and the
// image compared.
struct Loaded {
    Env env;
    Loaded() {
        registerPlotOptionWindows(env.ctx);
        env.start();
        env.services.fileDialog.choose(mainenv::samplePath());
        env.click("mnuFileItem(1)");
    }
    QImage plot() { return env.main().pictureBox("pictRAD")->grab().toImage(); }
    void rightClick() { QTest::mouseClick(env.main().pictureBox("pictRAD"), Qt::RightButton, {}, QPoint(20, 20)); }
    QWidget* dialog() { return env.windows.loaded("frmRADOptions"); }
    template <class W>
    W* get(const QString& name) {
        // The warning names the missing control, so a renamed control shows in the log before its
        // null pointer is used.
        W* w = dialog()->findChild<W*>(name);
        if (!w) qWarning("no control %s", qPrintable(name));
        return w;
    }
    // In these tests txtRO(0) goes with the vertical scale, 1 with the horizontal scale, 2 with
    // the central age, 3 with the font size and 4 with the point size.
    QLineEdit* box(int i) { return get<QLineEdit>(QString("txtRO(%1)").arg(i)); }
    void press(const char* button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    void pick(const QString& option) {
        QTest::mouseClick(get<QRadioButton>(option), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The box is cleared first so keyClicks replaces the whole text. keyClicks sends real key
    // events to the box, unlike setText.
    void type(int i, const char* text) {
        box(i)->clear();
        QTest::keyClicks(box(i), text);
    }
};

}  // namespace

class FrmRADOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void rightClickGivenAgeAndLabelsRedrawThePlot();
    void cancelKeepsThePlotButNotTheAgeLabelMode();
    void refusedFontSizeIsResetAndEditable();
    void activationRefillsTheBoxes();
    void plotsMenuOpensIt();
};

// This test checks the greyed boxes first, then sets a given age of 25, labels with font 10 and
// symbol 2, and OK must store all of them and redraw.
void FrmRADOptionsTest::rightClickGivenAgeAndLabelsRedrawThePlot() {
    Loaded t;
    const QImage before = t.plot();
    t.rightClick();
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.dialog()->windowTitle(), QString("RADIAL PLOT OPTIONS"));
    // Automatic and mean modes: computed values, greyed out on white.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!t.box(i)->isEnabled());
        QCOMPARE(entryColour(*t.box(i)), 15);
    }
    // The central age box shows the computed central value with the pattern 0.00.
    QCOMPARE(t.box(2)->text().toStdString(), formatPattern(t.env.state->radial.RAD_Central_Calc, "0.00"));
    QCOMPARE(entryColour(*t.box(4)), 14);
    mainenv::saveScreenshot(*t.dialog(), "frmRADOptions.png");

    // The given-age option enables box 2 and gives it the same colour that the editable box 4 has.
    t.pick("optRage(1)");
    QVERIFY(t.box(2)->isEnabled());
    QCOMPARE(entryColour(*t.box(2)), 14);
    t.type(2, "25");
    // The label box is clicked only while unchecked, since a second click would switch labels off
    // and leave box 3 disabled.
    if (!t.get<QCheckBox>("chkRlabel")->isChecked())
        QTest::mouseClick(t.get<QCheckBox>("chkRlabel"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(t.box(3)->isEnabled());
    QCOMPARE(entryColour(*t.box(3)), 14);
    t.type(3, "10");
    t.pick("optPoint(2)");
    mainenv::saveScreenshot(*t.dialog(), "frmRADOptions-given-age.png");
    t.press("cmdOK");
    QVERIFY(!t.dialog());
    // OK puts the given age both into the value in use and into the stored option, and
    // lblRADcentVal shows it with one decimal.
    QCOMPARE(t.env.state->radial.RAD_Central, 25.0);
    QCOMPARE(t.env.state->radOptions.RAD_Central_Given, 25.0);
    QCOMPARE(t.env.state->settings.RAD_Labels, 1);
    QCOMPARE(t.env.state->radOptions.RAD_Symbol, 2);
    QCOMPARE(t.env.state->radOptions.RAD_Font_Size, 10);
    QCOMPARE(t.env.text("lblRADcentVal"), std::string("25.0"));
    QVERIFY(t.plot() != before);
    mainenv::saveScreenshot(t.env.main(), "frmMain-after-radial-options.png");

    // The next window shows the given age in force.
    t.rightClick();
    QVERIFY(t.get<QRadioButton>("optRage(1)")->isChecked());
    // The reopened window fills box 2 from the stored given age, with two decimals.
    QCOMPARE(t.box(2)->text(), QString("25.00"));
}

// The options are copied before the dialog opens. Cancel must restore the vertical scale mode, but
// the age-label mode picked with optRageLab(1) stays 1 because that choice takes effect at once.
void FrmRADOptionsTest::cancelKeepsThePlotButNotTheAgeLabelMode() {
    Loaded t;
    const QImage before = t.plot();
    const Radial_Options options = t.env.state->radOptions;
    t.rightClick();
    t.pick("optRvert(1)");
    t.type(0, "5");
    t.pick("optRageLab(1)");
    QVERIFY(t.get<QLineEdit>("txtRageLab(0)")->isEnabled());
    t.press("cmdCancel");
    QVERIFY(!t.dialog());
    QCOMPARE(t.env.state->radOptions.RAD_Y_Scale_Mode, options.RAD_Y_Scale_Mode);
    QCOMPARE(t.env.state->radOptions.RAD_Age_Label_Mode, 1);
    QCOMPARE(t.plot(), before);
}

// Labels are switched off so box 3 starts disabled. Text put in with setText still reaches the OK
// check, which refuses 20, resets the box to 8, enables it and keeps the window open.
void FrmRADOptionsTest::refusedFontSizeIsResetAndEditable() {
    Loaded t;
    t.env.state->settings.RAD_Labels = 0;
    t.rightClick();
    QVERIFY(!t.box(3)->isEnabled());
    t.box(3)->setText("20");
    t.press("cmdOK");
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.env.services.messageBox.lastText(), std::string("Font size must be between 8 and 18."));
    // The font size message is shown with no icon.
    QCOMPARE(t.env.services.messageBox.shown.back().icon, MsgIcon::None);
    QCOMPARE(t.box(3)->text(), QString("8"));
    QVERIFY(t.box(3)->isEnabled());
    QCOMPARE(entryColour(*t.box(3)), 14);

    // A horizontal scale of 150 is refused too, but this refusal empties the box instead of
    // resetting it to a bound.
    t.pick("optRhor(1)");
    t.type(1, "150");
    t.press("cmdOK");
    QCOMPARE(t.env.services.messageBox.lastText(), std::string("Horizontal scale must be between 1 and 100."));
    QCOMPARE(t.box(1)->text(), QString());
}

void FrmRADOptionsTest::activationRefillsTheBoxes() {
    Loaded t;
    t.rightClick();
    QWidget* dialog = t.dialog();
    const QString pointSize = t.box(4)->text();
    // The dialog is made active first, so each later switch back to it counts as an activation.
    QApplication::setActiveWindow(dialog);
    t.type(4, "3.5");
    // Back from a message box: what was typed stays.
    QMessageBox box(dialog);
    box.show();
    QApplication::setActiveWindow(&box);
    QApplication::setActiveWindow(dialog);
    // Coming back from the dialog's own message box keeps the typed 3.5.
    QCOMPARE(t.box(4)->text(), QString("3.5"));
    box.hide();
    // Back from the main window: the values in use replace it.
    QApplication::setActiveWindow(&t.env.main());
    QApplication::setActiveWindow(dialog);
    // Coming back from the main window refills box 4 with the value in use and drops the typed
    // one.
    QCOMPARE(t.box(4)->text(), pointSize);
}

// mnuPlotItem(1) opens the radial options window without a right click.
void FrmRADOptionsTest::plotsMenuOpensIt() {
    Loaded t;
    t.env.click("mnuPlotItem(1)");
    QVERIFY(t.dialog() && t.dialog()->isVisible());
}

}  // namespace ft

QTEST_MAIN(ft::FrmRADOptionsTest)
#include "frm_rad_options_test.moc"
