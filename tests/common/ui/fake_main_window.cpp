#include "fake_main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/core/menu_profiles.h"
#include "common/core/startup.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

struct MenuItem {
    // The subscript that appears in the action's object name, as in "mnuFileItem(3)".
    int index;
    const char* caption;  // "-" is a separator
};

// Converts a std::string to a QString through QString::fromStdString.
QString q(const std::string& s) { return QString::fromStdString(s); }

// One indexed menu: its items named "<array>(<index>)".
QMenu* addIndexedMenu(QMenu* menu, const char* array, std::initializer_list<MenuItem> items) {
    for (const MenuItem& item : items) {
        if (std::string(item.caption) == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(q(std::string(array) + "(" + std::to_string(item.index) + ")"));
    }
    return menu;
}

// A submenu that is also item index of its parent's array.
QMenu* addSubmenu(QMenu* parent, const char* parentArray, int index, const char* caption, const char* name) {
    QMenu* sub = parent->addMenu(QString::fromUtf8(caption));
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(q(std::string(parentArray) + "(" + std::to_string(index) + ")"));
    return sub;
}

void addSingle(QMenu* menu, const char* name, const char* caption) {
    menu->addAction(QString::fromUtf8(caption))->setObjectName(name);
}

}  // namespace

FakeMainWindow::FakeMainWindow(SarvelContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmMain");
    setWindowTitle("SARVEL");
    buildMenus();
    buildLabels();
    resize(900, 620);
    // The load profile is applied last, once every menu and label exists.
    menus::windowLoad().applyTo(*this);
}

// File indices run 0 to 17 over several calls. Indices 7, 9 and 11 are the bare separators added
// between them and have no object name.
void FakeMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    addIndexedMenu(file, "mnuFileItem", {{0, "&New"}, {1, "&Open..."}, {2, "&Close"}, {3, "&Save As..."}, {4, "-"}});
    addIndexedMenu(addSubmenu(file, "mnuFileItem", 5, "&Import", "mnuImport"), "mnuImportItem",
                   {{0, "&Grain-Age File"}, {1, "-"}, {2, "&Vasrad Format Data File"},
                    {3, "Binom&fit Format Data File"}, {4, "&MacTrack Format Data File"}});
    addIndexedMenu(addSubmenu(file, "mnuFileItem", 6, "&Export", "mnuExport"), "mnuExportItem",
                   {{0, "&Grain-Age File"}, {1, "&Age Spectrum File"}, {2, "&DXF File (vector graphics)"}, {3, "-"},
                    {4, "AFT&Solve Format Data File"}, {5, "Binom&fit Format Data File"},
                    {6, "AFTInv Format Data File"}, {7, "HeFTy Format Age File"}});
    file->addSeparator();
    addIndexedMenu(addSubmenu(file, "mnuFileItem", 8, "Combine &Files", "mnuCompare"), "mnuCompareItem",
                   {{0, "Load Another &Data File   (identical RhoD ... etc. values)"},
                    {1, "&Amalgamate the Two Data Files"}, {2, "-"},
                    {3, "Load a &Grain-Age File   (different RhoD values ...)"},
                    {4, "&Create Composite File from the Two Files"}});
    file->addSeparator();
    QMenu* print = addSubmenu(file, "mnuFileItem", 10, "&Print", "mnuPrint");
    addIndexedMenu(print, "mnuPrintItem",
                   {{0, "Print &Plots - Fine Drawing"}, {1, "Print Plots - Pixel &Graphic (fast)"},
                    {2, "Print &Data Table"}, {3, "Print &Setup"}});
    print->findChild<QAction*>("mnuPrintItem(3)")->setVisible(false);  // never shown
    file->addSeparator();
    addIndexedMenu(file, "mnuFileItem", {{12, "&Table from More Files"}, {13, "-"}});
    addIndexedMenu(addSubmenu(file, "mnuFileItem", 14, "&Load Length File", "mnuLength"), "mnuLengthItem",
                   {{1, "&AFTSolve Format Length File"}, {2, "&Varnok's Stage Format Length File"}});
    addIndexedMenu(file, "mnuFileItem", {{15, "Close Length File"}, {16, "-"}, {17, "E&xit"}});

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    addSingle(edit, "mnuInput", "&Edit Data");
    addSingle(edit, "mnuCopySel", "Copy Selected Results to Clipboard");
    addSingle(edit, "mnuCopySelHEAD", "Copy Selected Results to Clipboard with &Heading");
    addSingle(edit, "mnuCopyNum", "&Copy All Results to Clipboard");
    addSingle(edit, "mnuCopyNumHEAD", "Copy &All Results to Clipboard with Heading");
    addSingle(edit, "mnuReject", "&Select Crystals");

    QMenu* calc = bar->addMenu("&Calculations");
    calc->setObjectName("mnuCalc");
    addIndexedMenu(calc, "mnuCalcItem",
                   {{0, "&Age"}, {1, "Age - a&ctivation method"}, {2, "&Zeta"}, {3, "-"}, {4, "&Chi-square Age"}});
    QMenu* set = bar->addMenu("&Settings");
    set->setObjectName("mnuSet");
    addIndexedMenu(set, "mnuSetItem", {{0, "&Modify Setting File"}});
    QMenu* plots = bar->addMenu("&Plots");
    plots->setObjectName("mnuPlots");
    addIndexedMenu(plots, "mnuPlotItem",
                   {{0, "&X-Y plot Options"}, {1, "&Radial Plot Options"}, {2, "&Spectrum Plot Options"},
                    {3, "&Length Plot Options"}, {4, "-"}, {5, "&Accumulation Plot"}, {6, "&Pearson Distribution"}});
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    addIndexedMenu(help, "mnuHelpItem",
                   {{0, "&Main Points"}, {1, "FA&Q"}, {2, "&File Formats"}, {3, "&Equations"}, {4, "&References"},
                    {5, "&Online Help"}, {6, "-"}, {7, "&Description and Citation"}, {8, "&About"}});

    // Exit ends the program at once, with no question about unsaved data.
    connect(findChild<QAction*>("mnuFileItem(17)"), &QAction::triggered, this, [] { QApplication::closeAllWindows(); });
}

// Six lblWhat labels sit in one row. Frame1 holds lblData(0) to (19) and Frame2 holds (20) to
// (39), two per row, so lblData(27) lands in Frame2 at row 3, column 1.
void FakeMainWindow::buildLabels() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* what = new QGridLayout;
    for (int i = 0; i <= 5; ++i) {
        auto* l = new QLabel(central);
        l->setObjectName(q("lblWhat(" + std::to_string(i) + ")"));
        what->addWidget(l, 0, i);
    }
    layout->addLayout(what);
    auto* frames = new QHBoxLayout;
    for (int f = 1; f <= 2; ++f) {
        auto* frame = new QGroupBox(central);
        frame->setObjectName(q("Frame" + std::to_string(f)));
        auto* grid = new QGridLayout(frame);
        for (int i = (f - 1) * 20; i < f * 20; ++i) {
            auto* l = new QLabel(frame);
            l->setObjectName(q("lblData(" + std::to_string(i) + ")"));
            grid->addWidget(l, (i % 20) / 2, i % 2);
        }
        frames->addWidget(frame);
    }
    layout->addLayout(frames);
    layout->addStretch();
    setCentralWidget(central);
}

// "frmMain.x" recurses as plain "x"; another "window.child" searches that registered window, or
// gives nullptr if it is unregistered. A bare name falls through to a recursive findChild, which
// also gives nullptr when nothing matches.
QObject* FakeMainWindow::control(const std::string& name) const {
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
        const std::string window = name.substr(0, dot);
        const std::string child = name.substr(dot + 1);
        if (window == "frmMain") return control(child);
        if (!ctx_.windows.isRegistered(window)) return nullptr;
        return ctx_.windows.window(window).findChild<QObject*>(q(child));
    }
    // The method is const but must hand out a writable pointer to this window.
    if (name == "frmMain") return const_cast<FakeMainWindow*>(this);
    if (ctx_.windows.isRegistered(name)) return &ctx_.windows.window(name);
    return findChild<QObject*>(q(name));
}

MsgAnswer FakeMainWindow::message(const MessageRequest& request) { return ctx_.services.messages.show(request); }

void FakeMainWindow::beep() { ctx_.services.messages.beep(); }

// The casts are tried in order, and a top-level widget gets its window title first. A name that
// resolves to nothing, or to an unsupported type, has its caption stored in unbuilt_.
void FakeMainWindow::setCaption(const std::string& name, const std::string& text) {
    QObject* o = control(name);
    const QString t = q(text);
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) w->setWindowTitle(t);
    else if (auto* l = qobject_cast<QLabel*>(o)) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(t);
    else if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(o)) p->setPlainText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(t);
    else if (auto* a = qobject_cast<QAction*>(o)) a->setText(t);
    else unbuilt_[name].caption = text;
}

// Uses the same order as setCaption. A name that was never built and never set returns an empty
// string.
std::string FakeMainWindow::caption(const std::string& name) const {
    QObject* o = control(name);
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return w->windowTitle().toStdString();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text().toStdString();
    if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return p->toPlainText().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title().toStdString();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text().toStdString();
    const auto it = unbuilt_.find(name);
    return it == unbuilt_.end() ? std::string() : it->second.caption;
}

// Actions are tried before widgets; an unresolved name records the flag in unbuilt_.
void FakeMainWindow::setEnabled(const std::string& name, bool enabled) {
    QObject* o = control(name);
    if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(enabled);
    else if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(enabled);
    else unbuilt_[name].enabled = enabled;
}

// An unresolved name that was never set reports enabled.
bool FakeMainWindow::isEnabled(const std::string& name) const {
    QObject* o = control(name);
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
    const auto it = unbuilt_.find(name);
    return it == unbuilt_.end() || it->second.enabled;
}

// Showing a top-level window also raises and activates it; hiding it does neither. Unresolved
// names keep only the flag.
void FakeMainWindow::setVisible(const std::string& name, bool visible) {
    QObject* o = control(name);
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setVisible(visible);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        w->setVisible(visible);
        if (visible && w->isWindow()) {
            w->raise();
            w->activateWindow();
        }
    } else {
        unbuilt_[name].visible = visible;
    }
}

// Only widgets take the style; actions and unresolved names are ignored, and nothing is recorded
// for them.
void FakeMainWindow::setFontStyle(const std::string& name, bool bold, bool underline) {
    if (auto* w = qobject_cast<QWidget*>(control(name))) {
        QFont f = w->font();
        f.setBold(bold);
        f.setUnderline(underline);
        w->setFont(f);
    }
}

void FakeMainWindow::repaint() { QMainWindow::repaint(); }

// The current pixel width is converted to twips and passed back, so only the height changes.
void FakeMainWindow::setHeight(const std::string& name, int twips) {
    if (auto* w = qobject_cast<QWidget*>(control(name))) resizeInTwips(w, screenPixelsToTwips(w->width()), twips);
}

void FakeMainWindow::setBounds(const std::string& name, int left, int top, int width, int height) {
    if (auto* w = qobject_cast<QWidget*>(control(name))) placeInTwips(w, left, top, width, height);
}

// Non-widget and unresolved names are ignored, as for setFontStyle.
void FakeMainWindow::setFontSize(const std::string& name, double points) {
    if (auto* w = qobject_cast<QWidget*>(control(name))) {
        QFont f = w->font();
        f.setPointSizeF(points);
        w->setFont(f);
    }
}

// The event is accepted whatever EndOnUnload returns. Only when it returns true are the other
// visible top-level windows closed and the application quit.
void FakeMainWindow::closeEvent(QCloseEvent* event) {
    short unloadMode = 0;  // closed from the title bar or the control menu
    event->accept();
    if (ADATOK1::EndOnUnload(unloadMode)) {
        // Every other window closes with the main window; no question about unsaved data.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible()) w->close();
        QApplication::quit();
    }
}

}  // namespace ft
