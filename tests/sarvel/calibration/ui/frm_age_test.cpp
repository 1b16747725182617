// The zeta-method age calculator in the program: opened from the Calculation menu,
// driven through its controls by name. Numbers from tests/tools/calibration_reference.py.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "sarvel/calibration/ui/calibration_windows.h"
#include "sarvel/calibration/ui/frm_age.h"
#include "tests/support/main_window_env.h"

namespace ft {

namespace {

// Fixture that registers the calibration windows, starts the main window, seeds the settings and
// then opens the age window from the menu. Every test therefore begins with the window visible and
// showing these values.
struct AgeEnv : mainenv::Env {
    AgeEnv() {
        registerCalibrationWindows(ctx);
        start();
        // The settings are filled after start() but before the menu click, so the window reads
        // them when it first loads. closeHidesAndKeepsEverything depends on the irradiation list
        // being read only at that first load.
        auto& s = state->settings;
        // Irr_Last 2 covers entries 0 to 2, so the combo gets three items. "IR-7" appears twice on
        // purpose: selecting it fills Nd from the later entry, 6789.
        s.Irr_Last = 2;
        s.Irr_Code[0] = "IR-7";
        s.Irr_Nd[0] = 4321;
        s.Irr_Code[1] = "IR-8";
        s.Irr_Nd[1] = 5000;
        s.Irr_Code[2] = "IR-7";
        s.Irr_Nd[2] = 6789;
        // Zeta_Tab[1][1] and Zeta_Err_Tab[1][1] are copied into txtA(0) and txtA(1) as "300" and
        // "10" once both optGlass(1) and optMin(1) are chosen.
        s.Zeta_Tab[1][1] = 300;
        s.Zeta_Err_Tab[1][1] = 10;
        // Geom_Factor 0.5 goes with the hidden lblGeomFactor that the opening test expects.
        // geometryFactorNoteAtLoad sets 1 instead and expects the note shown.
        state->calibration.Geom_Factor = 0.5;
        // This name becomes the caption of optGlass(4).
        state->calibration.Special_Glass = "My glass";
        click("mnuCalcItem(0)");
    }
    // The window registered as "frmAge" stays the same object across a close and reopen, as
    // closeHidesAndKeepsEverything checks by its address.
    FrmAge& age() { return windows.get<FrmAge>("frmAge"); }
    template <class W>
    W* w(const char* name) {
        // findChild looks up the control by object name in the window's children. The helpers
        // below use the result directly, so every name passed must exist.
        return age().findChild<W*>(name);
    }
    QLineEdit* box(const char* name) { return w<QLineEdit>(name); }
    // The result labels are lblAge(0) to lblAge(2): the age, then the 1s and 2s errors. In the
    // worked case these are 9.52 and 19.04, the second twice the first.
    QString result(int i) { return w<QLabel>(("lblAge(" + std::to_string(i) + ")").c_str())->text(); }
    // A real mouse click goes through the button's clicked signal, just as a user's click would.
    void press(const char* button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
};

}  // namespace

class FrmAgeTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMenuWithItsDesign() {
        AgeEnv env;
        FrmAge& a = env.age();
        QVERIFY(a.isVisible());
        QCOMPARE(a.windowTitle(), QString("Age calculation by manual data input"));
        QCOMPARE(env.w<QRadioButton>("optGlass(4)")->text(), QString("My glass"));
        // With Geom_Factor 0.5 the geometry-factor note stays hidden.
        QVERIFY(!env.w<QLabel>("lblGeomFactor")->isVisible());
        auto* combo = env.w<QComboBox>("comboIrr");
        QCOMPARE(combo->count(), 3);
        // The combo holds the three seeded codes, but none is selected at opening.
        QCOMPARE(combo->currentText(), QString());
    }

    // Each check stops the calculation at the first bad input and reports it in a message box with
    // an empty title, so zeta is reported first on an empty form.
    void checksInOrderThenCalculate() {
        AgeEnv env;
        env.press("cmdCalc");
        QCOMPARE(env.services.messageBox.lastText(), std::string("The entered ZETA valaue is not a positive number!"));
        QCOMPARE(env.services.messageBox.shown.back().title, std::optional<std::string>(std::string()));
        // Apatite with CN 1 fills zeta and its error from the settings.
        env.w<QRadioButton>("optGlass(1)")->click();
        // A glass on its own fills nothing; the zeta is taken only once a mineral is chosen as
        // well.
        QCOMPARE(env.box("txtA(0)")->text(), QString());
        env.w<QRadioButton>("optMin(1)")->click();
        QCOMPARE(env.box("txtA(0)")->text(), QString("300"));
        QCOMPARE(env.box("txtA(1)")->text(), QString("10"));
        env.box("txtA(2)")->setText("5000");
        env.box("txtB(0)")->setText("100");
        // Ns 100 passes, but a negative Ni is rejected and its box emptied.
        env.box("txtB(1)")->setText("-3");
        env.press("cmdCalc");
        QCOMPARE(env.services.messageBox.lastText(), std::string("The entered Ni valaue is not a positive number!"));
        QCOMPARE(env.box("txtB(1)")->text(), QString());
        env.box("txtB(1)")->setText("200");
        env.box("txtB(2)")->setText("0.5");
        env.box("txtB(3)")->setText("10");
        env.press("cmdCalc");
        // Zeta 300 ± 10, Ns 100, Ni 200, RhoD 10, Nd 5000 and density ratio 0.5 give 74.57 with
        // errors 9.52 and 19.04.
        QCOMPARE(env.result(0), QString("74.57"));
        QCOMPARE(env.result(1), QString("9.52"));
        QCOMPARE(env.result(2), QString("19.04"));
        mainenv::saveScreenshot(env.age(), "frmAge.png");

        // The clipboard gets a heading row and a value row, tab separated and each ending in a
        // bare CR. The value row starts with a blank cell, then lists the inputs in heading order
        // (RhoD 10 before Nd 5000), then the three results.
        env.press("cmdCopy");
        const std::string expected =
            "Age calculation\tZeta:\tZeta err.:\tNs:\tNi:\tRhoD:\tNd:\tDensity ratio:\tAge:\t\xC2\xB1 1s:\t"
            "\xC2\xB1 2s:\r \t300\t10\t100\t200\t10\t5000\t0.5\t74.57\t9.52\t19.04\r";
        QCOMPARE(env.services.clipboard.content, expected);

        // cmdNew clears the counts and results but keeps Nd and the radio choices.
        env.press("cmdNew");
        QCOMPARE(env.box("txtB(0)")->text(), QString());
        QCOMPARE(env.result(0), QString());
        QCOMPARE(env.box("txtA(2)")->text(), QString("5000"));
        QVERIFY(env.w<QRadioButton>("optMin(1)")->isChecked());
    }

    void irradiationCodeFillsNdAndTypingClearsIt() {
        AgeEnv env;
        auto* combo = env.w<QComboBox>("comboIrr");
        combo->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which is the user-only signal, so the test
        // emits it itself to run the form's handler.
        emit combo->activated(0);
        QCOMPARE(env.box("txtA(2)")->text(), QString("6789"));  // the last IR-7 wins
        // Any keystroke in Nd drops the selected irradiation code, because Nd no longer comes from
        // the list.
        QTest::keyClick(env.box("txtA(2)"), Qt::Key_1);
        QCOMPARE(combo->currentText(), QString());
    }

    void closeHidesAndKeepsEverything() {
        AgeEnv env;
        env.box("txtB(0)")->setText("123");
        env.w<QRadioButton>("optMin(2)")->click();
        QWidget* first = &env.age();
        env.press("cmdClose");
        QVERIFY(!env.age().isVisible());
        // Both values change while the window is hidden. On reopening, the glass caption is
        // refreshed but the combo still holds the three items from its first load.
        env.state->calibration.Special_Glass = "Renamed";
        env.state->settings.Irr_Last = 0;  // the list was set at the first load only
        env.click("mnuCalcItem(0)");
        QCOMPARE(&env.age(), first);
        QVERIFY(env.age().isVisible());
        QCOMPARE(env.box("txtB(0)")->text(), QString("123"));
        QVERIFY(env.w<QRadioButton>("optMin(2)")->isChecked());
        QCOMPARE(env.w<QRadioButton>("optGlass(4)")->text(), QString("Renamed"));
        QCOMPARE(env.w<QComboBox>("comboIrr")->count(), 3);
    }

    // This uses a bare Env so that Geom_Factor 1 is set before the window first opens.
    void geometryFactorNoteAtLoad() {
        mainenv::Env env;
        registerCalibrationWindows(env.ctx);
        env.start();
        env.state->calibration.Geom_Factor = 1;
        env.click("mnuCalcItem(0)");
        auto* note = env.windows.get<FrmAge>("frmAge").findChild<QLabel*>("lblGeomFactor");
        QVERIFY(note->isVisible());
        // The note text carries two padding blanks on each side.
        QCOMPARE(note->text(), QString("  Geometry factor: 1  "));
    }
};

}  // namespace ft

QTEST_MAIN(ft::FrmAgeTest)
#include "frm_age_test.moc"
