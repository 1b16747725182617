#pragma once
// The sample editors' grain grid as both programs lay it out: rows 1..300 and columns
// Ns..Comment, with the heading row and the row numbers as the table's headers, the
// designed column widths and alignments, and no editing of its own (every key goes
// through the grid's cell editor). Every column is as wide as its widest value: the grid
// widens to the right to show them all, the column legends above it move with their
// columns and the buttons at the window's right edge with the grid's edge; the result is how many pixels the grid grew, by which its window must
// grow too.
class QTableWidget;

namespace ft {

int layOutGrainGrid(QTableWidget& grid);

}  // namespace ft
