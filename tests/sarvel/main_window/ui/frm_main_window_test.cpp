// The main window itself: its controls from the design, the port over its widgets and
// menu items, its activation, the right clicks on the result and info panels, and the
// menu items that open other windows.
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/main_window/core/menu_tree.h"
#include "sarvel/main_window/ui/qt_command_host.h"
#include "tests/support/main_window_env.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

using namespace ft;
using ft::mainenv::Env;

namespace {

// Counts the pixels whose gray level is below 128, to show that something dark, such as tick
// marks, was drawn on a white strip.
int darkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

// Clicks at (2, 2) so the press lands inside even a small control.
void rightClick(QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, QPoint(2, 2)); }

}  // namespace

class FrmMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyDesignedControlExists();
    void placesAfterTheLoad();
    void loadFollowsTheSettings();
    void activationDrawsTicksAndRunsThePendingRecalculation();
    void rightClickOnTheResultPanel_data();
    void rightClickOnTheResultPanel();
    void rightClickOnTheInfoPanel();
    void portByNames();
    void menuBarAsDesigned();
    void windowItemsOpenTheirWindows();
    void importsAndExportsAreWiredWithTheMainWindow();
};

void FrmMainWindowTest::everyDesignedControlExists() {
    Env env;
    FrmMainWindow& w = env.start();
    // For each design entry the control must exist under its design name. An empty parent means
    // the control sits directly on the central widget; otherwise it is a child of the named
    // container.
    for (const ControlDesign& d : mainWindowDesign()) {
        QWidget* c = w.control(d.name);
        QVERIFY2(c, d.name.c_str());
        QCOMPARE(c->objectName().toStdString(), d.name);
        QWidget* parent = d.parent.empty() ? w.centralWidget() : w.control(d.parent);
        QVERIFY2(c->parentWidget() == parent, d.name.c_str());
        // Captions are shown as they are, never as markup.
        if (auto* l = qobject_cast<QLabel*>(c)) QCOMPARE(l->textFormat(), Qt::PlainText);
    }
    QVERIFY(qobject_cast<PictureBox*>(w.control("pictXY")));
    QVERIFY(qobject_cast<QGroupBox*>(w.control("Frame1")));
    QVERIFY(qobject_cast<QLineEdit*>(w.control("txtSpeMaxInp")));
    // Label arrays keep their elements by index.
    QCOMPARE(w.labelArray("lblData").get(17), w.label("lblData(17)"));
    QCOMPARE(w.labelArray("lblRY").ubound(), 4);
    QCOMPARE(w.control("pictXY")->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(w.control("lblX")->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(w.control("lblData(3)")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w.control("lblDataName(30)")->toolTip(),
             QString("Proportion of Measurable Area (average of goodness values)"));
}

void FrmMainWindowTest::placesAfterTheLoad() {
    Env env;
    FrmMainWindow& w = env.start();
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // Twips, one pixel being 15 twips.
    for (const Place& p : {Place{"pictXY", 3240, 480, 2760, 3000}, Place{"pictRAD", 2175, 4080, 3915, 3915},
                           Place{"pictSPE", 6480, 3120, 4545, 2340}, Place{"pictSPscale", 6480, 5460, 4545, 105},
                           Place{"pictBAR", 6480, 5565, 4545, 1950}, Place{"pictVertBar", 6375, 5565, 105, 1950},
                           Place{"pictXYvertBar", 3135, 480, 105, 3000}, Place{"Frame1", 120, 480, 1920, 6495},
                           Place{"pictInfo", 8760, 360, 2055, 1575}}) {
        const TwipsRect r = twipsRectOf(w.control(p.name));
        QVERIFY2(std::abs(r.left - p.left) <= 15 && std::abs(r.top - p.top) <= 15, p.name);
        QVERIFY2(std::abs(r.width - p.width) <= 15 && std::abs(r.height - p.height) <= 15, p.name);
    }
    // Design visibility, and what the load hid.
    QVERIFY(w.control("pictInfo")->isHidden());
    QVERIFY(w.control("pictLen")->isHidden());
    QVERIFY(w.control("lblSP(4)")->isHidden());
    QVERIFY(w.control("lblRADcentr")->isHidden());
    QVERIFY(!w.control("Frame2")->isHidden());
    // The load's scales: the spectrum's vertical 0..220 upwards, the strips 0..10.
    const ScaleRect spe = w.pictureBox("pictSPE")->scale();
    QCOMPARE(spe.top, 220.0);
    QCOMPARE(spe.height, -220.0);
    QCOMPARE(w.pictureBox("pictXYvertBar")->scale().width, 10.0);
    // Every shown control lies inside the window's client area.
    const QRect client = w.centralWidget()->rect();
    // Only top-level controls are checked, since a child's geometry is relative to its container
    // and not to the client area.
    for (const ControlDesign& d : mainWindowDesign()) {
        if (!d.parent.empty()) continue;
        QWidget* c = w.control(d.name);
        if (c->isHidden()) continue;
        QVERIFY2(client.contains(c->geometry()), d.name.c_str());
    }
}

void FrmMainWindowTest::loadFollowsTheSettings() {
    Env env;
    // Spe_Log is set before start, so the load already sees it; lblSpe1's cursor depends on it.
    env.state->settings.Spe_Log = 1;
    FrmMainWindow& w = env.start();
    // The settings file is read before the window loads; its geometry factor is 0.5.
    QVERIFY(w.control("lblGeomF")->isHidden());
    QCOMPARE(w.control("lblSpe1")->cursor().shape(), env.state->settings.Spe_Log == 1 ? Qt::IBeamCursor : Qt::ArrowCursor);
    QCOMPARE(twipsRectOf(w.control("Frame2")).height, 1335.0);  // 1332 twips at 15 a pixel
}

void FrmMainWindowTest::activationDrawsTicksAndRunsThePendingRecalculation() {
    Env env;
    FrmMainWindow& w = env.start();
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(w.isActiveWindow());
    // Activation alone must have drawn ticks on both strips before any sample is loaded.
    QVERIFY(darkPixels(w.pictureBox("pictXYvertBar")->image()) > 0);
    QVERIFY(darkPixels(w.pictureBox("pictXYhorBar")->image()) > 0);

    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");
    const std::string pooled = env.text("lblData(20)");
    // Reject_Flag and N_Accepted change together, 6 accepted becoming 5. Recalc_Pending marks the
    // work the next activation must do.
    env.state->grains.Reject_Flag[1] = 1;  // another window deselected a grain
    env.state->grains.N_Accepted = 5;
    env.state->flags.Recalc_Pending = true;
    // Deactivating first makes the following setActiveWindow a real change of active window, which
    // is what triggers the pending recalculation.
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY(!w.isActiveWindow());
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(!env.state->flags.Recalc_Pending);
    // After recalculating, the warning names the one rejected grain and the pooled age differs
    // from the six-grain value.
    QCOMPARE(env.text("lblXYwarn3"), std::string("     1 crystals rejected:  1"));
    QVERIFY(env.text("lblData(20)") != pooled);
}

void FrmMainWindowTest::rightClickOnTheResultPanel_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("grainAgeData");
    QTest::addColumn<bool>("opens");
    // Each control appears twice. With pictHideXY hidden, a right click opens frmDATA_IN. With it
    // shown (grain-age data) the click still sets Edit_Request but opens no window.
    for (const char* c : {"Frame1", "Frame2", "lblData(3)", "lblDataName(6)", "lblData(21)", "lblData(27)"}) {
        QTest::newRow(c) << QString(c) << false << true;
        QTest::newRow((std::string(c) + " over grain ages").c_str()) << QString(c) << true << false;
    }
}

void FrmMainWindowTest::rightClickOnTheResultPanel() {
    QFETCH(QString, control);
    QFETCH(bool, grainAgeData);
    QFETCH(bool, opens);
    Env env;
    env.stand("frmDATA_IN");
    FrmMainWindow& w = env.start();
    w.setVisible("pictHideXY", grainAgeData);
    QWidget* c = w.control(control.toStdString());
    // A left click must do nothing; only the right button requests the edit.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!env.state->flags.Edit_Request);
    QVERIFY(!env.shown("frmDATA_IN"));
    rightClick(c);
    QVERIFY(env.state->flags.Edit_Request);
    QCOMPARE(env.shown("frmDATA_IN"), opens);
}

void FrmMainWindowTest::rightClickOnTheInfoPanel() {
    Env env;
    FrmMainWindow& w = env.start();
    // Only the count and locality of the second file are set, so the other fields appear with
    // empty values after their labels.
    env.state->second.N_Crystals_2 = 9;
    env.state->second.Locality_2 = "Tokaj";
    w.setVisible("pictInfo", true);
    w.setVisible("lblInfo(5)", true);
    QTest::mouseClick(w.control("lblInfo(5)"), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(env.services.messageBox.shown.empty());
    rightClick(w.control("lblInfo(5)"));
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    const MessageRequest& m = env.services.messageBox.shown[0];
    // Lines are separated by CR, with an empty line after the heading. The box has an empty title
    // and the exclamation icon.
    QCOMPARE(m.text, std::string("Description of the second file:\r\rCrystals : 9\rLocality : Tokaj\rSample code : \r"
                                 "Stratigraphy : \rPetrography : "));
    QCOMPARE(m.title, std::optional<std::string>(""));
    QCOMPARE(m.icon, MsgIcon::Exclamation);
}

void FrmMainWindowTest::portByNames() {
    Env env;
    FrmMainWindow& w = env.start();
    // The window is used through its port, so every name below is resolved by the port, including
    // names of other windows.
    MainWindowPort& port = w;
    port.setCaption("lblData(5)", "1.234");
    QCOMPARE(port.caption("lblData(5)"), std::string("1.234"));
    // A CR in a caption shows as a line break and reads back unchanged.
    port.setCaption("lblSP(1)", "56.3\r173.8");
    QCOMPARE(w.label("lblSP(1)")->text(), QString("56.3\n173.8"));
    QCOMPARE(port.caption("lblSP(1)"), std::string("56.3\r173.8"));
    port.setCaption("Frame1", "Zircon");
    QCOMPARE(w.findChild<QGroupBox*>("Frame1")->title(), QString("Zircon"));
    port.setCaption("frmMain", "SARVEL : x.apa");
    QCOMPARE(w.windowTitle(), QString("SARVEL : x.apa"));
    port.setCaption("mnuFileItem(14)", "&Close the Lengths");
    QCOMPARE(w.menuItem("mnuFileItem(14)")->text(), QString("&Close the Lengths"));
    // A control of another of the program's windows, loaded hidden.
    port.setCaption("frmSpectOptions.Label4", "0");
    QCOMPARE(port.caption("frmSpectOptions.Label4"), std::string("0"));
    // An unknown window in a dotted name throws out_of_range rather than being ignored.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, port.setCaption("frmNoSuch.Label4", "0"));
    port.setEnabled("frmZeta.cmdActual", true);
    QVERIFY(port.isEnabled("frmZeta.cmdActual"));

    // Items enabled under a disabled parent; top-level menus by their names.
    QVERIFY(!port.isEnabled("mnuFileItem(6)"));
    QVERIFY(port.isEnabled("mnuExportItem(0)"));
    port.setEnabled("mnuCalc", false);
    QVERIFY(!w.menuBar()->findChild<QMenu*>("mnuCalc")->menuAction()->isEnabled());
    // Enabled and visible are independent: mnuPrintItem(3) reports enabled while its action stays
    // hidden.
    QVERIFY(port.isEnabled("mnuPrintItem(3)"));
    QVERIFY(!w.menuItem("mnuPrintItem(3)")->isVisible());

    // A control's own Enabled, whatever its container's.
    port.setEnabled("Frame1", false);
    QVERIFY(!port.isEnabled("Frame1"));
    QVERIFY(port.isEnabled("lblData(3)"));
    port.setEnabled("Frame1", true);

    // Bounds in twips land on whole pixels. 3800 becomes 3795 (253 pixels) and 6500 becomes 6495
    // (433 pixels).
    port.setBounds("pictRAD", 3800, 1000, 6500, 6500);
    const TwipsRect big = twipsRectOf(w.control("pictRAD"));
    QCOMPARE(big.left, 3795.0);
    QCOMPARE(big.width, 6495.0);
    port.setHeight("Frame2", 900);
    QCOMPARE(twipsRectOf(w.control("Frame2")).height, 900.0);
    port.setFontStyle("lblData(17)", true, true);
    QVERIFY(w.label("lblData(17)")->font().bold() && w.label("lblData(17)")->font().underline());
    port.setFontSize("lblRADcentr", 12);
    QCOMPARE(w.label("lblRADcentr")->font().pointSizeF(), 12.0);

    // Only picture boxes serve as drawing surfaces; a label gives nullptr.
    QCOMPARE(port.surface("pictXY"), static_cast<Surface*>(w.pictureBox("pictXY")));
    QCOMPARE(port.surface("lblData(3)"), nullptr);
    // The user scale sets left -10, top 110, width 130 and height -130. Placing the label at (-10,
    // 110) therefore puts it at the box's top-left, checked to within half a user unit.
    port.setUserScale("pictRAD", -10, 110, 130, -130);
    port.placeInBox("lblRADcentr", "pictRAD", -10, 110, 40, 8);
    const ScaleRect placed = w.pictureBox("pictRAD")->labelPlace(w.control("lblRADcentr"));
    QVERIFY(std::abs(placed.left + 10) < 0.5 && std::abs(placed.top - 110) < 0.5);

    port.setVisible("lblXYwarn1", true);
    QVERIFY(!w.control("lblXYwarn1")->isHidden());
    // Menu items are hidden through the same setVisible as controls.
    port.setVisible("mnuFileItem(17)", false);
    QVERIFY(!w.menuItem("mnuFileItem(17)")->isVisible());
}

void FrmMainWindowTest::menuBarAsDesigned() {
    Env env;
    FrmMainWindow& w = env.start();
    QStringList top;
    for (QAction* a : w.menuBar()->actions()) top << a->text();
    QCOMPARE(top, QStringList({"&File", "&Edit", "&Calculations", "&Settings", "&Plots", "&Help"}));
    auto* file = w.menuBar()->findChild<QMenu*>("mnuFile");
    // The File menu holds 18 actions, 6 of them separators. Item 5 carries the Import submenu.
    QCOMPARE(file->actions().size(), 18);
    int separators = 0;
    for (QAction* a : file->actions()) separators += a->isSeparator() ? 1 : 0;
    QCOMPARE(separators, 6);
    QCOMPARE(w.menuItem("mnuFileItem(5)")->menu()->objectName(), QString("mnuImport"));
    auto* length = w.menuItem("mnuFileItem(14)")->menu();
    // The Length submenu numbers its two items from 1, so no mnuLengthItem(0) exists.
    QCOMPARE(length->actions().size(), 2);
    QCOMPARE(length->actions()[0]->objectName(), QString("mnuLengthItem(1)"));
    QVERIFY(!w.menuItem("mnuLengthItem(0)"));
    QCOMPARE(w.menuItem("mnuCompareItem(0)")->text(),
             QString("Load Another &Data File   (identical RhoD ... etc. values)"));
}

void FrmMainWindowTest::windowItemsOpenTheirWindows() {
    Env env;
    // Each window the menu items open is stood up before start, so its showing can be checked.
    for (const char* n : {"frmAge", "frmXYOptions", "frmPearson", "frmSettings", "frmReject", "frmTable"}) env.stand(n);
    FrmMainWindow& w = env.start();
    // Items enabled after start-up are clicked. Items that need a sample are reached by calling
    // their handlers directly.
    env.click("mnuCalcItem(0)");
    QVERIFY(env.shown("frmAge"));
    env.click("mnuSetItem(0)");
    QVERIFY(env.shown("frmSettings"));
    env.click("mnuFileItem(12)");
    QVERIFY(env.shown("frmTable"));
    // Disabled items open nothing until a sample is loaded; the commands themselves do.
    w.mnuPlotItem_Click(0);
    QVERIFY(env.shown("frmXYOptions"));
    w.mnuReject_Click();
    QVERIFY(env.shown("frmReject"));
    w.mnuPlotItem_Click(6);
    QWidget* first = env.windows.loaded("frmPearson");
    QVERIFY(first && first->isVisible());
    // Each Pearson plot command replaces the loaded window with a new one instead of reusing it.
    w.mnuPlotItem_Click(6);
    QVERIFY(env.windows.loaded("frmPearson") != first);  // built afresh
    w.mnuCalcItem_Click(2);
    QVERIFY(env.shown("frmZeta"));
    // Item 0 of the File menu both sets Edit_Request and shows the data-input window.
    env.click("mnuFileItem(0)");
    QVERIFY(env.state->flags.Edit_Request);
    QVERIFY(env.shown("frmDATA_IN"));
    // A window the program does not have is an error, never a command without effect.
    QtCommandHost host(env.ctx, {});
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, host.showWindow("frmNoSuch"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, host.unloadWindow("frmNoSuch"));
}

// The main window reads and writes the other programs' formats as registered, with no
// other subsystem's registration needed: each Import and Export command asks for its file.
void FrmMainWindowTest::importsAndExportsAreWiredWithTheMainWindow() {
    Env env;
    FrmMainWindow& w = env.start();
    // Data_State 2 and a data file name make the state look like a loaded sample. The three
    // imports and two exports each then ask for one file, five dialog calls in all.
    env.state->flags.Data_State = 2;
    env.state->files.Data_File_Name = "Untitled.dat";
    for (int i : {2, 3, 4}) w.mnuImportItem_Click(i);
    for (int i : {1, 5}) w.mnuExportItem_Click(i);
    QCOMPARE(env.services.fileDialog.calls.size(), std::size_t{5});
}

QTEST_MAIN(FrmMainWindowTest)
#include "frm_main_window_test.moc"
