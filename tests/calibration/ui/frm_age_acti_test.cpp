// The activation-method age calculator in the program: opened from the Calculation
// menu. Numbers from tests/tools/calibration_reference.py.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "calibration/ui/calibration_windows.h"
#include "calibration/ui/frm_age_acti.h"
#include "tests/main_window/ui/main_window_env.h"

namespace ft {

namespace {

// The calibration windows are registered before start. The lambda values are set before the menu
// click, so the window shows them when it opens.
struct ActiEnv : mainenv::Env {
    ActiEnv() {
        registerCalibrationWindows(ctx);
        start();
        state->calibration.Lambda_F = 8.46;
        state->calibration.Lambda_F_Err = 0.06;
        state->calibration.Geom_Factor = 0.5;
        click("mnuCalcItem(1)");
    }
    // The window is fetched from the registry by name, so the test reaches the same object that
    // the menu opened.
    FrmAgeActi& acti() { return windows.get<FrmAgeActi>("frmAge_Acti"); }
    QLineEdit* box(const char* name) { return acti().findChild<QLineEdit*>(name); }
    // The result labels are named lblAge(0), lblAge(1) and lblAge(2).
    QString result(int i) { return acti().findChild<QLabel*>(("lblAge(" + std::to_string(i) + ")").c_str())->text(); }
    // A real mouse click is used, so the button's connected handler runs just as it would for a
    // user.
    void press(const char* button) { QTest::mouseClick(acti().findChild<QPushButton*>(button), Qt::LeftButton); }
};

}  // namespace

class FrmAgeActiTest : public QObject {
    Q_OBJECT
private slots:
    void calculateCopyNewAndClose() {
        ActiEnv env;
        FrmAgeActi& a = env.acti();
        QVERIFY(a.isVisible());
        QCOMPARE(a.windowTitle(), QString("Age calculation for activation method"));
        QCOMPARE(env.box("txtA(0)")->text(), QString("8.46"));
        QCOMPARE(env.box("txtA(1)")->text(), QString("0.06"));
        // The fluence box is still empty here, so Calc only shows the message.
        env.press("cmdCalc");
        QCOMPARE(env.services.messageBox.lastText(), std::string("The entered fluence is not a positive number!"));
        env.box("txtA(2)")->setText("5");
        env.box("txtA(3)")->setText("0.1");
        env.box("txtB(0)")->setText("100");
        env.box("txtB(1)")->setText("200");
        env.box("txtB(2)")->setText("0.5");
        env.press("cmdCalc");
        QCOMPARE(env.result(0), QString("61.88"));
        QCOMPARE(env.result(1), QString("7.68"));
        QCOMPARE(env.result(2), QString("15.36"));
        mainenv::saveScreenshot(a, "frmAge_Acti.png");
        env.press("cmdCopy");
        // The copy gives a header row and a value row, with fields separated by tabs and each row
        // ending in \r.
        QCOMPARE(env.services.clipboard.content,
                 std::string("Age calculation\tLambdaF:\tLambda err.:\tNs:\tNi:\tFluence:\tFluence err.:\t"
                             "Density ratio:\tAge:\t\xC2\xB1 1s:\t\xC2\xB1 2s:\r \t8.46\t0.06\t100\t200\t5\t0.1\t"
                             "0.5\t61.88\t7.68\t15.36\r"));
        // New clears the Ns box and the results but keeps the fluence in txtA(2).
        env.press("cmdNew");
        QCOMPARE(env.box("txtB(0)")->text(), QString());
        QCOMPARE(env.result(0), QString());
        QCOMPARE(env.box("txtA(2)")->text(), QString("5"));

        // A typed lambda F lasts until the window is shown again.
        env.box("txtA(0)")->setText("9.99");
        env.press("cmdClose");
        QVERIFY(!a.isVisible());
        // The state is changed while the window is hidden, and the new value should appear when
        // the window is shown again.
        env.state->calibration.Lambda_F = 8.5;
        env.click("mnuCalcItem(1)");
        // Reopening reuses the same window object instead of creating a new one.
        QCOMPARE(&env.acti(), &a);
        QCOMPARE(env.box("txtA(0)")->text(), QString("8.5"));
        // Only the lambda F box is reloaded from the state, while the fluence error typed earlier
        // stays.
        QCOMPARE(env.box("txtA(3)")->text(), QString("0.1"));
    }
};

}  // namespace ft

// QTEST_MAIN creates the Qt application and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ft::FrmAgeActiTest)
#include "frm_age_acti_test.moc"
