// The running program from the start window through File > Open of a sample to
// File > Close with and without changes, with the menu bar compared item by item with
// the menu states of each step.
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/main_window/core/file_menu.h"
#include "sarvel/main_window/core/menu_states.h"
#include "sarvel/main_window/core/menu_tree.h"
#include "tests/support/main_window_env.h"

using namespace ft;
using ft::mainenv::Env;

namespace {

// Every item of the window's menu bar against the model: enabled, caption, shown.
void compareMenus(FrmMainWindow& w, const MenuStates& expected) {
    // The window's name-based isEnabled is compared for every item. The action's own enabled flag
    // is compared only while it is visible. Visibility is compared with the menu tree's hidden
    // flag, not with the expected states.
    for (const std::string& name : switchableMenuItems()) {
        QAction* a = w.menuItem(name);
        QVERIFY2(a, name.c_str());
        QVERIFY2(w.isEnabled(name) == expected.enabled(name), name.c_str());
        if (a->isVisible()) QVERIFY2(a->isEnabled() == expected.enabled(name), name.c_str());
        QCOMPARE(a->text().toStdString(), expected.caption(name));
        QCOMPARE(a->isVisible(), !findMenuItem(name)->hidden);
    }
}

// Starts from the states after the load and applies each profile in order, so a later profile
// overrides an earlier one. For example, after({loadedSample(2), closed(false)}) gives the menus
// after opening a sample and then closing it.
MenuStates after(std::initializer_list<MenuProfile> steps) {
    MenuStates m = menusAfterLoad();
    for (const MenuProfile& p : steps) m.apply(p);
    return m;
}

}  // namespace

class FrmMainTest : public QObject {
    Q_OBJECT
private slots:
    void defaultSettingsOpenTheMainWindow();
    void openSampleThenCloseUnchanged();
    void resultPanelOfTheOpenedSample_data();
    void resultPanelOfTheOpenedSample();
    void openFailureKeepsTheWindowAsItWas();
    void closeWithChanges_data();
    void closeWithChanges();
    void exitAndCloseBoxEndTheProgram();
};

void FrmMainTest::defaultSettingsOpenTheMainWindow() {
    Env env;
    FrmMainWindow& w = env.start();
    QVERIFY(env.shown("frmMain"));
    QVERIFY(!env.windows.isLoaded("frmStart"));
    QVERIFY(env.services.messageBox.shown.empty());
    QCOMPARE(w.windowTitle(), QString("SARVEL : Untitled"));
    compareMenus(w, menusAfterLoad());
    // The window keeps its size: nothing moves when it is resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(QDir::currentPath(), QDir(FT_PROGRAM_DIR).absolutePath());
}

void FrmMainTest::openSampleThenCloseUnchanged() {
    Env env;
    FrmMainWindow& w = env.start();
    // The fake dialog answers the next Open with this path. Item 1 of the File menu is Open.
    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");

    // Exactly one dialog is asked for: an Open with the mineral filter at index 2, starting in the
    // default path, with no file name proposed.
    QCOMPARE(env.services.fileDialog.calls.size(), std::size_t(1));
    const FileDialogCall& call = env.services.fileDialog.calls[0];
    QCOMPARE(call.kind, FileDialogKind::Open);
    QCOMPARE(call.request.filter, std::string(kMineralFilter));
    QCOMPARE(call.request.filterIndex, 2);
    QCOMPARE(call.request.initDir, env.state->files.Default_Path);
    QCOMPARE(call.request.fileName, std::string());

    QVERIFY2(env.services.messageBox.shown.empty(), env.services.messageBox.lastText().c_str());
    QCOMPARE(w.windowTitle().toStdString(), "SARVEL : " + mainenv::samplePath());
    QCOMPARE(env.state->flags.Data_State, 2);
    compareMenus(w, after({menus::loadedSample(2)}));
    QCOMPARE(env.text("lblWhat(0)"), std::string("sample_a.apa"));
    QCOMPARE(env.text("lblWhat(1)"), std::string("Mecsek Hills"));
    QCOMPARE(env.text("lblWhat(2)"), std::string("MH-7"));
    QCOMPARE(w.findChild<QGroupBox*>("Frame1")->title(), QString("Apatite"));
    mainenv::saveScreenshot(w, "frmMain-loaded.png");

    // Item 2 is Close. Data_Changed is still false, so no question is asked and the title, state,
    // grains and labels are reset.
    env.click("mnuFileItem(2)");
    QVERIFY(env.services.messageBox.shown.empty());
    QCOMPARE(w.windowTitle(), QString("SARVEL : Untitled"));
    QCOMPARE(env.state->flags.Data_State, 0);
    QCOMPARE(env.state->grains.N_Crystals, 0);
    compareMenus(w, after({menus::loadedSample(2), menus::closed(false)}));
    QCOMPARE(env.text("lblWhat(0)"), std::string());
    QCOMPARE(env.text("lblData(2)"), std::string());
}

// Values worked out by hand from the six grains of the sample (Ns, Ni, area: 12 30 40,
// 8 25 36, 15 33 50, 5 14 20, 20 41 60, 10 22 30), zeta 350 +- 8, RhoD 12.5, grid
// square 100 um2, Nd 5210 of the settings' irradiation list, geometry factor 0.5,
// CN_2 glass of 37 ppm and the apatite range ratio 0.98.
void FrmMainTest::resultPanelOfTheOpenedSample_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    // The sums follow from the grain list. Areas 40+36+50+20+60+30 give 236 squares, Ns
    // 12+8+15+5+20+10 give 70, and Ni 30+25+33+14+41+22 give 165. Each density divides its sum by
    // 23.6, and 70/165 rounds to the pooled 0.424.
    const std::pair<const char*, const char*> rows[] = {
        {"lblData(0)", "6"},            // crystals, none deselected
        {"lblData(1)", "236"},          // grid squares
        {"lblData(2)", "70"},           // sum of Ns
        {"lblData(3)", "165"},          // sum of Ni
        {"lblData(4)", "2.966"},        // 70 / 23.6
        {"lblData(5)", "6.992"},        // 165 / 23.6
        {"lblData(6)", "0.424"},        // pooled ratio 70/165
        {"lblData(7)", "0.412"},        // mean of the six ratios
        {"lblData(8)", "0.424"},        // central ratio: no dispersion, so the pooled one
        {"lblData(26)", "0.421"},       // weighted I
        {"lblData(31)", "0.42"},        // weighted II, "0.00"
        {"lblData(14)", "0.97"},        // chi-square 0.9686
        {"lblData(15)", "96.51"},       // P (%) with 5 degrees of freedom
        {"lblData(38)", "0.00"},        // dispersion
        {"lblData(20)", "92.1"},        // pooled age
        {"lblData(21)", "13.4"},
        {"lblData(22)", "89.6"},        // age of the mean ratio
        {"lblData(23)", "5.7"},         // spread of the grain ages / sqrt(6)
        {"lblData(24)", "92.1"},        // central age
        {"lblData(25)", "13.4"},
        {"lblData(28)", "91.4"},        // weighted I age
        {"lblData(30)", "91.5"},        // weighted II age
        {"lblData(27)", "-1.44"},       // kurtosis
        {"lblData(32)", "-0.42"},       // skewness
        {"lblData(16)", "20.41     (\u00b1  5 %)"},
        {"lblData(12)", "IRR-2021-1"},
        {"lblData(18)", "CN_2"},
        {"lblData(19)", "5210"},
        {"lblData(13)", "12.5"},
        {"lblData(17)", "350  \u00b1  8"},
        {"lblData(39)", "n. d."},       // no goodness values
        {"lblDataName(13)", "Irrad. code, glass:"},
        {"lblDataName(16)", "Zeta:"},
    };
    // Each row is named after its label, so a failing row names its control. fromUtf8 keeps the
    // plus-minus sign intact.
    for (const auto& [label, caption] : rows) QTest::newRow(label) << QString(label) << QString::fromUtf8(caption);
}

void FrmMainTest::resultPanelOfTheOpenedSample() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    // Every row opens the sample in a fresh Env, so one label is checked per run.
    Env env;
    env.start();
    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");
    QCOMPARE(QString::fromStdString(env.text(label.toUtf8().constData())), caption);
}

void FrmMainTest::openFailureKeepsTheWindowAsItWas() {
    Env env;
    FrmMainWindow& w = env.start();
    // This path does not exist, so loading fails after the dialog has returned it.
    const std::string missing = std::string(FT_TEST_DATA_DIR) + "/main_window/no_such_sample.apa";
    env.services.fileDialog.choose(missing);
    env.click("mnuFileItem(1)");
    // The failure shows one message naming the path, and leaves the title, Data_State and menus as
    // they were after start-up.
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(env.services.messageBox.lastText(),
             "Error occurred while trying to load file: " + missing + " , please retry or check the file.");
    QCOMPARE(w.windowTitle(), QString("SARVEL : Untitled"));
    QCOMPARE(env.state->flags.Data_State, 0);
    compareMenus(w, menusAfterLoad());
    // A cancelled dialog does nothing at all.
    env.click("mnuFileItem(1)");
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    // The cancel leaves Dlg_File_Name at the last path chosen.
    QCOMPARE(env.state->files.Dlg_File_Name, missing);
}

// Yes opens a Save As dialog, which the fake cancels, so the sample stays open. No closes without
// any dialog. Cancel leaves everything as it was.
void FrmMainTest::closeWithChanges_data() {
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("saveDialogs");
    QTest::newRow("Yes saves first (dialog cancelled), sample stays") << MsgAnswer::Yes << false << 1;
    QTest::newRow("No closes without saving") << MsgAnswer::No << true << 0;
    QTest::newRow("Cancel changes nothing") << MsgAnswer::Cancel << false << 0;
}

void FrmMainTest::closeWithChanges() {
    QFETCH(MsgAnswer, answer);
    QFETCH(bool, closes);
    QFETCH(int, saveDialogs);
    Env env;
    FrmMainWindow& w = env.start();
    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");
    // Setting Data_Changed directly is what makes Close ask before closing.
    env.state->flags.Data_Changed = true;
    env.services.messageBox.answer(answer);
    env.click("mnuFileItem(2)");

    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    const MessageRequest& q = env.services.messageBox.shown[0];
    QCOMPARE(q.text, "Save changes in datafile " + mainenv::samplePath() + " ?");
    QCOMPARE(q.title, std::optional<std::string>("Data have been modified"));
    QCOMPARE(q.icon, MsgIcon::None);
    QCOMPARE(q.buttons, MsgButtons::YesNoCancel);
    int saves = 0;
    // Only Save As calls are counted, because the list also holds the Open call made by the load.
    for (const FileDialogCall& c : env.services.fileDialog.calls) saves += c.kind == FileDialogKind::SaveAs ? 1 : 0;
    QCOMPARE(saves, saveDialogs);
    if (saveDialogs) {
        // The Save As proposes the sample's own file name, with filter index 3.
        const FileDialogRequest& r = env.services.fileDialog.calls.back().request;
        QCOMPARE(r.fileName, std::string("sample_a.apa"));
        QCOMPARE(r.filterIndex, 3);
    }
    // When the sample stays open, Data_Changed stays true and the title and menus are those of the
    // loaded sample.
    QCOMPARE(env.state->flags.Data_State, closes ? 0 : 2);
    QCOMPARE(env.state->flags.Data_Changed, !closes);
    QCOMPARE(w.windowTitle().toStdString(), closes ? std::string("SARVEL : Untitled") : "SARVEL : " + mainenv::samplePath());
    compareMenus(w, closes ? after({menus::loadedSample(2), menus::closed(false)}) : after({menus::loadedSample(2)}));
}

// Item 17 is Exit. Exit and the close box each end the program once. Neither asks about unsaved
// changes, even with Data_Changed true.
void FrmMainTest::exitAndCloseBoxEndTheProgram() {
    Env env;
    FrmMainWindow& w = env.start();
    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");
    env.state->flags.Data_Changed = true;
    env.click("mnuFileItem(17)");
    QCOMPARE(env.ends, 1);
    QVERIFY(env.services.messageBox.shown.empty());  // nothing asked about the changes
    w.close();
    QCOMPARE(env.ends, 2);
    QVERIFY(env.services.messageBox.shown.empty());
}

QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
