/*
 * A Qt window for editing the general sample data: a three-column grid of kGridRows rows, the
 * header fields and a crystal-delete mode. Every key in the grid goes to a GridEditor, which keeps
 * its own one-based cursor, texts and undo. After each change, syncGrid copies the changed cells,
 * the cursor, the undo echo and the sums back into the QTableWidget. Form_Load fills the editor
 * from the data. OK hands the editor to frmDATA_GENERAL::cmdOK_Click and closes only when that
 * returns true, while Cancel closes after zeroing the row count.
 */
#include "qualto/windows/ui/frm_data_general.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>

#include "qualto/windows/core/frm_data_general_design.h"
#include "qualto/data/core/general_editor.h"
#include "grain_tools/ui/grid_column_fit.h"
#include "grain_tools/ui/grid_keys.h"
#include "platform/core/message.h"
#include "platform/ui/control_events.h"
#include "platform/ui/twips.h"

namespace ft::qto {

FrmDataGeneral::FrmDataGeneral(QtoContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), grid_(std::make_unique<GridEditor>(*ctx.editorGrid)) {
    const WindowDesign& design = frmDataGeneralDesign();
    applyWindowDesign(*this, *this, design);
    controls_ = makeControls(design, *this);
    grid1_ = designedControl<QTableWidget>(controls_, "Grid1");
    txtDelNumber_ = designedControl<QLineEdit>(controls_, "txtDelNumber");
    // Filtered so that Enter in the delete box deletes the typed crystal.
    txtDelNumber_->installEventFilter(this);
    auto button = [this](const char* name) { return designedControl<QPushButton>(controls_, name); };
    onClick(button("cmdOK"), [this] { cmdOK_Click(); });
    onClick(button("cmdCancel"), [this] { cmdCancel_Click(); });
    onClick(button("cmdDelete"), [this] { cmdDelete_Click(); });
    onClick(button("cmdCancDel"), [this] { cmdCancDel_Click(); });
    onClick(button("cmdUndo"), [this] { cmdUndo_Click(); });
    buildGrid();
    // What grows with the window: the grid, and the controls right of it that follow
    // the right edge.
    gridSize_ = grid1_->size();
    // Only direct children whose left edge is at or beyond the grid's right edge are recorded,
    // each with its designed position, so they can move by the window's extra width.
    for (const auto& [name, w] : controls_)
        if (w->parentWidget() == this && w->x() >= grid1_->geometry().right()) rightOfGrid_.emplace_back(w, w->pos());
    Form_Load();
}

void FrmDataGeneral::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Beyond the size it opens with, the grid takes what the window grows.
    const int wider = std::max(0, width() - twipsToScreenPixels(kGeneralOpenWidth));
    const int taller = std::max(0, height() - twipsToScreenPixels(kGeneralOpenHeight));
    grid1_->resize(gridSize_ + QSize(wider, taller));
    for (const auto& [w, designed] : rightOfGrid_) w->move(designed + QPoint(wider, 0));
    // The comment column takes the grid's width beyond the value and the error.
    grid1_->setColumnWidth(0, commentWidth_);
    grid1_->setColumnWidth(0, commentWidth_ + std::max(0, grid1_->width() - gridWidthForColumns(*grid1_)));
}

QWidget* FrmDataGeneral::control(const char* name) const { return controls_.at(name); }

void FrmDataGeneral::buildGrid() {
    // The heading row and the row numbers are the grid's headers; every key goes
    // through the cell editor.
    grid1_->setRowCount(kGridRows);
    grid1_->setColumnCount(3);
    // Qt never opens its own cell editor; text enters only through eventFilter and the GridEditor.
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid1_->setTabKeyNavigation(false);
    grid1_->setHorizontalHeaderLabels({"Comm.", "M", "S.d."});
    QStringList numbers;
    for (int r = 1; r <= kGridRows; ++r) numbers << QString::number(r);
    grid1_->setVerticalHeaderLabels(numbers);
    grid1_->verticalHeader()->setFixedWidth(twipsToScreenPixels(kGeneralGridWidths[0]));
    grid1_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid1_->verticalHeader()->setDefaultSectionSize(twipsToScreenPixels(255));
    for (int c = 1; c <= 3; ++c) grid1_->setColumnWidth(c - 1, twipsToScreenPixels(kGeneralGridWidths[c]));
    // The columns hold their widest texts whole; a grid too narrow for them scrolls
    // sideways.
    fitColumnsToWidestTexts(*grid1_, kGeneralGridWidestTexts, 3);
    // The comment column's width after fitting the widest texts is the base that resizeEvent
    // widens from.
    commentWidth_ = grid1_->columnWidth(0);
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < 3; ++c) {
            // An item is created for every cell, so the later item(r, c) calls always find one.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid1_->setItem(r, c, item);
        }
    grid1_->installEventFilter(this);
    connect(grid1_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        // Clicks and other Qt-side moves reach the editor as a mouse-down at the one-based cell.
        // The comparison skips moves the editor already made, and syncGrid's signal blocker keeps
        // its own setCurrentCell from arriving here.
        if (row >= 0 && column >= 0 && (row + 1 != grid_->row() || column + 1 != grid_->column())) {
            grid_->mouseDown();
            grid_->setCurrent(row + 1, column + 1);
            syncGrid();
        }
    });
}

void FrmDataGeneral::Form_Load() {
    const QtoData& d = ctx_.state;
    // Opened at the size that shows OK and the other buttons, not at the cramped design size.
    resizeInTwips(this, kGeneralOpenWidth, kGeneralOpenHeight);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    auto* file = qobject_cast<QLabel*>(control("lblRizsa(15)"));
    file->setText(QString::fromStdString(d.files.Data_File_Name));
    control("lblRizsa(0)")->show();
    // The dialog name "Untitled" marks that no file is loaded.
    if (d.files.Dlg_File_Name == "Untitled") {  // nothing loaded: a new input
        control("lblRizsa(0)")->hide();
        file->setText("NEW INPUT");
    }
    loadGeneralEditorGrid(d, *grid_);
    // For a new input, every cell is blanked in both the editor's state and its texts, and the row
    // count is set to 0.
    if (d.files.Dlg_File_Name == "Untitled") {
        for (int i = 1; i <= kGridRows; ++i)
            for (int c = kColComment; c <= kColError; ++c) {
                ctx_.editorGrid->Grid_Cells[c][i] = Value();
                grid_->setText(c, i, "");
            }
        ctx_.editorGrid->N_Rows = 0;
    }
    // Copies the editor's one-based texts into the zero-based Qt items.
    for (int r = 1; r <= kGridRows; ++r)
        for (int c = 1; c <= 3; ++c) grid1_->item(r - 1, c - 1)->setText(QString::fromStdString(grid_->text(c, r)));
    syncGrid();
}

void FrmDataGeneral::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void FrmDataGeneral::Form_Activate() {
    const Sample_Header& h = ctx_.state.header;
    // The four header texts go to txtInp(0..3); the irradiation code goes to txtInp(10).
    const std::string texts[] = {h.Locality, h.Sample_Code, h.Stratigraphy, h.Petrography};
    for (int i = 0; i < 4; ++i)
        designedControl<QLineEdit>(controls_, ("txtInp(" + std::to_string(i) + ")").c_str())
            ->setText(QString::fromStdString(texts[i]));
    designedControl<QLineEdit>(controls_, "txtInp(10)")->setText(QString::fromStdString(h.Sample_Irr_Code));
    control("lblRizsa(0)")->show();
}

void FrmDataGeneral::syncGrid() {
    // Only the cells the editor marks as changed are copied; columns beyond 3 have no Qt
    // counterpart.
    for (const auto& [column, row] : grid_->takeChangedCells())
        if (column >= 1 && column <= 3)
            grid1_->item(row - 1, column - 1)->setText(QString::fromStdString(grid_->text(column, row)));
    const QSignalBlocker block(grid1_);
    // The editor's column can exceed 3, so it is clamped before the cursor is set.
    grid1_->setCurrentCell(grid_->row() - 1, std::min(grid_->column(), 3) - 1);
    control("cmdUndo")->setVisible(grid_->undoShown());
    control("lblAblak")->setVisible(grid_->undoShown());
    qobject_cast<QLabel*>(control("lblAblak"))->setText(QString::fromStdString(grid_->echo()));
    showSums();
}

void FrmDataGeneral::showSums() {
    const Editor_Grid_State& s = *ctx_.editorGrid;
    qobject_cast<QLabel*>(control("lblSum(0)"))->setText(QString::fromStdString(s.Grid_Sum_Ns.toText()));
    qobject_cast<QLabel*>(control("lblSum(1)"))->setText(QString::fromStdString(s.Grid_Sum_Ni.toText()));
    qobject_cast<QLabel*>(control("lblSum(2)"))->setText(QString::number(s.N_Rows));
    // Delete shows only with at least one row and only outside delete mode.
    control("cmdDelete")->setVisible(s.N_Rows >= 1 && !txtDelNumber_->isVisible());
}

bool FrmDataGeneral::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == grid1_) {
        GridStroke stroke = gridStrokeOf(*key);
        if (stroke.key == GridKey::Letter) stroke = {};  // digits and one decimal point only
        generalKeyDown(*grid_, stroke);
        if (grid_->column() > 3) grid_->setCurrent(grid_->row(), 3);  // the grid has three columns
        syncGrid();
        // Returning true consumes the key, so QTableWidget never handles it itself.
        return true;
    }
    if (watched == txtDelNumber_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        deleteTypedCrystal();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmDataGeneral::cmdOK_Click() {
    // The column is clamped to 3 before the editor is handed to the check.
    grid_->setCurrent(grid_->row(), std::min(grid_->column(), 3));
    // The window closes only when the check returns true; otherwise syncGrid shows whatever the
    // check left in the editor.
    if (frmDATA_GENERAL::cmdOK_Click(ctx_.state, ctx_.mainPort(), ctx_.mainPort(), *grid_)) {
        unloadWindow(ctx_, this);
        return;
    }
    syncGrid();
}

void FrmDataGeneral::cmdCancel_Click() {
    // Zeroing the row count is how Cancel discards the edit.
    ctx_.editorGrid->N_Rows = 0;
    unloadWindow(ctx_, this);
}

void FrmDataGeneral::cmdDelete_Click() {
    // Delete mode disables OK, Cancel and the grid, so the only ways out are Enter in the number
    // box or Cancel delete.
    for (const char* n : {"cmdCancel", "cmdOK"}) control(n)->setEnabled(false);
    for (const char* n : {"cmdDelete", "cmdUndo", "lblAblak"}) control(n)->hide();
    grid_->hideEcho();
    control("lblRizsa(7)")->show();
    control("cmdCancDel")->show();
    txtDelNumber_->show();
    txtDelNumber_->setFocus();
    grid1_->setEnabled(false);
}

void FrmDataGeneral::leaveDeleteMode() {
    for (const char* n : {"cmdCancel", "cmdOK"}) control(n)->setEnabled(true);
    control("lblRizsa(7)")->hide();
    txtDelNumber_->clear();
    txtDelNumber_->hide();
    control("cmdCancDel")->hide();
    grid1_->setEnabled(true);
    grid1_->setFocus();
    showSums();
}

void FrmDataGeneral::cmdCancDel_Click() { leaveDeleteMode(); }

void FrmDataGeneral::deleteTypedCrystal() {
    // A crystal of 0 means the number was rejected. The message is shown and the box cleared, and
    // delete mode stays on.
    const DeleteRequest r = readCrystalNumber(txtDelNumber_->text().toStdString(), ctx_.editorGrid->N_Rows);
    if (r.crystal == 0) {
        ctx_.mainPort().message(exclamation(r.message, std::string()));
        txtDelNumber_->clear();
        return;
    }
    deleteCrystalRow(*grid_, r.crystal);
    // Every cell is rewritten rather than only the changed ones.
    for (int row = 1; row <= kGridRows; ++row)
        for (int c = 1; c <= 3; ++c) grid1_->item(row - 1, c - 1)->setText(QString::fromStdString(grid_->text(c, row)));
    // The cursor returns to column 1 of its current row.
    grid_->setCurrent(grid_->row(), 1);
    leaveDeleteMode();
    syncGrid();
}

void FrmDataGeneral::cmdUndo_Click() {
    grid_->undo();
    syncGrid();
    grid1_->setFocus();
}

void registerGeneralEditor(QtoContext& ctx) {
    // The factory captures ctx by reference, so ctx must outlive the registry's use of it.
    ctx.windows.registerWindow("frmDATA_GENERAL", [&ctx] { return new FrmDataGeneral(ctx); });
}

}  // namespace ft::qto
