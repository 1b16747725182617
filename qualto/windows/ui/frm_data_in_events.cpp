// Qualto's sample editor: its keys and mouse (the grid's typing, the header filter,
// the irradiation box) and its buttons.
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "qualto/data/core/sample_editor.h"
#include "qualto/windows/ui/frm_data_in.h"
#include "grain_tools/ui/grid_keys.h"
#include "platform/core/message.h"

namespace ft::qto {

bool FrmDataIn::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!grid1_ || !comboIrr_) return QWidget::eventFilter(watched, event);  // still being built
    if (watched == grid1_ && type == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(event));
    if (watched == grid1_->viewport() && type == QEvent::MouseButtonPress) {
        grid_->mouseDown();  // the grid then makes the clicked cell current
        syncGrid();
        return false;
    }
    if (type != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == comboIrr_ || watched == comboIrr_->lineEdit()) return irradiationKey(key);
    for (int i = 0; i < kHeaderBoxes; ++i)
        if (watched == control(boxName(i))) return headerKey(i, key);
    return QWidget::eventFilter(watched, event);
}

bool FrmDataIn::gridKey(QKeyEvent* key) {
    GridOutcome outcome = grid_->keyDown(gridStrokeOf(*key));
    // One event, one handling: Backspace and Enter never come back as typed characters.
    if (const std::string typed = typedCharacter(*key); !typed.empty()) {
        const GridOutcome pressed = grid_->keyPress(typed);
        if (pressed.notice != GridNotice::None) outcome.notice = pressed.notice;
    }
    syncGrid();
    if (outcome.notice == GridNotice::DoubleQuote)
        port_.message(exclamation(gridNoticeText(outcome.notice)));
    else if (outcome.notice != GridNotice::None)
        port_.message(exclamation(gridNoticeText(outcome.notice), std::string()));
    return true;  // the grid has no movement of its own: the cell editor moved the cell
}

bool FrmDataIn::irradiationKey(QKeyEvent* key) {
    // Every key but the focus keys and lone modifiers: a code is only picked from the list.
    switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return false;
        default:
            break;
    }
    port_.message(exclamation(kIrradiationTypingMessage, std::string()));
    comboIrr_->setEditText({});
    return true;
}

bool FrmDataIn::headerKey(int box, QKeyEvent* key) {
    if (key->text() != "\"" || !isTextRecordBox(box)) return false;
    port_.message(exclamation(kDoubleQuoteMessage));
    qobject_cast<QLineEdit*>(control(boxName(box)))->insert(" ");
    return true;
}

// A double quote pasted into a text record: a blank in its place, with the message.
void FrmDataIn::headerEdited(int box) {
    auto* e = qobject_cast<QLineEdit*>(control(boxName(box)));
    auto [clean, had] = withoutDoubleQuotes(e->text().toStdString());
    if (!had) return;
    const int cursor = e->cursorPosition();
    e->setText(QString::fromStdString(clean));
    e->setCursorPosition(cursor);
    port_.message(exclamation(kDoubleQuoteMessage));
}

void FrmDataIn::cmdOK_Click() {
    const EditorFields f = fields();
    const bool done = frmDATA_IN::cmdOK_Click(ctx_.state, ctx_.mainPort(), port_, f, *grid_);
    if (done) {
        unload();
        return;
    }
    syncGrid();  // a refusal keeps the window open with the grid as the checks left it
}

void FrmDataIn::cmdCancel_Click() {
    ctx_.editorGrid->N_Rows = 0;
    unload();
}

void FrmDataIn::cmdHelp_Click() {
    QWidget& help = ctx_.windows.window("frmDATA_HLP");
    help.show();
    help.raise();
}

// The close box stores nothing, as Cancel.
void FrmDataIn::closeEvent(QCloseEvent* event) {
    if (!closing_) ctx_.editorGrid->N_Rows = 0;
    event->accept();
}

}  // namespace ft::qto
