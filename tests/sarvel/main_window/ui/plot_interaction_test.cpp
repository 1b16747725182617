// The main window's X-Y, radial and length plots answering the user: a pick in the X-Y
// plot fills the grain-check window, typed axis maxima, grain numbers of the radial
// plot that do not pile up, Combine Files and the length files from their menus.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "sarvel/sample/core/startup.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "grain_tools/core/grain_check_design.h"
#include "sarvel/main_window/core/radial_geometry.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"
#include "platform/ui/twips.h"
#include "tests/support/main_window_env.h"

namespace ft {
namespace {

// Joins the FT_TEST_DATA_DIR build macro with a path relative to it, such as "lengths/stage.txt".
std::string data(const char* path) { return std::string(FT_TEST_DATA_DIR) + "/" + path; }

// The program started in a folder without settings, with the settings the sample needs.
struct Program : mainenv::Env {
    // The settings go into the shared state before main().show(), so the window's first drawing
    // already uses them; Irr_Last is 0, the slot whose code and Nd are filled here.
    Program() : mainenv::Env(QDir::tempPath().toStdString()) {
        Settings_Record& s = state->settings;
        s.Glass_U = {0, 39, 50, 12, 1, 2, 3};
        s.Range_Ratio = {0, 1, 1, 1};
        s.Age_Prompt = 1;
        s.Weight_Prompt = 1;
        s.RAD_Labels = 1;
        s.Bar_Width = 10;
        s.Irr_Code[0] = "IRR-2021-1";  // the sample's irradiation
        s.Irr_Nd[0] = 5210;
        s.Irr_Last = 0;
        state->calibration.Geom_Factor = 0.5;
        state->calibration.Grid_Area_Set = 100;
        main().show();
    }
    // Goes through the menu's QAction as a user would, and fails first if the item is missing or
    // disabled, since a disabled item could not be clicked.
    void trigger(const char* item) {
        QAction* a = main().menuItem(item);
        QVERIFY2(a && a->isEnabled(), item);
        a->trigger();
    }
    // Data_State 2 is what a successful open must leave, and the empty message list shows that no
    // error or question came up on the way.
    void openSample() {
        services.fileDialog.choose(data("main_window/sample_a.apa"));
        trigger("mnuFileItem(1)");
        QCOMPARE(state->flags.Data_State, 2);
        QVERIFY(services.messageBox.shown.empty());
    }
};

// Run-time grain-number labels of the radial plot that still exist.
int grainNumberLabels(FrmMainWindow& w) {
    // Labels removed with deleteLater stay children of the picture box until the deferred-delete
    // events run; without this flush, old labels would be counted too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QLabel* l : w.pictureBox("pictRAD")->findChildren<QLabel*>())
        if (l->objectName().startsWith("lblRL(")) ++n;
    return n;
}

class PlotInteractionTest : public QObject {
    Q_OBJECT
private slots:
    void pickFillsTheGrainCheckWindow() {
        Program p;
        p.openSample();
        FrmMainWindow& w = p.main();
        PictureBox* xy = w.pictureBox("pictXY");
        const XY_Plot_Data& d = p.state->xyData;
        const double x5 = d.XY_Val_X[5].toNumber(), y5 = d.XY_Val_Y[5].toNumber();
        // No grain before grain 5 lies within 3 % of the axes of its point.
        const ScaleRect s = xy->scale();
        // Only grains 1 to 4 are checked, with the scale's width and top as the axis spans; a
        // close neighbour among them could make the pick name a grain other than 5.
        for (int i = 1; i < 5; ++i)
            QVERIFY(std::fabs(d.XY_Val_X[i].toNumber() - x5) >= 0.03 * s.width ||
                    std::fabs(d.XY_Val_Y[i].toNumber() - y5) >= 0.03 * s.top);
        // toWidget turns plot values into widget pixels, so the click lands on grain 5's symbol.
        QTest::mouseClick(xy, Qt::LeftButton, {}, xy->toWidget(x5, y5));
        QWidget* check = p.windows.loaded("frmXYCheck");
        QVERIFY(check && check->isVisible());
        QCOMPARE(check->windowTitle(), QString("XY point check"));
        const auto value = [&](int k) {
            return check->findChild<QLabel*>(QString("lblXYcheck(%1)").arg(k))->text();
        };
        // Fields 0 to 3 hold the grain number and the picked grain's values as the window formats
        // them; 60.0 keeps one decimal.
        QCOMPARE(value(0), QString("5"));
        QCOMPARE(value(1), QString("20"));
        QCOMPARE(value(2), QString("41"));
        QCOMPARE(value(3), QString("60.0"));
        QCOMPARE(check->findChild<QLabel*>("lblXYpoint(7)")->text(), QString("Lenght"));
        ft::test::lookAt(*check, "xy_check.png");

        // Close unloads it; the next pick builds it again.
        QTest::mouseClick(check->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        // cmdClose leaves a deferred delete; the flush lets the registry see the window as gone
        // before the next pick has to rebuild it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!p.windows.isLoaded("frmXYCheck"));
        const double x1 = d.XY_Val_X[1].toNumber(), y1 = d.XY_Val_Y[1].toNumber();
        QTest::mouseClick(xy, Qt::LeftButton, {}, xy->toWidget(x1, y1));
        QVERIFY(p.windows.isLoaded("frmXYCheck"));
        QCOMPARE(p.windows.loaded("frmXYCheck")->findChild<QLabel*>("lblXYcheck(0)")->text(), QString("1"));
    }

    // The grain-check window is its design table: every control in its place, with its
    // caption and font, as both programs' grain-check windows are made.
    void grainCheckWindowIsItsDesign() {
        // The window is taken from the registry with no sample loaded, so only its built layout is
        // compared with xyPointCheckDesign().
        Program p;
        QWidget& check = p.windows.window("frmXYCheck");
        const WindowDesign& design = xyPointCheckDesign();
        QCOMPARE(check.windowTitle().toStdString(), design.caption);
        for (const ControlDesign& d : design.controls) {
            auto* c = check.findChild<QWidget*>(QString::fromStdString(d.name));
            QVERIFY2(c, d.name.c_str());
            const TwipsRect r = twipsRectOf(c);
            // Places are compared in twips with a tolerance below 15, which is one pixel at 96 dpi
            // (1440 / 96 = 15), so rounding to whole pixels still passes.
            QVERIFY2(std::fabs(r.left - d.left) < 15 && std::fabs(r.top - d.top) < 15, d.name.c_str());
            QVERIFY2(std::fabs(r.width - d.width) < 15 && std::fabs(r.height - d.height) < 15, d.name.c_str());
            QVERIFY2(c->font() == designFont(d.font), d.name.c_str());
            // Only labels have their captions compared; other controls are checked for place, size
            // and font alone.
            if (auto* l = qobject_cast<QLabel*>(c)) QCOMPARE(l->text().toStdString(), d.caption);
        }
    }

    void typedAxisMaximum() {
        Program p;
        p.openSample();
        FrmMainWindow& w = p.main();
        QLabel* lblX = w.label("lblX");
        const QString before = lblX->text();
        // Clicking the axis label swaps it for the txtXMaxInp box, which holds the same text, and
        // disables the plot until the edit ends.
        QTest::mouseClick(lblX, Qt::LeftButton);
        auto* box = qobject_cast<QLineEdit*>(w.control("txtXMaxInp"));
        QVERIFY(box->isVisible());
        QVERIFY(lblX->isHidden());
        QCOMPARE(box->text(), before);
        QVERIFY(!w.pictureBox("pictXY")->isEnabled());
        QVERIFY(w.control("lblXNew")->isVisible());

        // Zero is refused as not positive: the message is shown, and the box stays open, emptied
        // for another try.
        box->clear();
        QTest::keyClicks(box, "0");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(p.services.messageBox.lastText(), std::string("The entered value is not a positive number!"));
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString());

        // A valid value ends the edit: the label comes back with the typed text, and the plot's
        // scale width becomes that maximum.
        QTest::keyClicks(box, "2.5");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->isHidden());
        QVERIFY(lblX->isVisible());
        QCOMPARE(lblX->text(), QString("2.5"));
        QCOMPARE(w.pictureBox("pictXY")->scale().width, 2.5);
        QVERIFY(w.pictureBox("pictXY")->isEnabled());
    }

    void grainNumbersDoNotPileUp() {
        Program p;
        p.openSample();
        FrmMainWindow& w = p.main();
        // Six lblRL labels exist after opening; plotting twice more must leave six, so each plot
        // has to remove the labels of the one before.
        QCOMPARE(grainNumberLabels(w), 6);
        w.RADIALplot();
        w.RADIALplot();
        QCOMPARE(grainNumberLabels(w), 6);
        QCOMPARE(w.label("lblRL(6)")->text(), QString("6"));
        QVERIFY(w.label("lblRL(6)")->isVisible());
        QCOMPARE(w.label("lblRL(6)")->font().pointSizeF(), 8.0);
        // The symbol of grain 1 is drawn where the model puts it.
        const Radial_Model& m = p.state->radial;
        const Point pt = radial::position(m.RAD_X[1], m.RAD_Y[1], m.RAD_X_Max, m.RAD_Y_Range);
        PictureBox* rad = w.pictureBox("pictRAD");
        // The frame width is taken off because the picture's image starts inside the frame; a
        // pixel darker than mid-grey (qGray below 128) marks the symbol.
        const QPoint px = rad->toWidget(pt.x, pt.y) - QPoint(rad->frameWidth(), rad->frameWidth());
        QVERIFY(qGray(rad->image().pixel(px)) < 128);

        // Turning RAD_Labels off and plotting again must drop every run-time label and hide
        // lblRL(1), one of the labels that remain.
        p.state->settings.RAD_Labels = 0;
        w.RADIALplot();
        QCOMPARE(grainNumberLabels(w), 2);  // the two of the design
        QVERIFY(w.label("lblRL(1)")->isHidden());
    }

    void combineFilesEndToEnd() {
        Program p;
        p.openSample();
        FrmMainWindow& w = p.main();
        // mnuCompareItem(0) opens the chosen file as the second sample; its window shows only the
        // header, with cmdSave hidden.
        p.services.fileDialog.choose(data("second/second_current.apa"));
        p.trigger("mnuCompareItem(0)");
        auto* second = p.windows.loaded("frmSecond");
        QVERIFY(second && second->isVisible());
        QVERIFY(second->findChild<QPushButton*>("cmdSave")->isHidden());
        QVERIFY(p.state->second.Second_Header_Only);
        // The zeta and RhoD questions of the comparison: go ahead.
        for (int k = 0; k < 3; ++k) p.services.messageBox.answer(MsgAnswer::Yes);
        // Three Yes answers are queued before OK is pressed, for the fake message box to give to
        // each question in turn.
        QTest::mouseClick(second->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        // After OK, Data_State must be 3 and N_Crystals_First must equal the six grains of the
        // first sample.
        QCOMPARE(p.state->flags.Data_State, 3);
        QVERIFY(p.state->second.N_Crystals_First == 6);
        ft::test::lookAt(w, "main_window_second_sample.png");

        // Combining leaves an unsaved file named UNSAVED.apa whose composite keeps the first
        // sample's 6 grains; it clears the second sample's count, disables the combine item and
        // enables mnuFileItem(3).
        p.trigger("mnuCompareItem(1)");
        QCOMPARE(p.state->files.Data_File_Name, std::string("UNSAVED.apa"));
        QCOMPARE(p.state->second.N_Crystals_First, 0);
        QCOMPARE(p.state->composite.Comp_N_First, 6);
        QVERIFY(!w.menuItem("mnuCompareItem(1)")->isEnabled());
        QVERIFY(w.menuItem("mnuFileItem(3)")->isEnabled());
    }

    void lengthFileEndToEnd() {
        Program p;
        p.openSample();
        FrmMainWindow& w = p.main();
        p.services.fileDialog.choose(data("lengths/stage.txt"));
        p.trigger("mnuLengthItem(2)");
        // stage.txt holds five lengths; loading them shows pictLen and fills the statistic labels.
        QCOMPARE(p.state->lengths.N_Lengths, 5);
        QVERIFY(w.control("pictLen")->isVisible());
        QCOMPARE(w.label("lblLENn")->text(), QString("n: 5"));
        // Mean 10.25 shown as 10.3; deviations from 10.3: s.d. 6.23, s.e. 2.79.
        QCOMPARE(w.label("lblLENaver")->text(), QString::fromUtf8("10.3 \xC2\xB1 6.2 \xC2\xB5m"));
        QCOMPARE(w.label("lblLENse")->text(), QString("s.e.: 2.8"));
        QCOMPARE(w.label("lblLENfile")->text(), QString("stage.txt"));
        // While lengths are loaded, mnuFileItem(14) is disabled and mnuFileItem(15) and
        // mnuPlotItem(3) are enabled; the refused-file test below expects the opposite.
        QVERIFY(!w.menuItem("mnuFileItem(14)")->isEnabled());
        QVERIFY(w.menuItem("mnuFileItem(15)")->isEnabled());
        QVERIFY(w.menuItem("mnuPlotItem(3)")->isEnabled());
        ft::test::lookAt(w, "main_window_lengths.png");

        // mnuFileItem(15) drops the lengths and hides their plot again.
        p.trigger("mnuFileItem(15)");
        QCOMPARE(p.state->lengths.N_Lengths, 0);
        QVERIFY(w.control("pictLen")->isHidden());
    }

    // A refused length file: its message, and the window as before the command.
    void lengthFileReadErrorChangesNothing() {
        Program p;
        p.openSample();
        FrmMainWindow& w = p.main();
        const std::string path = data("lengths/stage_beyond_range.txt");
        p.services.fileDialog.choose(path);
        p.trigger("mnuLengthItem(2)");
        // Exactly one message, and it names the full path chosen in the dialog.
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t(1));
        QCOMPARE(p.services.messageBox.lastText(),
                 "Error occurred while trying to load file: " + path + " , please retry or check the file.");
        QCOMPARE(p.state->lengths.N_Lengths, 0);
        QVERIFY(w.control("pictLen")->isHidden());
        // The empty lblLENn and the menu states are those of a window that never had lengths.
        QCOMPARE(w.label("lblLENn")->text(), QString());
        QVERIFY(w.menuItem("mnuFileItem(14)")->isEnabled());
        QVERIFY(!w.menuItem("mnuFileItem(15)")->isEnabled());
        QVERIFY(!w.menuItem("mnuPlotItem(3)")->isEnabled());
    }

    void bigRadialPlotScreenshot() {
        Program p;
        p.openSample();
        FrmMainWindow& w = p.main();
        // RAD_Big is read at the next RADIALplot: when set, the plot shows the cover and widens
        // pictRAD to 6500 twips, 6500 / 15 = 433 pixels by integer division; when cleared, the
        // cover is hidden again.
        p.state->radOptions.RAD_Big = 1;
        w.RADIALplot();
        QVERIFY(w.control("pictBigCover")->isVisible());
        QCOMPARE(w.control("pictRAD")->width(), 6500 / 15);
        ft::test::lookAt(w, "radial_big.png");
        p.state->radOptions.RAD_Big = 0;
        w.RADIALplot();
        QVERIFY(w.control("pictBigCover")->isHidden());
        ft::test::lookAt(w, "radial.png");
    }
};

}  // namespace
}  // namespace ft

QTEST_MAIN(ft::PlotInteractionTest)
#include "plot_interaction_test.moc"
