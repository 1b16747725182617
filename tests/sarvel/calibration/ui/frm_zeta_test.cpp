// The zeta calibration window in the program: loaded hidden by the main window, opened
// from the Calculation menu, driven through its controls by name. Numbers from
// tests/tools/calibration_reference.py (zeta_cal).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "sarvel/calibration/ui/calibration_windows.h"
#include "sarvel/calibration/ui/frm_zeta.h"
#include "tests/support/main_window_env.h"

namespace ft {

namespace {

// This heading row is written by cmdCopy, and every value row in the copy checks is appended to
// it.
const std::string kHeading =
    "Zeta calculation\tFile name:\t Age Standard:\tNs:\tNi:\tRhoD:\tNd:\tDensity ratio:\tZeta:\t\xC2\xB1 1 s:\t"
    "\xC2\xB1 1s without unc. of. Age St.:\r";

// The main window already loads frmZeta hidden, so this fixture does not open it. Tests click
// mnuCalcItem(2) themselves when they need it shown.
struct ZetaEnv : mainenv::Env {
    ZetaEnv() {
        registerCalibrationWindows(ctx);
        start();
    }
    FrmZeta& zeta() { return windows.get<FrmZeta>("frmZeta"); }
    template <class W>
    W* w(const char* name) {
        return zeta().findChild<W*>(name);
    }
    QLineEdit* box(const char* name) { return w<QLineEdit>(name); }
    QString result(int i) { return w<QLabel>(("lblZeta(" + std::to_string(i) + ")").c_str())->text(); }
    void press(const char* button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    // Clearing the box and then sending key clicks emits the editing signals that typing would.
    // That is what makes a change to txtA(2) drop the irradiation code.
    void type(const char* name, const char* text) {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
};

}  // namespace

class FrmZetaTest : public QObject {
    Q_OBJECT
private slots:
    void loadedHiddenByTheMainWindowThenOpenedFromTheMenu() {
        ZetaEnv env;
        // The main window disables "Take Values from the Actual File" while it loads.
        QVERIFY(env.loaded("frmZeta"));
        QVERIFY(!env.shown("frmZeta"));
        // With no sample file open, cmdActual stays disabled.
        QVERIFY(!env.w<QPushButton>("cmdActual")->isEnabled());
        env.click("mnuCalcItem(2)");
        FrmZeta& z = env.zeta();
        QVERIFY(z.isVisible());
        QCOMPARE(z.windowTitle(), QString("Zeta calculation by manual data input"));
        // ZetaEnv seeds no irradiations, so these four items come from the default settings.
        QCOMPARE(env.w<QComboBox>("comboIrr")->count(), 4);
        QVERIFY(!env.w<QLabel>("lblGeomFactor")->isVisible());
        // Only optGlass(6) shows txtA(1) beside txtA(0). The other standards tested here keep it
        // hidden.
        QVERIFY(!env.box("txtA(1)")->isVisible());
        env.w<QRadioButton>("optGlass(6)")->click();
        QVERIFY(env.box("txtA(1)")->isVisible());
        QVERIFY(env.box("txtA(0)")->isVisible());
    }

    void checksCalculateCopyNewCloseAndReopen() {
        ZetaEnv env;
        env.click("mnuCalcItem(2)");
        // The first check is for a chosen standard; it fires before any count is looked at.
        env.press("cmdCalc");
        QCOMPARE(env.services.messageBox.lastText(), std::string("Select an Age Standard!"));
        QCOMPARE(env.services.messageBox.shown.back().title, std::optional<std::string>(std::string()));
        env.w<QRadioButton>("optGlass(6)")->click();
        env.press("cmdCalc");
        // With optGlass(6) chosen and its two boxes empty, the age and standard deviation check
        // fails next.
        QCOMPARE(env.services.messageBox.lastText(),
                 std::string("The entered value for age or standard dev. is not a positive number!"));
        // Durango, with Nd from the irradiation list: then typing into Nd drops the code.
        env.w<QRadioButton>("optGlass(2)")->click();
        // Switching to Durango hides txtA(1) again.
        QVERIFY(!env.box("txtA(1)")->isVisible());
        auto* combo = env.w<QComboBox>("comboIrr");
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        // Default entry 0 carries Nd 5210, the same value the sample file supplies in
        // takeValuesFromTheActualFileAfterOpeningASample.
        QCOMPARE(env.box("txtA(2)")->text(), QString("5210"));
        QTest::keyClick(env.box("txtA(2)"), Qt::Key_0);
        QCOMPARE(combo->currentText(), QString());
        env.type("txtA(2)", "5000");
        env.type("txtB(0)", "400");
        // Zero fails the "positive" check just as a negative value does, and the box is emptied.
        env.type("txtB(1)", "0");
        env.press("cmdCalc");
        QCOMPARE(env.services.messageBox.lastText(), std::string("The entered Ni valaue is not a positive number!"));
        QCOMPARE(env.box("txtB(1)")->text(), QString());
        env.type("txtB(1)", "800");
        env.type("txtB(2)", "0.5");
        env.type("txtB(3)", "10");
        // The message count is taken before the valid calculation to prove that it shows no
        // message.
        const std::size_t messages = env.services.messageBox.shown.size();
        env.press("cmdCalc");
        QCOMPARE(env.services.messageBox.shown.size(), messages);
        // The results are zeta 125.91, its 1s error 8.16, and 7.91 for the error without the age
        // standard's uncertainty, in the heading's order.
        QCOMPARE(env.result(0), QString("125.91"));
        QCOMPARE(env.result(1), QString("8.16"));
        QCOMPARE(env.result(2), QString("7.91"));
        mainenv::saveScreenshot(env.zeta(), "frmZeta.png");

        env.press("cmdCopy");
        // Each value row starts with a blank cell. The file name is empty because no sample is
        // open, then come the standard, Ns, Ni, RhoD, Nd, density ratio and the three results.
        QCOMPARE(env.services.clipboard.content, kHeading + " \t\tDurango\t400\t800\t10\t5000\t0.5\t125.91\t8.16\t7.91\r");

        // cmdNew clears Ns through RhoD and the results, but keeps Nd and the chosen standard.
        env.press("cmdNew");
        QCOMPARE(env.box("txtB(0)")->text(), QString());
        QCOMPARE(env.box("txtB(3)")->text(), QString());
        QCOMPARE(env.result(0), QString());
        QCOMPARE(env.box("txtA(2)")->text(), QString("5000"));
        QVERIFY(env.w<QRadioButton>("optGlass(2)")->isChecked());

        // Closing only hides the window, so reopening gives the same object with the typed Ns
        // still in place.
        FrmZeta* before = &env.zeta();
        env.type("txtB(0)", "123");
        env.press("cmdClose");
        QVERIFY(!env.zeta().isVisible());
        env.click("mnuCalcItem(2)");
        QCOMPARE(&env.zeta(), before);
        QVERIFY(env.zeta().isVisible());
        QCOMPARE(env.box("txtB(0)")->text(), QString("123"));
    }

    void takeValuesFromTheActualFileAfterOpeningASample() {
        ZetaEnv env;
        // The recording file dialog returns the sample path when the open command, mnuFileItem(1),
        // asks for a file.
        env.services.fileDialog.choose(mainenv::samplePath());
        env.click("mnuFileItem(1)");
        env.click("mnuCalcItem(2)");
        QVERIFY(env.w<QPushButton>("cmdActual")->isEnabled());
        // cmdActual refills Ns, Ni, RhoD, Nd and the irradiation code from the open sample and
        // empties the density ratio. The 0.4 typed here is therefore lost.
        env.type("txtB(2)", "0.4");
        env.press("cmdActual");
        QCOMPARE(env.box("txtB(0)")->text(), QString("70"));
        QCOMPARE(env.box("txtB(1)")->text(), QString("165"));
        QCOMPARE(env.box("txtB(3)")->text(), QString("12.5"));
        QCOMPARE(env.box("txtA(2)")->text(), QString("5210"));
        QCOMPARE(env.box("txtB(2)")->text(), QString());
        QCOMPARE(env.w<QComboBox>("comboIrr")->currentText(), QString("IRR-2021-1"));
        env.w<QRadioButton>("optGlass(1)")->click();
        env.press("cmdCalc");
        // The calculation now fails on the empty density ratio, with the message naming Ns/Ni or
        // Density Ratio.
        QCOMPARE(env.services.messageBox.lastText(),
                 std::string("The entered Ns/Ni or Density Ratio valaue is not a positive number!"));
        env.press("cmdCopy");
        // This copy follows the failed calculation. The row carries the sample's file name, an
        // empty standard cell, the counts, and empty density ratio and result cells.
        QCOMPARE(env.services.clipboard.content,
                 kHeading + " \t" + env.state->files.Data_File_Name + "\t\t70\t165\t12.5\t5210\t\t\t\t\r");
        // The row comparison above would also pass with an empty name, so this checks that a name
        // was really copied.
        QVERIFY(!env.state->files.Data_File_Name.empty());

        // Closing the sample disables the button again.
        env.click("mnuFileItem(2)");
        QVERIFY(!env.w<QPushButton>("cmdActual")->isEnabled());
    }
};

}  // namespace ft

QTEST_MAIN(ft::FrmZetaTest)
#include "frm_zeta_test.moc"
