// The start window: the default settings file, a chosen one, and every way a choice
// can fail while the start window stays.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "sarvel/sample/core/settings_file.h"
#include "sarvel/sample/ui/frm_start.h"
#include "platform/core/program_version.h"
#include "tests/support/sarvel_test_env.h"

using namespace ft;
using ft::testenv::SarvelEnv;

namespace {

// Description and pattern alternate between the bars, giving two pairs: one for all files and one
// for .set files. userDefinedDialog compares the dialog's filter with this string character for
// character.
const std::string kUserFilter = "All Files (*.*)|*.*|Standard Files (*.set)|*.set";

// Builds the exact text of a failed-load message, with the path placed between the fixed phrases
// and a blank before the comma; for "/t/lab.set" it reads "...load file: /t/lab.set , please retry
// or check the file.".
std::string loadError(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

// Binary mode keeps the "\r\n" line ends of the content unchanged on every platform. The unnamed
// stream is flushed and closed at the end of the statement, so the file is complete before the
// window reads it. A failure to open goes unreported.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A settings file with n irradiations, written by the program's own writer.
std::string settingsWithIrradiations(int n) {
    auto a = std::make_unique<Adatok1>();
    // defaultFileOpensTheMainWindow reads Default_Path back after loading, so its expected value
    // must change together with this one.
    a->files.Default_Path = "C:\\work";
    a->calibration.Grid_Area_Set = 64;
    a->calibration.Geom_Factor = 0.5;
    // Entry i gets the code "IRR<i>" and the Nd 5000+i, so n = 3 writes IRR0/5000, IRR1/5001 and
    // IRR2/5002.
    for (int i = 0; i < n; ++i) {
        a->settings.Irr_Code[i] = "IRR" + std::to_string(i);
        a->settings.Irr_Nd[i] = 5000 + i;
    }
    // Irr_Last is the index of the last entry, so n = 3 gives 2 and n = 0 gives -1, which is the
    // empty list of the "no irradiations" row.
    a->settings.Irr_Last = n - 1;
    // Serialised by the program's own writer, so every good file here follows the format the
    // reader expects.
    return settingsFileContent(*a);
}

// A button missing from frmStart fails the test here. QVERIFY returns only from this helper, so
// the calling test goes on after the recorded failure.
void click(SarvelEnv& env, const char* button) {
    auto* b = env.child<QPushButton>("frmStart", button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

// QtTest runs each private slot as a test. It calls init before and cleanup after each one, and
// also around each data row of userDefinedChoice.
class FrmStartTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Every test and every data row gets its own empty temporary folder, so files written by
        // one never reach another.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    // Resetting the pointer deletes the folder together with the files the test wrote in it.
    void cleanup() { dir.reset(); }

    void windowLooksAsDesigned();
    void defaultFileOfTheProgramFolder();
    void defaultFileOpensTheMainWindow();
    void missingDefaultFileKeepsTheStartWindow();
    void brokenDefaultFileKeepsTheStartWindow();
    void userDefinedDialog();
    void userDefinedCancelKeepsTheStartWindow();
    // Supplies the rows that userDefinedChoice runs on; QtTest pairs the two functions through the
    // _data suffix.
    void userDefinedChoice_data();
    void userDefinedChoice();
    void retryAfterAFailure();
    void eachReadStartsFromAnEmptyIrradiationList();
    void enterChoosesUserDefined();
    void picturesDoNothing();

private:
    // Returns the current test's folder. It is valid only between init and cleanup, because dir is
    // null outside them.
    std::string folder() const { return dir->path().toStdString(); }
    std::unique_ptr<QTemporaryDir> dir;
};

void FrmStartTest::windowLooksAsDesigned() {
    SarvelEnv env(folder());
    QWidget& start = env.windows.window("frmStart");
    start.show();
    // Waits until the window is on screen, so the label and button geometry read below is final.
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    auto* cmdDefault = start.findChild<QPushButton*>("cmdDefault");
    auto* cmdSpecial = start.findChild<QPushButton*>("cmdSpecial");
    QVERIFY(cmdDefault && cmdSpecial);
    QCOMPARE(cmdDefault->text(), QString("default"));
    QCOMPARE(cmdSpecial->text(), QString("user defined"));
    // Being the default button is what lets Return choose a file, as enterChoosesUserDefined
    // checks.
    QVERIFY(cmdSpecial->isDefault());
    // The runs of blanks inside both sentences leave the gap where each button is placed.
    QCOMPARE(start.findChild<QLabel*>("Label3")->text(),
             QString("Settings from the                    file (sv-base.set)"));
    QCOMPARE(start.findChild<QLabel*>("Label2")->text(), QString("or from a                                file?"));
    // Each button sits inside its sentence's run of blanks, clear of the words.
    for (auto [button, sentence, before, after] :
         {std::tuple{cmdDefault, "Label3", "Settings from the", "file (sv-base.set)"},
          std::tuple{cmdSpecial, "Label2", "or from a", "file?"}}) {
        // "before" is the text that ends left of the button and "after" the text that starts right
        // of it. wordsEnd is the pixel where the first words stop and nextWord the pixel where the
        // next ones begin, both measured from the label's left edge in the label's own font.
        auto* l = start.findChild<QLabel*>(sentence);
        const QFontMetrics fm(l->font());
        const int wordsEnd = l->x() + fm.horizontalAdvance(before);
        const int nextWord = l->x() + fm.horizontalAdvance(l->text().left(l->text().indexOf(after)));
        // Both edges of the button must fall inside that gap; the sentence name labels any
        // failure.
        QVERIFY2(button->x() >= wordsEnd, sentence);
        QVERIFY2(button->x() + button->width() <= nextWord, sentence);
        // The caption must also fit within the button's own width.
        QVERIFY(fm.horizontalAdvance(button->text()) < button->width());
    }
    QVERIFY(start.windowTitle().trimmed().isEmpty());
    // The version that the Help pages show too.
    QCOMPARE(start.findChild<QLabel*>("Label5")->text(), QString("Version 4.2.g"));
    // The label and the program's version constant must agree, so changing only one of them fails
    // here.
    QCOMPARE(QString::fromUtf8(kProgramVersion), QString("4.2.g"));
    testenv::saveScreenshot(start, "frmStart.png");
}

// The installed file's content is not written by this test, so only what a usable default file
// must give is checked: no message, the main window open, at least one irradiation and a geometry
// factor of 0.5. The stored name is upper case, although the file on disk is sv-base.set.
void FrmStartTest::defaultFileOfTheProgramFolder() {
    // The settings file installed beside the programs.
    SarvelEnv env(FT_PROGRAM_DIR);
    env.windows.window("frmStart").show();
    click(env, "cmdDefault");
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(env.shown("frmMain"));
    // Once the main window opens, the start window is unloaded, not just hidden.
    QVERIFY(!env.windows.isLoaded("frmStart"));
    QCOMPARE(env.state->files.Set_File_Name, std::string("SV-BASE.SET"));
    QVERIFY(env.state->settings.Irr_Last >= 0);
    QCOMPARE(env.state->calibration.Geom_Factor, 0.5);
}

void FrmStartTest::defaultFileOpensTheMainWindow() {
    // The file holds three irradiations, so Irr_Last must come back as 2 and index 2 must hold
    // IRR2.
    writeFile(folder() + "/sv-base.set", settingsWithIrradiations(3));
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    // The main window must not appear before the click.
    QVERIFY(!env.shown("frmMain"));
    click(env, "cmdDefault");
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(env.shown("frmMain"));
    QVERIFY(!env.windows.isLoaded("frmStart"));
    QCOMPARE(env.state->files.Set_File_Name, std::string("SV-BASE.SET"));
    // Choosing the default file leaves the dialog's file name at "Untitled". As the empty call
    // list below shows, it never opens the file dialog.
    QCOMPARE(env.state->files.Dlg_File_Name, std::string("Untitled"));
    QCOMPARE(env.state->files.Default_Path, std::string("C:\\work"));
    QCOMPARE(env.state->settings.Irr_Last, 2);
    QCOMPARE(env.state->settings.Irr_Code[2], std::string("IRR2"));
    QVERIFY(env.services.fileDialog.calls.empty());
    // The main window opens with nothing loaded.
    QVERIFY(!env.ctx.mainPort().isEnabled("mnuFileItem(2)"));
    QVERIFY(env.ctx.mainPort().isEnabled("mnuFileItem(1)"));
}

void FrmStartTest::missingDefaultFileKeepsTheStartWindow() {
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    click(env, "cmdDefault");
    // The expected path is joined with std::filesystem rather than concatenated as in writeFile,
    // because the message must match the joined path character for character.
    const std::string path = (std::filesystem::path(folder()) / "sv-base.set").string();
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    // Exactly one exclamation box titled SARVEL is shown.
    QCOMPARE(env.services.messageBox.shown[0], exclamation(loadError(path), std::string("SARVEL")));
    QVERIFY(env.shown("frmStart"));
    QVERIFY(!env.shown("frmMain"));
    // A missing default file leaves Set_File_Name empty, whereas a failed user choice still sets
    // it to the chosen path.
    QCOMPARE(env.state->files.Set_File_Name, std::string());
}

void FrmStartTest::brokenDefaultFileKeepsTheStartWindow() {
    // The file holds a valid first record followed by a line that is not a valid next record, so
    // the read fails after it has started.
    writeFile(folder() + "/sv-base.set", "\"C:\\\\work\",\"Default Path\"\r\nabc\r\n");
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    click(env, "cmdDefault");
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    // Only the text is compared here; missingDefaultFileKeepsTheStartWindow covers the icon and
    // title.
    QCOMPARE(env.services.messageBox.lastText(),
             loadError((std::filesystem::path(folder()) / "sv-base.set").string()));
    QVERIFY(env.shown("frmStart"));
    QVERIFY(!env.shown("frmMain"));
}

void FrmStartTest::userDefinedDialog() {
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    // The dialog is set to cancel before the click, so the click returns without loading and the
    // request can be inspected on its own.
    env.services.fileDialog.cancel();
    click(env, "cmdSpecial");
    QCOMPARE(env.services.fileDialog.calls.size(), std::size_t(1));
    const FileDialogCall& call = env.services.fileDialog.calls[0];
    // The request must be an Open dialog with filter index 2, the folder given to SarvelEnv as its
    // start folder, and no preset file name.
    QVERIFY(call.kind == FileDialogKind::Open);
    QCOMPARE(call.request.filter, kUserFilter);
    QCOMPARE(call.request.filterIndex, 2);
    QCOMPARE(call.request.initDir, folder());
    QCOMPARE(call.request.fileName, std::string());
}

void FrmStartTest::userDefinedCancelKeepsTheStartWindow() {
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    env.services.fileDialog.cancel();
    click(env, "cmdSpecial");
    // Cancelling is not an error: no message appears and neither file name changes.
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(env.shown("frmStart"));
    QVERIFY(!env.shown("frmMain"));
    QCOMPARE(env.state->files.Dlg_File_Name, std::string("Untitled"));
    QCOMPARE(env.state->files.Set_File_Name, std::string());
}

void FrmStartTest::userDefinedChoice_data() {
    QTest::addColumn<QString>("content");  // "<none>": no such file
    QTest::addColumn<bool>("opens");
    QTest::newRow("good file") << QString::fromStdString(settingsWithIrradiations(2)) << true;
    // With n = 0 the list is empty (Irr_Last -1), and the choice still opens the main window.
    QTest::newRow("no irradiations") << QString::fromStdString(settingsWithIrradiations(0)) << true;
    QTest::newRow("missing file") << QString("<none>") << false;
    QTest::newRow("empty file") << QString() << false;
    // The second record holds text where a number is read.
    QTest::newRow("text for a number") << QString("\"C:\\\\w\",\"Default Path\"\r\n\"x\",\"grid\"\r\n") << false;
    // Keeps the first 200 characters of a valid file, so the reader runs out of input.
    QTest::newRow("ends early")
        << QString::fromStdString(settingsWithIrradiations(2).substr(0, 200)) << false;
    // Read to its end, then refused for a negative zircon zeta, as Qualto refuses it.
    QFile negative(QString::fromUtf8(FT_TEST_DATA_DIR) + "/qualto/settings_negative_zeta.set");
    // A data file that cannot be opened fails here, and its row is never added.
    QVERIFY(negative.open(QIODevice::ReadOnly));
    // fromLatin1 turns each byte of the file into one character.
    QTest::newRow("negative zeta") << QString::fromLatin1(negative.readAll()) << false;
}

void FrmStartTest::userDefinedChoice() {
    QFETCH(QString, content);
    QFETCH(bool, opens);
    const std::string path = folder() + "/lab.set";
    // Each row writes lab.set into its own fresh folder; the missing-file row writes nothing.
    if (content != "<none>") writeFile(path, content.toStdString());
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    // The dialog is told which path to return before the click that opens it.
    env.services.fileDialog.choose(path);
    click(env, "cmdSpecial");
    // Both names take the chosen path, whether or not the file loads.
    QCOMPARE(env.state->files.Dlg_File_Name, path);
    QCOMPARE(env.state->files.Set_File_Name, path);
    QCOMPARE(env.shown("frmMain"), opens);
    // On success the start window is unloaded. On failure it stays loaded and shown, with one
    // exclamation box.
    QCOMPARE(env.windows.isLoaded("frmStart"), !opens);
    if (opens) {
        QVERIFY(env.services.messageBox.shown.empty());
    } else {
        QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
        QCOMPARE(env.services.messageBox.shown[0], exclamation(loadError(path), std::string("SARVEL")));
        QVERIFY(env.shown("frmStart"));
    }
}

void FrmStartTest::retryAfterAFailure() {
    // The default file holds four entries and is read only by the second click.
    writeFile(folder() + "/sv-base.set", settingsWithIrradiations(4));
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    // No file of this name exists in the folder, so the first choice fails.
    env.services.fileDialog.choose(folder() + "/nothing.set");
    click(env, "cmdSpecial");
    QVERIFY(env.shown("frmStart"));
    click(env, "cmdDefault");
    QVERIFY(env.shown("frmMain"));
    QVERIFY(!env.windows.isLoaded("frmStart"));
    // The successful load replaces the name left by the failed choice, and Irr_Last 3 comes from
    // the four entries.
    QCOMPARE(env.state->files.Set_File_Name, std::string("SV-BASE.SET"));
    QCOMPARE(env.state->settings.Irr_Last, 3);
}

void FrmStartTest::eachReadStartsFromAnEmptyIrradiationList() {
    // A broken file whose irradiation list was read before the error, then the default
    // file with fewer irradiations: nothing of the first list remains.
    std::string broken = settingsWithIrradiations(6);
    // The six entries are read first; then this extra code has no Nd after it, and the read fails.
    broken += "\"IRR-odd\"\r\n";  // a code without its Nd
    writeFile(folder() + "/broken.set", broken);
    writeFile(folder() + "/sv-base.set", settingsWithIrradiations(2));
    SarvelEnv env(folder());
    env.windows.window("frmStart").show();
    env.services.fileDialog.choose(folder() + "/broken.set");
    click(env, "cmdSpecial");
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QVERIFY(env.shown("frmStart"));
    click(env, "cmdDefault");
    QVERIFY(env.shown("frmMain"));
    // Two entries give Irr_Last 1. Had the failed read's values stayed, index 2 would still hold
    // IRR2 and index 5 would hold the Nd 5005.
    QCOMPARE(env.state->settings.Irr_Last, 1);
    QCOMPARE(env.state->settings.Irr_Code[2], std::string());
    QCOMPARE(env.state->settings.Irr_Nd[5], 0.0);
}

void FrmStartTest::enterChoosesUserDefined() {
    SarvelEnv env(folder());
    QWidget& start = env.windows.window("frmStart");
    start.show();
    // Key events reach the window only once it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    env.services.fileDialog.cancel();
    // Return triggers the default button, cmdSpecial, so the dialog opens with the user-defined
    // filter index.
    QTest::keyClick(&start, Qt::Key_Return);
    QCOMPARE(env.services.fileDialog.calls.size(), std::size_t(1));
    QCOMPARE(env.services.fileDialog.calls[0].request.filterIndex, 2);
    QVERIFY(env.shown("frmStart"));
}

void FrmStartTest::picturesDoNothing() {
    SarvelEnv env(folder());
    QWidget& start = env.windows.window("frmStart");
    start.show();
    // Each picture must exist. Clicking it must open no dialog, show no message and leave the
    // start window up.
    for (const char* name : {"Picture1", "Image2", "Image3"}) {
        auto* w = start.findChild<QWidget*>(name);
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QVERIFY(env.services.fileDialog.calls.empty());
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(env.shown("frmStart"));
    // isLoaded is stricter than shown: the main window must not even have been created.
    QVERIFY(!env.windows.isLoaded("frmMain"));
}

// Creates the application object and runs every test slot of FrmStartTest.
QTEST_MAIN(FrmStartTest)
#include "frm_start_test.moc"
