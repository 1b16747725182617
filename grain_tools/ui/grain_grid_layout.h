#pragma once
// The sample editors' grain grid as both programs lay it out: rows 1..300 and columns
// Ns..Comment, with the heading row and the row numbers as the table's headers, the
// designed column widths and alignments, and no editing of its own (every key goes
// through the grid's cell editor).
class QTableWidget;

namespace ft {

void layOutGrainGrid(QTableWidget& grid);

}  // namespace ft
