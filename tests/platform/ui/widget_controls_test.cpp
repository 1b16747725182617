// The widget control port over a window made from a design table, without either
// program: one rule per widget kind for captions, enabled and visible states, the
// window's menu items, other windows by name, label arrays made at run time, and an
// unknown name as an error.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/core/design_table.h"
#include "platform/core/menu_design.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/widget_control_port.h"
#include "platform/ui/window_registry.h"
#include "tests/support/test_doubles.h"

using namespace ft;

namespace {

// Builds the design that TestWindow uses twice: once for the window frame and once for its
// widgets. Frame1 and pictA are containers. lblVal(0) and lblVal(1) sit in Frame1 and lblIn(0)
// sits in pictA, each an array element named with its index in parentheses. lblVal(1) gets no
// caption.
WindowDesign testDesign() {
    design::Table t;
    t.frame("Frame1", "", 120, 120, 3000, 2000, "Results");
    t.label("lblVal(0)", "Frame1", 120, 300, 1000, 228, "first");
    t.label("lblVal(1)", "Frame1", 120, 600, 1000, 228);
    // label() returns the stored entry as an lvalue, so wordWrap is set on the design itself;
    // captionsByKind relies on this label for multi-line text.
    t.label("lblWrap", "", 3300, 120, 2000, 900).wordWrap = true;
    t.textBox("txtInp", "", 3300, 1200, 1500, 300);
    t.button("cmdGo", "", 3300, 1600, 1000, 400, "Go");
    t.checkBox("chkA", "", 3300, 2100, 1500, 300, "Weighted");
    t.picture("pictA", "", 120, 2300, 3000, 1500);
    t.label("lblIn(0)", "pictA", 100, 100, 400, 228, "0");
    WindowDesign w;
    w.name = "frmTest";
    w.caption = "Test";
    w.sizes = {{6000, 4000}};
    w.controls = t.take();
    return w;
}

// One top-level menu, mnuFile, with two items. Only the second item has its last field set to
// true, and it is the item the hidden-item test finds never shown.
const std::vector<MenuDef> kMenus = {
    {"mnuFile", "&File", true, {{"mnuFileItem(0)", "&Open", "", false}, {"mnuFileItem(1)", "&Hidden", "", true}}},
};

// The window is also the port over itself, because WidgetControlPort<> receives *this. The menu
// bar is built first. The design is then applied to a client widget, which becomes the central
// widget. Finally the controls made from the same design are adopted into the table that
// controls() reads by name.
class TestWindow : public QMainWindow, public WidgetControlPort<> {
public:
    // A null registry means there is no way to reach other windows, so any "window.control" name
    // that is not this window's own throws std::out_of_range.
    TestWindow(MessageBoxService& messages, WindowRegistry* windows)
        : WidgetControlPort<>(*this, messages, windows) {
        buildMenuBar(*menuBar(), kMenus);
        auto* client = new QWidget(this);
        applyWindowDesign(*this, *client, testDesign());
        setCentralWidget(client);
        // makeControls builds the widgets from a fresh copy of the design under client. adopt()
        // hands them to the port's control table.
        controls().adopt(makeControls(testDesign(), *client));
    }
};

// Another window of the program, with a text box.
class OtherWindow : public QWidget {
public:
    // The object names frmOther and txtREF are what the port matches when it resolves
    // "frmOther.txtREF".
    OtherWindow() {
        setObjectName("frmOther");
        auto* text = new QPlainTextEdit(this);
        text->setObjectName("txtREF");
    }
};

}  // namespace

// Each slot makes its own TestServices and TestWindow, so no state carries from one test to the
// next.
class WidgetControlsTest : public QObject {
    Q_OBJECT
private slots:
    void captionsByKind();
    void statesOfTheControlItself();
    void hiddenMenuItemKeepsItsEnabled();
    void otherWindowsByName();
    void windowsNotRegisteredAreErrors();
    void unknownNamesAreErrors();
    void labelArraysAtRunTime();
    void placesInTwips();
    void messagesGoThroughTheService();
};

// The same setCaption and caption calls land on a window title, label text, group box title, line
// edit text, button and check box text, or a menu action, depending on the control's kind.
void WidgetControlsTest::captionsByKind() {
    TestServices services;
    TestWindow w(services.messageBox, nullptr);
    // Calls go through the ControlPort base, the interface the program itself uses, rather than
    // through the widget classes.
    ControlPort& port = w;
    port.setCaption("frmTest", "Test : a.apa");
    QCOMPARE(w.windowTitle(), QString("Test : a.apa"));
    // A CR shows as a line break; the caption reads back as given.
    port.setCaption("lblWrap", "one\rtwo\r\nthree");
    // In "one\rtwo\r\nthree", both the lone \r and the \r\n pair become a single \n, so the label
    // shows three lines.
    QCOMPARE(w.controls().label("lblWrap")->text(), QString("one\ntwo\nthree"));
    QCOMPARE(port.caption("lblWrap"), std::string("one\rtwo\r\nthree"));
    // A label set directly reads back what it shows.
    w.controls().label("lblWrap")->setText("direct");
    QCOMPARE(port.caption("lblWrap"), std::string("direct"));
    port.setCaption("Frame1", "Apatite");
    QCOMPARE(w.findChild<QGroupBox*>("Frame1")->title(), QString("Apatite"));
    port.setCaption("txtInp", "12.5");
    QCOMPARE(w.findChild<QLineEdit*>("txtInp")->text(), QString("12.5"));
    QCOMPARE(port.caption("cmdGo"), std::string("Go"));
    QCOMPARE(port.caption("chkA"), std::string("Weighted"));
    // The ampersand is kept in the action text exactly as given.
    port.setCaption("mnuFileItem(0)", "&Open...");
    QCOMPARE(w.controls().action("mnuFileItem(0)")->text(), QString("&Open..."));
    // The caption "first" comes from the design table, not from a setCaption call.
    QCOMPARE(port.caption("lblVal(0)"), std::string("first"));
}

void WidgetControlsTest::statesOfTheControlItself() {
    TestServices services;
    TestWindow w(services.messageBox, nullptr);
    ControlPort& port = w;
    port.setEnabled("Frame1", false);
    QVERIFY(!port.isEnabled("Frame1"));
    QVERIFY(port.isEnabled("lblVal(0)"));  // its own Enabled, whatever its container's
    port.setVisible("Frame1", false);
    // isVisible reports the control's own flag, so lblVal(1) inside the hidden Frame1 still reads
    // as visible.
    QVERIFY(!port.isVisible("Frame1"));
    QVERIFY(port.isVisible("lblVal(1)"));
    port.setFontStyle("lblVal(0)", true, true);
    QVERIFY(w.controls().label("lblVal(0)")->font().bold());
    QVERIFY(w.controls().label("lblVal(0)")->font().underline());
    // The size is in points and reads back through pointSizeF as 12.0.
    port.setFontSize("lblVal(0)", 12);
    QCOMPARE(w.controls().label("lblVal(0)")->font().pointSizeF(), 12.0);
}

void WidgetControlsTest::hiddenMenuItemKeepsItsEnabled() {
    TestServices services;
    TestWindow w(services.messageBox, nullptr);
    ControlPort& port = w;
    QVERIFY(!w.controls().action("mnuFileItem(1)")->isVisible());  // never shown
    // The item's enabled flag is tracked separately from its visibility: it starts enabled and
    // follows each setEnabled call.
    QVERIFY(port.isEnabled("mnuFileItem(1)"));
    port.setEnabled("mnuFileItem(1)", false);
    QVERIFY(!port.isEnabled("mnuFileItem(1)"));
    port.setEnabled("mnuFileItem(1)", true);
    QVERIFY(port.isEnabled("mnuFileItem(1)"));
    // A top-level menu by its name is its entry in the bar.
    port.setEnabled("mnuFile", false);
    QVERIFY(!w.menuBar()->findChild<QMenu*>("mnuFile")->menuAction()->isEnabled());
}

// The part before the dot names a registered window. The registry creates that window only on its
// first reference through the port.
void WidgetControlsTest::otherWindowsByName() {
    TestServices services;
    WindowRegistry windows;
    windows.registerWindow("frmOther", [] { return new OtherWindow; });
    TestWindow w(services.messageBox, &windows);
    ControlPort& port = w;
    QVERIFY(!windows.isLoaded("frmOther"));
    port.setCaption("frmOther.txtREF", "line 1\rline 2");  // loads the window hidden
    QVERIFY(windows.isLoaded("frmOther"));
    QVERIFY(!windows.window("frmOther").isVisible());
    QCOMPARE(windows.window("frmOther").findChild<QPlainTextEdit*>("txtREF")->toPlainText(),
             QString("line 1\nline 2"));
    // The caption reads back with \r even though the text edit holds \n.
    QCOMPARE(port.caption("frmOther.txtREF"), std::string("line 1\rline 2"));
    // A bare window name addresses the window itself, so this shows it.
    port.setVisible("frmOther", true);
    QVERIFY(windows.window("frmOther").isVisible());
    // The window's own name before a control is the window itself.
    port.setCaption("frmTest.lblVal(1)", "x");
    QCOMPARE(port.caption("lblVal(1)"), std::string("x"));
}

// A window the program has not registered is unknown like any other name: nothing is
// kept for it, whether or not its name looks like a window's.
void WidgetControlsTest::windowsNotRegisteredAreErrors() {
    TestServices services;
    WindowRegistry windows;
    TestWindow w(services.messageBox, &windows);
    ControlPort& port = w;
    // Reads and writes alike throw std::out_of_range, as do a bare window name, setHeight and
    // surface.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.isEnabled("frmZeta.cmdActual"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setEnabled("frmZeta.cmdActual", false));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setCaption("frmSpectOptions.Label4", "0"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.caption("frmSpectOptions.Label4"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.isVisible("frmAccu"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setVisible("frmAccu", true));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setHeight("frmXYOptions", 5904));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.surface("frmOptions.pictA"));
    // Without a registry at all, the same.
    TestWindow alone(services.messageBox, nullptr);
    ControlPort& lonePort = alone;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, lonePort.setCaption("frmOther.lblVal(0)", "x"));
}

void WidgetControlsTest::unknownNamesAreErrors() {
    TestServices services;
    WindowRegistry windows;
    windows.registerWindow("frmOther", [] { return new OtherWindow; });
    TestWindow w(services.messageBox, &windows);
    ControlPort& port = w;
    // Each kind of miss throws: a misspelled base, an index absent from the array, a menu item
    // index beyond the menu, an unknown control in a known window, and loadControl on a base that
    // has no designed array.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setCaption("lblVall(0)", "1"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.caption("lblVal(7)"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.isEnabled("mnuFileItem(5)"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setVisible("Frame2", false));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.cls("pictB"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.controlBounds("lblNone"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setCaption("frmOther.txtNone", "x"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.loadControl("lblNone(3)"));
    // A name that is no window's and has no control: not kept either.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setCaption("Frame1.lblVal(0)", "x"));
}

void WidgetControlsTest::labelArraysAtRunTime() {
    TestServices services;
    TestWindow w(services.messageBox, nullptr);
    ControlPort& port = w;
    // Only lblIn(0) is designed, so the upper bound starts at 0.
    QCOMPARE(w.controls().labelArray("lblIn").ubound(), 0);
    // Loading creates the element hidden, under the same parent as element 0 (pictA) and with
    // element 0's font, as the next checks show.
    port.loadControl("lblIn(3)");
    QLabel* three = w.controls().label("lblIn(3)");
    QVERIFY(three);
    QVERIFY(three->isHidden());
    QCOMPARE(three->parentWidget(), w.controls().widget("pictA"));
    QCOMPARE(three->font(), w.controls().label("lblIn(0)")->font());
    port.setCaption("lblIn(3)", "3");
    QCOMPARE(port.caption("lblIn(3)"), std::string("3"));
    port.unloadControl("lblIn(3)");
    // label() returns null once the element is unloaded, and the port then treats its name as
    // unknown.
    QVERIFY(!w.controls().label("lblIn(3)"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.caption("lblIn(3)"));
    // A designed element stays.
    port.unloadControl("lblIn(0)");
    QVERIFY(w.controls().label("lblIn(0)"));
}

void WidgetControlsTest::placesInTwips() {
    TestServices services;
    TestWindow w(services.messageBox, nullptr);
    ControlPort& port = w;
    // The port takes positions in twips. twipsRectOf converts the widget's geometry back to twips,
    // so values round-trip exactly here.
    port.setBounds("cmdGo", 3300, 1500, 1200, 450);
    QCOMPARE(twipsRectOf(w.controls().widget("cmdGo")).width, 1200.0);
    port.setHeight("Frame1", 900);
    QCOMPARE(twipsRectOf(w.controls().widget("Frame1")).height, 900.0);
    port.setLeft("txtInp", 3600);
    QCOMPARE(port.controlBounds("txtInp").left, 3600.0);
    port.setUserScale("pictA", 0, 10, 100, -10);
    // The fourth argument of setUserScale comes back as scale().height, negative as given.
    QCOMPARE(w.controls().pictureBox("pictA")->scale().height, -10.0);
    // surface() returns the picture box through its Surface base and null for a control that
    // cannot be drawn on.
    QCOMPARE(port.surface("pictA"), static_cast<Surface*>(w.controls().pictureBox("pictA")));
    QCOMPARE(port.surface("lblWrap"), nullptr);  // a label draws nothing
}

void WidgetControlsTest::messagesGoThroughTheService() {
    TestServices services;
    TestWindow w(services.messageBox, nullptr);
    ControlPort& port = w;
    // The answer is queued in the test double, so message() returns No without showing a dialog.
    services.messageBox.answer(MsgAnswer::No);
    QCOMPARE(port.message({"Sure?", std::string("Test"), MsgIcon::None, MsgButtons::YesNo, 1}), MsgAnswer::No);
    QCOMPARE(services.messageBox.lastText(), std::string("Sure?"));
    port.beep();
    // beep() reaches the service too and is counted there.
    QCOMPARE(services.messageBox.beeps, 1);
}

QTEST_MAIN(WidgetControlsTest)
#include "widget_controls_test.moc"
