// The second-file window: the comparison with its checks, and the two saving modes
// with their proposals and Save As paths.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "sarvel/sample/core/second_file.h"
#include "sarvel/sample/ui/frm_second.h"
#include "platform/ui/twips.h"
#include "tests/support/sarvel_test_env.h"
#include "tests/support/real_message_boxes.h"
#include "tests/support/sample_presets.h"

using namespace ft;
using ft::testenv::SarvelEnv;

namespace {

// Builds the path of a named fixture in the "second" subfolder of the test data directory, so each
// test reads its second file from one place.
std::string fixture(const char* name) { return std::string(FT_TEST_DATA_DIR) + "/second/" + name; }

// The expected text is compared whole, including the doubled carriage returns that separate the
// warning from the explanation.
const char* const kZetaQuestion =
    "The difference of the zeta values of the two files is more than 5%!\r\rIf you amalgamate the two files the "
    "grain ages of the second file will be recalculated by the zeta of the first file.";
const char* const kRhoDQuestion =
    "The difference of the rhoD values of the two files is more than 5%!\r\rIf you amalgamate the two files the "
    "grain ages of the second file will be recalculated by the rhoD of the first file.";
const char* const kMineralMessage =
    "The mineral types of the two files are not identical. You can not amalgamate them in this form. Export them "
    "as Grain-Age files and make a composite file from them.";

// A loaded apatite sample of 20 grains, counted with zeta 300 and RhoD 1.
void loadSample(Adatok1& a) {
    // Each grain call adds one slot; the grain's first argument becomes its Ni, so slot 35 gets 10
    // + 35 = 55, which amalgamatedSaveWrites reads back from the written file.
    testing_support::SampleBuilder b;
    // Slots 21 to 35 hold a second file's grains behind the count.
    for (int i = 1; i <= 35; ++i)
        b.grain(10 + i, 20 + i, 25).grainEdit([](Adatok1& s, int k) {
            // Only the hidden slots past the count get a label, for example slot 21 gets 2 + 1 /
            // 1000 = 2.001 and slot 35 gets 2.015.
            if (k > 20) s.grains.Gr_Label[k] = 2 + (k - 20) / 1000.0;
            s.grains.Gr_Age[k] = 50 + k;
            s.grains.Gr_Age_Err[k] = 5;
        });
    b.apply(testing_support::firstFileCalibration)
        .apply(testing_support::firstFileSettings)
        .header({"Loc A", "A-1", "Petro A", "Strat A", "IRR1", "", "", ""})
        .dataState(dataState::kSample)
        .dataFile("sample.apa")
        .edit([](Adatok1& s) {
            // A count of one marks the loaded sample as not yet a composite; compositeSaveWrites
            // raises it to 2 for its own case.
            s.composite.Comp_File_Count = 1;
            s.files.Dlg_File_Name = "C:\\data\\sample.apa";
            // Default_Path is the folder that every Save As request below is expected to start in.
            s.files.Default_Path = "C:\\data";
        })
        .with([](Adatok1& s) {
            // With both counts at 20, slots 21 to 35 stay outside the sample until
            // combineWithSecond raises the counts to 35.
            s.grains.N_Crystals = 20;
            s.grains.N_Accepted = 20;
        })
        .applyTo(a);
}

// Window sizes are given with their frame (title bar and borders: 120 x 465 twips).

// The state the Amalgamate and Create Composite File commands leave: two parts of 20
// and 15 grains, the second one's header kept.
void combineWithSecond(Adatok1& a, int state) {
    // The state picks the window's mode: the tests treat 3 as the amalgamated file and 5 to 9 as
    // the composite one, where only 6 may be saved.
    a.flags.Data_State = state;
    a.grains.N_Crystals = 35;
    a.grains.N_Accepted = 35;
    a.composite.Comp_N_First = 20;
    a.composite.Comp_N_Second = 15;
    // Prev_File_Name is the source of the stratigraphy proposal, which is its text without the
    // extension.
    a.files.Prev_File_Name = "sample.apa";
    a.files.Second_File_Name = "b.apa";
    Second_File_Info& f = a.second;
    f.Locality_2 = "Loc B";
    f.Sample_Code_2 = "B-2";
    f.Stratigraphy_2 = "Strat B";
    f.Petrography_2 = "Petro B";
    // 1.25 is the File II RhoD, which appears as the text "1.25" in the second column.
    f.Rho_D_2 = 1.25f;
    f.Sample_Irr_Code_2 = "IRR2";
}

FrmSecond& second(SarvelEnv& env) { return env.windows.get<FrmSecond>("frmSecond"); }

// Looks up a label first, then a line edit, because the columns mix both kinds of widget under the
// same naming scheme.
QString text(SarvelEnv& env, const std::string& name) {
    QWidget& w = env.windows.window("frmSecond");
    if (auto* l = w.findChild<QLabel*>(QString::fromStdString(name))) return l->text();
    if (auto* e = w.findChild<QLineEdit*>(QString::fromStdString(name))) return e->text();
    // A missing widget gives a readable placeholder, so the QCOMPARE that follows fails with its
    // name instead of crashing on a null pointer.
    return "<no " + QString::fromStdString(name) + ">";
}

// Uses isHidden rather than isVisible, so a control's own hidden flag is tested even while the
// window itself is not on screen.
bool visibleIn(SarvelEnv& env, const char* name) {
    auto* w = env.windows.window("frmSecond").findChild<QWidget*>(name);
    return w && !w->isHidden();
}

void click(SarvelEnv& env, const char* button) {
    auto* b = env.windows.window("frmSecond").findChild<QPushButton*>(button);
    // QVERIFY returns from this helper on failure, so a missing button ends the click without
    // sending an event to a null widget.
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

using testing_support::whenModalIsUp;

// The window over Qt's own message boxes or file dialogs; the other services stay scripted.
struct RealDialogs {
    enum Which { Messages, FileDialogs };
    // Each service is cast to its base reference so both branches of the conditional have one
    // type; only the chosen kind is real, and the rest are the environment's scripted services.
    RealDialogs(SarvelEnv& env, Which which)
        : services{which == Messages ? static_cast<MessageBoxService&>(messages) : env.services.messageBox,
                   which == FileDialogs ? static_cast<FileDialogService&>(fileDialog) : env.services.fileDialog,
                   env.services.clipboard,
                   env.services.printSetup,
                   env.services.waitCursor,
                   env.services.web},
          ctx{*env.state, services, env.windows} {
        // The context is handed over only once its services are built, so windows loaded later
        // through it use these services.
        registerSarvelWindows(ctx);  // frmSecond now uses these services
    }
    // Members are initialised in declaration order, so both real services exist before services
    // binds references to them, and services exists before ctx.
    QtMessageBoxService messages{nullptr, "SARVEL"};
    QtFileDialogService fileDialog;
    Services services;
    SarvelContext ctx;
};

// Each pair is a txtComp index and its new text.
void setTexts(FrmSecond& w, std::initializer_list<std::pair<int, const char*>> texts) {
    for (const auto& [k, t] : texts) {
        auto* box = w.findChild<QLineEdit*>(QString("txtComp(%1)").arg(k));
        box->clear();
        // Clearing the box and then sending key clicks makes the text arrive as typed input, so
        // the window sees the same edits a user would make.
        QTest::keyClicks(box, t);
    }
}

std::string read(const std::string& path) {
    // Binary mode keeps the written bytes unchanged for the file format readers.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

class FrmSecondTest : public QObject {
    Q_OBJECT
private slots:
    // Qt calls init before each test function and each data row, so every case writes into its own
    // empty temporary folder.
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    // Resetting the pointer deletes the temporary directory and the files written into it.
    void cleanup() { dir.reset(); }

    void firstColumnWhenCreated();
    void firstColumnCountsTheLoadedPart();
    void comparisonShowsTheSecondHeader();
    void okChecks_data();
    void okChecks();
    void okAppendsAndCloses();
    void cancelDropsTheSecondFile();
    void amalgamatedMode();
    void amalgamatedProposalOfTheStratigraphy_data();
    void amalgamatedProposalOfTheStratigraphy();
    void compositeMode_data();
    void compositeMode();
    void activationKeepsTheTypedTexts_data();
    void activationKeepsTheTypedTexts();
    void newOpeningRefillsTheProposals();
    void realMessageBoxKeepsTheTypedTexts();
    void realFileDialogKeepsTheTypedTexts();
    void amalgamatedSaveRefusesRhoD_data();
    void amalgamatedSaveRefusesRhoD();
    void amalgamatedSaveDialog_data();
    void amalgamatedSaveDialog();
    void amalgamatedSaveWrites();
    void saveCancelledKeepsTheWindow();
    void compositeSaveWrites();
    void compositeSaveRefusedBeforeTheComposite_data();
    void compositeSaveRefusedBeforeTheComposite();

private:
    // The SarvelEnv of each test works in this folder, and the save tests write their files there.
    std::string folder() const { return dir->path().toStdString(); }
    std::unique_ptr<QTemporaryDir> dir;
};

void FrmSecondTest::firstColumnWhenCreated() {
    // The window is never shown here; second(env) only loads it, so the column is filled at
    // creation.
    SarvelEnv env(folder());
    loadSample(*env.state);
    second(env);
    // The eight texts follow the row order of the column: file name, locality, sample code,
    // stratigraphy, petrography, grain count, RhoD and irradiation code.
    const char* expected[] = {"sample.apa", "Loc A", "A-1", "Strat A", "Petro A", "20", "1", "IRR1"};
    for (int k = 0; k < 8; ++k) QCOMPARE(text(env, "lblSEC(" + std::to_string(k) + ")"), QString(expected[k]));
    QCOMPARE(second(env).windowTitle(), QString("Load second file ?"));
    QCOMPARE(text(env, "lblSECrizsa(8)"), QString("File I"));
    QCOMPARE(text(env, "lblSECrizsa(9)"), QString("File II"));
    QCOMPARE(text(env, "lblSECrizsa(10)"), QString("Amalgamated File"));
    QCOMPARE(text(env, "lblSECrizsa(7)"), QString("Irrad. code:"));
    QVERIFY(!second(env).isVisible());  // created hidden; its callers show it
}

void FrmSecondTest::firstColumnCountsTheLoadedPart() {
    SarvelEnv env(folder());
    loadSample(*env.state);
    // The label shows N_Crystals_First, so it reads 12 even though N_Crystals is still 20.
    env.state->second.N_Crystals_First = 12;
    QCOMPARE(text(env, "lblSEC(5)"), QString("12"));
}

void FrmSecondTest::comparisonShowsTheSecondHeader() {
    SarvelEnv env(folder());
    loadSample(*env.state);
    const std::string path = fixture("second_current.apa");
    env.state->files.Dlg_File_Name = path;
    // Second_Header_Only makes the reader take the header of the second file without appending its
    // grains.
    env.state->second.Second_Header_Only = true;
    // The reader writes the File II column through the main window, which loads the window.
    QVERIFY(ADATOK1::LoadSecondDataFile(*env.state, env.ctx.mainPort(), path));
    // The window is checked before second(env) is called, because that call would load the window
    // and hide whether the reader had done it.
    QVERIFY(env.windows.isLoaded("frmSecond"));
    const char* expected[] = {"second_current.apa", "Loc B", "B-2", "Miocene", "granite", "3", "1.05", "IRR7"};
    for (int k = 0; k < 8; ++k) QCOMPARE(text(env, "lblSEC2(" + std::to_string(k) + ")"), QString(expected[k]));
    second(env).showForComparison();
    QVERIFY(second(env).isVisible());
    // The expected size subtracts the frame, 120 twips wide and 465 high, from the outer size of
    // 5100 by 5550 twips.
    QCOMPARE(second(env).width(), twipsToScreenPixels(5100 - 120));
    QCOMPARE(second(env).height(), twipsToScreenPixels(5550 - 465));
    QVERIFY(!visibleIn(env, "cmdSave"));
    QVERIFY(visibleIn(env, "cmdOK"));
    // The third column lies outside the comparison window, the note under the buttons inside.
    auto* third = second(env).findChild<QWidget*>("txtComp(1)");
    // The third column starts at or past the right edge, so the comparison window clips it from
    // view.
    QVERIFY(third->x() >= second(env).width());
    auto* note = second(env).findChild<QLabel*>("Label1");
    QVERIFY(note->y() + note->height() <= second(env).height());
    testenv::saveScreenshot(second(env), "frmSecond-comparison.png");
}

void FrmSecondTest::okChecks_data() {
    QTest::addColumn<QString>("mineral2");
    QTest::addColumn<double>("zeta2");
    // With a first-file RhoD of 0.9 the difference is 0.15 / 0.9 = 16.7 %, measured against the
    // loaded file's value.
    QTest::addColumn<double>("rhoD");  // of the loaded sample; the second file's is 1.05
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("appended");
    const QString zq = kZetaQuestion, rq = kRhoDQuestion;
    // A different mineral ends the check at once, so no zeta or RhoD question follows and the
    // grains stay out.
    QTest::newRow("other mineral") << "Zircon" << 300.0 << 1.0 << "" << QStringList{kMineralMessage} << false;
    // 316 against the first file's 300 is 16 / 300 = 5.33 %, over the limit, so the zeta question
    // appears.
    QTest::newRow("zeta 5.3 %, No") << "Apatite" << 316.0 << 1.0 << "N" << QStringList{zq} << false;
    QTest::newRow("zeta 5.3 %, Yes") << "Apatite" << 316.0 << 1.0 << "Y" << QStringList{zq} << true;
    // 315 is exactly 15 / 300 = 5 %, so no question is asked: only a difference of more than 5 %
    // triggers one.
    QTest::newRow("zeta exactly 5 %") << "Apatite" << 315.0 << 1.0 << "" << QStringList{} << true;
    // 282 is 18 / 300 = 6 % lower; the check compares the size of the difference, so a lower zeta
    // asks as well.
    QTest::newRow("zeta lower by 6 %") << "Apatite" << 282.0 << 1.0 << "N" << QStringList{zq} << false;
    QTest::newRow("rhoD 16.7 %, No") << "Apatite" << 300.0 << 0.9 << "N" << QStringList{rq} << false;
    QTest::newRow("both, Yes then No") << "Apatite" << 316.0 << 0.9 << "YN" << QStringList{zq, rq} << false;
    // A No to the zeta question ends the checks, so the RhoD question never comes and only one box
    // is counted.
    QTest::newRow("both, No") << "Apatite" << 316.0 << 0.9 << "N" << QStringList{zq} << false;
    QTest::newRow("both, Yes Yes") << "Apatite" << 316.0 << 0.9 << "YY" << QStringList{zq, rq} << true;
}

void FrmSecondTest::okChecks() {
    QFETCH(QString, mineral2);
    QFETCH(double, zeta2);
    QFETCH(double, rhoD);
    QFETCH(QString, answers);
    QFETCH(QStringList, boxes);
    QFETCH(bool, appended);
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    a.calibration.Rho_D = rhoD;
    a.files.Dlg_File_Name = fixture("second_current.apa");
    a.second.Second_Header_Only = true;
    a.second.Mineral_Name_2 = mineral2.toStdString();
    a.second.Zeta_2 = zeta2;
    a.second.Rho_D_2 = 1.05f;
    // The value is set to 5 so that the reset to 0 below shows the OK step clears it.
    a.xyOptions.XY_Plot_Count = 5;
    // The scripted box gives these answers in order, one for each question it is asked.
    for (QChar c : answers) env.services.messageBox.answer(c == 'Y' ? MsgAnswer::Yes : MsgAnswer::No);
    second(env).showForComparison();
    click(env, "cmdOK");

    QCOMPARE(int(env.services.messageBox.shown.size()), int(boxes.size()));
    for (int i = 0; i < boxes.size(); ++i) {
        const MessageRequest& box = env.services.messageBox.shown[std::size_t(i)];
        QCOMPARE(QString::fromStdString(box.text), boxes[i]);
        if (boxes[i] == kMineralMessage) {
            // The mineral message is an exclamation box with the program's name as its title; only
            // the two questions are checked for Yes and No buttons.
            QVERIFY(box == exclamation(kMineralMessage));  // the program's name as title
        } else {
            QVERIFY(box.buttons == MsgButtons::YesNo);
            QCOMPARE(box.defaultButton, 1);
            QVERIFY(box.icon == MsgIcon::None);
        }
        if (boxes[i] == kRhoDQuestion) QCOMPARE(box.title, std::optional<std::string>("Load files of different rhoD?"));
    }
    // The first steps happen whatever the checks say.
    QVERIFY(!a.second.Second_Header_Only);
    QCOMPARE(a.xyOptions.XY_Plot_Count, 0);
    // second_current.apa holds 3 grains, so a granted append takes the count from 20 to 23.
    QCOMPARE(a.grains.N_Crystals, appended ? 23 : 20);
    // A granted append moves the state to 3; a refused one leaves it at 2.
    QCOMPARE(a.flags.Data_State, appended ? 3 : 2);
    // A granted append unloads the window; a refused one keeps it loaded and on screen for another
    // choice.
    QCOMPARE(env.windows.isLoaded("frmSecond"), !appended);
    if (!appended) QVERIFY(second(env).isVisible());
}

void FrmSecondTest::okAppendsAndCloses() {
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    // The file is read in full, then the first file is given the same mineral, zeta and RhoD, so
    // none of the checks asks a question.
    const std::string path = fixture("second_older.zir");  // zircon, zeta 120, RhoD 0.95
    a.files.Dlg_File_Name = path;
    a.second.Second_Header_Only = true;
    QVERIFY(ADATOK1::LoadSecondDataFile(a, env.ctx.mainPort(), path));
    a.calibration.Mineral_Name = "Zircon";
    a.calibration.Zeta = 120;
    a.calibration.Rho_D = 0.95;
    second(env).showForComparison();
    click(env, "cmdOK");
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(!env.windows.isLoaded("frmSecond"));
    // N_Crystals_First keeps the 20 grains of the first part, while N_Crystals counts both parts:
    // 20 + 2 = 22.
    QCOMPARE(a.second.N_Crystals_First, 20);
    QCOMPARE(a.grains.N_Crystals, 22);
    // Slot 21 held the Ni of 31 that loadSample gave it, and now holds the first grain of the
    // appended file with 20.
    QCOMPARE(a.grains.Gr_Ni[21], 20.0);
    QCOMPARE(a.flags.Data_State, 3);
    // The menus of two combined data files.
    MainWindowPort& port = env.ctx.mainPort();
    QVERIFY(port.isEnabled("mnuCompareItem(1)"));
    QVERIFY(!port.isEnabled("mnuCompareItem(0)"));
    QVERIFY(!port.isEnabled("mnuFileItem(3)"));
}

void FrmSecondTest::cancelDropsTheSecondFile() {
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    const std::string path = fixture("second_current.apa");
    a.files.Dlg_File_Name = path;
    a.second.Second_Header_Only = true;
    QVERIFY(ADATOK1::LoadSecondDataFile(a, env.ctx.mainPort(), path));
    second(env).showForComparison();
    click(env, "cmdCancel");
    QVERIFY(!env.windows.isLoaded("frmSecond"));
    QCOMPARE(a.grains.N_Crystals, 20);
    // Cancel keeps the header already read but leaves the count and the state as they were, and
    // asks no question.
    QCOMPARE(a.second.Locality_2, std::string("Loc B"));  // the header read stays
    QCOMPARE(a.flags.Data_State, 2);
    QVERIFY(env.services.messageBox.shown.empty());
}

void FrmSecondTest::amalgamatedMode() {
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    combineWithSecond(a, 3);
    FrmSecond& w = second(env);
    // Form_Activate is called directly, because showing the window in the offscreen test platform
    // does not reliably activate it.
    w.show();
    w.Form_Activate();
    QCOMPARE(w.windowTitle(), QString("Setting records for the amalgamated data file"));
    QCOMPARE(text(env, "txtComp(1)"), QString("Loc A"));
    QCOMPARE(text(env, "txtComp(2)"), QString("A-1"));
    // "sample" is Prev_File_Name without its extension, the stratigraphy proposal.
    QCOMPARE(text(env, "txtComp(3)"), QString("sample"));
    // The petrography proposal joins Comp_N_First and Comp_N_Second as "20 + 15".
    QCOMPARE(text(env, "txtComp(4)"), QString("20 + 15"));
    // The RhoD proposal is the first file's RhoD of 1, not the 1.25 of the second file.
    QCOMPARE(text(env, "txtComp(6)"), QString("1"));
    QCOMPARE(text(env, "txtComp(7)"), QString("IRR1"));
    QCOMPARE(text(env, "lblSEC(0)"), QString("sample.apa"));
    QCOMPARE(text(env, "lblSEC(5)"), QString("20"));
    const char* secondColumn[] = {"b.apa", "Loc B", "B-2", "Strat B", "Petro B", "15", "1.25", "IRR2"};
    for (int k = 0; k < 8; ++k) QCOMPARE(text(env, "lblSEC2(" + std::to_string(k) + ")"), QString(secondColumn[k]));
    // The amalgamated window is 7800 twips wide, against 5100 for the comparison, so all three
    // columns fit.
    QCOMPARE(w.width(), twipsToScreenPixels(7800 - 120));
    QCOMPARE(w.height(), twipsToScreenPixels(5000 - 465));
    QVERIFY(visibleIn(env, "cmdSave"));
    QVERIFY(!visibleIn(env, "cmdOK"));
    QVERIFY(visibleIn(env, "txtComp(6)"));
    QCOMPARE(text(env, "lblSECrizsa(10)"), QString("Amalgamated File"));
    // All three columns and the note above the boxes are seen; the note under the buttons is not.
    QVERIFY(w.findChild<QWidget*>("txtComp(1)")->geometry().right() < w.width());
    QVERIFY(w.findChild<QWidget*>("Label12")->geometry().right() < w.width());
    // Label1 starts at or below the bottom edge, so the shorter window of 5000 twips hides it.
    QVERIFY(w.findChild<QWidget*>("Label1")->y() >= w.height());
    testenv::saveScreenshot(w, "frmSecond-amalgamated.png");
}

void FrmSecondTest::amalgamatedProposalOfTheStratigraphy_data() {
    QTest::addColumn<QString>("prev");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("one extension") << "sample.apa" << "sample";
    // Only the text after the last point is cut, so "a.b.zir" keeps the inner point.
    QTest::newRow("last point") << "a.b.zir" << "a.b";
    QTest::newRow("no point") << "sample" << "sample";
    // Here the point is character 56, past the limit, so the name is proposed unchanged.
    QTest::newRow("point beyond 50 characters") << QString(55, 'x') + ".apa" << QString(55, 'x') + ".apa";
    // Here the point is character 50, still within the limit, so the extension is removed.
    QTest::newRow("point at 50") << QString(49, 'y') + ".apa" << QString(49, 'y');
}

void FrmSecondTest::amalgamatedProposalOfTheStratigraphy() {
    QFETCH(QString, prev);
    QFETCH(QString, proposal);
    SarvelEnv env(folder());
    loadSample(*env.state);
    combineWithSecond(*env.state, 3);
    env.state->files.Prev_File_Name = prev.toStdString();
    second(env).Form_Activate();
    QCOMPARE(text(env, "txtComp(3)"), proposal);
}

void FrmSecondTest::compositeMode_data() {
    QTest::addColumn<int>("state");
    // Every composite state from 5 to 9 sets up the window the same way, even those that later
    // refuse to save.
    for (int s : {5, 6, 7, 8, 9}) QTest::newRow(std::to_string(s).c_str()) << s;
}

void FrmSecondTest::compositeMode() {
    QFETCH(int, state);
    SarvelEnv env(folder());
    loadSample(*env.state);
    combineWithSecond(*env.state, state);
    FrmSecond& w = second(env);
    w.show();
    w.Form_Activate();
    QCOMPARE(w.windowTitle(), QString("Setting records for the composite grain-age file"));
    QCOMPARE(text(env, "lblSECrizsa(10)"), QString("Composite File"));
    // Entry 0 is empty, so the array index matches the txtComp number from 1 to 4.
    const char* proposals[] = {"", "Loc A", "A-1", "Strat A", "Petro A"};
    for (int k = 1; k <= 4; ++k) QCOMPARE(text(env, "txtComp(" + std::to_string(k) + ")"), QString(proposals[k]));
    QCOMPARE(text(env, "lblSEC2(3)"), QString("Strat B"));
    // Rows 0, 5, 6 and 7 are the file name, grain count, RhoD and irradiation code, which a
    // composite file does not take.
    for (int k : {0, 5, 6, 7}) {
        for (const char* name : {"lblSECrizsa", "lblSEC", "lblSEC2"})
            QVERIFY2(!visibleIn(env, (std::string(name) + "(" + std::to_string(k) + ")").c_str()), name);
    }
    for (int k : {1, 2, 3, 4}) QVERIFY(visibleIn(env, ("lblSEC(" + std::to_string(k) + ")").c_str()));
    QVERIFY(!visibleIn(env, "txtComp(6)"));
    QVERIFY(!visibleIn(env, "txtComp(7)"));
    QVERIFY(visibleIn(env, "cmdSave"));
    QVERIFY(!visibleIn(env, "cmdOK"));
    QCOMPARE(w.width(), twipsToScreenPixels(7800 - 120));
    if (state == 6) testenv::saveScreenshot(w, "frmSecond-composite.png");
}

// The proposals are filled once per opening: a later activation (another window and
// back, the return from a message box or a file dialog) keeps what the user typed.
void FrmSecondTest::activationKeepsTheTypedTexts_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("amalgamated") << 3;
    QTest::newRow("composite") << 6;
}

void FrmSecondTest::activationKeepsTheTypedTexts() {
    QFETCH(int, state);
    SarvelEnv env(folder());
    loadSample(*env.state);
    combineWithSecond(*env.state, state);
    FrmSecond& w = second(env);
    w.show();
    w.Form_Activate();
    w.findChild<QLineEdit*>("txtComp(4)")->setText("typed");
    w.findChild<QLineEdit*>("txtComp(6)")->setText("2.5");
    // This second activation must not refill the proposals, so both typed texts survive.
    w.Form_Activate();
    QCOMPARE(text(env, "txtComp(4)"), QString("typed"));
    QCOMPARE(text(env, "txtComp(6)"), QString("2.5"));
    QCOMPARE(w.windowTitle(), QString(state == 3 ? "Setting records for the amalgamated data file"
                                                 : "Setting records for the composite grain-age file"));
}

// Shown anew by a command after it was closed with its close box: the proposals again.
void FrmSecondTest::newOpeningRefillsTheProposals() {
    SarvelEnv env(folder());
    loadSample(*env.state);
    combineWithSecond(*env.state, 3);
    FrmSecond& w = second(env);
    w.show();
    w.Form_Activate();
    w.findChild<QLineEdit*>("txtComp(4)")->setText("typed");
    // Closing with the close box hides the window but keeps it loaded, so the same object is shown
    // again below.
    w.close();
    QVERIFY(env.windows.isLoaded("frmSecond"));
    w.show();
    w.Form_Activate();
    // The new opening replaces the typed "typed" with the proposal "20 + 15".
    QCOMPARE(text(env, "txtComp(4)"), QString("20 + 15"));
}

void FrmSecondTest::realMessageBoxKeepsTheTypedTexts() {
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    combineWithSecond(a, 3);
    // Only the message boxes are real here; the file dialog stays scripted, which the second half
    // uses.
    RealDialogs real(env, RealDialogs::Messages);
    FrmSecond& w = second(env);
    w.show();
    // Real modal dialogs return activation to the active window, so the window is activated before
    // the texts are typed.
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(w.isActiveWindow());
    QCOMPARE(text(env, "txtComp(6)"), QString("1"));  // the first file's RhoD proposed
    // "abc" in the RhoD box makes the save refuse, which raises the real message box.
    setTexts(w, {{1, "Typed locality"}, {2, "T-2"}, {3, "Typed strat"}, {4, "Typed petro"}, {6, "abc"}, {7, "IRR-T"}});

    QString shown;
    whenModalIsUp([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Any other modal, such as a file dialog, is rejected, so the test cannot hang on a dialog
        // it does not expect.
        if (!box) return static_cast<void>(qobject_cast<QDialog*>(modal)->reject());
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    click(env, "cmdSave");
    QCOMPARE(shown, QString("The entered RhoD is not a positive number!"));
    // Closing the box gives the window back its activation (the window system does it;
    // the offscreen platform of the tests leaves it to us).
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(w.isActiveWindow());
    QCoreApplication::processEvents();
    QCOMPARE(text(env, "txtComp(6)"), QString());  // emptied for a new entry, not the first file's RhoD
    QCOMPARE(text(env, "txtComp(1)"), QString("Typed locality"));
    QCOMPARE(text(env, "txtComp(2)"), QString("T-2"));
    QCOMPARE(text(env, "txtComp(3)"), QString("Typed strat"));
    QCOMPARE(text(env, "txtComp(4)"), QString("Typed petro"));
    QCOMPARE(text(env, "txtComp(7)"), QString("IRR-T"));
    // A refused save leaves the calibration RhoD at the first file's 1.
    QCOMPARE(a.calibration.Rho_D, 1.0);

    // A good RhoD now saves what was typed.
    setTexts(w, {{6, "1.125"}});
    const std::string path = folder() + "/amalgamated.apa";
    // The scripted file dialog returns this path to the next Save As request.
    env.services.fileDialog.choose(path);
    click(env, "cmdSave");
    DataFileContent written;
    QVERIFY(readsAsDataFile(read(path), written));
    QCOMPARE(written.header.Locality, std::string("Typed locality"));
    QCOMPARE(written.header.Stratigraphy, std::string("Typed strat"));
    QCOMPARE(written.header.Sample_Irr_Code, std::string("IRR-T"));
    QCOMPARE(written.Rho_D, 1.125);
}

void FrmSecondTest::realFileDialogKeepsTheTypedTexts() {
    SarvelEnv env(folder());
    loadSample(*env.state);
    combineWithSecond(*env.state, 6);
    RealDialogs real(env, RealDialogs::FileDialogs);
    FrmSecond& w = second(env);
    w.show();
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(w.isActiveWindow());
    QCOMPARE(text(env, "txtComp(1)"), QString("Loc A"));
    setTexts(w, {{1, "Typed locality"}, {3, "Typed strat"}});
    bool dialogSeen = false;
    whenModalIsUp([&dialogSeen](QWidget* modal) {
        dialogSeen = qobject_cast<QFileDialog*>(modal) != nullptr;
        qobject_cast<QDialog*>(modal)->reject();
    });
    click(env, "cmdSave");  // the Save dialog, cancelled
    QVERIFY(dialogSeen);
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(w.isActiveWindow());
    QCoreApplication::processEvents();
    QVERIFY(env.windows.isLoaded("frmSecond"));
    QCOMPARE(text(env, "txtComp(1)"), QString("Typed locality"));
    QCOMPARE(text(env, "txtComp(3)"), QString("Typed strat"));
}

void FrmSecondTest::amalgamatedSaveRefusesRhoD_data() {
    QTest::addColumn<QString>("rhoD");
    // "0.0e5" reads as zero and the empty and blank texts are not numbers, so every row is
    // refused.
    for (const char* t : {"0", "abc", "-1.2", "", " ", "0.0e5"}) QTest::newRow(t) << QString(t);
}

void FrmSecondTest::amalgamatedSaveRefusesRhoD() {
    QFETCH(QString, rhoD);
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    combineWithSecond(a, 3);
    FrmSecond& w = second(env);
    w.show();
    w.Form_Activate();
    auto* box = w.findChild<QLineEdit*>("txtComp(6)");
    box->setText(rhoD);
    w.findChild<QLineEdit*>("txtComp(1)")->setText("New locality");
    click(env, "cmdSave");
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QVERIFY(env.services.messageBox.shown[0] ==
            exclamation("The entered RhoD is not a positive number!", std::string()));
    // The box is emptied and takes the focus, ready for a new entry.
    QCOMPARE(box->text(), QString());
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(box));
    // A refused RhoD returns before the Save As dialog is ever requested.
    QVERIFY(env.services.fileDialog.calls.empty());
    QVERIFY(env.windows.isLoaded("frmSecond"));
    QCOMPARE(a.calibration.Rho_D, 1.0);
    // The four header texts are taken before the check.
    QCOMPARE(a.header.Locality, std::string("New locality"));
    QCOMPARE(a.header.Petrography, std::string("20 + 15"));
    // The stratigraphy and petrography are stored as proposed, because the test types only a
    // locality.
    QCOMPARE(a.header.Stratigraphy, std::string("sample"));
}

void FrmSecondTest::amalgamatedSaveDialog_data() {
    QTest::addColumn<int>("mineral");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("name");
    // Mineral 1 selects filter 3, the apatite entry; minerals 2 and 3 select the zircon and sphene
    // entries, and any other index falls back to filter 1, All Files, with ".min".
    QTest::newRow("apatite") << 1 << 3 << "new.apa";
    QTest::newRow("zircon") << 2 << 4 << "new.zir";
    QTest::newRow("sphene") << 3 << 5 << "new.tit";
    QTest::newRow("other") << 4 << 1 << "new.min";
}

void FrmSecondTest::amalgamatedSaveDialog() {
    QFETCH(int, mineral);
    QFETCH(int, filterIndex);
    QFETCH(QString, name);
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    combineWithSecond(a, 3);
    a.calibration.Mineral_Index = static_cast<short>(mineral);
    second(env).Form_Activate();
    // The scripted dialog cancels, so only the request it received is checked.
    env.services.fileDialog.cancel();
    click(env, "cmdSave");
    QCOMPARE(env.services.fileDialog.calls.size(), std::size_t(1));
    const FileDialogCall& call = env.services.fileDialog.calls[0];
    QVERIFY(call.kind == FileDialogKind::SaveAs);
    QCOMPARE(call.request.filter,
             std::string("All Files (*.*)|*.*|All Mineral Files (*.apa, *.zir, *.tit, *.min)|*.apa; *.zir; *.tit; "
                         "*.min|Apatite Files (*.apa)|*.apa|Zircon Files (*.zir)|*.zir|Sphene Files (*.tit)|*.tit"));
    QCOMPARE(call.request.filterIndex, filterIndex);
    QCOMPARE(QString::fromStdString(call.request.fileName), name);
    QCOMPARE(call.request.initDir, std::string("C:\\data"));
    // mid(4) drops the leading "new.", so for "new.apa" the stored extension is "apa".
    QCOMPARE(QString::fromStdString(a.files.File_Ext), name.mid(4));
}

void FrmSecondTest::amalgamatedSaveWrites() {
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    combineWithSecond(a, 3);
    FrmSecond& w = second(env);
    w.show();
    w.Form_Activate();
    // The RhoD of 1.125 must pass the positive-number check before the file is written.
    w.findChild<QLineEdit*>("txtComp(6)")->setText("1.125");
    w.findChild<QLineEdit*>("txtComp(7)")->setText("IRR-NEW");
    w.findChild<QLineEdit*>("txtComp(3)")->setText("Strat new");
    const std::string path = folder() + "/amalgamated.apa";
    env.services.fileDialog.choose(path);
    click(env, "cmdSave");
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(!env.windows.isLoaded("frmSecond"));
    QCOMPARE(a.calibration.Rho_D, 1.125);
    QCOMPARE(a.header.Sample_Irr_Code, std::string("IRR-NEW"));
    QCOMPARE(a.files.Dlg_File_Name, path);
    // A completed save brings the state back to 2, the state of a single loaded file.
    QCOMPARE(a.flags.Data_State, 2);
    MainWindowPort& port = env.ctx.mainPort();
    QCOMPARE(port.caption("lblWhat(1)"), std::string("Loc A"));
    QCOMPARE(port.caption("lblWhat(2)"), std::string("A-1"));
    QCOMPARE(port.caption("lblWhat(3)"), std::string("20 + 15"));
    // lblWhat(4) showed the stratigraphy before the writer named the file in lblWhat(0).
    QCOMPARE(port.caption("lblWhat(4)"), std::string("Strat new"));
    DataFileContent written;
    QVERIFY(readsAsDataFile(read(path), written));
    // The written file holds all 35 grains of both parts.
    QCOMPARE(written.count, 35);
    QCOMPARE(written.header.Stratigraphy, std::string("Strat new"));
    QCOMPARE(written.header.Petrography, std::string("20 + 15"));
    QCOMPARE(written.header.Sample_Irr_Code, std::string("IRR-NEW"));
    QCOMPARE(written.Rho_D, 1.125);
    // Index 34 is slot 35, whose Ni of 10 + 35 = 55 comes from loadSample.
    QCOMPARE(written.grains[34].Ni, 55.0);
}

void FrmSecondTest::saveCancelledKeepsTheWindow() {
    // Both modes run in one test function, so they share a temporary folder; it must stay empty
    // after each cancel.
    for (int state : {3, 6}) {
        SarvelEnv env(folder());
        loadSample(*env.state);
        combineWithSecond(*env.state, state);
        second(env).show();
        second(env).Form_Activate();
        env.services.fileDialog.cancel();
        click(env, "cmdSave");
        QVERIFY(env.windows.isLoaded("frmSecond"));
        QVERIFY(second(env).isVisible());
        QCOMPARE(env.state->flags.Data_State, state);
        // A cancelled dialog writes no file, so the folder stays empty.
        QVERIFY(std::filesystem::is_empty(folder()));
    }
}

void FrmSecondTest::compositeSaveWrites() {
    SarvelEnv env(folder());
    Adatok1& a = *env.state;
    loadSample(a);
    combineWithSecond(a, 6);
    // These composite fields are what the composite writer puts in the grain-age file, as the file
    // list read back below shows.
    a.composite.Comp_File_Count = 2;
    a.composite.Comp_Cryst_List = "20 + 15";
    a.composite.Comp_File_List = "sample.apa + b.apa";
    FrmSecond& w = second(env);
    w.show();
    w.Form_Activate();
    w.findChild<QLineEdit*>("txtComp(1)")->setText("Region C");
    const std::string path = folder() + "/composit.gra";
    env.services.fileDialog.choose(path);
    click(env, "cmdSave");
    const FileDialogCall& call = env.services.fileDialog.calls.at(0);
    QVERIFY(call.kind == FileDialogKind::SaveAs);
    // The composite save offers its own filter, with the age files first and selected by index 1.
    QCOMPARE(call.request.filter, std::string("Age Files (*.gra)|*.gra|All Files (*.*)|*.*|"));
    QCOMPARE(call.request.filterIndex, 1);
    QCOMPARE(call.request.fileName, std::string("composit.gra"));
    QCOMPARE(call.request.initDir, std::string("C:\\data"));
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(!env.windows.isLoaded("frmSecond"));
    GrainAgeFileContent written;
    QVERIFY(readsAsGrainAgeFile(read(path), written));
    QVERIFY(written.composite);
    QCOMPARE(written.count, 35);
    QCOMPARE(written.header.Locality, std::string("Region C"));
    QCOMPARE(written.Comp_File_List, std::string("sample.apa + b.apa"));
    // Data_File_Name takes only the file name, not the full path that was chosen.
    QCOMPARE(a.files.Data_File_Name, std::string("composit.gra"));
}

void FrmSecondTest::compositeSaveRefusedBeforeTheComposite_data() {
    QTest::addColumn<int>("state");
    // Of the composite states only 6 may be saved; each of these others is refused with a message.
    for (int s : {5, 7, 8, 9}) QTest::newRow(std::to_string(s).c_str()) << s;
}

void FrmSecondTest::compositeSaveRefusedBeforeTheComposite() {
    QFETCH(int, state);
    SarvelEnv env(folder());
    loadSample(*env.state);
    combineWithSecond(*env.state, state);
    second(env).show();
    second(env).Form_Activate();
    const std::string path = folder() + "/composit.gra";
    env.services.fileDialog.choose(path);
    click(env, "cmdSave");
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(env.services.messageBox.lastText(),
             std::string("Create the composite file first (Combine Files > Create Composite File from the Two Files)."));
    // Even with a path ready in the scripted dialog, nothing is written and the window stays open.
    QVERIFY(!std::filesystem::exists(path));
    QVERIFY(env.windows.isLoaded("frmSecond"));
    QVERIFY(second(env).isVisible());
}

// The class declares Q_OBJECT in this source file, so its moc output is included here to build the
// test.
QTEST_MAIN(FrmSecondTest)
#include "frm_second_test.moc"
