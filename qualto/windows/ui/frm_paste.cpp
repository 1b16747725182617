/*
 * Builds the paste window from its design: a read-only, two-column grid with one row per possible
 * grain, an illustration, and Paste, OK and Close buttons. Paste empties the grid, closes
 * everything through CloseAll, parses the clipboard text and lists each returned value-error pair
 * in row order. OK asks takePastedValues to adopt the pairs and unloads the window only when that
 * call returns true. registerPasteWindow lets the window registry create the window by name.
 */
#include "qualto/windows/ui/frm_paste.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "qualto/data/core/close_all.h"
#include "qualto/windows/core/frm_paste_design.h"
#include "qualto/windows/core/paste_illustration.h"
#include "qualto/data/core/value_error_paste.h"
#include "grain_tools/ui/grid_column_fit.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace ft::qto {

FrmPaste::FrmPaste(QtoContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    const WindowDesign& design = frmPasteDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    grid1_ = designedControl<QTableWidget>(controls, "Grid1");
    onClick(designedControl<QPushButton>(controls, "cmdPaste"), [this] { cmdPaste_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdOK"), [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdClose"), [this] { cmdClose_Click(); });
    drawPasteIllustration(*designedControl<PictureBox>(controls, "Picture1"));
    Form_Load();
}

void FrmPaste::Form_Load() {
    // The heading row and the row numbers are the grid's headers; it takes no input.
    grid1_->setRowCount(kMaxGrains);
    grid1_->setColumnCount(2);
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setHorizontalHeaderLabels({"Data", "Error"});
    QStringList numbers;
    for (int r = 1; r <= kMaxGrains; ++r) numbers << QString::number(r);
    grid1_->setVerticalHeaderLabels(numbers);
    // Widths are kept in twips; entry 0 is the row-number header and entries 1 and 2 are the Data
    // and Error columns.
    grid1_->verticalHeader()->setFixedWidth(twipsToScreenPixels(kPasteGridWidths[0]));
    grid1_->verticalHeader()->setDefaultSectionSize(twipsToScreenPixels(255));
    for (int c = 0; c < 2; ++c) grid1_->setColumnWidth(c, twipsToScreenPixels(kPasteGridWidths[c + 1]));
    fitColumnsToWidestTexts(*grid1_, kPasteGridWidestTexts, 2);
    // Without a screen the window keeps its position.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void FrmPaste::clearGrid() {
    for (int r = 0; r < grid1_->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) delete grid1_->takeItem(r, c);
}

void FrmPaste::cmdPaste_Click() {
    clearGrid();
    QtoWindowPort& main = ctx_.mainPort();
    Qto_DATA::CloseAll(ctx_.state, main);
    const auto shown = Qto_DATA::PasteFromClipboard(ctx_.state, main, ctx_.services.clipboard.text());
    int r = 0;
    // Pairs fill rows from the top, with the value in column 0 and the error in column 1.
    for (const auto& [value, error] : shown) {
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(c == 0 ? value : error));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid1_->setItem(r, c, item);
        }
        ++r;
    }
}

void FrmPaste::cmdOK_Click() {
    // When the values are refused the window stays open for another paste.
    if (Qto_DATA::takePastedValues(ctx_.state, ctx_.mainPort())) unloadWindow(ctx_, this);
}

void FrmPaste::cmdClose_Click() { unloadWindow(ctx_, this); }

void registerPasteWindow(QtoContext& ctx) {
    // ctx is captured by reference, so it must outlive the registry.
    ctx.windows.registerWindow("frmPaste", [&ctx] { return new FrmPaste(ctx); });
}

}  // namespace ft::qto
