// The settings editor in the program: opened from the Settings menu, every tab edited
// through its controls, saved, and read again by a fresh start with that file.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <unistd.h>

#include "sarvel/calibration/ui/calibration_windows.h"
#include "sarvel/sample/core/file_messages.h"
#include "platform/core/atomic_file.h"
#include "sarvel/settings_editor/ui/frm_settings.h"
#include "sarvel/settings_editor/ui/settings_editor_windows.h"
#include "tests/support/main_window_env.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/real_message_boxes.h"
#include "tests/support/temp_dir.h"

namespace ft {

namespace {

namespace fs = std::filesystem;

struct SettingsEnv : mainenv::Env {
    SettingsEnv() {
        registerCalibrationWindows(ctx);
        registerSettingsEditorWindows(ctx);
    }
    void open() { click("mnuSetItem(0)"); }
    // The default file names no working folder, which Save requires.
    void openWithPath() {
        // The path box sits on the first tab, so that tab is selected before it is typed into.
        open();
        page(0);
        type("txtPath", "/tmp");
    }
    // Only valid once open() has loaded the window registered under this name.
    FrmSettings& settings() { return windows.get<FrmSettings>("frmSettings"); }
    // Looks a control up by its object name, which for arrays carries the index, as in
    // "ZetFields(3)".
    template <class W>
    W* w(const std::string& name) {
        W* found = settings().findChild<W*>(QString::fromStdString(name));
        // Aborts the run on a missing name, so a renamed control fails loudly instead of crashing
        // later on a null pointer.
        if (!found) qFatal("no control %s", name.c_str());
        return found;
    }
    void page(int index) { w<QTabWidget>("SSTab1")->setCurrentIndex(index); }
    // Typed by the user, then the box is left.
    void type(const std::string& box, const QString& text) {
        // Clearing first makes the typed text replace the box's content rather than append to it.
        QLineEdit* e = w<QLineEdit>(box);
        e->clear();
        // Real key events reach the box, so the editor's own key handling sees each character as a
        // user's would.
        QTest::keyClicks(e, text);
        // The focus-out runs the editor's commit for that box; without it the typed value would
        // never reach the settings.
        leave(e);
    }
    // The focus-out is sent straight to the widget and handled before the call returns; actual
    // keyboard focus does not move.
    static void leave(QWidget* e) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }
    // Using the abstract button covers push, radio and check buttons alike, and click() toggles
    // the checkable ones.
    void press(const std::string& button) { w<QAbstractButton>(button)->click(); }
    // Types an irradiation code and its Nd, then accepts them: this adds a list entry, or replaces
    // the one being modified.
    void accept(const QString& code, const QString& nd) {
        type("txtIrrad", code);
        type("txtND", nd);
        press("cmdAccept");
    }
};

std::string fileText(const std::string& path) {
    std::string s;
    // A read failure yields a visible marker, so a comparison against expected content fails
    // instead of matching an empty string.
    if (!readWholeFile(path, s)) return "<unreadable>";
    return s;
}

using ft::testing_support::AsOrdinaryUser;

}  // namespace

class FrmSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTabEditedSavedAndReadAgain() {
        // The folder outlives both environments below, so the file written by the first can be
        // read by the fresh start.
        testing_support::TempDir dir;
        const std::string path = dir.file("lab.set");
        {
            SettingsEnv env;
            env.start();
            env.open();
            FrmSettings& s = env.settings();
            QVERIFY(s.isVisible());
            QCOMPARE(s.windowTitle(), QString("Setting User's Preferences"));
            QCOMPARE(env.w<QLabel>("lblSetFileName")->text(), QString("SV-BASE.SET"));
            // Modify stays disabled until a list entry has been chosen.
            QVERIFY(!env.w<QPushButton>("cmdModify")->isEnabled());
            QCOMPARE(env.w<QListWidget>("lstIrr")->count(), 4);
            // Each list line is 18 characters with the Nd right-aligned: "IRR-2021-1" (10), four
            // spaces, "5210".
            QCOMPARE(env.w<QListWidget>("lstIrr")->item(0)->text(), QString("IRR-2021-1    5210"));

            env.page(0);
            env.type("txtPath", "/home/lab/ft data");
            env.page(1);
            for (int k = 0; k < 18; ++k) {
                // Field k goes to Zeta_Tab[k/6+1][k%6+1]; e.g. k=7 types 307.5 and lands in
                // [2][2], as the checks after the restart expect.
                env.type("ZetFields(" + std::to_string(k) + ")", QString::number(300 + k) + ".5");
                env.type("ZErrFields(" + std::to_string(k) + ")", QString::number(10 + k));
            }
            env.type("Text5", "My glass");
            env.page(2);
            for (int g = 1; g <= 6; ++g) env.type("txtGlassU(" + std::to_string(g) + ")", QString::number(g) + ".25");
            for (int m = 1; m <= 3; ++m) {
                env.type("txtRangeR(" + std::to_string(m) + ")", "0.9" + QString::number(m));
                env.type("txtConst(" + std::to_string(m) + ")", "6." + QString::number(m));
            }
            env.page(3);
            env.press("optSP(2)");
            env.press("optSPlin(1)");
            env.press("optSPold(1)");
            env.type("Text4", "7.5");
            env.press("Check1");  // weighted ages off (the default file has them on)
            env.press("optRADage(2)");
            env.press("Check3");  // labels on
            env.page(4);
            env.type("Text2", "8.5");
            env.type("Text3", "0.07");
            env.type("Text7", "1");
            env.page(5);
            // The two accepted entries become rows 4 and 5, after the four from the default file.
            env.accept("A B", "12.5");
            env.accept("LAB-8CHR", "99999");
            // Modify the second entry of the file.
            auto* list = env.w<QListWidget>("lstIrr");
            list->setCurrentRow(1);
            // Both the current row and a real click on the item's centre are given before Modify
            // is expected to be enabled.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            QVERIFY(env.w<QPushButton>("cmdModify")->isEnabled());
            // Modify loads the chosen code into the code box and disables that box, so only the Nd
            // can change and the entry is replaced in place.
            env.press("cmdModify");
            QCOMPARE(env.w<QLineEdit>("txtIrrad")->text(), QString("IRR-2022-1"));
            QVERIFY(!env.w<QLineEdit>("txtIrrad")->isEnabled());
            env.type("txtND", "4900");
            env.press("cmdAccept");
            QCOMPARE(list->item(1)->text(), QString("IRR-2022-1    4900"));
            QCOMPARE(list->item(4)->text(), QString("A B           12.5"));
            QCOMPARE(list->item(5)->text(), QString("LAB-8CHR     99999"));

            env.press("optZetaFrom(1)");
            // rfind at position 0 checks that the last message starts with this text.
            QCOMPARE(env.services.messageBox.shown.back().text.rfind("If you change this option", 0), 0u);
            env.type("Text1", "0.25");
            // Leaving the grid-size box changes the working Grid_Area straight away, while
            // Grid_Area_Set keeps 100 until the save; after the restart it reads 0.25.
            QCOMPARE(env.state->calibration.Grid_Area, 0.25);  // at once
            QCOMPARE(env.state->calibration.Grid_Area_Set, 100.0);
            env.type("Text6", "Lab settings, 2026");

            // The number of messages shown before the save, so the check below proves Save asked
            // nothing.
            const std::size_t before = env.services.messageBox.shown.size();
            // The path is queued as the answer to the next file dialog.
            env.services.fileDialog.choose(path);
            env.press("cmdSave");
            QCOMPARE(env.services.messageBox.shown.size(), before);  // a new file: no question
            const FileDialogCall call = env.services.fileDialog.calls.back();
            QCOMPARE(call.kind, FileDialogKind::SaveAs);
            QCOMPARE(call.request.filter, std::string("Standard Files (*.set)|*.set|All Files (*.*)|*.*|"));
            // The suggested name is the label's SV-BASE.SET in lower case.
            QCOMPARE(call.request.fileName, std::string("sv-base.set"));
            QCOMPARE(call.request.initDir, env.state->files.App_Path);
            // A successful save unloads the window.
            QVERIFY(!env.loaded("frmSettings"));
            // The weighted rows went from the main window at once.
            QVERIFY(!env.main().label("lblData(37)")->isVisibleTo(&env.main()));
        }

        // A fresh start with that file as the user-defined settings.
        SettingsEnv env;
        // This environment is never started; the start window's special-settings button reads the
        // chosen file into the state instead.
        env.windows.window("frmStart").show();
        env.services.fileDialog.choose(path);
        QTest::mouseClick(env.windows.window("frmStart").findChild<QPushButton*>("cmdSpecial"), Qt::LeftButton);
        const Adatok1& a = *env.state;
        QCOMPARE(a.files.Default_Path, std::string("/home/lab/ft data"));
        for (int k = 0; k < 18; ++k) {
            // The inverse of the typing order: k=13 gives m=3, g=2 and expects 313.5 and 23.
            const auto m = static_cast<std::size_t>(k / 6 + 1), g = static_cast<std::size_t>(k % 6 + 1);
            QCOMPARE(static_cast<double>(a.settings.Zeta_Tab[m][g]), 300 + k + 0.5);
            QCOMPARE(static_cast<double>(a.settings.Zeta_Err_Tab[m][g]), 10.0 + k);
        }
        QCOMPARE(a.calibration.Special_Glass, std::string("My glass"));
        for (std::size_t g = 1; g <= 6; ++g) QCOMPARE(a.settings.Glass_U[g], static_cast<double>(g) + 0.25);
        QCOMPARE(a.settings.Range_Ratio[2], 0.92);
        QCOMPARE(a.settings.Acti_Const[3], 6.3);
        QCOMPARE(a.settings.Spe_Mode, 2);
        QCOMPARE(a.settings.Spe_Log, 1);
        QCOMPARE(a.settings.Spe_Old_Side, 1);
        QCOMPARE(a.settings.Bar_Width, 7.5);
        QCOMPARE(a.settings.Age_Prompt, 1);
        QCOMPARE(a.settings.Weight_Prompt, 0);
        QCOMPARE(a.settings.RAD_Age_Line, 2);
        QCOMPARE(a.settings.RAD_Labels, 1);
        QCOMPARE(a.calibration.Lambda_F, 8.5);
        QCOMPARE(a.calibration.Lambda_F_Err, 0.07);
        QCOMPARE(a.calibration.Geom_Factor, 1.0);
        QCOMPARE(a.settings.Zeta_From, 1);
        QCOMPARE(a.calibration.Grid_Area_Set, 0.25);
        QCOMPARE(a.settings.Settings_Comment, std::string("Lab settings, 2026"));
        // Irr_Last is the last used index: entries 0..5 are the four default ones plus the two
        // accepted.
        QCOMPARE(a.settings.Irr_Last, 5);
        QCOMPARE(a.settings.Irr_Code[1], std::string("IRR-2022-1"));
        QCOMPARE(a.settings.Irr_Nd[1], 4900.0);
        QCOMPARE(a.settings.Irr_Code[4], std::string("A B"));
        QCOMPARE(a.settings.Irr_Nd[4], 12.5);
        QCOMPARE(a.settings.Irr_Code[5], std::string("LAB-8CHR"));
        QCOMPARE(a.settings.Irr_Nd[5], 99999.0);
    }

    void cancelDropsOnlyThePendingChoices() {
        SettingsEnv env;
        env.start();
        // Stands for the area of a loaded sample, which the settings box must not overwrite unless
        // the user types in it.
        env.state->calibration.Grid_Area = 81;  // the loaded sample's own
        env.open();
        // Tabbing through the grid-size box leaves the sample's area alone.
        SettingsEnv::leave(env.w<QLineEdit>("Text1"));
        QCOMPARE(env.state->calibration.Grid_Area, 81.0);
        env.page(3);
        env.press("optSP(1)");
        env.press("optRADage(2)");
        env.page(1);
        env.type("ZetFields(0)", "222");
        env.page(5);
        env.accept("NEW-1", "1000");
        env.press("cmdClose");
        QVERIFY(!env.loaded("frmSettings"));
        // The radio choices were pending and Close dropped them: Spe_Mode and RAD_Age_Line keep
        // their earlier values.
        QCOMPARE(env.state->settings.Spe_Mode, 0);
        QCOMPARE(env.state->settings.RAD_Age_Line, 1);
        // The age-line choice is also written to RAD_Age_Line_New, which Close keeps.
        QCOMPARE(env.state->radOptions.RAD_Age_Line_New, 2);
        // Values committed on leaving a box or on Accept survive Close.
        QCOMPARE(static_cast<double>(env.state->settings.Zeta_Tab[1][1]), 222.0);
        QCOMPARE(env.state->settings.Irr_Code[4], std::string("NEW-1"));
        // Opened again: loaded afresh from the settings in memory.
        env.open();
        // Reopening rebuilds every control from the settings in memory, so the dropped choice is
        // not shown again.
        QVERIFY(env.w<QRadioButton>("optSP(0)")->isChecked());
        QCOMPARE(env.w<QLineEdit>("ZetFields(0)")->text(), QString("222"));
        QCOMPARE(env.w<QListWidget>("lstIrr")->count(), 5);
    }

    void loadingRunsTheOptionsClickHandlers() {
        SettingsEnv env;
        env.start();
        env.state->settings.Spe_Log = 1;
        env.state->settings.Spe_Old_Side = 1;
        // Out of range for the three buttons, it ends up as choice 2 once loading has run the
        // click handlers.
        env.state->settings.Spe_Mode = 7;  // hand-edited: shown as the last choice
        env.state->radOptions.RAD_Age_Line_New = 0;
        env.open();
        // Loading the controls shows no message box.
        QVERIFY(env.services.messageBox.shown.empty());
        QCOMPARE(env.settings().choices().Spe_Log_Choice, 1);
        QCOMPARE(env.settings().choices().Spe_Old_Side_Choice, 1);
        QCOMPARE(env.settings().choices().Spe_Mode_Choice, 2);
        QVERIFY(env.w<QRadioButton>("optSP(2)")->isChecked());
        // Loading also rewrote RAD_Age_Line_New from 0 to 1.
        QCOMPARE(env.state->radOptions.RAD_Age_Line_New, 1);  // the default file's dashed line
    }

    void irradiationDuplicatesAndTheFullList() {
        SettingsEnv env;
        env.start();
        env.open();
        env.page(5);
        env.accept("IRR-2021", "100");  // fits the box; differs from IRR-2021-1
        QCOMPARE(env.w<QListWidget>("lstIrr")->count(), 5);
        // The same code a second time is refused: the message names the clash, the code box is
        // emptied and the list keeps 5 lines.
        env.accept("IRR-2021", "200");
        QCOMPARE(env.services.messageBox.lastText(), std::string("The entered irradiation code already exist!"));
        QCOMPARE(env.w<QLineEdit>("txtIrrad")->text(), QString());
        QCOMPARE(env.w<QListWidget>("lstIrr")->count(), 5);
        env.press("cmdClose");

        Settings_Record& s = env.state->settings;
        // Fills every slot from the first free one up to the last with distinct codes, so the list
        // reopens full.
        for (int i = s.Irr_Last + 1; i < kMaxIrradiations; ++i) s.Irr_Code[static_cast<std::size_t>(i)] = "F" + std::to_string(i);
        s.Irr_Last = kMaxIrradiations - 1;
        env.open();
        env.page(5);
        // 301 lines shows kMaxIrradiations is 301, indices 0 to 300.
        QCOMPARE(env.w<QListWidget>("lstIrr")->count(), 301);
        env.accept("ONE-MORE", "100");
        QCOMPARE(env.services.messageBox.lastText(),
                 std::string("The irradiation list is full: it holds at most 301 irradiations."));
        // A refused addition leaves Irr_Last at the last index, 300.
        QCOMPARE(s.Irr_Last, 300);
        QCOMPARE(env.w<QListWidget>("lstIrr")->count(), 301);
    }

    // A special-glass name typed before a refused Save survives the return from the
    // refusal's own message box, and the next Save writes it.
    void ownMessageBoxKeepsTheTypedGlassName() {
        // A plain environment wrapped so that message boxes really appear; the windows are
        // registered in the wrapper's context instead.
        mainenv::Env env;
        testing_support::RealMessageBoxes real(env);
        registerCalibrationWindows(real.ctx);
        registerSettingsEditorWindows(real.ctx);
        env.start();
        env.click("mnuSetItem(0)");
        auto& s = env.windows.get<FrmSettings>("frmSettings");
        // The activations the window system still owes the windows shown so far come
        // first; then the window is the active one.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&s);
        QTRY_VERIFY(s.isActiveWindow());
        QCoreApplication::processEvents();
        QVERIFY(s.isActiveWindow());
        // The box is found again on each use rather than kept.
        auto box = [&s](const char* name) { return s.findChild<QLineEdit*>(name); };
        auto type = [&](const char* name, const char* text) {
            box(name)->clear();
            QTest::keyClicks(box(name), text);
            SettingsEnv::leave(box(name));
        };
        type("txtPath", "/tmp");
        type("Text5", "Typed glass");
        type("Text4", "1.5");
        QString shown;
        // The next real message box is answered with OK and its text stored in shown.
        testing_support::okTheNextMessage(shown);
        s.findChild<QPushButton*>("cmdSave")->click();
        // A bar width of 1.5 is below the minimum of 2, so Save refuses.
        QCOMPARE(shown, QString("Width of intervals on bar diagram must be >= 2!"));
        // The message box took activation away; it is given back before checking the glass name.
        QApplication::setActiveWindow(&s);
        QTRY_VERIFY(s.isActiveWindow());
        QCoreApplication::processEvents();
        QCOMPARE(box("Text5")->text(), QString("Typed glass"));
        mainenv::saveScreenshot(s, "frmSettings-after-message.png");

        // A valid width lets the second Save pass its checks, ask for the file and write it.
        type("Text4", "5");
        testing_support::TempDir dir;
        const std::string path = dir.file("typed.set");
        env.services.fileDialog.choose(path);
        s.findChild<QPushButton*>("cmdSave")->click();
        QCOMPARE(env.state->calibration.Special_Glass, std::string("Typed glass"));
        QVERIFY(fileText(path).find("Typed glass") != std::string::npos);
    }

    void saveChecksFocusTheFieldOnItsTab() {
        SettingsEnv env;
        env.start();
        env.openWithPath();
        env.type("Text4", "1.5");
        env.press("cmdSave");
        QCOMPARE(env.services.messageBox.lastText(), std::string("Width of intervals on bar diagram must be >= 2!"));
        // The refusal switches to tab 3, where the bar-width box lives.
        QCOMPARE(env.w<QTabWidget>("SSTab1")->currentIndex(), 3);
        QVERIFY(env.loaded("frmSettings"));
        // The check runs before any file is asked for.
        QVERIFY(env.services.fileDialog.calls.empty());
    }

    // A negative glass uranium would make the file unreadable at the next start: Save
    // names it, focuses its box on its tab, and neither asks for a file nor writes one.
    void negativeGlassUraniumIsNotSaved() {
        testing_support::TempDir dir;
        const std::string path = dir.file("negative.set");
        SettingsEnv env;
        env.start();
        env.openWithPath();
        // A copy of the uranium values, to show that the refused Save changed none of them.
        const std::array<double, 7> uranium = env.state->settings.Glass_U;
        const std::string workingFolder = env.state->files.Default_Path;  // the box holds /tmp
        env.page(2);
        env.type("txtGlassU(2)", "-37");
        // Leaving for tab 0 means only Save's refusal can bring tab 2 back.
        env.page(0);
        env.services.fileDialog.choose(path);
        env.press("cmdSave");
        // Exactly one message: the refusal, and no overwrite question or error after it.
        QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
        QCOMPARE(env.services.messageBox.shown[0],
                 exclamation("The U content of CN 2 must not be negative!", std::string()));
        QCOMPARE(env.w<QTabWidget>("SSTab1")->currentIndex(), 2);
        QCOMPARE(env.settings().focusWidget(), env.w<QWidget>("txtGlassU(2)"));
        QVERIFY(env.services.fileDialog.calls.empty());
        // No file was created at the chosen path.
        QVERIFY(!fs::exists(path));
        QVERIFY(env.loaded("frmSettings"));
        QVERIFY(env.state->settings.Glass_U == uranium);
        QCOMPARE(env.state->files.Default_Path, workingFolder);
    }

    // A negative Nd accepted into the list: Save selects its line and writes nothing.
    void negativeNdSelectsItsLine() {
        SettingsEnv env;
        env.start();
        env.openWithPath();
        env.page(5);
        // Accept itself lets a negative Nd into the list; only Save rejects it.
        env.accept("NEG-1", "-500");
        auto* list = env.w<QListWidget>("lstIrr");
        // The new entry is the last line.
        const int row = list->count() - 1;
        env.page(0);
        // Moving tab and row away lets the checks show that Save brings both back to the offending
        // line.
        list->setCurrentRow(0);
        env.press("cmdSave");
        QCOMPARE(env.services.messageBox.lastText(), std::string("The Nd of irradiation NEG-1 must not be negative!"));
        QCOMPARE(env.w<QTabWidget>("SSTab1")->currentIndex(), 5);
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(env.settings().focusWidget(), static_cast<QWidget*>(list));
        QVERIFY(env.services.fileDialog.calls.empty());
        QVERIFY(env.loaded("frmSettings"));
    }

    void cancelledDialogKeepsTheWindowAndTheCommits() {
        SettingsEnv env;
        env.start();
        env.openWithPath();
        env.page(3);
        env.press("optSP(1)");
        // The next file dialog is cancelled.
        env.services.fileDialog.cancel();
        env.press("cmdSave");
        QVERIFY(env.settings().isVisible());
        // The pending choice was committed before the dialog, so it holds although nothing was
        // written.
        QCOMPARE(env.state->settings.Spe_Mode, 1);
    }

    void aFailedSaveKeepsTheOldFileAndSays() {
        testing_support::TempDir dir;
        const std::string path = dir.file("old.set");
        // Known old content, with a CRLF ending, to compare byte for byte after the failed save.
        const std::string old = "\"old\",\"Default Path\"\r\n";
        QVERIFY(writeFileAtomically(path, old).ok);
        // No write bit for anyone on the folder, so nothing can be written into it.
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        SettingsEnv env;
        env.start();
        env.openWithPath();
        env.services.fileDialog.choose(path);
        env.services.messageBox.answer(MsgAnswer::Yes);  // overwrite
        {
            AsOrdinaryUser user;
            // The save runs only inside this scope.
            env.press("cmdSave");
        }
        // The folder is made writable again before the checks.
        fs::permissions(dir.path(), fs::perms::owner_all);
        // The first message is the overwrite question, answered Yes above; the last is the save
        // error.
        QCOMPARE(env.services.messageBox.shown.at(0).text, std::string("Overwrite existing file?"));
        QCOMPARE(env.services.messageBox.lastText(), std::string(kSaveErrorText));
        QCOMPARE(fileText(path), old);
        // One entry in the folder: the failed save left no extra file behind.
        QCOMPARE(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
    }

    void answeringNoStillClosesAndKeepsTheFile() {
        testing_support::TempDir dir;
        const std::string path = dir.file("old.set");
        QVERIFY(writeFileAtomically(path, "x").ok);
        SettingsEnv env;
        env.start();
        env.openWithPath();
        env.page(3);
        env.press("optSPlin(1)");
        env.services.fileDialog.choose(path);
        // No to the overwrite question.
        env.services.messageBox.answer(MsgAnswer::No);
        env.press("cmdSave");
        // The existing file is left as it was.
        QCOMPARE(fileText(path), std::string("x"));
        // The window closes all the same, with the committed choice kept.
        QVERIFY(!env.loaded("frmSettings"));
        QCOMPARE(env.state->settings.Spe_Log, 1);
    }

    // The widest values a laboratory's file holds, a settings file deep in a folder
    // tree and the shipped comment: every tab shows them whole.
    void widestValuesOnEveryTab() {
        SettingsEnv env;
        env.start();
        auto& a = *env.state;
        // All values are set directly in the state before open(), so the load puts them into the
        // controls.
        a.files.Set_File_Name = "/home/geochron/fission track/settings/laboratory-2026-zircon.set";
        a.files.Default_Path = "/home/geochron/fission track/data/2026/zircon samples of the Mecsek";
        a.calibration.Special_Glass = "IRRM_540R";
        a.calibration.Grid_Area_Set = 1234.56;
        a.calibration.Lambda_F = 8.4632;
        a.calibration.Lambda_F_Err = 0.0567;
        a.calibration.Geom_Factor = 0.333333;
        a.settings.Bar_Width = 12.5;
        for (std::size_t m = 1; m <= 3; ++m) {
            for (std::size_t g = 1; g <= 6; ++g) {
                a.settings.Zeta_Tab[m][g] = 354.25;
                a.settings.Zeta_Err_Tab[m][g] = 12.75;
            }
            a.settings.Range_Ratio[m] = 1.0365;
            a.settings.Acti_Const[m] = 0.0062437;
        }
        for (std::size_t g = 1; g <= 6; ++g) a.settings.Glass_U[g] = 39.615;
        env.open();
        env.page(5);
        // Typed but not accepted, so the boxes of the last tab also show wide content in its
        // screenshot.
        env.type("txtIrrad", "IRR-2026");
        env.type("txtND", "12345");
        // One screenshot for each of the six tabs.
        for (int i = 0; i < 6; ++i) {
            env.page(i);
            const std::string name = "frmSettings-widest-tab" + std::to_string(i) + ".png";
            mainenv::saveScreenshot(env.settings(), name.c_str());
        }
    }

    void screenshotsOfEveryTab() {
        SettingsEnv env;
        // The default settings, captured tab by tab.
        env.start();
        env.open();
        for (int i = 0; i < 6; ++i) {
            env.page(i);
            const std::string name = "frmSettings-tab" + std::to_string(i) + ".png";
            mainenv::saveScreenshot(env.settings(), name.c_str());
        }
    }
};

}  // namespace ft

// Creates the application object and runs every private slot of the test class in turn.
QTEST_MAIN(ft::FrmSettingsTest)
#include "frm_settings_test.moc"
