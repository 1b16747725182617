// Qualto's start window: its three buttons, every way a choice fails while it stays,
// and closing it without a choice.
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_start.h"
#include "tests/support/look_at.h"
#include "tests/support/test_doubles.h"

using namespace ft;
using namespace ft::qto;

namespace {

// The filter the user-defined button must request. Index 2, checked in
// userDefinedReadsTheChosenFile, picks the *.set entry.
const std::string kFilter = "All Files (*.*)|*.*|Standard Files (*.set)|*.set";

std::string fixture(const std::string& name) {
    return (std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / name).string();
}

// Copies a file byte for byte. If the source cannot be opened, an empty target is written.
void copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream(to, std::ios::binary) << std::string(std::istreambuf_iterator<char>(in), {});
}

// The program as main() builds it, started in a folder of the test's choice.
struct QualtoEnv {
    // Unlike QualtoEnv in the main-window tests, this one stops after startQualto, so the start
    // window is still waiting for a choice and no settings are read yet.
    std::unique_ptr<QtoData> state = std::make_unique<QtoData>();
    TestServices test;
    WindowRegistry windows;
    int programEnds = 0;
    QtoContext ctx{*state, test.services, windows, [this] { ++programEnds; }};

    explicit QualtoEnv(const std::string& programFolder) {
        registerQualtoWindows(ctx);
        startQualto(ctx, programFolder);
    }
    // Both return null once the window is unloaded; the tests rely on this when they check
    // !env.start() after a successful choice.
    QWidget* start() const { return windows.loaded("frmStart"); }
    QWidget* main() const { return windows.loaded("frmQTO"); }
    template <class W>
    W* child(const char* window, const char* name) const {
        QWidget* w = windows.loaded(window);
        return w ? w->findChild<W*>(name) : nullptr;
    }
    // A missing button records a failure and returns from click only; the calling slot continues.
    void click(const char* button) const {
        auto* b = child<QPushButton>("frmStart", button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

}  // namespace

class FrmStartTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each slot, so each test gets an empty program folder, and an sv-base.set copied
    // by one test is never seen by another.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // The main window exists, hidden, with the RMS criterion bold; the start window shows.
    void startShowsTheStartWindowOverAHiddenMainWindow() {
        QualtoEnv env(folder());
        QVERIFY(env.start() && env.start()->isVisible());
        QVERIFY(env.main() && !env.main()->isVisible());
        QCOMPARE(env.main()->windowTitle(), QString("Qualto  v. 1.U.  "));
        for (const char* label : {"lblQTOrizsa(2)", "lblRMS"}) QVERIFY(env.child<QLabel>("frmQTO", label)->font().bold());
        QVERIFY(!env.child<QLabel>("frmQTO", "lblQTOrizsa(11)")->font().bold());
        QCOMPARE(env.child<QPushButton>("frmStart", "cmdDefault")->text(), QString("default"));
        QCOMPARE(env.child<QPushButton>("frmStart", "cmdSpecial")->text(), QString("user defined"));
        ft::test::lookAt(*env.start(), "qto_start");
        QCOMPARE(env.child<QPushButton>("frmStart", "Command1")->text(),
                 QString("General application, no preferences needed"));
        QCOMPARE(env.child<QGroupBox>("frmStart", "Frame1")->title(), QString("  Processing fission track samples:  "));
        QVERIFY(env.child<QPushButton>("frmStart", "cmdSpecial")->isDefault());
        QCOMPARE(env.state->files.App_Path, folder());
    }

    void defaultReadsSvBaseOfTheProgramFolder() {
        copyFile(fixture("settings.set"), folder() + "/sv-base.set");
        QualtoEnv env(folder());
        env.click("cmdDefault");
        QVERIFY(env.test.messageBox.shown.empty());
        QVERIFY(env.main()->isVisible());
        QVERIFY(!env.start());  // unloaded
        // The name is stored in capitals, although the copied file is named in lower case.
        QCOMPARE(env.state->files.Set_File_Name, std::string("SV-BASE.SET"));
        QCOMPARE(env.state->settings.Irr_Last, 2);
        QVERIFY(!env.state->flags.General_Mode);
        QCOMPARE(env.programEnds, 0);
    }

    // A missing sv-base.set is named, and the start window stays for another choice.
    void missingDefaultFileKeepsTheStartWindow() {
        QualtoEnv env(folder());
        env.click("cmdDefault");
        QCOMPARE(env.test.messageBox.lastText(), "Error occurred while trying to load file: " + folder() +
                                                     "/sv-base.set , please retry or check the file.");
        QVERIFY(env.start() && env.start()->isVisible());
        QVERIFY(!env.main()->isVisible());
        QCOMPARE(env.programEnds, 0);
    }

    void userDefinedReadsTheChosenFile() {
        QualtoEnv env(folder());
        env.test.fileDialog.choose(fixture("settings.set"));
        env.click("cmdSpecial");
        QCOMPARE(env.test.fileDialog.calls.size(), std::size_t(1));
        const FileDialogRequest& r = env.test.fileDialog.calls[0].request;
        QCOMPARE(r.filter, kFilter);
        QCOMPARE(r.filterIndex, 2);
        QCOMPARE(r.initDir, folder());
        QVERIFY(env.main()->isVisible());
        QVERIFY(!env.start());
        QCOMPARE(env.state->diagram.Bar_Width, 5);
        QCOMPARE(env.state->files.Dlg_File_Name, fixture("settings.set"));
        QCOMPARE(env.programEnds, 0);
    }

    void cancelledDialogKeepsTheStartWindowSilently() {
        QualtoEnv env(folder());
        env.test.fileDialog.cancel();
        env.click("cmdSpecial");
        QVERIFY(env.test.messageBox.shown.empty());
        QVERIFY(env.start() && env.start()->isVisible());
        QVERIFY(!env.main()->isVisible());
        // 2 is the width left when no settings file is read, as in generalModeReadsNoSettings; the
        // fixture file sets 5.
        QCOMPARE(env.state->diagram.Bar_Width, 2);
    }

    void unreadableChosenFileKeepsTheStartWindow() {
        const std::string broken = folder() + "/broken.set";
        // Text only, so reading it fails. The message must then name this path, and the start
        // window must stay.
        std::ofstream(broken) << "not a settings file\n";
        QualtoEnv env(folder());
        env.test.fileDialog.choose(broken);
        env.click("cmdSpecial");
        QCOMPARE(env.test.messageBox.shown.size(), std::size_t(1));
        QVERIFY(env.test.messageBox.lastText().find(broken) != std::string::npos);
        QVERIFY(env.start() && env.start()->isVisible());
        QVERIFY(!env.main()->isVisible());
    }

    void generalModeReadsNoSettings() {
        copyFile(fixture("settings.set"), folder() + "/sv-base.set");  // there, but not read
        QualtoEnv env(folder());
        env.click("Command1");
        QVERIFY(env.state->flags.General_Mode);
        QVERIFY(env.main()->isVisible());
        QVERIFY(!env.start());
        // -1 remains because nothing is read in general mode; a default start gives 2 from the
        // same file.
        QCOMPARE(env.state->settings.Irr_Last, -1);
        QCOMPARE(env.state->diagram.Bar_Width, 2);
        QVERIFY(env.test.fileDialog.calls.empty());
        QCOMPARE(env.programEnds, 0);
    }

    // Closing the start window without a choice ends the program: no process runs unseen.
    void closingWithoutAChoiceEndsTheProgram() {
        QualtoEnv env(folder());
        // close() returning true means the close was accepted; the end callback then runs once
        // while the main window stays hidden.
        QVERIFY(env.start()->close());
        QCOMPARE(env.programEnds, 1);
        QVERIFY(!env.main()->isVisible());
    }

private:
    // Valid only between init and cleanup, since dir is null outside a test slot.
    std::string folder() const { return dir->path().toStdString(); }
    std::unique_ptr<QTemporaryDir> dir;
};

QTEST_MAIN(FrmStartTest)
#include "frm_start_test.moc"
