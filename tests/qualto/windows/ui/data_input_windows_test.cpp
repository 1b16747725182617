// Qualto's data input through its windows: BINOMFIT and MacTrack files through the
// Import menu, and the paste window from Edit: ten pairs pasted, checked in the grid and
// taken by OK, a refused paste, Close.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "tests/support/qualto/qualto_env.h"
#include "tests/support/readable_widgets.h"

using namespace ft;
using namespace ft::qto;
using namespace ft::qto::testing;

namespace {

// A header line, then ten value and error pairs with CRLF line ends: k = 1 gives "10.5\t1" and k =
// 10 gives "100.5\t10".
std::string tenPairs() {
    std::string text = "Lake\tS-1\r\n";
    for (int k = 1; k <= 10; ++k) text += std::to_string(10 * k) + ".5\t" + std::to_string(k) + "\r\n";
    return text;
}

}  // namespace

// Every slot builds its own QualtoEnv, so no state, message or window passes from one slot to the
// next.
class DataInputWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void binomfitImportLoadsAndDraws() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("binomfit_comments.ftz"));
        env.trigger("mnuImportItem(2)");
        QCOMPARE(env.test.messageBox.shown.size(), std::size_t(1));
        // rfind from position 0 tests only whether the message starts with this text.
        QVERIFY(env.test.messageBox.shown[0].text.rfind("This file does not contain:", 0) == 0);
        QCOMPARE(env.state->ages.N_Crystals, 3);
        // lblData(0) shows the grain count and lblWhat(1) the sample's name. After the load,
        // mnuFileItem(1) is disabled and mnuFileItem(2) enabled.
        QCOMPARE(env.caption("lblData(0)"), QString("3"));
        QCOMPARE(env.caption("lblWhat(1)"), QString("Test sample FCT"));
        QVERIFY(!env.main().menuItem("mnuFileItem(1)")->isEnabled());
        QVERIFY(env.main().menuItem("mnuFileItem(2)")->isEnabled());
    }

    void macTrackImportHandsTheSampleToTheEditor() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("mactrack_zircon.txt"));
        env.trigger("mnuImportItem(3)");
        QCOMPARE(env.test.messageBox.shown.size(), std::size_t(1));
        QVERIFY(env.test.messageBox.shown[0].text.find("MACTRACK-type data file!") != std::string::npos);
        QCOMPARE(env.state->ages.N_Crystals, 3);
        QVERIFY(env.state->flags.Edit_Request);
        QVERIFY(env.main().menuItem("mnuFileItem(2)")->isEnabled());
        // The cast reaches the port's isEnabled, which takes a control name. The name is qualified
        // with the editor window, so the check reads a control of frmDATA_IN through the main
        // window.
        QVERIFY(static_cast<QtoWindowPort&>(env.main()).isEnabled("frmDATA_IN.comboIrr"));
    }

    void tenPairsArePastedCheckedAndTakenByOk() {
        QualtoEnv env(true);
        env.trigger("mnuEditPaste");
        QVERIFY(env.paste());
        QCOMPARE(env.paste()->windowTitle(), QString("Paste"));
        // OK stays disabled until a paste has filled the grid.
        QVERIFY(!env.pasteButton("cmdOK")->isEnabled());
        env.test.clipboard.content = tenPairs();
        env.pasteButton("cmdPaste")->click();
        QVERIFY(env.test.messageBox.shown.empty());
        QCOMPARE(env.paste()->findChild<QLabel*>("lblN")->text(), QString("N = 10"));
        QVERIFY(env.pasteButton("cmdOK")->isEnabled());
        QTableWidget* grid = env.paste()->grid();
        // The header line is not a grid row: the first row holds the first pair, 10.5, and there
        // is no eleventh row.
        QCOMPARE(grid->item(0, 0)->text(), QString("10.5"));
        QCOMPARE(grid->item(9, 1)->text(), QString("10"));
        QVERIFY(!grid->item(10, 0));
        screenshot(env.paste(), "qualto-paste");
        env.pasteButton("cmdOK")->click();
        // The window's close takes effect only once events are processed, so before this paste()
        // could still find it.
        QCoreApplication::processEvents();
        QVERIFY(!env.paste());
        QCOMPARE(env.state->ages.N_Crystals, 10);
        // Taking the paste sets Data_State to 2, names the sample Untitled.dat (padded with two
        // spaces each side) and disables a second paste.
        QCOMPARE(env.state->flags.Data_State, 2);
        QCOMPARE(env.caption("lblData(0)"), QString("10"));
        QCOMPARE(env.caption("lblWhat(0)"), QString("  Untitled.dat  "));
        QVERIFY(!env.main().menuItem("mnuEditPaste")->isEnabled());
    }

    // Values and errors of five whole digits and three decimals (the paste takes no
    // negative value) read whole in the paste window's grid.
    void theWidestPastedPairsReadWhole() {
        QualtoEnv env(true);
        env.trigger("mnuEditPaste");
        env.test.clipboard.content = "Lake\tS-1\r\n99999.999\t99999.999\r\n";
        // Nine short pairs follow the widest one to bring the count to ten, as the first paste
        // test has.
        for (int k = 1; k <= 9; ++k) env.test.clipboard.content += std::to_string(10 * k) + ".5\t1.3\r\n";
        env.pasteButton("cmdPaste")->click();
        QCOMPARE(env.paste()->findChild<QLabel*>("lblN")->text(), QString("N = 10"));
        QTableWidget* grid = env.paste()->grid();
        QCOMPARE(grid->item(0, 0)->text(), QString("99999.999"));
        // Lets the grid finish its layout, so the cut-off check measures the cells as shown.
        QCoreApplication::processEvents();
        std::string cut;
        // Each cell whose text does not fit is listed. The list is joined into the failure message
        // so a failure names the cut cells.
        for (const std::string& c : ft::test::gridCellsCutOff(*grid, {0, 1})) cut += " " + c;
        QVERIFY2(cut.empty(), cut.c_str());
        screenshot(env.paste(), "qualto-paste-widest");
    }

    void aRefusedPasteShowsNothingAndCloseKeepsTheWindowsState() {
        QualtoEnv env(true);
        env.trigger("mnuEditPaste");
        // The second pair has the value -3, which the paste refuses as a whole: one message, N =
        // 0, an empty grid and OK disabled.
        env.test.clipboard.content = "S\tN\r\n1\t2\r\n-3\t4\r\n5\t6\r\n";
        env.pasteButton("cmdPaste")->click();
        QCOMPARE(env.test.messageBox.shown.size(), std::size_t(1));
        QCOMPARE(env.paste()->findChild<QLabel*>("lblN")->text(), QString("N = 0"));
        QVERIFY(!env.pasteButton("cmdOK")->isEnabled());
        screenshot(env.paste(), "qualto-paste-refused");
        QVERIFY(!env.paste()->grid()->item(0, 0));
        env.pasteButton("cmdClose")->click();
        QCoreApplication::processEvents();
        QVERIFY(!env.paste());
        // Close after a refusal leaves the state as it was before the paste: no grains and
        // Data_State 0.
        QCOMPARE(env.state->ages.N_Crystals, 0);
        QCOMPARE(env.state->flags.Data_State, 0);
    }

    void generalEditorEditsACsvSampleAndOkRedraws() {
        QualtoEnv env(true);
        env.openGeneralEditor();
        QTableWidget* grid = env.general()->grid();
        QCOMPARE(grid->item(0, 1)->text(), QString("12.5"));
        QCOMPARE(grid->item(1, 0)->text(), QString("comment, with a comma"));
        QCOMPARE(env.general()->findChild<QLabel*>("lblRizsa(15)")->text(), QString("csv_titles.csv"));
        // typeInto counts rows and columns from 1, so this edits grid cell (0, 1). The letter and
        // the second point are dropped, leaving "47.5".
        env.typeInto(1, 2, "4a7.5");  // a letter does nothing
        QTest::keyClick(grid, '.');    // a second point is refused
        QCOMPARE(grid->item(0, 1)->text(), QString("47.5"));
        screenshot(env.general(), "qualto-general-editor");
        env.generalButton("cmdOK")->click();
        QCoreApplication::processEvents();
        QVERIFY(!env.general());
        QCOMPARE(env.state->ages.Gr_Age[1], 47.5);
        // 47.5 is the largest of the five values, so it sorts to the last place, 5.
        QCOMPARE(env.state->ages.Age_Sorted[5], 47.5);
        QCOMPARE(env.state->ages.N_Crystals, 5);
        // The row whose value is 0 is pointed out, not dropped.
        QCOMPARE(env.test.messageBox.lastText(), std::string("Row 3 has the value 0. An empty value is taken as 0."));
        QCOMPARE(env.caption("lblData(0)"), QString("5"));
    }

    void generalEditorOkOnUnchangedZeroRowsKeepsEveryRow() {
        // Row 3 is "0.000,0.000", row 17 has the error 0: all 40 rows are data.
        QualtoEnv env(true);
        env.openGeneralEditor("csv_zero_rows.csv");
        QCOMPARE(env.state->ages.N_Crystals, 40);
        QTableWidget* grid = env.general()->grid();
        QCOMPARE(grid->item(2, 1)->text(), QString("0"));
        QCOMPARE(grid->item(2, 2)->text(), QString("0"));
        QCOMPARE(grid->item(16, 2)->text(), QString("0"));
        QCOMPARE(env.general()->findChild<QLabel*>("lblSum(2)")->text(), QString("40"));
        // Passing the zero cells with the arrow keys changes nothing.
        grid->setCurrentCell(1, 1);
        // Down, Right, Down, Left and Up pass over the zero cells of row 3 and end back on the
        // starting cell.
        for (auto key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
            QTest::keyClick(grid, key);
        QCOMPARE(grid->item(2, 1)->text(), QString("0"));
        QCOMPARE(grid->item(2, 2)->text(), QString("0"));
        QCOMPARE(env.general()->findChild<QLabel*>("lblSum(2)")->text(), QString("40"));
        // OK is inside the window as it opens.
        QVERIFY(env.general()->rect().contains(env.generalButton("cmdOK")->geometry()));
        QVERIFY(env.general()->rect().contains(env.generalButton("cmdCancel")->geometry()));
        screenshot(env.general(), "qualto-general-editor-zero-rows");
        env.generalButton("cmdOK")->click();
        QCoreApplication::processEvents();
        QVERIFY(!env.general());
        // OK reports the zero row with a message and keeps it: the count stays 40.
        QCOMPARE(env.test.messageBox.lastText(), std::string("Row 3 has the value 0. An empty value is taken as 0."));
        QCOMPARE(env.state->ages.N_Crystals, 40);
        QCOMPARE(env.caption("lblData(0)"), QString("40"));
        for (int i = 1; i <= 40; ++i) {
            const double value = i == 3 ? 0 : 10 + 1.25 * i;
            // The expected values follow the fixture's pattern. Grain 1 is 11.25 with error 0.75,
            // grain 4 is 15 with error 0.5, grain 3 is 0 with error 0, and grain 17 has error 0.
            const double error = i == 3 || i == 17 ? 0 : 0.5 + (i % 4) * 0.25;
            QCOMPARE(env.state->ages.Gr_Age[i], value);
            QCOMPARE(env.state->ages.Gr_Age_Err[i], error);
        }
        QCOMPARE(QString::fromStdString(env.state->grains.Gr_Comment[17].toText()), QString("no error"));
    }

    // At the size it opens with the grid shows the comment, the value and the error
    // whole, without scrolling sideways: values and errors of five whole digits, three
    // decimals and a sign, comments of a few words; the header boxes hold a
    // stratigraphy of several words. An enlarged window enlarges the grid.
    void generalEditorShowsEveryColumnWholeAndGrowsWithTheWindow_data() {
        // Each file is one data row of the test below, named after the file.
        QTest::addColumn<QString>("file");
        for (const char* f : {"csv_widest.csv", "csv_titles.csv", "csv_long_titles.csv"}) QTest::newRow(f) << QString(f);
    }
    void generalEditorShowsEveryColumnWholeAndGrowsWithTheWindow() {
        QFETCH(QString, file);
        QualtoEnv env(true);
        env.openGeneralEditor(file.toStdString().c_str());
        QTableWidget* grid = env.general()->grid();
        if (file == "csv_widest.csv") {
            QCOMPARE(grid->item(0, 1)->text(), QString("-99999.999"));
            QCOMPARE(grid->item(1, 2)->text(), QString("99999.999"));
        }
        QCoreApplication::processEvents();
        // A failure lists every cut cell and, when the horizontal scroll bar shows, adds "scrolls
        // sideways". The text says whether the window was as opened or enlarged.
        const auto readsWhole = [&](const char* when) {
            std::string faults;
            for (const std::string& cut : ft::test::gridCellsCutOff(*grid, {0, 1, 2})) faults += " " + cut;
            if (grid->horizontalScrollBar()->isVisible()) faults += " scrolls sideways";
            QVERIFY2(faults.empty(), (std::string(when) + ":" + faults).c_str());
        };
        readsWhole("as opened");
        const std::string shot = "qualto-general-editor-" + file.section('.', 0, 0).toStdString();
        screenshot(env.general(), shot.c_str());
        const QSize opened = grid->size();
        env.general()->resize(env.general()->size() + QSize(200, 120));
        QCoreApplication::processEvents();
        // The grid must grow by exactly what the window grew, 200 by 120, so all the extra room
        // goes to the grid.
        QCOMPARE(grid->size(), opened + QSize(200, 120));
        readsWhole("enlarged");
        QVERIFY(env.general()->rect().contains(env.generalButton("cmdOK")->geometry()));
        screenshot(env.general(), (shot + "-enlarged").c_str());
    }

    void generalEditorDeletesByNumber() {
        QualtoEnv env(true);
        env.openGeneralEditor();
        env.generalButton("cmdDelete")->click();
        auto* number = env.general()->findChild<QLineEdit*>("txtDelNumber");
        QVERIFY(number->isVisible());
        // OK is disabled while the delete number box is shown.
        QVERIFY(!env.generalButton("cmdOK")->isEnabled());
        screenshot(env.general(), "qualto-general-editor-deleting");
        QTest::keyClicks(number, "9");
        QTest::keyClick(number, Qt::Key_Return);
        // 9 is past the five grains: a message names the range and the box stays open.
        QCOMPARE(env.test.messageBox.lastText(), std::string("Crystal number must be between 1 and 5"));
        QVERIFY(number->isVisible());
        QTest::keyClicks(number, "1");
        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY(!number->isVisible());
        // Grain 1 is gone, the former second row, 8.25, now leads, and the count shows 4.
        QCOMPARE(env.general()->grid()->item(0, 1)->text(), QString("8.25"));
        QCOMPARE(env.general()->findChild<QLabel*>("lblSum(2)")->text(), QString("4"));
        env.generalButton("cmdOK")->click();
        QCoreApplication::processEvents();
        QCOMPARE(env.state->ages.N_Crystals, 4);
        QCOMPARE(env.state->ages.Gr_Age[1], 8.25);
    }

    void generalEditorCancelStoresNothing() {
        QualtoEnv env(true);
        env.openGeneralEditor();
        // A copy of the whole state taken before the edit, for a full comparison after Cancel.
        const auto before = std::make_unique<QtoData>(*env.state);
        env.typeInto(1, 2, "99");
        env.generalButton("cmdCancel")->click();
        QCoreApplication::processEvents();
        QVERIFY(!env.general());
        QVERIFY(*env.state == *before);
        // Cancel empties the shared editor grid as well as leaving the state untouched.
        QCOMPARE(env.ctx.editorGrid->N_Rows, short(0));
    }
};

QTEST_MAIN(DataInputWindowsTest)
#include "data_input_windows_test.moc"
