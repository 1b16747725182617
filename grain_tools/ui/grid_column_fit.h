#pragma once
// Grid columns as wide as the widest value they can hold, measured in the grid's own
// font, so that no cell ever shows a cut number; where the columns then outgrow the
// grid, the grid scrolls sideways instead of cutting them.
class QTableWidget;

namespace ft {

// widest[c] is the widest text of table column c (empty: the column keeps its width).
void fitColumnsToWidestTexts(QTableWidget& grid, const char* const* widest, int columns);

// The width (pixels) the grid needs to show its row numbers and every column without
// scrolling sideways, its frame and vertical scroll bar included.
int gridWidthForColumns(const QTableWidget& grid);

}  // namespace ft
