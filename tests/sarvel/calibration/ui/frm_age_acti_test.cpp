// The activation-method age calculator in the program: opened from the Calculation
// menu. Numbers from tests/tools/calibration_reference.py.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "sarvel/calibration/ui/calibration_windows.h"
#include "sarvel/calibration/ui/frm_age_acti.h"
#include "tests/support/main_window_env.h"
#include "tests/support/real_message_boxes.h"

namespace ft {

namespace {

struct ActiEnv : mainenv::Env {
    ActiEnv() {
        registerCalibrationWindows(ctx);
        start();
        state->calibration.Lambda_F = 8.46;
        state->calibration.Lambda_F_Err = 0.06;
        state->calibration.Geom_Factor = 0.5;
        click("mnuCalcItem(1)");
    }
    FrmAgeActi& acti() { return windows.get<FrmAgeActi>("frmAge_Acti"); }
    QLineEdit* box(const char* name) { return acti().findChild<QLineEdit*>(name); }
    QString result(int i) { return acti().findChild<QLabel*>(("lblAge(" + std::to_string(i) + ")").c_str())->text(); }
    void press(const char* button) { QTest::mouseClick(acti().findChild<QPushButton*>(button), Qt::LeftButton); }
};

}  // namespace

class FrmAgeActiTest : public QObject {
    Q_OBJECT
private slots:
    // Back from its own message box the calculator keeps the typed lambda F, and the age
    // is computed with it (tests/tools/calibration_reference.py: acti_age(9.2, 5, 0.1,
    // 100, 200, 0.5) is 56.92, 7.06, 14.12); back from the main window it shows the
    // settings' lambda F again.
    void ownMessageBoxKeepsTheTypedLambdaF() {
        mainenv::Env env;
        testing_support::RealMessageBoxes real(env);
        registerCalibrationWindows(real.ctx);
        env.start();
        env.state->calibration.Lambda_F = 8.46;
        env.state->calibration.Lambda_F_Err = 0.06;
        env.state->calibration.Geom_Factor = 0.5;
        env.click("mnuCalcItem(1)");
        auto& w = env.windows.get<FrmAgeActi>("frmAge_Acti");
        // The activations the window system still owes the windows shown so far come
        // first; then the window is the active one.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(w.isActiveWindow());
        QCoreApplication::processEvents();
        QVERIFY(w.isActiveWindow());
        auto box = [&w](const char* name) { return w.findChild<QLineEdit*>(name); };
        box("txtA(0)")->clear();
        QTest::keyClicks(box("txtA(0)"), "9.2");
        for (const auto& [name, text] : {std::pair{"txtA(2)", "5"}, std::pair{"txtA(3)", "0.1"},
                                         std::pair{"txtB(0)", "100"}, std::pair{"txtB(2)", "0.5"}})
            QTest::keyClicks(box(name), text);
        QString shown;
        testing_support::okTheNextMessage(shown);
        QTest::mouseClick(w.findChild<QPushButton*>("cmdCalc"), Qt::LeftButton);
        QCOMPARE(shown, QString("The entered Ni valaue is not a positive number!"));
        // Closing the box gives the window back its activation (the window system does
        // it; the offscreen platform of the tests leaves it to us).
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(w.isActiveWindow());
        QCoreApplication::processEvents();
        QTest::mouseClick(box("txtB(1)"), Qt::LeftButton);
        QCOMPARE(box("txtA(0)")->text(), QString("9.2"));
        QCOMPARE(box("txtA(1)")->text(), QString("0.06"));
        QTest::keyClicks(box("txtB(1)"), "200");
        QTest::mouseClick(w.findChild<QPushButton*>("cmdCalc"), Qt::LeftButton);
        const auto result = [&w](int i) {
            return w.findChild<QLabel*>(("lblAge(" + std::to_string(i) + ")").c_str())->text();
        };
        QCOMPARE(result(0), QString("56.92"));
        QCOMPARE(result(1), QString("7.06"));
        QCOMPARE(result(2), QString("14.12"));
        mainenv::saveScreenshot(w, "frmAge_Acti-after-message.png");

        // From another window of the program and back: the settings' value again.
        QApplication::setActiveWindow(&env.main());
        QTRY_VERIFY(env.main().isActiveWindow());
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(w.isActiveWindow());
        QCOMPARE(box("txtA(0)")->text(), QString("8.46"));
    }

    void calculateCopyNewAndClose() {
        ActiEnv env;
        FrmAgeActi& a = env.acti();
        QVERIFY(a.isVisible());
        QCOMPARE(a.windowTitle(), QString("Age calculation for activation method"));
        QCOMPARE(env.box("txtA(0)")->text(), QString("8.46"));
        QCOMPARE(env.box("txtA(1)")->text(), QString("0.06"));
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
        QCOMPARE(env.services.clipboard.content,
                 std::string("Age calculation\tLambdaF:\tLambda err.:\tNs:\tNi:\tFluence:\tFluence err.:\t"
                             "Density ratio:\tAge:\t\xC2\xB1 1s:\t\xC2\xB1 2s:\r \t8.46\t0.06\t100\t200\t5\t0.1\t"
                             "0.5\t61.88\t7.68\t15.36\r"));
        env.press("cmdNew");
        QCOMPARE(env.box("txtB(0)")->text(), QString());
        QCOMPARE(env.result(0), QString());
        QCOMPARE(env.box("txtA(2)")->text(), QString("5"));

        // A typed lambda F lasts until the window is shown again.
        env.box("txtA(0)")->setText("9.99");
        env.press("cmdClose");
        QVERIFY(!a.isVisible());
        env.state->calibration.Lambda_F = 8.5;
        env.click("mnuCalcItem(1)");
        QCOMPARE(&env.acti(), &a);
        QCOMPARE(env.box("txtA(0)")->text(), QString("8.5"));
        QCOMPARE(env.box("txtA(3)")->text(), QString("0.1"));
    }
};

}  // namespace ft

QTEST_MAIN(ft::FrmAgeActiTest)
#include "frm_age_acti_test.moc"
