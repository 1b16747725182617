// The tests' main window keeps to the port as the module procedures use it: menus by
// name, captions and states of its own controls and of other windows, closing.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "tests/support/sarvel_test_env.h"
#include "tests/support/fake_main_window.h"

using namespace ft;
using ft::testenv::SarvelEnv;

// Each slot builds its own SarvelEnv, so no window or counter state carries over from one test to
// the next.
class FakeMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyProfiledItemExists();
    void loadsWithNothingLoaded();
    void menuStatesReachTheActions();
    void captionsOfOwnControls();
    void controlsOfOtherWindows();
    void otherWindowsAreReachedByTheirNames();
    void captionLineBreaksAsInTheRealWindow();
    void hiddenMenuItemKeepsItsEnabled();
    void unknownNamesAreErrors();
    void messagesGoThroughTheService();
    void closeAllOnRealWidgets();
    void closingEndsTheProgram();
};

void FakeMainWindowTest::everyProfiledItemExists() {
    SarvelEnv env(".");
    QWidget& main = env.windows.window("frmMain");
    // Every action named in any menu profile must exist under frmMain, so a profile cannot name a
    // control the window lacks.
    for (const MenuProfile& p : {menus::windowLoad(), menus::loadedSample(7), menus::grainAgeFile(),
                                 menus::secondDataFileAppended(), menus::secondGrainAgeFileAppended(),
                                 menus::amalgamated(), menus::compositeCreated(), menus::lengthFileLoaded(),
                                 menus::editorTookOver(), menus::closed(true)})
        for (const auto& [name, enabled] : p.states())
            QVERIFY2(main.findChild<QAction*>(QString::fromStdString(name)), name.c_str());
    // Item 14 of the File menu carries a submenu, and print item 3 starts hidden.
    QCOMPARE(main.findChild<QAction*>("mnuFileItem(14)")->text(), QString("&Load Length File"));
    QVERIFY(main.findChild<QAction*>("mnuFileItem(14)")->menu());
    QCOMPARE(main.findChild<QAction*>("mnuCompareItem(3)")->text(),
             QString("Load a &Grain-Age File   (different RhoD values ...)"));
    QVERIFY(!main.findChild<QAction*>("mnuPrintItem(3)")->isVisible());
}

void FakeMainWindowTest::loadsWithNothingLoaded() {
    SarvelEnv env(".");
    // The port comes from the environment's context, which is the same port the module procedures
    // are handed.
    MainWindowPort& port = env.ctx.mainPort();
    QCOMPARE(env.windows.window("frmMain").objectName(), QString("frmMain"));
    QVERIFY(!env.shown("frmMain"));  // loaded hidden
    // These items are enabled with no sample loaded; the next list must be disabled, and no sample
    // counts as open.
    for (const char* on : {"mnuFileItem(0)", "mnuFileItem(1)", "mnuFileItem(5)", "mnuFileItem(12)", "mnuFileItem(14)",
                           "mnuFileItem(17)", "mnuCalcItem(0)", "mnuHelpItem(8)"})
        QVERIFY2(port.isEnabled(on), on);
    for (const char* off : {"mnuFileItem(2)", "mnuFileItem(3)", "mnuFileItem(6)", "mnuFileItem(8)",
                            "mnuFileItem(10)", "mnuFileItem(15)", "mnuInput", "mnuReject", "mnuPlotItem(3)",
                            "mnuCalcItem(4)"})
        QVERIFY2(!port.isEnabled(off), off);
    QVERIFY(!port.sampleIsOpen());
}

void FakeMainWindowTest::menuStatesReachTheActions() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    // Applying a profile through the port changes the QAction objects themselves, and loadedSample
    // makes sampleIsOpen return true.
    menus::loadedSample(1).applyTo(port);
    QWidget& main = env.windows.window("frmMain");
    QVERIFY(main.findChild<QAction*>("mnuFileItem(2)")->isEnabled());
    QVERIFY(!main.findChild<QAction*>("mnuFileItem(1)")->isEnabled());
    QVERIFY(main.findChild<QAction*>("mnuExportItem(4)")->isEnabled());
    QVERIFY(port.sampleIsOpen());
    port.setCaption("mnuFileItem(14)", "&Load Length File");
    QCOMPARE(port.caption("mnuFileItem(14)"), std::string("&Load Length File"));
}

void FakeMainWindowTest::captionsOfOwnControls() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    QWidget& main = env.windows.window("frmMain");
    // setCaption picks the property by widget kind: the window title for the window, the text for
    // a QLabel and the title for a QGroupBox; caption reads the same property back.
    port.setCaption("frmMain", "SARVEL : C:\\d\\a.apa");
    QCOMPARE(main.windowTitle(), QString("SARVEL : C:\\d\\a.apa"));
    QCOMPARE(port.caption("frmMain"), std::string("SARVEL : C:\\d\\a.apa"));
    port.setCaption("lblData(35)", "20");
    QCOMPARE(main.findChild<QLabel*>("lblData(35)")->text(), QString("20"));
    port.setCaption("Frame1", "Apatite");
    QCOMPARE(main.findChild<QGroupBox*>("Frame1")->title(), QString("Apatite"));
    port.setVisible("Frame2", false);
    QVERIFY(main.findChild<QGroupBox*>("Frame2")->isHidden());
    // Setting both style flags to true makes the label bold and underlined.
    port.setFontStyle("lblData(17)", true, true);
    QVERIFY(main.findChild<QLabel*>("lblData(17)")->font().bold());
    QVERIFY(main.findChild<QLabel*>("lblData(17)")->font().underline());
    port.setVisible("frmMain", true);
    QVERIFY(env.shown("frmMain"));
}

void FakeMainWindowTest::controlsOfOtherWindows() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    // A name of the form window.control reaches a control of another window, and that window is
    // not loaded until it is first touched.
    QVERIFY(!env.windows.isLoaded("frmSecond"));
    port.setCaption("frmSecond.lblSEC2(1)", "Loc B");  // loads the window hidden
    QVERIFY(env.windows.isLoaded("frmSecond"));
    QVERIFY(!env.shown("frmSecond"));
    QCOMPARE(env.child<QLabel>("frmSecond", "lblSEC2(1)")->text(), QString("Loc B"));
    QCOMPARE(port.caption("frmSecond.lblSEC2(1)"), std::string("Loc B"));
    // The other window's visibility follows setVisible in both directions.
    port.setVisible("frmSecond", true);
    QVERIFY(env.shown("frmSecond"));
    port.setVisible("frmSecond", false);
    QVERIFY(!env.shown("frmSecond"));
}

void FakeMainWindowTest::otherWindowsAreReachedByTheirNames() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    // Names without a window prefix, such as lblSpe3 or pictXY, still resolve; the calls that have
    // no check pass simply by not throwing out_of_range.
    QVERIFY(port.isEnabled("frmZeta.cmdActual"));
    port.setEnabled("frmZeta.cmdActual", false);
    QVERIFY(!port.isEnabled("frmZeta.cmdActual"));
    port.setCaption("lblSpe3", "200");
    QCOMPARE(port.caption("lblSpe3"), std::string("200"));
    port.setVisible("frmAccu", false);
    port.cls("pictXY");
    port.setHeight("frmXYOptions", 5904);
}

// The same rules as the real window: a CR shows as a line break and reads back as given.
void FakeMainWindowTest::captionLineBreaksAsInTheRealWindow() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    port.setCaption("lblData(34)", "a.apa\rb.apa");
    QCOMPARE(env.child<QLabel>("frmMain", "lblData(34)")->text(), QString("a.apa\nb.apa"));
    QCOMPARE(port.caption("lblData(34)"), std::string("a.apa\rb.apa"));
}

void FakeMainWindowTest::hiddenMenuItemKeepsItsEnabled() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    // The enabled flag is kept apart from visibility: it can be set and read while the item is
    // hidden, and showing the item again does not reset it.
    port.setVisible("mnuFileItem(15)", false);
    port.setEnabled("mnuFileItem(15)", true);
    QVERIFY(port.isEnabled("mnuFileItem(15)"));
    port.setEnabled("mnuFileItem(15)", false);
    QVERIFY(!port.isEnabled("mnuFileItem(15)"));
    port.setEnabled("mnuFileItem(15)", true);
    port.setVisible("mnuFileItem(15)", true);
    QVERIFY(port.isEnabled("mnuFileItem(15)"));
}

// A name the window does not have is a fault of the caller, not a control to remember.
void FakeMainWindowTest::unknownNamesAreErrors() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    // Each port call on an unknown name throws std::out_of_range, including a misspelled control,
    // a menu index past the menu's end and an unknown control on a known other window.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setCaption("lblDat(3)", "1"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.caption("lblDat(3)"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setEnabled("mnuFileItem(99)", true));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.isVisible("Frame9"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setVisible("frmSecond.lblSEC3(1)", true));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setFontStyle("lblNone", true, false));
}

void FakeMainWindowTest::messagesGoThroughTheService() {
    SarvelEnv env(".");
    // The fake message box is told to answer No in advance; the port returns that answer and
    // records the request unchanged.
    env.services.messageBox.answer(MsgAnswer::No);
    const MessageRequest question{"Delete also the fixed age spectrum ?", std::string("TOTAL CLOSING ?"),
                                  MsgIcon::None, MsgButtons::YesNo, 1};
    QVERIFY(env.ctx.mainPort().message(question) == MsgAnswer::No);
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QVERIFY(env.services.messageBox.shown[0] == question);
    // beep goes to the same service and only raises its beep counter.
    env.ctx.mainPort().beep();
    QCOMPARE(env.services.messageBox.beeps, 1);
}

void FakeMainWindowTest::closeAllOnRealWidgets() {
    SarvelEnv env(".");
    MainWindowPort& port = env.ctx.mainPort();
    // A loaded sample with filled labels and a hidden frame is the state that CloseAll must undo.
    menus::loadedSample(2).applyTo(port);
    port.setCaption("lblData(20)", "12.5");
    port.setCaption("lblWhat(0)", "a.apa");
    port.setVisible("Frame1", false);
    // With Fix_N at 0, CloseAll runs without any message, as the last check requires.
    env.state->fixedSpectrum.Fix_N = 0;
    ADATOK1::CloseAll(*env.state, port);
    QWidget& main = env.windows.window("frmMain");
    // CloseAll empties the labels, shows Frame1 again, marks no sample as open and enables
    // mnuFileItem(1) again.
    QCOMPARE(main.findChild<QLabel*>("lblData(20)")->text(), QString());
    QCOMPARE(main.findChild<QLabel*>("lblWhat(0)")->text(), QString());
    QVERIFY(!main.findChild<QGroupBox*>("Frame1")->isHidden());
    QVERIFY(!port.sampleIsOpen());
    QVERIFY(port.isEnabled("mnuFileItem(1)"));
    QVERIFY(env.services.messageBox.shown.empty());
}

void FakeMainWindowTest::closingEndsTheProgram() {
    SarvelEnv env(".");
    QWidget& main = env.windows.window("frmMain");
    // frmSecond is shown too, so the test can check that closing the main window also hides it.
    QWidget& second = env.windows.window("frmSecond");
    main.show();
    second.show();
    env.state->flags.Data_Changed = true;  // no question about unsaved data
    // close returns true, so the close is accepted, and the second window is hidden along with the
    // main one.
    QVERIFY(main.close());
    QVERIFY(!main.isVisible());
    QVERIFY(!second.isVisible());
    QVERIFY(env.services.messageBox.shown.empty());
}

QTEST_MAIN(FakeMainWindowTest)
#include "fake_main_window_test.moc"
