// The statistics windows in the program: opened from the main window's menus on the
// 40-grain two-age sample. Expected panel values from tests/tools/statistics_reference.py.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "sarvel/statistics/ui/frm_accu.h"
#include "sarvel/statistics/ui/frm_chi_sq.h"
#include "sarvel/statistics/ui/frm_pearson.h"
#include "sarvel/statistics/ui/statistics_windows.h"
#include "tests/support/main_window_env.h"

namespace ft {

namespace {

// Every expected panel value, grid row and age in these tests holds only for this 40-grain file.
std::string twoAgesPath() { return std::string(FT_TEST_DATA_DIR) + "/statistics/two_ages_40.apa"; }

// The statistics windows are registered before start() so that their menu items reach them. The
// file dialog's answer is queued before File item 1 is clicked, so each test begins with the
// sample loaded and no statistics window open.
struct StatEnv : mainenv::Env {
    StatEnv() {
        registerStatisticsWindows(ctx);
        start();
        services.fileDialog.choose(twoAgesPath());
        click("mnuFileItem(1)");
    }
    // qobject_cast gives null when the named window is not loaded or is of another class, so
    // callers check the pointer before use.
    FrmChiSq* chi() { return qobject_cast<FrmChiSq*>(windows.loaded("frmCHI_SQ")); }
    FrmAccu* accu() { return qobject_cast<FrmAccu*>(windows.loaded("frmAccu")); }
    FrmPearson* pearson() { return qobject_cast<FrmPearson*>(windows.loaded("frmPearson")); }
};

// Whether a pixel of the colour lies within two pixels of (x, y) twips of the box.
bool colourNear(const PictureBox& box, double xTwips, double yTwips, QColor colour) {
    const QImage img = box.image();
    // Twips become pixels at 15 per pixel, rounded to nearest: 1507 twips gives 100.97, so pixel
    // 100, and 1508 gives 101.03, so pixel 101.
    const int cx = static_cast<int>(xTwips / 15 + 0.5), cy = static_cast<int>(yTwips / 15 + 0.5);
    // Searching a 5 by 5 block absorbs rounding in the drawing, and valid() skips pixels past the
    // image's edges.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (img.valid(cx + dx, cy + dy) && img.pixelColor(cx + dx, cy + dy) == colour) return true;
    return false;
}

}  // namespace

class StatisticsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void sampleOpens() {
        StatEnv env;
        // These are the panel values after loading; the reject test expects them to change to 59.0
        // and 501.
        QCOMPARE(env.text("lblData(20)"), std::string("54.0"));
        QCOMPARE(env.text("lblData(2)"), std::string("512"));
    }

    // The five youngest crystals (8, 26, 15, 38, 23) go; the panel follows at once.
    void rejectYoungGroupChangesThePanel() {
        StatEnv env;
        env.click("mnuCalcItem(4)");
        FrmChiSq* w = env.chi();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Chi-Square Age"));
        auto* grid = qobject_cast<QTableWidget*>(w->control("Grid2"));
        const char* youngest[5] = {"8", "26", "15", "38", "23"};
        // The grid lists crystals youngest first. Row 40 comes after the 40 crystals and is empty,
        // so the table has rows to spare.
        for (int r = 0; r < 5; ++r) QCOMPARE(grid->item(r, 0)->text(), QString(youngest[r]));
        QCOMPARE(grid->item(40, 0)->text(), QString());
        QTest::keyClicks(qobject_cast<QLineEdit*>(w->control("txtNreject")), "5");
        QTest::mouseClick(qobject_cast<QPushButton*>(w->control("cmdReject")), Qt::LeftButton);
        QVERIFY(!env.shown("frmCHI_SQ"));
        // The panel shows the accepted count with the total in brackets, 40 - 5 = 35 of 40.
        QCOMPARE(env.text("lblData(0)"), std::string("35 (40)"));
        QCOMPARE(env.text("lblData(2)"), std::string("501"));
        QCOMPARE(env.text("lblData(3)"), std::string("1848"));
        QCOMPARE(env.text("lblData(20)"), std::string("59.0"));
        // Reject_Flag is indexed by crystal number, not by grid row.
        for (int c : {8, 26, 15, 38, 23}) QCOMPARE(env.state->grains.Reject_Flag[c], 1.0f);
    }

    void refusedEntryShowsTheMessageAndEmptiesTheBox() {
        StatEnv env;
        env.click("mnuCalcItem(4)");
        FrmChiSq* w = env.chi();
        auto* box = qobject_cast<QLineEdit*>(w->control("txtNold"));
        QTest::keyClicks(box, "41");
        QTest::mouseClick(qobject_cast<QPushButton*>(w->control("cmdRejectOld")), Qt::LeftButton);
        // 41 is more than the 40 crystals, so the entry is refused with a message whose title is
        // empty, not absent.
        QCOMPARE(env.services.messageBox.lastText(), std::string("The entered value is more than the number of crystals!"));
        QCOMPARE(env.services.messageBox.shown.back().title, std::optional<std::string>(""));
        QCOMPARE(box->text(), QString());
        QVERIFY(env.shown("frmCHI_SQ"));
        // Nothing is rejected: the window stays open and the accepted count is unchanged.
        QCOMPARE(env.state->grains.N_Accepted, 40);
    }

    // Restore: every crystal back, computed when the main window is next activated.
    void restoreRecomputesOnActivation() {
        StatEnv env;
        env.click("mnuCalcItem(4)");
        QTest::keyClicks(qobject_cast<QLineEdit*>(env.chi()->control("txtNreject")), "5");
        QTest::mouseClick(qobject_cast<QPushButton*>(env.chi()->control("cmdReject")), Qt::LeftButton);
        // This runs the deletions queued by deleteLater, so a window torn down by the reject is
        // gone before the menu opens chi-square again, and env.chi() returns the window loaded
        // now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.click("mnuCalcItem(4)");
        QTest::mouseClick(qobject_cast<QPushButton*>(env.chi()->control("cmdRestore")), Qt::LeftButton);
        QVERIFY(!env.shown("frmCHI_SQ"));
        // Restore only marks the sample for recalculation. The panel keeps the rejected value 59.0
        // until the main window is activated.
        QVERIFY(env.state->flags.Recalc_Pending);
        QCOMPARE(env.text("lblData(20)"), std::string("59.0"));
        env.main().Form_Activate();
        QCOMPARE(env.text("lblData(20)"), std::string("54.0"));
        // Once every crystal is back the count loses its bracketed total.
        QCOMPARE(env.text("lblData(0)"), std::string("40"));
    }

    // Restore leaves the X-Y plot options dialog as it is: shrinking it would hide its
    // OK and Cancel. (That dialog is not built yet; a stand-in takes its place.)
    void restoreKeepsTheXYOptionsDialog() {
        StatEnv env;
        env.stand("frmXYOptions");
        QWidget& xy = env.windows.window("frmXYOptions");
        // The dialog is sized in twips; a Restore that resized it would change size() from the
        // value taken before.
        resizeInTwips(&xy, 5000, 5904);
        const QSize before = xy.size();
        env.click("mnuCalcItem(4)");
        QTest::mouseClick(qobject_cast<QPushButton*>(env.chi()->control("cmdRestore")), Qt::LeftButton);
        QCOMPARE(xy.size(), before);
        QVERIFY(!xy.isVisible());
    }

    // Byte for byte as tests/tools/statistics_reference.py writes it: one line per crystal,
    // TAB-separated, CR at line ends.
    void copyPutsTheTable() {
        StatEnv env;
        env.click("mnuCalcItem(4)");
        QTest::mouseClick(qobject_cast<QPushButton*>(env.chi()->control("cmdCopy")), Qt::LeftButton);
        QFile expected(QString(FT_TEST_DATA_DIR) + "/statistics/two_ages_40_chi_copy.txt");
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(env.services.clipboard.content, expected.readAll().toStdString());
        // The clipboard is cleared exactly once before the table is put on it.
        QCOMPARE(env.services.clipboard.clears, 1);
        QVERIFY(env.shown("frmCHI_SQ"));
    }

    // The right button asks; Yes draws the plot again at 5 times the pooled age, No
    // leaves the window as it is.
    void accumulationScaleQuestion() {
        StatEnv env;
        env.click("mnuPlotItem(5)");
        FrmAccu* first = env.accu();
        QVERIFY(first && first->isVisible());
        auto* l2 = qobject_cast<QLabel*>(first->control("lblAccu2"));
        QCOMPARE(l2->text(), QString("54.01"));
        QCOMPARE(qobject_cast<QLabel*>(first->control("lblAccu1"))->text(), QString("40"));
        const double half = twipsRectOf(l2).top + twipsRectOf(l2).height / 2;
        // At scale 2 the pooled age sits halfway up the 3735-twip plot that starts 720 twips down:
        // 720 + 1867.5 = 2587.5, with 15 twips (one pixel) of slack.
        QVERIFY(std::abs(half - (720 + 3735 / 2.0)) <= 15);

        // The answer is queued before the click that raises the question.
        env.services.messageBox.answer(MsgAnswer::No);
        QTest::mouseClick(first->picture(), Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(env.services.messageBox.lastText(), std::string("Extend the vertical scale to 5 times of the pooled age?"));
        QCOMPARE(env.services.messageBox.shown.back().title, std::optional<std::string>("Vertical Scale"));
        QCOMPARE(env.services.messageBox.shown.back().buttons, MsgButtons::YesNo);
        QCOMPARE(env.state->accu.Accu_Scale, 2.0);
        // No leaves the scale at 2 and keeps the same window object.
        QCOMPARE(env.accu(), first);

        env.services.messageBox.answer(MsgAnswer::Yes);
        QTest::mouseClick(first->picture(), Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(env.state->accu.Accu_Scale, 5.0);
        FrmAccu* second = env.accu();
        // Yes unloads the window and builds a new one, so the pointer differs.
        QVERIFY(second && second != first && second->isVisible());
        auto* l2b = qobject_cast<QLabel*>(second->control("lblAccu2"));
        const double fifth = twipsRectOf(l2b).top + twipsRectOf(l2b).height / 2;
        // At 5 times the pooled age, the age sits a fifth of the way up: 720 + 3735 × 0.8 = 3708
        // twips.
        QVERIFY(std::abs(fifth - (720 + 3735 * 0.8)) <= 15);
        // The picture's scale height is -5 × 54.01 = -270.05; it is negative, so values grow
        // upward.
        QVERIFY(std::abs(second->picture()->scale().height + 5 * 54.01) < 0.01);

        env.services.messageBox.answer(MsgAnswer::Yes);
        QTest::mouseClick(second->picture(), Qt::RightButton, {}, QPoint(20, 20));
        // At scale 5 the same right click offers the way back, and Yes returns to 2.
        QCOMPARE(env.services.messageBox.lastText(), std::string("Contract the vertical scale to 2 times of the pooled age?"));
        QCOMPARE(env.state->accu.Accu_Scale, 2.0);
    }

    // The whole sample in light blue at its mapped point; a test adds a light red mark
    // at the point of the sample without its last crystal.
    void pearsonMarks() {
        StatEnv env;
        env.click("mnuPlotItem(6)");
        FrmPearson* w = env.pearson();
        QVERIFY(w && w->isVisible());
        auto* test = qobject_cast<QPushButton*>(w->control("cmdTest"));
        QCOMPARE(test->text(), QString("Test the distribution type by n-1 data"));
        QVERIFY(test->isEnabled());
        const auto map = [](double b1, double b2) {
            // This maps (b1, b2) to twips in the 2892 by 4801 picture. For the whole sample, b1 =
            // 0.3836 gives x ≈ 2892 × 0.2143 ≈ 620, and b2 = 2.2270 gives y ≈ 4801 × 0.1473 ≈ 707.
            return QPointF(2892 * (0.1372 + 0.201 * b1), 4801 * (0.0286 + 0.0967 * (b2 - 1)));
        };
        const QPointF whole = map(0.3836247346, 2.227034369);
        const QPointF left = map(0.3420716846, 2.15942976);
        const QColor lightBlue(0, 0, 255), lightRed(255, 0, 0);
        QVERIFY(colourNear(*w->picture(), whole.x() + 50, whole.y(), lightBlue));
        // Before any test no red lies near the left-out point; afterwards the blue mark is still
        // drawn.
        QVERIFY(!colourNear(*w->picture(), left.x() - 50, left.y(), lightRed));
        QTest::mouseClick(test, Qt::LeftButton);
        QVERIFY(colourNear(*w->picture(), left.x() - 50, left.y(), lightRed));
        QVERIFY(colourNear(*w->picture(), whole.x() + 50, whole.y(), lightBlue));
        // Each click tests one more crystal left out, and the caption names the next count.
        QCOMPARE(test->text(), QString("Test the distribution type by n-2 data"));
        for (int i = 0; i < 4; ++i) QTest::mouseClick(test, Qt::LeftButton);
        QVERIFY(!test->isEnabled());
        // After five tests in all the button is disabled and leaveOutN() reports 6.
        QCOMPARE(w->leaveOutN(), 6);
    }

    // Closing the sample hides the chi-square and accumulation windows and unloads the
    // Pearson diagram; the chi-square table outlives its window.
    void closingTheSample() {
        StatEnv env;
        env.click("mnuCalcItem(4)");
        env.click("mnuPlotItem(5)");
        env.click("mnuPlotItem(6)");
        env.click("mnuFileItem(2)");
        QVERIFY(!env.shown("frmCHI_SQ"));
        QVERIFY(!env.shown("frmAccu"));
        QVERIFY(!env.shown("frmPearson"));
        // Chi_Table keeps its values (8.0 at [1][1]) after its window is gone, so it does not
        // depend on the window being loaded.
        QCOMPARE(env.state->chiTable.Chi_Table[1][1], Value(8.0));
    }

    // The close box unloads a window: the next opening builds it afresh.
    void closeBoxUnloads() {
        StatEnv env;
        env.click("mnuPlotItem(5)");
        // QPointer turns null once the window is deleted, which shows that close() unloads rather
        // than hides.
        QPointer<FrmAccu> first = env.accu();
        first->close();
        // close() queues the deletion, so it must be run before the pointer can be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        env.click("mnuPlotItem(5)");
        QVERIFY(env.accu() && env.accu()->isVisible());
    }

    // Five equal ages once the last crystal is left out: no mark, and the button says why.
    void pearsonTestWithoutSpread() {
        mainenv::Env env;
        registerStatisticsWindows(env.ctx);
        env.start();
        env.services.fileDialog.choose(std::string(FT_TEST_DATA_DIR) + "/statistics/equal_ages_but_last.apa");
        env.click("mnuFileItem(1)");
        env.click("mnuPlotItem(6)");
        auto* w = qobject_cast<FrmPearson*>(env.windows.loaded("frmPearson"));
        auto* test = qobject_cast<QPushButton*>(w->control("cmdTest"));
        QVERIFY(test->isEnabled());
        const QImage before = w->picture()->image();
        QTest::mouseClick(test, Qt::LeftButton);
        // The image compared pixel for pixel before and after shows that no mark was drawn.
        QCOMPARE(w->picture()->image(), before);
        QCOMPARE(test->text(), QString("No mark by n-1 data: all ages equal\nTest the distribution type by n-2 data"));
        QVERIFY(test->isEnabled());  // 6 - 2 keeps four
        mainenv::saveScreenshot(*w, "frm_pearson_no_mark.png");
        QTest::mouseClick(test, Qt::LeftButton);
        QCOMPARE(w->picture()->image(), before);
        // The second refused test leaves one line, since no further test is offered, and disables
        // the button.
        QCOMPARE(test->text(), QString("No mark by n-2 data: all ages equal"));
        QVERIFY(!test->isEnabled());
    }

    // Looked at by a person: FT_SCREENSHOT_DIR set, the three windows are saved there.
    void screenshots() {
        StatEnv env;
        env.click("mnuCalcItem(4)");
        mainenv::saveScreenshot(*env.chi(), "frm_chi_sq.png");
        auto* grid = qobject_cast<QTableWidget*>(env.chi()->control("Grid2"));
        // Row 39 is the last crystal's row; scrolling there shows the end of the table.
        grid->scrollToItem(grid->item(39, 0));
        mainenv::saveScreenshot(*env.chi(), "frm_chi_sq_failing_rows.png");
        QTest::keyClicks(qobject_cast<QLineEdit*>(env.chi()->control("txtnCHI")), "24");
        QTest::mouseClick(qobject_cast<QPushButton*>(env.chi()->control("cmdPlot")), Qt::LeftButton);
        QVERIFY(!env.shown("frmCHI_SQ"));
        // Plotting from the chi-square window closes it and puts the count 24 into lblSP(3).
        QCOMPARE(env.text("lblSP(3)"), std::string("24"));
        env.click("mnuPlotItem(5)");
        mainenv::saveScreenshot(*env.accu(), "frm_accu.png");
        env.click("mnuPlotItem(6)");
        // Two tests put both marks in the Pearson screenshot.
        QTest::mouseClick(qobject_cast<QPushButton*>(env.pearson()->control("cmdTest")), Qt::LeftButton);
        QTest::mouseClick(qobject_cast<QPushButton*>(env.pearson()->control("cmdTest")), Qt::LeftButton);
        mainenv::saveScreenshot(*env.pearson(), "frm_pearson.png");
        mainenv::saveScreenshot(env.main(), "frm_main.png");
    }
};

}  // namespace ft

// QTEST_MAIN builds the QApplication and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ft::StatisticsWindowsTest)
#include "statistics_windows_test.moc"
