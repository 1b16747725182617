#include "grain_tools/ui/grain_grid_layout.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

#include "grain_tools/core/editor_grid.h"
#include "grain_tools/core/sample_editor_design.h"
#include "grain_tools/ui/grid_column_fit.h"
#include "platform/ui/twips.h"

namespace ft {

int layOutGrainGrid(QTableWidget& grid) {
    grid.setRowCount(kGridRows);
    grid.setColumnCount(kGridLastColumn);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setTabKeyNavigation(false);
    grid.verticalHeader()->setFixedWidth(twipsToScreenPixels(kGridColumnWidths[0]));
    grid.verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.verticalHeader()->setDefaultSectionSize(twipsToScreenPixels(255));
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QStringList headings, numbers;
    for (int c = 1; c <= kGridLastColumn; ++c) {
        headings << kGridHeadings[c];
        grid.setColumnWidth(c - 1, twipsToScreenPixels(kGridColumnWidths[c]));
    }
    for (int r = 1; r <= kGridRows; ++r) numbers << QString::number(r);
    grid.setHorizontalHeaderLabels(headings);
    grid.setVerticalHeaderLabels(numbers);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter);
    QFont headingFont = grid.horizontalHeader()->font();
    headingFont.setPointSizeF(7.5);
    grid.horizontalHeader()->setFont(headingFont);
    // Every column shows its widest value whole; the comment column takes what the
    // others leave, and where they leave it too little the grid scrolls sideways.
    fitColumnsToWidestTexts(grid, kGridWidestTexts + 1, kGridLastColumn);
    grid.horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 1; c <= kGridLastColumn; ++c) {
            auto* item = new QTableWidgetItem;
            const CellKind kind = columnKind(c);
            item->setTextAlignment(kind == CellKind::Code ? Qt::AlignCenter
                                   : kind == CellKind::Text ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                            : (Qt::AlignRight | Qt::AlignVCenter));
            grid.setItem(r, c - 1, item);
        }
    // The legends over the S, Sh, Co and Zo columns follow them.
    int shift = 0;
    for (int c = 1; c <= 7; ++c) shift += grid.columnWidth(c - 1) - twipsToScreenPixels(kGridColumnWidths[c]);
    if (QWidget* window = grid.parentWidget())
        for (const int legend : {19, 22, 21, 20})
            if (auto* label = window->findChild<QLabel*>(QString("lblRizsa(%1)").arg(legend)))
                label->move(label->x() + shift, label->y());
    const int extra = std::max(0, gridWidthForColumns(grid) - grid.width());
    grid.resize(grid.width() + extra, grid.height());
    // The buttons at the window's right edge stay there as it grows.
    if (QWidget* window = grid.parentWidget())
        for (const char* name : {"cmdOK", "cmdCancel", "cmdHelp", "cmdSave"})
            if (auto* button = window->findChild<QWidget*>(name)) button->move(button->x() + extra, button->y());
    return extra;
}

}  // namespace ft
