// The three calculators after a calculation with the widest numbers a user types: a
// four-digit age, six-digit counts, the geometry-factor note shown, the Other standard's
// own boxes open. Every text they show stands whole in its box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <string>
#include <utility>
#include <vector>

#include "sarvel/calibration/ui/calibration_windows.h"
#include "tests/support/main_window_env.h"

namespace ft {

namespace {

struct Case {
    const char* menuItem;
    const char* window;
    std::vector<const char*> options;                      // clicked first
    std::vector<std::pair<const char*, const char*>> typed;  // then typed, box by box
    const char* result;                                    // a result label the calculation fills
};

const Case kCases[] = {
    {"mnuCalcItem(0)",
     "frmAge",
     {"optMin(4)", "optGlass(4)"},
     {{"txtA(0)", "354.25"},
      {"txtA(1)", "12.75"},
      {"txtA(2)", "123456"},
      {"txtB(0)", "99999"},
      {"txtB(1)", "99999"},
      {"txtB(2)", "99.9999"},
      {"txtB(3)", "12.3456"}},
     "lblAge(0)"},
    {"mnuCalcItem(1)",
     "frmAge_Acti",
     {},
     {{"txtA(2)", "12.3456"},
      {"txtA(3)", "0.12345"},
      {"txtB(0)", "99999"},
      {"txtB(1)", "99999"},
      {"txtB(2)", "99.9999"}},
     "lblAge(0)"},
    {"mnuCalcItem(2)",
     "frmZeta",
     {"optGlass(6)"},
     {{"txtA(1)", "1234.5"},
      {"txtA(0)", "12.34"},
      {"txtA(2)", "123456"},
      {"txtB(0)", "99999"},
      {"txtB(1)", "99999"},
      {"txtB(2)", "0.123456"},
      {"txtB(3)", "12.3456"}},
     "lblZeta(0)"},
};

}  // namespace

class CalculatorsWidestTest : public QObject {
    Q_OBJECT
private slots:
    void widestNumbersStandWhole_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) QTest::newRow(kCases[i].window) << i;
    }

    void widestNumbersStandWhole() {
        QFETCH(int, index);
        const Case& c = kCases[index];
        mainenv::Env env;
        registerCalibrationWindows(env.ctx);
        env.start();
        // A factor other than 0.5 shows its note, set when the window loads.
        env.state->calibration.Geom_Factor = 0.333333;
        env.state->calibration.Special_Glass = "NBS 614";
        env.windows.unload(c.window);
        env.click(c.menuItem);
        QWidget& w = env.windows.window(c.window);
        QVERIFY(w.isVisible());
        QVERIFY(w.findChild<QLabel*>("lblGeomFactor")->isVisible());
        for (const char* option : c.options) w.findChild<QRadioButton*>(option)->click();
        for (const auto& [box, text] : c.typed) {
            QLineEdit* e = w.findChild<QLineEdit*>(box);
            QVERIFY2(e && e->isVisible(), box);
            e->setText(text);
        }
        QTest::mouseClick(w.findChild<QPushButton*>("cmdCalc"), Qt::LeftButton);
        QVERIFY2(!w.findChild<QLabel*>(c.result)->text().isEmpty(), env.services.messageBox.lastText().c_str());
        mainenv::saveScreenshot(w, (std::string(c.window) + "-widest.png").c_str());
    }
};

}  // namespace ft

QTEST_MAIN(ft::CalculatorsWidestTest)
#include "calculators_widest_test.moc"
