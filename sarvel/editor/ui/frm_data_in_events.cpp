// The sample editor's keys and mouse: the grid's typing, the header filter, the
// irradiation box, the delete mode and the two marking buttons.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "sarvel/editor/core/crystal_selection.h"
#include "sarvel/editor/core/editor_load.h"
#include "sarvel/editor/ui/frm_data_in.h"
#include "grain_tools/ui/grid_keys.h"

namespace ft {

bool FrmDataIn::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!grid1_ || !comboIrr_) return QWidget::eventFilter(watched, event);  // still being built
    if (watched == grid1_ && type == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(event));
    if (watched == grid1_->viewport() && type == QEvent::MouseButtonPress) {
        grid_.mouseDown();  // the grid then makes the clicked cell current
        showEcho();
        return false;
    }
    if (type == QEvent::KeyPress && (watched == comboIrr_ || watched == comboIrr_->lineEdit())) {
        // Every key but the focus keys and lone modifiers: a code is only picked from the list.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control ||
            key == Qt::Key_Alt || key == Qt::Key_Meta)
            return false;
        message(exclamation(kIrradiationTypingMessage, std::string()));
        comboIrr_->setEditText({});
        return true;
    }
    if (type == QEvent::KeyPress && watched == control("txtDelNumber")) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            deleteTypedCrystal();
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress)
        for (int i = 0; i < kHeaderBoxes; ++i)
            if (watched == control(boxName(i))) return headerKey(i, static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool FrmDataIn::gridKey(QKeyEvent* key) {
    const GridStroke stroke = gridStrokeOf(*key);
    GridOutcome outcome = grid_.keyDown(stroke);
    // One event, one handling: Backspace and Enter never come back as typed characters.
    const std::string typed = typedCharacter(*key);
    if (!typed.empty()) {
        const GridOutcome pressed = grid_.keyPress(typed);
        outcome.dataChanged = outcome.dataChanged || pressed.dataChanged;
        if (pressed.notice != GridNotice::None) outcome.notice = pressed.notice;
    }
    if (outcome.dataChanged) ctx_.state.flags.Data_Changed = true;
    syncGrid();
    if (outcome.notice == GridNotice::DoubleQuote) message(exclamation(gridNoticeText(outcome.notice)));
    else if (outcome.notice != GridNotice::None) message(exclamation(gridNoticeText(outcome.notice), std::string()));
    return true;  // the grid has no movement of its own: the editor moved the cell
}

bool FrmDataIn::headerKey(int box, QKeyEvent* key) {
    const QString t = key->text();
    if (t.isEmpty()) return false;  // no character: navigation and modifier keys
    if (t == "\"" && isTextRecordBox(box)) {
        message(exclamation(kDoubleQuoteMessage));
        qobject_cast<QLineEdit*>(control(boxName(box)))->insert(" ");
        return true;
    }
    ctx_.state.flags.Data_Changed = true;
    return false;
}

// A double quote pasted into a text record: a blank in its place, with the message.
void FrmDataIn::headerEdited(int box) {
    auto* e = qobject_cast<QLineEdit*>(control(boxName(box)));
    auto [clean, had] = withoutDoubleQuotes(e->text().toStdString());
    if (!had) return;
    const int cursor = e->cursorPosition();
    e->setText(QString::fromStdString(clean));
    e->setCursorPosition(cursor);
    message(exclamation(kDoubleQuoteMessage));
}

void FrmDataIn::cmdDelete_Click() {
    for (const char* n : {"cmdCancel", "cmdSave", "cmdOK"}) control(n)->setEnabled(false);
    deleteMode_ = true;
    control("cmdDelete")->hide();
    grid_.hideEcho();
    showEcho();
    control("lblRizsa(7)")->show();
    control("txtDelNumber")->show();
    control("txtDelNumber")->setFocus();
    control("cmdCancDel")->show();
    grid1_->setEnabled(false);
}

void FrmDataIn::leaveDeleteMode(bool showDelete) {
    for (const char* n : {"cmdCancel", "cmdSave", "cmdOK"}) control(n)->setEnabled(true);
    deleteMode_ = false;
    control("lblRizsa(7)")->hide();
    qobject_cast<QLineEdit*>(control("txtDelNumber"))->clear();
    control("txtDelNumber")->hide();
    control("cmdCancDel")->hide();
    grid1_->setEnabled(true);
    grid1_->setFocus();
    control("cmdDelete")->setVisible(showDelete);
}

void FrmDataIn::cmdCancDel_Click() { leaveDeleteMode(true); }

void FrmDataIn::deleteTypedCrystal() {
    auto* box = qobject_cast<QLineEdit*>(control("txtDelNumber"));
    const DeleteRequest r = readCrystalNumber(box->text().toStdString(), ctx_.state.editorGrid.N_Rows);
    if (r.crystal == 0) {
        message(exclamation(r.message, std::string()));
        box->clear();
        return;
    }
    deleteCrystalRow(grid_, r.crystal);
    syncGrid();
    leaveDeleteMode(ctx_.state.editorGrid.N_Rows >= 1);
    ctx_.state.flags.Data_Changed = true;
}

void FrmDataIn::cmdSelectAll_Click() {
    flagsTouched_ = true;
    markAllCrystals(ctx_.state, true);
    markAllRows(grid_, true);
    syncGrid();
}

void FrmDataIn::cmdDeselectAll_Click() {
    flagsTouched_ = true;
    markAllCrystals(ctx_.state, false);
    markAllRows(grid_, false);
    syncGrid();
}

}  // namespace ft
