#include "statistics/ui/frm_chi_sq.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "platform/core/color.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// twips, columns 0..10; the probability column is wider than the 600 of old, so that
// its heading shows whole in today's fonts.
constexpr int kColumnWidths[11] = {400, 400, 420, 420, 620, 620, 750, 550, 720, 800, 800};
const char* const kHeadings[10] = {"n",         "Ns",    "Ni",        "Sum Ns",  "Sum Ni",
                                   "Grain age", " \xC2\xB1 1s", "P [%] Chi", "Sum age", " \xC2\xB1 1s"};
const Qt::Alignment kAlign[10] = {Qt::AlignRight,   Qt::AlignRight, Qt::AlignRight,   Qt::AlignRight, Qt::AlignRight,
                                  Qt::AlignHCenter, Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignLeft,  Qt::AlignLeft};
constexpr int kTextColour = 2;  // green

}  // namespace

FrmChiSq::FrmChiSq(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    controls_.build(this, chiSquareDesign());
    grid_ = qobject_cast<QTableWidget*>(controls_.control("Grid2"));
    setUpGrid();
    connect(controls_.button("cmdPlot"), &QPushButton::clicked, this, &FrmChiSq::cmdPlot_Click);
    connect(controls_.button("cmdReject"), &QPushButton::clicked, this, &FrmChiSq::cmdReject_Click);
    connect(controls_.button("cmdRejectOld"), &QPushButton::clicked, this, &FrmChiSq::cmdRejectOld_Click);
    connect(controls_.button("cmdRestore"), &QPushButton::clicked, this, &FrmChiSq::cmdRestore_Click);
    connect(controls_.button("cmdCopy"), &QPushButton::clicked, this, &FrmChiSq::cmdCopy_Click);
    connect(controls_.button("cmdClose"), &QPushButton::clicked, this, &FrmChiSq::cmdClose_Click);
    // Centred on the screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void FrmChiSq::setUpGrid() {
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
    const Rgb green = QBColor(kTextColour);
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Shown by a command: the table follows the current selection at once, also where the
// window system does not activate the window.
void FrmChiSq::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void FrmChiSq::finish(const ChiCommandOutcome& out, const char* box) {
    if (out.refusal) ctx_.services.messages.show(*out.refusal);
    if (out.refusal || out.clearBox) {
        QLineEdit* e = controls_.textBox(box);
        e->clear();
        e->setFocus();
    }
    if (out.unload) unloadWindow(ctx_, this);
}

namespace {
std::string boxText(const StatControls& c, const char* box) { return c.textBox(box)->text().toStdString(); }
}  // namespace

void FrmChiSq::cmdPlot_Click() {
    finish(frmCHI_SQ::cmdPlot_Click(ctx_.state, ctx_.mainPort(), boxText(controls_, "txtnCHI")), "txtnCHI");
}

void FrmChiSq::cmdReject_Click() {
    finish(frmCHI_SQ::cmdReject_Click(ctx_.state, rows_, ctx_.mainPort(), boxText(controls_, "txtNreject")),
           "txtNreject");
}

void FrmChiSq::cmdRejectOld_Click() {
    finish(frmCHI_SQ::cmdRejectOld_Click(ctx_.state, rows_, ctx_.mainPort(), boxText(controls_, "txtNold")),
           "txtNold");
}

void FrmChiSq::cmdRestore_Click() { finish(frmCHI_SQ::cmdRestore_Click(ctx_.state), "txtNreject"); }

void FrmChiSq::cmdCopy_Click() {
    ctx_.services.clipboard.clear();
    ctx_.services.clipboard.setText(frmCHI_SQ::copyText(ctx_.state));
}

void FrmChiSq::cmdClose_Click() { unloadWindow(ctx_, this); }

}  // namespace ft
