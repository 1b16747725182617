// Windows made from design tables: one widget of the right class per row, named,
// placed, captioned and set as the row says; Enter and Escape press the default and
// cancel buttons; the click, key, mouse-down and lost-focus adapters reach their
// handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "platform/core/design_table.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

using namespace ft;

namespace {

WindowDesign testWindow() {
    // Every row in this table changes one setting from its default, so a setting that does not
    // reach its widget makes a check fail. Examples are a checked option, a selected combo entry,
    // a disabled button, a hidden label and a label on the second tab page. Positions and sizes
    // are in twips.
    design::Table t(design::rowsIn({8, false, false, kSystemFace}));
    // Frame1 names no container and stands on the window itself. The two options and the check box
    // name Frame1 as their container, so they become its children; the radio-group check relies on
    // that.
    t.frame("Frame1", "", 120, 120, 3000, 1500, "Choices");
    t.option("optA(0)", "Frame1", 120, 240, 1200, 300, "First");
    // The trailing true checks this option, while optA(0) is left unchecked, so the test can watch
    // one option clear the other.
    t.option("optA(1)", "Frame1", 120, 600, 1200, 300, "Second", true);
    // The last argument 1 is the check state that everyKindAsItsRowSays expects to read back as
    // Qt::Checked.
    t.checkBox("chkB", "Frame1", 1500, 240, 1200, 300, "Weighted", 1);
    t.label("Label1", "", 120, 1800, 2000, 300, "Name:").verticalAlign = VerticalAlign::Middle;
    t.textBox("txtName", "", 2200, 1800, 1500, 300).backColor = kEntryYellow;
    // A listIndex of 1 selects the second entry, so the combo must show "IRR2" rather than its
    // first item.
    t.comboBox("comboIrr", "", 120, 2200, 1500, 300, {"IRR1", "IRR2"}).listIndex = 1;
    // No listIndex is set here, so the list must come up with no current row (-1).
    t.listBox("lstIrr", "", 1800, 2200, 1500, 900, {"a", "b", "c"});
    t.tabs("SSTab1", "", 3300, 120, 3000, 2000, {"Spectrum", "Others"});
    // The container is the tab widget, and page 1 puts the label on the second page ("Others")
    // rather than the first.
    t.label("lblOnPage", "SSTab1", 120, 480, 1500, 300, "on page two").page = 1;
    t.grid("Grid1", "", 120, 3300, 3000, 1500, 5, 3);
    t.picture("pictA", "", 3300, 2300, 1500, 1500).border = true;
    // button returns a reference to the row just added, so its flags can be set afterwards. The
    // Enter and Escape tests rely on isDefault and isCancel.
    ControlDesign& ok = t.button("cmdOK", "", 4000, 4200, 1000, 400, "OK");
    ok.isDefault = true;
    ControlDesign& cancel = t.button("cmdCancel", "", 5100, 4200, 1000, 400, "Cancel");
    cancel.isCancel = true;
    t.button("cmdOff", "", 5100, 3700, 1000, 400, "Off").enabled = false;
    t.label("lblHidden", "", 120, 4900, 1000, 300, "hidden").visible = false;
    WindowDesign w;
    w.name = "frmTest";
    w.caption = "A test window";
    // The width 6500 comes back as twipsToScreenPixels(6500) on the window.
    w.sizes = {{6500, 5400}};
    w.controls = t.take();
    return w;
}

}  // namespace

class DesignControlsTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindAsItsRowSays();
    void enterAndEscapePressTheirButtons();
    void enterInATextBoxPressesTheDefault();
    void adaptersReachTheirHandlers();
    void lostFocus();
};

// makeControls returns a map from control name to widget. The test checks that every row gives
// exactly one widget of the expected class, with that row's settings.
void DesignControlsTest::everyKindAsItsRowSays() {
    const WindowDesign design = testWindow();
    QWidget window;
    applyWindowDesign(window, window, design);
    const auto made = makeControls(design, window);
    // Equal counts show that no row is dropped or made twice.
    QCOMPARE(made.size(), design.controls.size());
    QCOMPARE(window.objectName(), QString("frmTest"));
    QCOMPARE(window.windowTitle(), QString("A test window"));
    QCOMPARE(window.width(), twipsToScreenPixels(6500));
    // Each widget is looked up by its row's name and must carry that name as its Qt object name,
    // which the findChild calls below depend on.
    for (const ControlDesign& d : design.controls)
        QCOMPARE(made.at(d.name)->objectName(), QString::fromStdString(d.name));

    auto* frame = window.findChild<QGroupBox*>("Frame1");
    QVERIFY(frame);
    QCOMPARE(frame->title(), QString("Choices"));
    auto* optA0 = window.findChild<QRadioButton*>("optA(0)");
    auto* optA1 = window.findChild<QRadioButton*>("optA(1)");
    QVERIFY(optA0 && optA1);
    QCOMPARE(optA0->parentWidget(), frame);
    // Only optA(1) is checked by its row, so checking optA(0) must clear it.
    QVERIFY(!optA0->isChecked());
    QVERIFY(optA1->isChecked());
    optA0->setChecked(true);  // one group per container
    QVERIFY(!optA1->isChecked());
    auto* chk = window.findChild<QCheckBox*>("chkB");
    QVERIFY(chk && chk->checkState() == Qt::Checked);
    QCOMPARE(chk->text(), QString("Weighted"));

    auto* label = window.findChild<QLabel*>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Name:"));
    QVERIFY(label->alignment() & Qt::AlignVCenter);
    // The 8.0 comes from the table's row defaults passed to rowsIn.
    QCOMPARE(label->font().pointSizeF(), 8.0);
    const QRect g = label->geometry();
    QCOMPARE(g, QRect(twipsToScreenPixels(120), twipsToScreenPixels(1800), twipsToScreenPixels(2000),
                      twipsToScreenPixels(300)));
    auto* txt = window.findChild<QLineEdit*>("txtName");
    QVERIFY(txt);
    // The entry colour becomes the Base role, the colour behind typed text, and must read back as
    // pure yellow (255, 255, 0).
    QCOMPARE(txt->palette().color(QPalette::Base), QColor(255, 255, 0));
    auto* combo = window.findChild<QComboBox*>("comboIrr");
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QString("IRR2"));
    auto* list = window.findChild<QListWidget*>("lstIrr");
    QVERIFY(list);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), -1);
    auto* tabs = window.findChild<QTabWidget*>("SSTab1");
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QString("Others"));
    // The label's parent must be the second page widget itself, not the tab widget.
    QCOMPARE(window.findChild<QLabel*>("lblOnPage")->parentWidget(), tabs->widget(1));
    auto* grid = window.findChild<QTableWidget*>("Grid1");
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 3);
    QVERIFY(window.findChild<PictureBox*>("pictA"));
    QVERIFY(window.findChild<QPushButton*>("cmdOK")->isDefault());
    QVERIFY(!window.findChild<QPushButton*>("cmdOff")->isEnabled());
    // isHidden is used because this window is never shown. While the window is unshown, isVisible
    // is false for every child, so it could not tell this label apart from the rest.
    QVERIFY(window.findChild<QLabel*>("lblHidden")->isHidden());
}

void DesignControlsTest::enterAndEscapePressTheirButtons() {
    const WindowDesign design = testWindow();
    QWidget window;
    applyWindowDesign(window, window, design);
    makeControls(design, window);
    int ok = 0, cancel = 0;
    onClick(window.findChild<QPushButton*>("cmdOK"), [&ok] { ++ok; });
    onClick(window.findChild<QPushButton*>("cmdCancel"), [&cancel] { ++cancel; });
    // The window is shown and exposed first, so the key clicks reach the buttons the way they
    // would in use.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(ok, 1);
    // Both the main Return key and the keypad Enter key press the default button.
    QTest::keyClick(&window, Qt::Key_Enter);
    QCOMPARE(ok, 2);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(cancel, 1);
    // A hidden default button is not pressed.
    window.findChild<QPushButton*>("cmdOK")->hide();
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(ok, 2);
}

// A Return typed into a text box must still press the default button while leaving the typed text
// as it was.
void DesignControlsTest::enterInATextBoxPressesTheDefault() {
    const WindowDesign design = testWindow();
    QWidget window;
    applyWindowDesign(window, window, design);
    makeControls(design, window);
    int ok = 0;
    onClick(window.findChild<QPushButton*>("cmdOK"), [&ok] { ++ok; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* txt = window.findChild<QLineEdit*>("txtName");
    QTest::keyClicks(txt, "abc");
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(txt->text(), QString("abc"));
    QCOMPARE(ok, 1);
}

// These adapters are attached to plain Qt widgets, not to widgets made from a design table.
void DesignControlsTest::adaptersReachTheirHandlers() {
    QWidget window;
    auto* label = new QLabel("click me", &window);
    auto* box = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    // A QLabel has no clicked signal of its own, so onClick must provide one.
    onClick(label, [&clicks] { ++clicks; });
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::RightButton);  // only the left button clicks
    QCOMPARE(clicks, 1);

    std::vector<std::pair<int, int>> downs;
    // The handler receives a button code and a shift code as plain ints.
    onMouseDown(label, [&downs](int button, int shift) { downs.emplace_back(button, shift); });
    // mouseClick sends a press and a release, and each click must add exactly one entry.
    QTest::mouseClick(label, Qt::RightButton, Qt::ShiftModifier);
    QTest::mouseClick(label, Qt::LeftButton, Qt::ControlModifier);
    // Right with Shift gives {2, 1} and left with Ctrl gives {1, 2}: button codes 1 left and 2
    // right, shift codes 1 Shift and 2 Ctrl.
    QCOMPARE(downs, (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}}));

    // The handler takes Enter; every other key goes into the box.
    std::vector<int> keys;
    // The handler's return value decides whether the key is consumed (true) or handed on to the
    // box (false). Keys arrive as character codes, with 13 for Return.
    onKeyPress(box, [&keys](int key) {
        keys.push_back(key);
        return key == 13;
    });
    QTest::keyClicks(box, "1.5");
    QTest::keyClick(box, Qt::Key_Left);  // types nothing: not handed on
    QTest::keyClick(box, Qt::Key_Return);
    // Return reaches the handler as 13 and is consumed, so the box text stays "1.5".
    QCOMPARE(keys, (std::vector<int>{'1', '.', '5', 13}));
    QCOMPARE(box->text(), QString("1.5"));
}

void DesignControlsTest::lostFocus() {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is made active because Qt sends focus-in and focus-out events only inside the
    // active window.
    window.activateWindow();
    int lost = 0;
    onLostFocus(first, [&lost] { ++lost; });
    first->setFocus();
    // Gaining focus must not count as losing it.
    QCOMPARE(lost, 0);
    second->setFocus();
    QCOMPARE(lost, 1);
}

QTEST_MAIN(DesignControlsTest)
#include "design_controls_test.moc"
