#include "sarvel/statistics/ui/frm_chi_sq.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "platform/ui/control_events.h"
#include "platform/ui/twips.h"
#include "sarvel/statistics/core/chi_square_commands.h"
#include "sarvel/statistics/core/frm_chi_sq_design.h"
#include "sarvel/statistics/core/statistics_handlers.h"
#include "sarvel/sample/core/palette.h"

namespace ft {

namespace {

// twips, columns 0..10; the probability column is wider than the 600 of old, so that
// its heading shows whole in today's fonts.
constexpr int kColumnWidths[11] = {400, 400, 420, 420, 620, 620, 750, 550, 720, 800, 800};
const char* const kHeadings[10] = {"n",         "Ns",    "Ni",        "Sum Ns",  "Sum Ni",
                                   "Grain age", " \xC2\xB1 1s", "P [%] Chi", "Sum age", " \xC2\xB1 1s"};
const Qt::Alignment kAlign[10] = {Qt::AlignRight,   Qt::AlignRight, Qt::AlignRight,   Qt::AlignRight, Qt::AlignRight,
                                  Qt::AlignHCenter, Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignLeft,  Qt::AlignLeft};

}  // namespace

FrmChiSq::FrmChiSq(SarvelContext& ctx, QWidget* parent) : StatisticsWindow(ctx, frmChiSqDesign(), parent) {
    grid_ = designed<QTableWidget>("Grid2");
    setUpGrid();
    onClick(designed<QPushButton>("cmdPlot"), [this] { cmdPlot_Click(); });
    onClick(designed<QPushButton>("cmdReject"), [this] { cmdReject_Click(); });
    onClick(designed<QPushButton>("cmdRejectOld"), [this] { cmdRejectOld_Click(); });
    onClick(designed<QPushButton>("cmdRestore"), [this] { cmdRestore_Click(); });
    onClick(designed<QPushButton>("cmdCopy"), [this] { cmdCopy_Click(); });
    onClick(designed<QPushButton>("cmdClose"), [this] { cmdClose_Click(); });
    // Centred on the screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void FrmChiSq::setUpGrid() {
    // The heading row and the number column of the designed 301 x 11 are the headers.
    // The columns are narrow: a smaller font keeps headings and ages whole.
    QFont gridFont = grid_->font();
    gridFont.setPointSizeF(7.5);
    grid_->setFont(gridFont);
    grid_->horizontalHeader()->setFont(gridFont);
    grid_->verticalHeader()->setFont(gridFont);
    grid_->horizontalHeader()->setMinimumSectionSize(10);
    // A failing sum age stands behind its blanks: shown as far as it fits, never elided.
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->setWordWrap(false);
    grid_->setRowCount(kMaxGrains);
    grid_->setColumnCount(10);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (const char* h : kHeadings) headings << QString::fromUtf8(h);
    grid_->setHorizontalHeaderLabels(headings);
    grid_->verticalHeader()->setFixedWidth(twipsToScreenPixels(kColumnWidths[0]));
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->verticalHeader()->setDefaultSectionSize(16);
    for (int c = 0; c < 10; ++c) grid_->setColumnWidth(c, twipsToScreenPixels(kColumnWidths[c + 1]));
    const Rgb green = palette::kChiText;
    const QColor text(green.red(), green.green(), green.blue());
    for (int r = 0; r < kMaxGrains; ++r)
        for (int c = 0; c < 10; ++c) {
            auto* item = new QTableWidgetItem;
            item->setForeground(text);
            item->setTextAlignment(kAlign[c] | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
}

void FrmChiSq::fillGrid() {
    const auto& table = ctx_.state.chiTable.Chi_Table;
    for (int r = 1; r <= kMaxGrains; ++r)
        for (int c = kChiCrystal; c <= kChiSumAgeErr; ++c)
            grid_->item(r - 1, c - 1)->setText(QString::fromStdString(chiCellText(table[c][r])));
}

void FrmChiSq::Form_Activate() {
    frmCHI_SQ::buildTable(ctx_.state, rows_);
    fillGrid();
}

void FrmChiSq::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && activation_.activationChanged(*this)) Form_Activate();
}

// Shown by a command: the table follows the current selection at once, also where the
// window system does not activate the window.
void FrmChiSq::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

std::string FrmChiSq::boxText(const char* box) const { return designed<QLineEdit>(box)->text().toStdString(); }

void FrmChiSq::finish(const ChiCommandOutcome& out, const char* box) {
    if (finishChiCommand(out, port(), box)) unload();
}

void FrmChiSq::cmdPlot_Click() {
    finish(frmCHI_SQ::cmdPlot_Click(ctx_.state, ctx_.mainPort(), boxText("txtnCHI")), "txtnCHI");
}

void FrmChiSq::cmdReject_Click() {
    finish(frmCHI_SQ::cmdReject_Click(ctx_.state, rows_, ctx_.mainPort(), boxText("txtNreject")),
           "txtNreject");
}

void FrmChiSq::cmdRejectOld_Click() {
    finish(frmCHI_SQ::cmdRejectOld_Click(ctx_.state, rows_, ctx_.mainPort(), boxText("txtNold")),
           "txtNold");
}

void FrmChiSq::cmdRestore_Click() { finish(frmCHI_SQ::cmdRestore_Click(ctx_.state), "txtNreject"); }

void FrmChiSq::cmdCopy_Click() {
    ctx_.services.clipboard.clear();
    ctx_.services.clipboard.setText(frmCHI_SQ::copyText(ctx_.state));
}

void FrmChiSq::cmdClose_Click() { unload(); }

}  // namespace ft
