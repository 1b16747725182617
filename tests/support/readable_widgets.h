#pragma once
// What a user sees of a window's texts: the shown labels, check boxes, option buttons and
// push buttons whose caption does not fit their width, and the shown widgets of a list
// that cover each other. Header-only for the Qt tests.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QRect>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QFontMetricsF>
#include <QWidget>
#include <string>
#include <vector>

namespace ft::test {

// "name (width < needed)" for every shown caption under root that is cut off. Word-wrapping
// labels are judged by the height their text needs at their width.
inline std::vector<std::string> captionsCutOff(QWidget& root) {
    std::vector<std::string> out;
    const auto report = [&](const QWidget& w, int have, int need) {
        out.push_back(w.objectName().toStdString() + " (" + std::to_string(have) + " < " + std::to_string(need) + ")");
    };
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&root)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            if (l->wordWrap()) {
                const int need = l->heightForWidth(l->width());
                if (need > l->height()) report(*l, l->height(), need);
            } else if (l->sizeHint().width() > l->width()) {
                report(*l, l->width(), l->sizeHint().width());
            }
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            // A push button's size hint has a style's minimum width; its text is what counts.
            const int need = p->fontMetrics().horizontalAdvance(p->text()) + 4;
            if (!p->text().isEmpty() && need > p->width()) report(*p, p->width(), need);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width()) report(*b, b->width(), b->sizeHint().width());
        }
    }
    return out;
}

// "name (room < needed)" for every shown text box under root whose text runs past the
// room it has: the box's contents less the text margins, the two pixels a line edit
// keeps free on either side and the cursor.
inline std::vector<std::string> textBoxesCutOff(QWidget& root) {
    std::vector<std::string> out;
    for (QLineEdit* e : root.findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(&root) || e->text().isEmpty()) continue;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        const QMargins m = e->textMargins();
        const int room = contents.width() - m.left() - m.right() - 2 * 2;
        const int need = e->fontMetrics().horizontalAdvance(e->text()) + 1;
        if (need > room)
            out.push_back(e->objectName().toStdString() + " (" + std::to_string(room) + " < " + std::to_string(need) + ")");
    }
    return out;
}

// "column c row r 'text' (width < needed)" for every cell of the listed columns (0-based)
// of the grid whose text is wider than its column in the grid's font, less the margins
// an item view keeps free around a cell's text and the grid line; and "columns past the grid's edge" when the
// columns outgrow the grid while it shows no horizontal scroll bar.
inline std::vector<std::string> gridCellsCutOff(QTableWidget& grid, const std::vector<int>& columns) {
    std::vector<std::string> out;
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    // The text is laid out at fractional widths: a text a fraction of a pixel wider than
    // its room is cut.
    const QFontMetricsF metrics(grid.font());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (const int c : columns) {
            const QTableWidgetItem* item = grid.item(r, c);
            if (!item || item->text().isEmpty()) continue;
            const double need = metrics.horizontalAdvance(item->text()) + margins;
            if (need > grid.columnWidth(c))
                out.push_back("column " + std::to_string(c + 1) + " row " + std::to_string(r + 1) + " '" +
                              item->text().toStdString() + "' (" + std::to_string(grid.columnWidth(c)) + " < " +
                              std::to_string(need).substr(0, std::to_string(need).find('.') + 3) + ")");
        }
    if (grid.horizontalHeader()->length() > grid.viewport()->width() && !grid.horizontalScrollBar()->isVisibleTo(&grid))
        out.push_back("columns past the grid's edge (" + std::to_string(grid.horizontalHeader()->length()) + " > " +
                      std::to_string(grid.viewport()->width()) + ") without a scroll bar");
    return out;
}

// The shown widgets of the list, in root's coordinates, that overlap: "a / b".
inline std::vector<std::string> overlapping(QWidget& root, const std::vector<QWidget*>& widgets) {
    std::vector<std::string> out;
    const auto rectOf = [&](QWidget* w) { return QRect(w->mapTo(&root, QPoint(0, 0)), w->size()); };
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            QWidget* a = widgets[i];
            QWidget* b = widgets[j];
            if (!a->isVisibleTo(&root) || !b->isVisibleTo(&root)) continue;
            if (rectOf(a).intersects(rectOf(b)))
                out.push_back(a->objectName().toStdString() + " / " + b->objectName().toStdString());
        }
    return out;
}

}  // namespace ft::test
