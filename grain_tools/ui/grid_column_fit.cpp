#include "grain_tools/ui/grid_column_fit.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace ft {

void fitColumnsToWidestTexts(QTableWidget& grid, const char* const* widest, int columns) {
    // A cell's text keeps the focus frame's margin and one pixel free on either side, and
    // the grid line takes one more.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    // Texts are laid out at fractional widths: round the text's width up, or it is cut.
    const QFontMetricsF metrics(grid.font());
    for (int c = 0; c < columns && c < grid.columnCount(); ++c) {
        if (!widest[c] || !*widest[c]) continue;
        const int need = static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromUtf8(widest[c])))) + margins;
        grid.setColumnWidth(c, std::max(grid.columnWidth(c), need));
    }
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int gridWidthForColumns(const QTableWidget& grid) {
    int width = grid.verticalHeader()->width() + 2 * grid.frameWidth();
    for (int c = 0; c < grid.columnCount(); ++c) width += grid.columnWidth(c);
    return width + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

}  // namespace ft
