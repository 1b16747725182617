// Qualto's main window as the user meets it: every designed control at its place,
// the activation's layout, the diagrams' picture boxes as surfaces, and File > Open,
// Import > Grain-Age file and File > Close driven through the menu bar with the
// scripted file dialog, read back from the widgets.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/data/core/menu_states.h"
#include "qualto/data/core/menu_tree.h"
#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_qto.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "tests/support/test_doubles.h"

using namespace ft;
using namespace ft::qto;

namespace {

// Builds the path to a fixture in the qualto folder of the test data directory; for example,
// fixture("settings.set") gives that directory plus "/qualto/settings.set" in native separators.
std::string fixture(const std::string& name) {
    return (std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / name).string();
}

// The program as main() builds it, past the start window: Sarvel's settings (the
// "default" button over the fixture settings file) or the general mode.
struct QualtoEnv {
    // The program folder of this run. It receives the fixture settings as sv-base.set, and tests
    // may write their own files into it. It is declared first, so it is built before every other
    // member and removed after them.
    QTemporaryDir dir;
    // ctx binds to *state, test.services and windows. Members are built in declaration order, so
    // these four must stay above ctx, or ctx would bind to objects not yet built.
    std::unique_ptr<QtoData> state = std::make_unique<QtoData>();
    TestServices test;
    WindowRegistry windows;
    // Counts calls of the program-end callback that ctx receives. The lambda captures this, so the
    // count always lands in this env's own field.
    int programEnds = 0;
    QtoContext ctx{*state, test.services, windows, [this] { ++programEnds; }};

    // Starts the program the way main() does, then runs the first activation. After this
    // constructor, every test begins with the main window laid out, in fission-track mode or in
    // general mode.
    explicit QualtoEnv(bool generalMode) {
        const std::string folder = dir.path().toStdString();
        std::ifstream in(fixture("settings.set"), std::ios::binary);
        // Copies the fixture byte for byte; std::ios::binary keeps line ends untranslated. If the
        // fixture cannot be opened, the iterator range is empty and an empty sv-base.set is
        // written.
        std::ofstream(folder + "/sv-base.set", std::ios::binary) << std::string(std::istreambuf_iterator<char>(in), {});
        registerQualtoWindows(ctx);
        startQualto(ctx, folder);
        const StartOutcome started = generalMode ? startInGeneralMode(*state, ctx.mainPort())
                                                 : startWithDefaultSettings(*state, ctx.mainPort());
        // Any outcome other than MainWindowShown aborts the whole test run through qFatal, rather
        // than failing one slot.
        if (started != StartOutcome::MainWindowShown) qFatal("the program did not start");
        // Called by hand so the window gets its first-activation layout, which
        // firstActivationLaysOutTwoComponents checks.
        main().Form_Activate();
    }
    FrmQto& main() { return windows.get<FrmQto>("frmQTO"); }
    QLabel* label(const char* name) { return main().label(name); }
    QString caption(const char* name) { return label(name)->text(); }
    // Queues the path in the scripted file dialog before triggering, so the dialog that the menu
    // item opens returns this path.
    void choose(const char* item, const std::string& path) {
        test.fileDialog.choose(path);
        trigger(item);
    }
    // A missing menu item records a failure and returns from trigger only; the calling slot keeps
    // running.
    void trigger(const char* item) {
        QAction* a = main().menuItem(item);
        QVERIFY2(a, item);
        a->trigger();
    }
};

// Every switchable name as the window shows it and as the replay says it should be.
void compareWithReplay(FrmQto& window, const MenuStates& expected) {
    // Names each switchable menu item whose enabled state in the window differs from the replayed
    // table, so a failure message carries that item's name.
    for (const std::string& name : switchableMenuNames())
        QVERIFY2(static_cast<QtoWindowPort&>(window).isEnabled(name) == expected.enabled(name), name.c_str());
}

}  // namespace

// Each slot builds its own QualtoEnv, so no data, dialog script or window state passes from one
// slot to the next.
class FrmQtoWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every control of the design table is there, named, at its design place (within a
    // pixel); the picture boxes of the diagrams are the surfaces the procedures draw on.
    void everyDesignedControlAtItsPlace() {
        QualtoEnv env(false);
        for (const ControlDesign& c : frmQtoDesign().controls) {
            QWidget* w = env.main().control(c.name);
            QVERIFY2(w, c.name.c_str());
            // rfind(prefix, 0) == 0 is a starts-with test, so every lblSIMP_ label is skipped
            // along with the frames and buttons listed before it.
            if (c.name == "pictPerc" || c.parent == "framePu" || c.parent == "frameSIMPLEX" || c.name == "framePu" ||
                c.name == "frameSIMPLEX" || c.name == "cmdClear" || c.name == "cmdPs_Pu" || c.name == "cmdSimplex" ||
                c.name.rfind("lblSIMP_", 0) == 0)
                continue;  // moved by the load step or the layout
            const TwipsRect r = twipsRectOf(w);
            const QString where = QString::fromStdString(c.name);
            // A tolerance under 15 twips is less than one pixel at 96 dots per inch, where one
            // pixel is 1440 / 96 = 15 twips.
            QVERIFY2(std::abs(r.left - c.left) < 15 && std::abs(r.top - c.top) < 15, qPrintable(where));
            QVERIFY2(std::abs(r.width - c.width) < 15 && std::abs(r.height - c.height) < 15, qPrintable(where));
        }
        // Compares pointers: the port must hand out the picture box widget itself as the drawing
        // surface for each diagram name, and the window's own surface for "frmQTO".
        for (const char* box : {"pictQto", "pictSPE", "pictVertBar", "pictRhomb", "pictPerc", "pictTRIO", "pict1",
                                "pict2", "pict3"})
            QCOMPARE(static_cast<QtoWindowPort&>(env.main()).surface(box),
                     static_cast<Surface*>(env.main().pictureBox(box)));
        QCOMPARE(static_cast<QtoWindowPort&>(env.main()).surface("frmQTO"),
                 static_cast<Surface*>(&env.main().surfaceOfWindow()));
    }

    // The first activation: two components, the rhomb, "Comp. I [%]", the mapping item.
    void firstActivationLaysOutTwoComponents() {
        QualtoEnv env(false);
        FrmQto& w = env.main();
        QVERIFY(w.isVisible());
        QVERIFY(w.control("pictRhomb")->isVisible());
        QVERIFY(!w.control("pictTRIO")->isVisible());
        QVERIFY(w.control("txtPercent")->isVisible());
        QVERIFY(w.control("lblQTOrizsa(7)")->isVisible());
        QVERIFY(w.menuItem("mnuCalcItem(2)")->isChecked());
        QVERIFY(!w.menuItem("mnuCalcItem(1)")->isChecked());
        QVERIFY(w.menuItem("mnuCalcItem(3)")->isEnabled());
        // The expected width is 5865 twips rounded through whole screen pixels, since a widget
        // only takes pixel sizes. At 15 twips a pixel, that is 391 pixels and back to 5865.
        QCOMPARE(twipsRectOf(w.control("framePu")).width, screenPixelsToTwips(twipsToScreenPixels(5865)));
    }

    void threeComponentsShowTheTriangleOverTheRhomb() {
        QualtoEnv env(false);
        env.state->ages.Round_Max = 200;
        // These values are set before the direct call to mnuCalcItem_Click(4), so the
        // three-component fields are filled from them. The expected "25." texts include a trailing
        // point.
        env.main().findChild<QLineEdit*>("txtPercent")->setText("50");
        env.main().mnuCalcItem_Click(4);
        FrmQto& w = env.main();
        QVERIFY(w.control("pictTRIO")->isVisible());
        QCOMPARE(twipsRectOf(w.control("pictTRIO")).left, screenPixelsToTwips(twipsToScreenPixels(1080)));
        QVERIFY(w.menuItem("mnuCalcItem(4)")->isChecked());
        QCOMPARE(w.findChild<QLineEdit*>("txtMean3")->text(), QString("160"));
        QCOMPARE(w.findChild<QLineEdit*>("txtPercent2")->text(), QString("25."));
        QCOMPARE(w.findChild<QLineEdit*>("txtPercent3")->text(), QString("25."));
    }

    void openSampleFillsTheInformationAndTheAxes() {
        QualtoEnv env(false);
        env.choose("mnuFileItem(1)", fixture("sample_current.zir"));
        QCOMPARE(env.test.fileDialog.calls.size(), std::size_t(1));
        QCOMPARE(env.test.fileDialog.calls[0].request.filterIndex, 2);
        QVERIFY(env.test.messageBox.shown.empty());
        // The file name shows with two spaces on each side in the header.
        QCOMPARE(env.caption("lblWhat(0)"), QString("  sample_current.zir  "));
        QCOMPARE(env.caption("lblWhat(1)"), QString("Loc A"));
        QCOMPARE(env.caption("lblWhat(2)"), QString("QA-1"));
        QCOMPARE(env.caption("lblWhat(3)"), QString("Granite"));
        QCOMPARE(env.caption("lblWhat(4)"), QString("Permian"));
        QCOMPARE(env.caption("lblData(0)"), QString("3"));
        QVERIFY(env.label("lblZERO")->isVisible());
        // The oldest grain, 41.7 Ma, rounds up to a 50 Ma axis.
        QCOMPARE(env.caption("lblMax"), QString("50"));
        QCOMPARE(env.caption("lblMAXalul"), QString("50"));
        QCOMPARE(env.caption("lblCOM1mx"), QString("50 Ma"));
        QCOMPARE(env.caption("lblCOM2mx"), QString("50 Ma"));
        QCOMPARE(env.caption("lblTRI1mx"), QString("50"));
        QVERIFY(env.main().control("cmdSimplex")->isEnabled());
    }

    // The files are Windows-1252: "Bükk, ± quarry" shows as its characters.
    void textsOfTheFilesShowTheirCharacters() {
        // Built from code points, so the expected text does not depend on the encoding of this
        // source file: U+00FC is ü and U+00B1 is ±.
        const QString locality = QStringLiteral("B") + QChar(0x00FC) + QStringLiteral("kk, ") + QChar(0x00B1) +
                                 QStringLiteral(" quarry");
        const std::string folder = std::string(FT_TEST_DATA_DIR) + "/encoding/";
        {
            QualtoEnv env(false);
            // The same sample with an irradiation code of this program's settings.
            std::ifstream in(folder + "sample.apa", std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), {}};
            // Replaces the 10 characters of "IRR-2021-1". If that code were absent, find would
            // return npos and replace would throw std::out_of_range.
            bytes.replace(bytes.find("IRR-2021-1"), 10, "IRR-1");
            // Written into the env's temporary folder, so it is removed together with the env.
            // Each env sits in its own brace scope, so the second read starts from fresh state.
            const std::string path = env.dir.path().toStdString() + "/sample.apa";
            std::ofstream(path, std::ios::binary) << bytes;
            env.choose("mnuFileItem(1)", path);
            QCOMPARE(env.caption("lblWhat(1)"), locality);
            QCOMPARE(env.caption("lblWhat(2)"), QChar(0x00C9) + QStringLiteral("-12 ") + QChar(0x00B5));
        }
        {
            QualtoEnv env(false);
            env.choose("mnuImportItem(1)", folder + "composite.gra");
            QCOMPARE(env.caption("lblWhat(1)"), locality);
        }
    }

    void importGrainAgeFileFillsTheInformationAndTheAxes() {
        QualtoEnv env(false);
        env.choose("mnuImportItem(1)", fixture("grain_age_sample.gra"));
        QCOMPARE(env.test.fileDialog.calls[0].request.filter,
                 std::string("All Files (*.*)|*.*|Grain Age Files (*.age)|*.age"));
        QVERIFY(env.test.messageBox.shown.empty());
        QCOMPARE(env.caption("lblWhat(0)"), QString("  grain_age_sample.gra  "));
        QCOMPARE(env.caption("lblWhat(1)"), QString("Loc D"));
        QCOMPARE(env.caption("lblData(0)"), QString("4"));
        QCOMPARE(env.caption("lblMax"), QString("100"));  // 80.1 Ma up
        QCOMPARE(env.caption("lblCOM2mx"), QString("100 Ma"));
    }

    void openCsvInTheGeneralMode() {
        QualtoEnv env(true);
        env.choose("mnuFileItem(1)", fixture("csv_titles.csv"));
        // Unlike a fission-track Open, which uses index 2, the general mode asks for the first
        // filter with no initial folder.
        QCOMPARE(env.test.fileDialog.calls[0].request.filterIndex, 1);
        QCOMPARE(env.test.fileDialog.calls[0].request.initDir, std::string());
        QVERIFY(env.test.messageBox.shown.empty());
        QCOMPARE(env.caption("lblWhat(1)"), QString("Lake shore"));
        QCOMPARE(env.caption("lblWhat(4)"), QString("Upper Miocene, tuff layer"));
        QCOMPARE(env.caption("lblData(0)"), QString("5"));
        QCOMPARE(env.caption("lblMax"), QString("20"));  // 14 up
        QVERIFY(!env.main().menuItem("mnuImportItem(3)")->isEnabled());
    }

    // The menu state table through a load, a Close and a second load.
    void menusFollowTheTableThroughLoadAndClose() {
        QualtoEnv env(false);
        MenuStates expected = menusAfterWindowCreated();
        // The activation's switch to two components enables this item, which the after-creation
        // table leaves off.
        expected.setEnabled("mnuCalcItem(3)", true);  // the activation, two components
        compareWithReplay(env.main(), expected);
        env.choose("mnuFileItem(1)", fixture("sample_current.zir"));
        expected.apply(menuSwitches(MenuMoment::DataLoaded));
        compareWithReplay(env.main(), expected);
        env.trigger("mnuFileItem(2)");
        expected.apply(menuSwitches(MenuMoment::DataClosed));
        compareWithReplay(env.main(), expected);
        QCOMPARE(env.state->ages.N_Crystals, 0);
        QCOMPARE(env.state->files.Dlg_File_Name, std::string("Untitled"));
        QCOMPARE(env.caption("lblCOM1mx"), QString());
        env.choose("mnuImportItem(1)", fixture("grain_age_sample.gra"));
        expected.apply(menuSwitches(MenuMoment::DataLoaded));
        compareWithReplay(env.main(), expected);
    }

    // A cancelled dialog reads nothing and says nothing.
    void cancelledDialogsStaySilent() {
        QualtoEnv env(false);
        // A cancel is queued before each trigger, so each of the four dialogs is answered. The
        // count of 4 then shows that each item opened exactly one dialog.
        for (const char* item : {"mnuFileItem(1)", "mnuImportItem(1)", "mnuImportItem(2)", "mnuImportItem(3)"}) {
            env.test.fileDialog.cancel();
            env.trigger(item);
        }
        QCOMPARE(env.test.fileDialog.calls.size(), std::size_t(4));
        QVERIFY(env.test.messageBox.shown.empty());
        QCOMPARE(env.state->ages.N_Crystals, 0);
        QVERIFY(env.main().menuItem("mnuFileItem(1)")->isEnabled());
    }

    void exitAndTheCloseBoxEndTheProgram() {
        QualtoEnv env(false);
        env.trigger("mnuFileItem(7)");
        // Exit reaches the end callback once; closing the main window reaches it again, so the
        // count rises to 2.
        QCOMPARE(env.programEnds, 1);
        env.main().close();
        QCOMPARE(env.programEnds, 2);
    }

    void hintLabelHidesOnAClick() {
        QualtoEnv env(false);
        QLabel* hint = env.label("lblClickHere");
        QVERIFY(hint->isVisible());
        QTest::mouseClick(hint, Qt::LeftButton);
        QVERIFY(!hint->isVisible());
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(FrmQtoWindowTest)
#include "frm_qto_window_test.moc"
