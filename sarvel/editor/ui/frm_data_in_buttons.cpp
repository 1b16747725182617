// The sample editor's buttons: OK, Cancel, the save-selected pair, Paste, Help, Today
// and Undo; and the clipboard paste into its grid.
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/editor/core/editor_ok.h"
#include "sarvel/editor/core/save_selected.h"
#include "sarvel/editor/ui/frm_data_in.h"
#include "grain_tools/core/file_filters.h"
#include "grain_tools/core/grain_table_paste.h"
#include "platform/core/today.h"

namespace ft {

namespace {


}  // namespace

// The grid is redrawn from the store whether or not the sample is refused, because the refusal
// check is handed the grid editor and the port. Only an accepted sample is stored, the main
// window's menus switch back from the editor and the window unloads.
void FrmDataIn::cmdOK_Click() {
    const EditorFields f = fields();
    const bool refused = refuseEditedSample(ctx_.state, f, grid_, port_);
    syncGrid();
    if (refused) return;
    storeEditedSample(ctx_.state, f, grid_);
    MainWindowPort& port = ctx_.mainPort();
    menus::editorTookOver().applyTo(port);
    port.setEnabled("frmZeta.cmdActual", true);
    // After unload() the last two calls use only the port and state references taken here, so the
    // main window's axis choices and basic values are computed from the stored sample once the
    // editor is gone.
    Adatok1& a = ctx_.state;
    unload();
    port.SetXYParamChoices();
    ADATOK1::CalcBasicValues(a, port);
}

// Setting N_Rows to 0 empties the program-wide grid store, so the next activation starts from the
// sample model and not from the abandoned rows.
void FrmDataIn::dropEdits() {
    Adatok1& a = ctx_.state;
    a.editorGrid.N_Rows = 0;
    if (flagsTouched_) {  // Select all / Deselect all are taken back with the rest
        a.grains.Reject_Flag = loadedFlags_;
        a.grains.N_Accepted = loadedAccepted_;
    }
}

// Cancel of edit mode: edits are dropped before the window unloads.
void FrmDataIn::cmdCancel_Click() {
    dropEdits();
    unload();
}

// The close box leaves as the Cancel of the window's mode does.
void FrmDataIn::closeEvent(QCloseEvent* event) {
    if (selectedOnly_) ctx_.state.flags.Save_Selected = false;
    else dropEdits();
    // The event is accepted before unload(), so the close always goes through.
    event->accept();
    unload();
}

// The save-as dialog opens on the mineral's filter entry. The shared save routine supplies the
// proposed file name and folder through the lambda.
void FrmDataIn::cmdSave2_Click() {
    Adatok1& a = ctx_.state;
    const MineralChoice m = mineralFiles(a.calibration.Mineral_Index);
    auto dialog = [this, m](const std::string& fileName, const std::string& initDir) {
        FileDialogRequest r;
        r.filter = kMineralFilter;
        r.filterIndex = m.filterIndex;
        r.initDir = initDir;
        r.fileName = fileName;
        return ctx_.services.fileDialog.saveAs(r);
    };
    const SaveSelectedOutcome outcome = ft::cmdSave2_Click(a, ctx_.mainPort(), fields(), dialog);
    // The window unloads only on Written or NotWritten; any other outcome leaves it open for
    // another try.
    if (outcome == SaveSelectedOutcome::Written || outcome == SaveSelectedOutcome::NotWritten) unload();
}

void FrmDataIn::cmdCancel2_Click() {
    ctx_.state.flags.Save_Selected = false;  // no later save may write only a part
    unload();
}

// The header boxes go into the sample first because the paste ends in Form_Activate, which fills
// the header from the sample model; without this, typed header values would be lost.
void FrmDataIn::cmdPaste_Click() {
    storeHeaderBoxes(ctx_.state, fields());
    QWidget& w = ctx_.windows.window("frmPaste");
    w.show();
    w.raise();
    w.activateWindow();
}

void FrmDataIn::PasteFromClipboard() {
    qobject_cast<QLabel*>(control("lblRizsa(15)"))->setText("From Clipboard");
    // A failed parse empties the grid and shows the parser's message. A successful one fills the
    // grid and brings the window forward with a fresh activation.
    const PasteResult r = parseGrainTable(ctx_.services.clipboard.text());
    if (r.status != PasteStatus::Pasted) {
        ctx_.state.editorGrid.N_Rows = 0;
        syncGrid();
        message(exclamation(r.message, std::string()));
        return;
    }
    pasteRows(grid_, r.rows);
    syncGrid();
    show();
    raise();
    activateWindow();
    Form_Activate();
}

void FrmDataIn::cmdHelp_Click() {
    QWidget& w = ctx_.windows.window("frmDATA_HLP");
    w.show();
    w.raise();
    w.activateWindow();
}

// Only the count-date box is filled; nothing is committed until OK.
void FrmDataIn::cmdToday_Click() {
    qobject_cast<QLineEdit*>(control(boxName(kBoxCountDate)))->setText(QString::fromStdString(todayText()));
}

// The focus goes back to the grid so typing can go on in the restored cells.
void FrmDataIn::cmdUndo_Click() {
    grid_.undo();
    syncGrid();
    grid1_->setFocus();
}

}  // namespace ft
