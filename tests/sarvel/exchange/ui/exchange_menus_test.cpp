// The Import and Export menu commands of the exchange formats end to end: the main
// window's menu, the scripted file dialog, the option windows by their control names,
// the files written and the state left; and a summary-table run over three files.
#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "sarvel/exchange/core/summary_table.h"
#include "sarvel/exchange/ui/frm_export_options.h"
#include "sarvel/exchange/ui/frm_table.h"
#include "platform/ui/twips.h"
#include "tests/sarvel/exchange/core/exchange_test_support.h"
#include "tests/support/main_window_env.h"
#include "tests/support/temp_dir.h"

namespace ft {

using mainenv::Env;
using exchange_testing::dataFile;
using exchange_testing::readBytes;

namespace {

// The program with the exchange windows, started with the default settings.
struct ExchangeEnv : Env {
    // Every test builds its environment before calling start(), so the exchange windows are
    // registered and the stand call on frmDATA_IN is made before the main window exists.
    ExchangeEnv() {
        registerExchangeWindows(ctx);
        stand("frmDATA_IN");
    }
    // The path is queued before the click because the scripted dialog answers the next request
    // with it. The export tests rely on what this sample brings in: six grains, a proposed name
    // beginning sample_a and the Mecsek Hills locality.
    FrmMainWindow& startWithSample() {
        FrmMainWindow& w = start();
        services.fileDialog.choose(mainenv::samplePath());
        click("mnuFileItem(1)");
        return w;
    }
    // QVERIFY2 returns from this helper and not from the calling test, so a missing or disabled
    // button records a failure, skips the click and lets the test body run on.
    void clickButton(const char* window, const char* name) {
        QWidget& w = windows.window(window);
        auto* b = w.findChild<QAbstractButton*>(name);
        QVERIFY2(b, name);
        QVERIFY2(b->isEnabled(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Looks up the object name anywhere under the window and returns null when nothing matches.
    // Callers dereference the result directly.
    QWidget* child(const char* window, const char* name) { return windows.window(window).findChild<QWidget*>(name); }
    // Heights in whole screen pixels of 15 twips: 3820 twips read back as 3825.
    int heightInTwips(const char* window) {
        // Adding 7 before the integer division rounds to the nearest multiple of 15. For example,
        // 5352 gives 5359 / 15 = 357, so 5355. The tests round their expected design heights the
        // same way.
        const int h = static_cast<int>(twipsRectOf(&windows.window(window)).height);
        return (h + 7) / 15 * 15;
    }
    // An option button answers a click on its circle or its caption, at its left.
    void clickOption(const char* window, const char* name) {
        // A missing button makes QVERIFY2 return from the helper, so no click is sent. The click
        // lands 6 pixels from the left edge, halfway down.
        auto* o = windows.window(window).findChild<QRadioButton*>(name);
        QVERIFY2(o, name);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    }
};

// The returned text uses CRLF line ends. The locality is the first quoted field of the second
// line, and two grain lines follow the column names: Ns 10 and Ni 20, then Ns 20 and Ni 40. The
// last test reads the Ns total 10 + 20 = 30 back from lblData(2).
std::string sampleFile(const std::string& locality) {
    return "2,\"\",\"3.3 SV version\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"" + locality +
           "\",\"C-1\",\"granite\",\"Miocene\",\"IRR-2021-1\",\"JS\",\"5 Mar. 07\",\"Zeiss\",\"\",\"\",\"\",\"\"\r\n"
           "350,12.5,100,0.5,\"CN_5\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
           "\"Ns\",\"Ni\",\"Area\",\"Cl(wt%)\",\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\","
           "\"Goodness\",\"Comment\"\r\n10,20,10,,,,,,,,,\r\n20,40,10,,,,,,,,,\r\n";
}

}  // namespace

// QTEST_MAIN runs these slots in declaration order. Each slot builds its own ExchangeEnv, and its
// own TempDir where it writes files, so no state passes from one slot to the next.
class ExchangeMenusTest : public QObject {
    Q_OBJECT
private slots:
    void importMacTrackOpensTheEditor();
    void importBinomfitComputesTheSample();
    void importVasradComputesTheSample();
    void importOfABrokenFileLeavesTheProgramClosed();
    void exportAftSolveThroughItsWindow();
    void exportBinomfitAndSpectrum();
    void exportAftInvNeedsLengthsAndWarns();
    void exportHeFTyRefusesIncompleteData();
    void tableOverThreeFilesOneBroken();
    void afterATableAnyFileOpens();
};

// This MacTrack import, unlike the Binomfit and Vasrad imports below, stops at the data editor:
// nothing is computed, and frmDATA_IN is left showing with Edit_Request set.
void ExchangeMenusTest::importMacTrackOpensTheEditor() {
    ExchangeEnv env;
    FrmMainWindow& w = env.start();
    // The answer must be queued before the menu click, because the command's open request takes
    // it.
    env.services.fileDialog.choose(dataFile("mactrack_apatite.txt"));
    env.click("mnuImportItem(4)");
    // calls.at(0) is the first dialog request of this environment. The filter is caption and
    // pattern pairs joined by bars.
    QCOMPARE(env.services.fileDialog.calls.at(0).request.filter, std::string("All Files (*.*)|*.*|Text Files (*.txt)|*.txt"));
    QCOMPARE(env.state->grains.N_Crystals, 3);
    QCOMPARE(w.windowTitle().toStdString(), "SARVEL : " + dataFile("mactrack_apatite.txt"));
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QVERIFY(env.services.messageBox.lastText().find("MACTRACK-type") != std::string::npos);
    QVERIFY(env.state->flags.Edit_Request);
    QVERIFY(env.shown("frmDATA_IN"));
    // While the editor is open, mnuFileItem(5) is disabled but the Binomfit export under
    // mnuExportItem(5) is already enabled.
    QVERIFY(!w.menuItem("mnuFileItem(5)")->isEnabled());
    QVERIFY(w.menuItem("mnuExportItem(5)")->isEnabled());
    QCOMPARE(env.state->grains.Gr_Age[1], 0.0);  // nothing computed before the editor's OK
}

// Nd 278.0 is read from the file itself. The message only needs to start with the prefix, so the
// list of missing items after it is not pinned.
void ExchangeMenusTest::importBinomfitComputesTheSample() {
    ExchangeEnv env;
    FrmMainWindow& w = env.start();
    env.services.fileDialog.choose(dataFile("binomfit_two_comments.ftz"));
    env.click("mnuImportItem(3)");
    QCOMPARE(env.state->grains.N_Crystals, 3);
    QCOMPARE(env.state->calibration.Nd, 278.0);
    QVERIFY(env.services.messageBox.lastText().rfind("This file does not contain:", 0) == 0);
    QCOMPARE(w.windowTitle().toStdString(), "SARVEL : " + dataFile("binomfit_two_comments.ftz"));
    QVERIFY(env.state->grains.Gr_Age[1] > 0);  // the menu command computed the sample
    // This is the opposite of the MacTrack import: the sample is computed at once and the editor
    // stays hidden.
    QVERIFY(!env.shown("frmDATA_IN"));
}

// The import finds Nd by the file's irradiation code in the settings list, so the test appends an
// entry right after the last one in use before the click.
void ExchangeMenusTest::importVasradComputesTheSample() {
    ExchangeEnv env;
    env.start();
    Settings_Record& s = env.state->settings;  // the file's irradiation in the list: Nd is found
    s.Irr_Last += 1;
    s.Irr_Code[static_cast<std::size_t>(s.Irr_Last)] = "#IRR-2";
    s.Irr_Nd[static_cast<std::size_t>(s.Irr_Last)] = 4000;
    env.services.fileDialog.choose(dataFile("Avasrad.dat"));
    env.click("mnuImportItem(2)");
    // filterIndex 3 is the pattern entry that the open dialog starts on for this format.
    QCOMPARE(env.services.fileDialog.calls.at(0).request.filterIndex, 3);
    QCOMPARE(env.state->grains.N_Crystals, 3);
    QCOMPARE(env.state->calibration.Mineral_Name, std::string("Apatite"));
    QCOMPARE(env.state->header.Sample_Irr_Code, std::string("#IRR-2"));
    QCOMPARE(env.state->calibration.Nd, 4000.0);
    // The one message only warns about a missing type. The import still goes on to compute ages.
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QVERIFY(env.services.messageBox.lastText().rfind("This file does not contain the type", 0) == 0);
    QVERIFY(env.state->grains.Gr_Age[1] > 0);
}

// The temporary ofstream is flushed and closed at the end of its full expression, so the file is
// complete on disk before the import reads it.
void ExchangeMenusTest::importOfABrokenFileLeavesTheProgramClosed() {
    testing_support::TempDir dir;
    const std::string path = dir.file("broken.ftz");
    std::ofstream(path, std::ios::binary) << "T\r\n-2500000,0,39.5\r\n350,12,1e-6\r\n";
    ExchangeEnv env;
    FrmMainWindow& w = env.start();
    const QString title = w.windowTitle();
    env.services.fileDialog.choose(path);
    // The import goes through the Binomfit command, mnuImportItem(3), like the .ftz import above.
    env.click("mnuImportItem(3)");
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(env.services.messageBox.lastText(),
             "Error occurred while trying to load file: " + path + " , please retry or check the file.");
    // After the failure, nothing of the bad file remains: no data state, no crystals and the same
    // title. The file menu is in its no-sample state, with item 5 enabled and item 2 disabled.
    QCOMPARE(env.state->flags.Data_State, dataState::kNothing);
    QCOMPARE(env.state->grains.N_Crystals, 0);
    QCOMPARE(w.windowTitle(), title);
    QVERIFY(w.menuItem("mnuFileItem(5)")->isEnabled());
    QVERIFY(!w.menuItem("mnuFileItem(2)")->isEnabled());
}

// This export passes through an option window between the save dialog and the write. The file is
// written only after cmdOK, with the kinetic parameter chosen there.
void ExchangeMenusTest::exportAftSolveThroughItsWindow() {
    testing_support::TempDir dir;
    ExchangeEnv env;
    FrmMainWindow& w = env.startWithSample();
    const std::string path = dir.file("SAMPLE.AGE");
    // The dialog proposes sample_a.AGE but is answered with SAMPLE.AGE. lblWhat(0) later shows the
    // answered name, not the proposed one.
    env.services.fileDialog.choose(path);
    env.click("mnuExportItem(4)");
    const FileDialogCall& call = env.services.fileDialog.calls.back();
    QCOMPARE(call.kind, FileDialogKind::SaveAs);
    QCOMPARE(call.request.fileName, std::string("sample_a.AGE"));
    QVERIFY(env.shown("frmAFTSolveOpti"));
    QCOMPARE(env.windows.window("frmAFTSolveOpti").windowTitle(), QString("AFTSolve Export"));
    // optChlor is the default choice when the window opens. Clicking optDpar changes the stored
    // AFTSolve_KinPar to 1.
    QVERIFY(env.windows.window("frmAFTSolveOpti").findChild<QRadioButton*>("optChlor")->isChecked());
    mainenv::saveScreenshot(env.windows.window("frmAFTSolveOpti"), "frmAFTSolveOpti.png");
    env.clickOption("frmAFTSolveOpti", "optDpar");
    env.clickButton("frmAFTSolveOpti", "cmdOK");
    QCOMPARE(env.state->exportOptions.AFTSolve_KinPar, 1);
    const std::string file = readBytes(path);
    // The file has six line ends, one per grain line of the sample.
    QCOMPARE(std::count(file.begin(), file.end(), '\n'), 6L);  // six grains
    // rfind(prefix, 0) == 0 is a starts-with test: the first grain's Ns 12 and Ni 30 begin the
    // file in fixed-width fields.
    QVERIFY(file.rfind(" 12            30 ", 0) == 0);
    QCOMPARE(env.text("lblWhat(0)"), std::string("SAMPLE.AGE"));
    // The test accepts either outcome after OK: the window is unloaded or it is only hidden.
    QVERIFY(!env.windows.isLoaded("frmAFTSolveOpti") || !env.shown("frmAFTSolveOpti"));
    mainenv::saveScreenshot(w, "frmMain-after-aftsolve.png");
}

// Two exports run on one environment. The second dialog answer is queued only after the first file
// has been read.
void ExchangeMenusTest::exportBinomfitAndSpectrum() {
    testing_support::TempDir dir;
    ExchangeEnv env;
    env.startWithSample();
    const std::string ftz = dir.file("sample.ftz");
    env.services.fileDialog.choose(ftz);
    env.click("mnuExportItem(5)");
    QCOMPARE(env.services.fileDialog.calls.back().request.filterIndex, 3);
    const std::string binomfit = readBytes(ftz);
    // The Binomfit file opens with the locality, sample code, rock type and age joined into one
    // quoted line.
    QVERIFY(binomfit.rfind("\"Mecsek Hills  MH-7  granite   Cretaceous\"\r\n", 0) == 0);
    QCOMPARE(env.text("lblWhat(0)"), std::string("sample.ftz"));

    const std::string spe = dir.file("sample.spe");
    env.services.fileDialog.choose(spe);
    env.click("mnuExportItem(1)");
    const std::string spectrum = readBytes(spe);
    QCOMPARE(std::count(spectrum.begin(), spectrum.end(), '\n'), 406L);
    // The expected header takes its axis value from lblSpe3 instead of a fixed number, so it
    // follows whatever the main window shows.
    QVERIFY(spectrum.rfind("\"6 data\",\"" + env.text("lblSpe3") + " Ma\",\"Apatite\",\"CN_2\"\r\n", 0) == 0);
    QVERIFY(spectrum.find("\"350 \xB1 8\"") != std::string::npos);
}

// The AFTInv export has a guard before its window opens: without track lengths it only shows a
// message.
void ExchangeMenusTest::exportAftInvNeedsLengthsAndWarns() {
    testing_support::TempDir dir;
    ExchangeEnv env;
    env.startWithSample();
    env.click("mnuExportItem(6)");
    QCOMPARE(env.services.messageBox.lastText(),
             std::string("The export to AFTInv file need also track length data. Load a length file and start the "
                         "export again."));
    QVERIFY(!env.shown("frmAFTInvOpti"));

    // Lengths are indexed from 1. The second length has no angle set, and the file later holds
    // 14,0 for it.
    Length_Data& d = env.state->lengths;
    d.N_Lengths = 2;
    d.Len_Value[1] = 12.5;
    d.Len_Angle[1] = "35";
    d.Len_KinPar[1] = "2.1";
    d.Len_Value[2] = 14;
    d.Len_KinPar[2] = "1.9";
    env.click("mnuExportItem(6)");
    QVERIFY(env.shown("frmAFTInvOpti"));
    // The raw design height is rounded the same way heightInTwips rounds the measured one, so the
    // two can be compared exactly.
    QCOMPARE(env.heightInTwips("frmAFTInvOpti"), (4380 + 7) / 15 * 15);
    QVERIFY(!env.child("frmAFTInvOpti", "lblRizsa(1)")->isVisible());
    mainenv::saveScreenshot(env.windows.window("frmAFTInvOpti"), "frmAFTInvOpti.png");
    // The message count is taken before the click, so the check sees exactly one new message.
    const std::size_t before = env.services.messageBox.shown.size();
    env.clickButton("frmAFTInvOpti", "cmdOK");  // no parameter chosen
    QCOMPARE(env.services.messageBox.shown.size(), before + 1);
    QCOMPARE(env.services.messageBox.lastText(), std::string("Select kinetic parameter, please."));
    // The prompt carries no icon.
    QCOMPARE(env.services.messageBox.shown.back().icon, MsgIcon::None);

    // The sample has no chlorine: the window grows over its warning.
    env.clickOption("frmAFTInvOpti", "optKinPar(0)");
    QCOMPARE(env.heightInTwips("frmAFTInvOpti"), (5352 + 7) / 15 * 15);
    QVERIFY(env.child("frmAFTInvOpti", "lblRizsa(1)")->isVisible());
    QCOMPARE(static_cast<int>(twipsRectOf(env.child("frmAFTInvOpti", "cmdOK")).top), 4440);
    // optLtype(0) is the default length type.
    QVERIFY(qobject_cast<QRadioButton*>(env.child("frmAFTInvOpti", "optLtype(0)"))->isChecked());
    mainenv::saveScreenshot(env.windows.window("frmAFTInvOpti"), "frmAFTInvOpti-warning.png");

    // The answer is queued before the OK that passes validation. The dialog still proposes
    // sample_a.L1 and filters for *.L1.
    const std::string path = dir.file("sample_a.L1");
    env.services.fileDialog.choose(path);
    env.clickButton("frmAFTInvOpti", "cmdOK");
    const FileDialogCall& call = env.services.fileDialog.calls.back();
    QCOMPARE(call.request.fileName, std::string("sample_a.L1"));
    QCOMPARE(call.request.filter, std::string("All Files (*.*)|*.*|AFTInv Files (*.L1)|*.L1"));
    const std::string file = readBytes(path);
    QVERIFY(file.find("*length data (mean length (microns); angle to c-axis)\r\n12.5,35\r\n14,0\r\n") !=
            std::string::npos);
    QVERIFY(file.find("\r\n12,30\r\n") != std::string::npos);  // monocompositional: Ns, Ni only
    QCOMPARE(env.text("lblWhat(0)"), std::string("sample_a.L1"));
}

// Each grain gets a Dpar of 1.5 + i / 10, so grain 1 has 1.6, the value expected after its Ns 12
// and Ni 30 in the tab-separated line.
void ExchangeMenusTest::exportHeFTyRefusesIncompleteData() {
    testing_support::TempDir dir;
    ExchangeEnv env;
    env.startWithSample();
    Grain_Record& g = env.state->grains;
    for (int i = 1; i <= g.N_Crystals; ++i) g.Gr_Dpar[i] = 1.5 + i / 10.0;
    env.click("mnuExportItem(7)");
    QVERIFY(env.shown("frmHeFTyOpti"));
    // 3820 rounds to 3825.
    QCOMPARE(env.heightInTwips("frmHeFTyOpti"), (3820 + 7) / 15 * 15);
    mainenv::saveScreenshot(env.windows.window("frmHeFTyOpti"), "frmHeFTyOpti.png");
    env.clickOption("frmHeFTyOpti", "optKinPar(0)");
    // Parameter 0 grows the window to 4700 (rounded to 4695) and disables cmdOK. Parameter 1
    // brings back the first height and makes the export possible.
    QCOMPARE(env.heightInTwips("frmHeFTyOpti"), (4700 + 7) / 15 * 15);
    QVERIFY(!qobject_cast<QAbstractButton*>(env.child("frmHeFTyOpti", "cmdOK"))->isEnabled());
    mainenv::saveScreenshot(env.windows.window("frmHeFTyOpti"), "frmHeFTyOpti-warning.png");
    env.clickOption("frmHeFTyOpti", "optKinPar(1)");
    QCOMPARE(env.heightInTwips("frmHeFTyOpti"), (3820 + 7) / 15 * 15);
    const std::string path = dir.file("sample_a-for-HeFTy.txt");
    env.services.fileDialog.choose(path);
    env.clickButton("frmHeFTyOpti", "cmdOK");
    QCOMPARE(env.services.fileDialog.calls.back().request.fileName, std::string("sample_a-for-HeFTy.txt"));
    const std::string file = readBytes(path);
    // The file begins with the sample's file name, then the locality line.
    QVERIFY(file.rfind("sample_a.apa\r\nLocality: Mecsek Hills  MH-7\r\n", 0) == 0);
    QVERIFY(file.find("Ns\tNi\tDpar\r\n 12 \t 30 \t 1.6 \r\n") != std::string::npos);
}

// The list names three files in order, after a leading count of 3. bad.apa holds no sample, so its
// row keeps only the file name.
void ExchangeMenusTest::tableOverThreeFilesOneBroken() {
    testing_support::TempDir dir;
    const std::string folder = dir.path().string();
    std::ofstream(dir.file("one.apa"), std::ios::binary) << sampleFile("First");
    std::ofstream(dir.file("bad.apa"), std::ios::binary) << "no sample";
    std::ofstream(dir.file("two.apa"), std::ios::binary) << sampleFile("Second");
    std::ofstream(dir.file("sv-list.txt"), std::ios::binary) << "3\r\none.apa\r\nbad.apa\r\ntwo.apa\r\n";
    ExchangeEnv env;
    FrmMainWindow& w = env.start();
    // Default_Path must be set before the menu click, because the table window shows the list
    // file's path inside that folder.
    env.state->files.Default_Path = folder;
    env.click("mnuFileItem(12)");
    QVERIFY(env.shown("frmTable"));
    QCOMPARE(env.windows.window("frmTable").windowTitle(), QString("Compile Table File"));
    QCOMPARE(qobject_cast<QLabel*>(env.child("frmTable", "lblTableList"))->text().toStdString(),
             folder + "\\SV-LIST.TXT");
    mainenv::saveScreenshot(env.windows.window("frmTable"), "frmTable.png");
    env.clickButton("frmTable", "cmdOK");
    const std::string table = readBytes(dir.file("sv-table.txt"));
    // The table has four line ends for the three listed files.
    QCOMPARE(std::count(table.begin(), table.end(), '\n'), 4L);
    // The broken file's row has two empty fields, its quoted name and 31 commas of empty columns.
    QVERIFY(table.find(",,\"bad.apa\"" + std::string(31, ',') + "\r\n") != std::string::npos);
    QVERIFY(table.find(",,\"two.apa\",\"Second\",") != std::string::npos);
    QCOMPARE(env.services.messageBox.lastText(), std::string("The SV-TABLE.TXT file succesfully saved."));
    // One begin and one end of the wait cursor show that the run balanced them exactly once.
    QCOMPARE(env.services.waitCursor.begins, 1);
    QCOMPARE(env.services.waitCursor.ends, 1);
    // After the run the main window is enabled again, the table window is hidden, and the state
    // names no sample and no table index.
    QVERIFY(w.QWidget::isEnabled());
    QVERIFY(!env.shown("frmTable"));
    QCOMPARE(env.state->flags.Data_State, dataState::kNothing);
    QCOMPARE(env.state->flags.Table_Index, 0);
}

// The list file in capitals, as the window names it; after the run the main window
// names no sample and the last listed file opens like any other.
void ExchangeMenusTest::afterATableAnyFileOpens() {
    testing_support::TempDir dir;
    const std::string folder = dir.path().string();
    std::ofstream(dir.file("one.apa"), std::ios::binary) << sampleFile("First");
    std::ofstream(dir.file("two.apa"), std::ios::binary) << sampleFile("Second");
    std::ofstream(dir.file("SV-LIST.TXT"), std::ios::binary) << "2\r\none.apa\r\ntwo.apa\r\n";
    ExchangeEnv env;
    FrmMainWindow& w = env.start();
    env.state->files.Default_Path = folder;
    env.click("mnuFileItem(12)");
    env.clickButton("frmTable", "cmdOK");
    QCOMPARE(env.services.messageBox.lastText(), std::string("The SV-TABLE.TXT file succesfully saved."));
    // The main window names no sample after the run, even though two.apa was read last.
    QCOMPARE(w.windowTitle(), QString("SARVEL : Untitled"));
    QCOMPARE(env.state->flags.Data_State, dataState::kNothing);
    QVERIFY(!w.menuItem("mnuFileItem(2)")->isEnabled());
    mainenv::saveScreenshot(w, "main_after_table.png");

    // The file is opened through the ordinary Open command, mnuFileItem(1), with a queued answer.
    env.services.fileDialog.choose(dir.file("two.apa"));
    env.click("mnuFileItem(1)");
    QCOMPARE(w.windowTitle(), QString::fromStdString("SARVEL : " + dir.file("two.apa")));
    QCOMPARE(env.state->flags.Data_State, dataState::kSample);
    QCOMPARE(env.state->header.Locality, std::string("Second"));
    QCOMPARE(env.text("lblData(2)"), std::string("30"));  // Ns 10 + 20
    QVERIFY(w.menuItem("mnuFileItem(2)")->isEnabled());
    mainenv::saveScreenshot(w, "main_open_after_table.png");
}

}  // namespace ft

QTEST_MAIN(ft::ExchangeMenusTest)
#include "exchange_menus_test.moc"
