/*
 * Builds the paste and crystal-selection windows from their design tables and connects their
 * buttons. The paste window clears the editor grid, closes the current data and pastes from the
 * clipboard into the editor. The selection window marks crystals by typed number on Enter, or all
 * at once by button, and closes only when finishCrystalSelection accepts the selection.
 */
#include "sarvel/editor/ui/editor_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/editor/core/crystal_selection.h"
#include "sarvel/editor/core/editor_design.h"
#include "sarvel/editor/ui/frm_data_in.h"
#include "platform/ui/design_controls.h"

namespace ft {

namespace {

// The window is shown, raised and activated, so it comes to the front and receives keyboard focus.
void showWindow(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

// ---- frmPaste

FrmPaste::FrmPaste(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    const WindowDesign& design = frmPasteDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    connect(designedControl<QPushButton>(controls, "cmdPaste"), &QPushButton::clicked, this, &FrmPaste::cmdPaste_Click);
    connect(designedControl<QPushButton>(controls, "cmdClose"), &QPushButton::clicked, this, &FrmPaste::cmdClose_Click);
}

// This looks up the registered editor window. Its grid texts are cleared before CloseAll, and the
// paste follows; the paste window unloads itself last.
void FrmPaste::cmdPaste_Click() {
    auto& editor = ctx_.windows.get<FrmDataIn>("frmDATA_IN");
    editor.clearGridTexts();
    ADATOK1::CloseAll(ctx_.state, ctx_.mainPort());
    editor.PasteFromClipboard();
    unloadWindow(ctx_, this);
}

void FrmPaste::cmdClose_Click() { unloadWindow(ctx_, this); }

// ---- frmReject

FrmReject::FrmReject(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    const WindowDesign& design = frmRejectDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    txtREre_ = designedControl<QLineEdit>(controls, "txtREre");
    txtREre_re_ = designedControl<QLineEdit>(controls, "txtREre_re");
    // The filters route Enter in either box to eventFilter instead of to the box.
    txtREre_->installEventFilter(this);
    txtREre_re_->installEventFilter(this);
    connect(designedControl<QPushButton>(controls, "cmdRejectAll"), &QPushButton::clicked, this,
            &FrmReject::cmdRejectAll_Click);
    connect(designedControl<QPushButton>(controls, "cmdRestore"), &QPushButton::clicked, this,
            &FrmReject::cmdRestore_Click);
    connect(designedControl<QPushButton>(controls, "cmdOK"), &QPushButton::clicked, this, &FrmReject::cmdOK_Click);
}

// Events other than key presses in the two boxes go to the base filter. Keys other than Return and
// Enter return false, so the box still receives them.
bool FrmReject::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != txtREre_ && watched != txtREre_re_))
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* box = static_cast<QLineEdit*>(watched);
    // The third argument tells which of the two boxes the number came from. A refusal text is
    // shown as an exclamation message, and the box is cleared either way.
    if (auto refusal = markCrystalByNumber(ctx_.state, box->text().toStdString(), box == txtREre_))
        ctx_.services.messages.show(exclamation(*refusal, std::string()));
    box->clear();
    // Returning true consumes the Enter key.
    return true;
}

void FrmReject::cmdRejectAll_Click() { markAllCrystals(ctx_.state, false); }

void FrmReject::cmdRestore_Click() { markAllCrystals(ctx_.state, true); }

// A false result from finishCrystalSelection keeps this window open and the main window stays
// where it was.
bool FrmReject::cmdOK_Click() {
    MainWindowPort& port = ctx_.mainPort();
    if (!finishCrystalSelection(ctx_.state, port)) return false;
    showWindow(ctx_.windows.window("frmMain"));
    // finishing_ is set before unloading, so the closeEvent raised by the unload accepts the close
    // without running OK a second time.
    finishing_ = true;
    unloadWindow(ctx_, this);
    return true;
}

// The close box works as OK: below two selected crystals the window stays.
void FrmReject::closeEvent(QCloseEvent* event) {
    if (finishing_ || cmdOK_Click()) event->accept();
    else event->ignore();
}

}  // namespace ft
