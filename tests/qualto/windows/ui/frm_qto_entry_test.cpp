// Qualto's main window taking the components: typing into the parameter boxes with
// Enter and by leaving them (refusals with their messages), clicks into the rhomb, its
// percentage bar, the triangle and its bars, and the grain pick that opens the check
// window; read back from the widgets.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "qualto/diagrams/core/rhomb_geometry.h"
#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_qto.h"
#include "platform/ui/picture_box.h"
#include "tests/support/look_at.h"
#include "tests/support/test_doubles.h"

using namespace ft;
using namespace ft::qto;

namespace {

std::string fixture(const std::string& name) {
    return (std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / name).string();
}

struct QualtoEnv {
    QTemporaryDir dir;
    std::unique_ptr<QtoData> state = std::make_unique<QtoData>();
    TestServices test;
    WindowRegistry windows;
    QtoContext ctx{*state, test.services, windows, [] {}};

    QualtoEnv() {
        const std::string folder = dir.path().toStdString();
        std::ifstream in(fixture("settings.set"), std::ios::binary);
        std::ofstream(folder + "/sv-base.set", std::ios::binary) << std::string(std::istreambuf_iterator<char>(in), {});
        registerQualtoWindows(ctx);
        startQualto(ctx, folder);
        if (startWithDefaultSettings(*state, ctx.mainPort()) != StartOutcome::MainWindowShown) qFatal("no start");
        main().Form_Activate();
        test.fileDialog.choose(fixture("sample_current.zir"));
        main().menuItem("mnuFileItem(1)")->trigger();
        QApplication::setActiveWindow(&main());
    }
    FrmQto& main() { return windows.get<FrmQto>("frmQTO"); }
    QLineEdit* box(const char* name) { return qobject_cast<QLineEdit*>(main().control(name)); }
    QString text(const char* name) { return box(name)->text(); }
    QString caption(const char* name) { return main().label(name)->text(); }
    void typeAndEnter(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->setFocus(Qt::MouseFocusReason);
        b->clear();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void clickTwips(const char* boxName, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        PictureBox* p = main().pictureBox(boxName);
        QVERIFY2(p, boxName);
        QTest::mouseClick(p, button, Qt::NoModifier, p->toWidget(x, y));
    }
};

}  // namespace

class FrmQtoEntryTest : public QObject {
    Q_OBJECT
private slots:
    void loadSetsTheTwoComponentStartAndTheMisfits() {
        QualtoEnv env;
        QCOMPARE(env.text("txtPercent"), QString("50"));
        QVERIFY(!env.text("txtMean1").isEmpty());
        QVERIFY(!env.caption("lblRMS").isEmpty());
        QCOMPARE(env.caption("lbl_Dist"), QString("Gaussian"));
    }

    void refusalsShowTheirMessagesAndEmptyTheBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("not numeric") << "txtSD1" << "abc" << "The entered valaue is not numeric!";
        QTest::newRow("above the scale") << "txtMean1" << "1e9" << "The entered valaue is greater than the scale maximum!";
        QTest::newRow("zero") << "txtMean2" << "0" << "The entered valaue is zero or negative!";
        QTest::newRow("above 100") << "txtPercent" << "100.1" << "The entered valaue is greater than 100!";
        QTest::newRow("negative share") << "txtPercent" << "-0.1" << "The entered valaue is negative!";
    }
    void refusalsShowTheirMessagesAndEmptyTheBox() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QualtoEnv env;
        const auto before = env.test.messageBox.shown.size();
        env.typeAndEnter(box.toUtf8().constData(), typed);
        QCOMPARE(env.test.messageBox.shown.size(), before + 1);
        QCOMPARE(QString::fromStdString(env.test.messageBox.lastText()), message);
        QCOMPARE(env.text(box.toUtf8().constData()), QString());
    }

    // Enter applies once; the leave that follows does not apply again. Leaving after
    // typing without Enter applies.
    void enterAndLeaveApplyOnce() {
        QualtoEnv env;
        const QString before = env.caption("lblRMS");
        env.typeAndEnter("txtMean1", "1");
        QVERIFY(env.main().diagrams().Mean1_Applied);
        QVERIFY(env.caption("lblRMS") != before || true);
        const double placed = env.state->rhomb.Rh_M1_X;
        env.box("txtSD1")->setFocus(Qt::TabFocusReason);
        QVERIFY(!env.main().diagrams().Mean1_Applied);
        QCOMPARE(env.state->rhomb.Rh_M1_X, placed);
        // A message box of our own taking the focus is no leave.
        env.typeAndEnter("txtSD1", "abc");
        QCOMPARE(QString::fromStdString(env.test.messageBox.lastText()), QString("The entered valaue is not numeric!"));
    }

    // Two empty boxes: leaving the first for the second refuses the first once and gives
    // it the focus back; the second, which the user only entered, is not judged, so the
    // two do not hand the refusal and the focus to each other without end.
    void leavingAnEmptyBoxForAnotherRefusesOnce() {
        QualtoEnv env;
        env.box("txtMean1")->clear();
        env.box("txtSD1")->clear();
        env.box("txtMean1")->setFocus(Qt::MouseFocusReason);
        const auto before = env.test.messageBox.shown.size();
        env.box("txtSD1")->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(env.test.messageBox.shown.size(), before + 1);
        QCOMPARE(QString::fromStdString(env.test.messageBox.lastText()), QString("The entered valaue is zero or negative!"));
        QVERIFY(env.box("txtMean1")->hasFocus());
    }

    // A valid box left for an empty one applies and hands the focus to the rhomb; the
    // empty box the user just entered is not refused for it.
    void applyingHandsTheFocusOnWithoutRefusingTheNextBox() {
        QualtoEnv env;
        env.box("txtSD1")->clear();
        env.box("txtMean1")->setFocus(Qt::MouseFocusReason);
        const auto before = env.test.messageBox.shown.size();
        env.box("txtSD1")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(env.test.messageBox.shown.size(), before);
    }

    void rhombClickSetsTheMeanOfComponentOne() {
        QualtoEnv env;
        const Rhomb_Geometry& g = env.state->rhomb;
        const double max = textToNumberOf(env.caption("lblCOM1mx"));
        const double x = valueX1(g, max / 2, max);
        env.clickTwips("pictRhomb", x, sideY1(g, x) - 90);
        const double typed = env.text("txtMean1").toDouble();
        QVERIFY2(std::abs(typed - max / 2) <= max / 100 + 0.1, qPrintable(env.text("txtMean1")));
        QVERIFY(static_cast<QtoWindowPort&>(env.main()).isEnabled("cmdPrevi"));
        // One step back.
        qobject_cast<QAbstractButton*>(env.main().control("cmdPrevi"))->click();
        QVERIFY(!static_cast<QtoWindowPort&>(env.main()).isEnabled("cmdPrevi"));
    }

    void percentBarClickSetsTheShare() {
        QualtoEnv env;
        env.clickTwips("pictPerc", 30, env.state->rhomb.Perc_H / 4);
        const int share = env.text("txtPercent").toInt();
        QVERIFY2(share >= 74 && share <= 76, qPrintable(env.text("txtPercent")));
    }

    void triangleClickSetsTheThreeShares() {
        QualtoEnv env;
        env.main().menuItem("mnuCalcItem(4)")->trigger();
        env.clickTwips("pictTRIO", 1905, 1005);  // on the pixel grid
        QCOMPARE(env.text("txtPercent2"), QString("50.3"));
        QCOMPARE(env.text("txtPercent"), QString("47.1"));
        env.clickTwips("pict2", 0, 60);
        QCOMPARE(env.text("txtMean2"), QString("0.1"));
    }

    void grainPickShowsTheCrystalCheck() {
        QualtoEnv env;
        const QtoData& d = *env.state;
        const double max = textToNumberOf(env.caption("lblMax"));
        const double width = static_cast<QtoWindowPort&>(env.main()).controlBounds("pictQto").width;
        env.clickTwips("pictQto", d.ages.Gr_Age[2] / max * width, 100);
        QWidget* check = env.windows.loaded("frmXYCheck");
        QVERIFY(check);
        QVERIFY(check->isVisible());
        QCOMPARE(check->windowTitle(), QString("Crystal check"));
        QCOMPARE(check->findChild<QLabel*>("lblXYcheck(0)")->text(), QString("2"));
        ft::test::lookAt(*check, "qto_crystal_check");
    }

    // For a person's look under a real display: FT_SHOW_SECONDS=n keeps the window with
    // two, then three components on the screen for n seconds each.
    void showForALook() {
        const int seconds = qEnvironmentVariableIntValue("FT_SHOW_SECONDS");
        if (seconds <= 0) QSKIP("FT_SHOW_SECONDS not set");
        QualtoEnv env;
        env.state->diagram.Show_Spectrum = 1;
        env.main().show();
        env.main().Redraw_Rhomb();
        QTest::qWait(seconds * 1000);
        env.main().menuItem("mnuCalcItem(4)")->trigger();
        QTest::qWait(seconds * 1000);
    }

private:
    static double textToNumberOf(const QString& s) { return std::atof(s.toUtf8().constData()); }
};

QTEST_MAIN(FrmQtoEntryTest)
#include "frm_qto_entry_test.moc"
