/*
 * Implements the main window: construction, its load and activation steps, closing, right-button
 * handling on the result and info panels, and the menu slots. Most menu slots build a MenuContext
 * and hand the command to a free handler of the same name; help, print and copy commands take the
 * SarvelContext directly. The drawing procedures of the recalculation chain pass the shared state
 * and this window, as the port, to the module procedures. Registration installs a factory that
 * also fills the window's import and export procedures and registers the XY check and help
 * windows.
 */
#include "sarvel/main_window/ui/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "sarvel/sample/core/startup.h"
#include "sarvel/exchange/core/age_spectrum_file.h"
#include "sarvel/exchange/core/binomfit_export.h"
#include "sarvel/exchange/core/binomfit_import.h"
#include "sarvel/exchange/core/mactrack_import.h"
#include "sarvel/exchange/core/vasrad_import.h"
#include "sarvel/main_window/core/age_spectrum.h"
#include "sarvel/main_window/core/bar_histogram.h"
#include "sarvel/main_window/core/combine_files_menu.h"
#include "sarvel/main_window/core/file_menu.h"
#include "sarvel/main_window/core/info_panel.h"
#include "sarvel/main_window/core/length_histogram.h"
#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/main_window/core/main_window_events.h"
#include "sarvel/main_window/core/radial_plot.h"
#include "sarvel/main_window/core/xy_pick.h"
#include "sarvel/main_window/core/spectrum_axis.h"
#include "sarvel/main_window/core/spectrum_groups.h"
#include "sarvel/main_window/core/window_menus.h"
#include "sarvel/main_window/core/xy_plot.h"
#include "sarvel/main_window/ui/copy_menu.h"
#include "sarvel/main_window/ui/frm_help1.h"
#include "sarvel/main_window/ui/frm_xy_check.h"
#include "sarvel/main_window/ui/help_menu.h"
#include "sarvel/main_window/ui/plot_events.h"
#include "sarvel/main_window/ui/print_menu.h"
#include "sarvel/main_window/ui/qt_command_host.h"
#include "sarvel/main_window/ui/spectrum_interaction.h"
#include "platform/ui/elided_label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// Matches exact names only: "lblWhat(0)" to "lblWhat(4)" return true, while "lblWhat(5)" or
// "lblWhat" return false, so only these five labels get the shortened display.
bool isSampleLineLabel(const std::string& name) {
    for (const char* n : {"lblWhat(0)", "lblWhat(1)", "lblWhat(2)", "lblWhat(3)", "lblWhat(4)"})
        if (name == n) return true;
    return false;
}

}  // namespace

// The port base gets this window, the message service and the window registry; the command host
// starts with quitProgram as its end procedure until setEndProgram replaces it.
FrmMainWindow::FrmMainWindow(SarvelContext& ctx, QWidget* parent)
    : QMainWindow(parent),
      Port(*this, ctx.services.messages, &ctx.windows),
      ctx_(ctx),
      host_(std::make_unique<QtCommandHost>(ctx, quitProgram)) {
    // Menus come first, then the controls, which buildControls adopts into the port's by-name
    // table; the spectrum and plot wiring follows and uses that table.
    buildMenus();
    buildControls();  // the name and caption too
    connectSpectrumInteraction(*this, ctx_.state, *this);
    connectPlotEvents(*this, ctx_);
    // A fixed layout: the window keeps its designed size.
    adjustSize();
    // The client widget was given a fixed size in buildControls, so adjustSize fits the window to
    // it plus the menu bar, and that size is then frozen.
    setFixedSize(size());
}

FrmMainWindow::~FrmMainWindow() = default;

void FrmMainWindow::setEndProgram(std::function<void()> end) { host_->setEndProgram(std::move(end)); }

// A fresh context is built for each command, from the shared state, this window as port, the
// command host and modules_.
MenuContext FrmMainWindow::menuContext() { return MenuContext{ctx_.state, *this, *host_, modules_}; }

// ---- Load and activation -------------------------------------------------------------

void FrmMainWindow::Form_Load() {
    // showEvent calls Form_Load on every show, so this flag limits the body to the first one.
    if (loaded_) return;
    loaded_ = true;
    // Centred on the screen.
    if (const QScreen* screen = this->screen()) {
        // Centring uses the designed twips size converted to pixels, not the current widget size;
        // e.g. a 1920-pixel-wide screen and a 1000-pixel window give x = (1920 - 1000) / 2 = 460.
        // With no screen the window is not moved.
        const QRect area = screen->geometry();
        const int width = twipsToScreenPixels(kMainWindowWidth);
        const int height = twipsToScreenPixels(kMainWindowHeight);
        move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
    }
    // loadMainWindow runs before the working folder is changed; an empty App_Path leaves the
    // current folder as it is.
    loadMainWindow(ctx_.state, *this);
    // Relative file names are taken from the program's folder.
    if (!ctx_.state.files.App_Path.empty()) QDir::setCurrent(QString::fromStdString(ctx_.state.files.App_Path));
    if (ctx_.state.settings.Spe_Log == 1) control("lblSpe1")->setCursor(Qt::IBeamCursor);
    setCursor(Qt::ArrowCursor);
}

void FrmMainWindow::Form_Activate() { activateMainWindow(ctx_.state, *this); }

void FrmMainWindow::showEvent(QShowEvent* event) {
    // Loading runs before the base class handles the show, so the window is filled before it first
    // appears.
    Form_Load();
    QMainWindow::showEvent(event);
}

void FrmMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // Example: a message box opens and the window loses activation; after one turn of the event
    // loop the timer finds a modal widget and sets dialogWasUp_. When the box closes, the next
    // activation only clears the flag and skips Form_Activate. With no modal widget up, the flag
    // stays false and Form_Activate runs.
    if (!isActiveWindow()) {
        // Coming back from a message box or file dialog is not an activation of the
        // window: only returning from another window is.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activeModalWidget()) dialogWasUp_ = true;
        });
        return;
    }
    if (std::exchange(dialogWasUp_, false)) return;
    Form_Activate();
}

void FrmMainWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted; whether the program ends is left to EndOnUnload, given mode 0.
    short unloadMode = 0;  // closed from the title bar or the control menu
    event->accept();
    if (ADATOK1::EndOnUnload(unloadMode)) host_->endProgram();
}

// ---- Right-button clicks on the result and info panels -------------------------------

void FrmMainWindow::resultPanelMouseDown(int button) {
    if (button != kRightButton) return;
    // The edit request is set on every right click, even when pictHideXY is visible and no editor
    // opens.
    ctx_.state.flags.Edit_Request = true;
    // Grain-age data have no grain table to edit.
    if (control("pictHideXY")->isHidden()) host_->showWindow("frmDATA_IN");
}

void FrmMainWindow::infoMouseDown(int button) {
    if (button == kRightButton) message(secondFileDescription(ctx_.state));
}

// ---- Menu commands ------------------------------------------------------------------

void FrmMainWindow::mnuFileItem_Click(int index) {
    // The slots below that take a MenuContext follow this pattern; the compare items also get the
    // whole SarvelContext.
    MenuContext c = menuContext();
    ft::mnuFileItem_Click(c, index);
}

void FrmMainWindow::mnuImportItem_Click(int index) {
    MenuContext c = menuContext();
    ft::mnuImportItem_Click(c, index);
}

void FrmMainWindow::mnuExportItem_Click(int index) {
    MenuContext c = menuContext();
    ft::mnuExportItem_Click(c, index);
}

void FrmMainWindow::mnuInput_Click() {
    MenuContext c = menuContext();
    ft::mnuInput_Click(c);
}

void FrmMainWindow::mnuReject_Click() {
    MenuContext c = menuContext();
    ft::mnuReject_Click(c);
}

void FrmMainWindow::mnuCalcItem_Click(int index) {
    MenuContext c = menuContext();
    ft::mnuCalcItem_Click(c, index);
}

void FrmMainWindow::mnuSetItem_Click(int index) {
    MenuContext c = menuContext();
    ft::mnuSetItem_Click(c, index);
}

void FrmMainWindow::mnuCompareItem_Click(int index) {
    MenuContext c = menuContext();
    compareItemClicked(ctx_, c, index);
}

void FrmMainWindow::mnuLengthItem_Click(int index) {
    MenuContext c = menuContext();
    ft::mnuLengthItem_Click(c, index);
}

void FrmMainWindow::mnuPlotItem_Click(int index) {
    MenuContext c = menuContext();
    ft::mnuPlotItem_Click(c, index);
}

// The pixel-graphic print takes the client area, without the menu bar.
void FrmMainWindow::mnuPrintItem_Click(int index) {
    ft::mnuPrintItem_Click(ctx_, centralWidget() ? *centralWidget() : *this, index);
}
// Help and copy commands need no MenuContext, only the SarvelContext.
void FrmMainWindow::mnuHelpItem_Click(int index) { ft::mnuHelpItem_Click(ctx_, index); }
void FrmMainWindow::mnuCopySel_Click() { ft::mnuCopySel_Click(ctx_); }
void FrmMainWindow::mnuCopySelHEAD_Click() { ft::mnuCopySelHead_Click(ctx_); }
void FrmMainWindow::mnuCopyNum_Click() { ft::mnuCopyNum_Click(ctx_); }
void FrmMainWindow::mnuCopyNumHEAD_Click() { ft::mnuCopyNumHEAD_Click(ctx_); }

// ---- Drawing procedures of the recalculation chain --------------------------------------

void FrmMainWindow::setCaption(const std::string& c, const std::string& text) {
    // The port stores the caption first; only for the five sample-line labels is the label then
    // redrawn shortened.
    Port::setCaption(c, text);
    if (QLabel* l = isSampleLineLabel(c) ? label(c) : nullptr) showElided(*l, text);
}

std::string FrmMainWindow::caption(const std::string& c) const {
    // For those labels the whole text is returned rather than the shortened one on screen; other
    // names go to the port.
    if (const QLabel* l = isSampleLineLabel(c) ? label(c) : nullptr) return wholeText(*l);
    return Port::caption(c);
}

// The module procedures receive the shared state and this window as their main-window port.
void FrmMainWindow::setINFO() { frmMain::setINFO(ctx_.state, *this); }
void FrmMainWindow::SPcalculatePlot() { frmMain::SPcalculatePlot(ctx_.state, *this); }
void FrmMainWindow::XYplot() { ADATOK1::XYplot(ctx_.state, *this); }
void FrmMainWindow::RADIALplot() { ft::RADIALplot(ctx_.state, *this); }
void FrmMainWindow::LENplot() { ft::LENplot(ctx_.state, *this); }
void FrmMainWindow::SetXYParamChoices() { ADATOK1::SetXYParamChoices(ctx_.state, *this); }

// ---- Registration -------------------------------------------------------------------

void registerMainWindow(SarvelContext& ctx) {
    // The factory keeps a reference to ctx, so the context must outlive the registry's use of it.
    ctx.windows.registerWindow("frmMain", [&ctx] {
        auto* main = new FrmMainWindow(ctx);
        // The other programs' formats that the Import and Export menus read and write.
        ModuleProcedures& m = main->modules();
        // The procedures are set before the window is returned, so the Import and Export menus
        // find them on first use.
        m.ImportVasradFile = ADATOK1::ImportVasradFile;
        m.ImportBinomfitFile = ADATOK1::ImportBinomfitFile;
        m.ImportMacTrackFile = ADATOK1::ImportMacTrackFile;
        m.SaveAgeSpectrumFile = ADATOK1::SaveAgeSpectrumFile;
        m.SaveBinomfitFile = ADATOK1::SaveBinomfitFile;
        return main;
    });
    // The XY check and help windows are registered along with the main window.
    registerXYCheckWindow(ctx);
    registerHelpWindow(ctx);
}

}  // namespace ft
