#include "grain_tools/core/editor_grid.h"

#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

CellKind columnKind(int column) {
    if (column <= 3) return CellKind::Count;
    if (column <= 7) return CellKind::Measured;
    if (column <= 11) return CellKind::Code;
    return CellKind::Text;
}

double cellValue(const std::string& text) { return textToNumber(text); }

std::string cellText(double value) { return value == 0 ? std::string() : generalNumber(value); }

void sumRows(Editor_Grid_State& store) {
    double ns = 0, ni = 0;
    for (int r = 1; r <= store.N_Rows; ++r) {
        ns += store.Grid_Cells[kColNs][r].toNumber();
        ni += store.Grid_Cells[kColNi][r].toNumber();
    }
    store.Grid_Sum_Ns = ns;
    store.Grid_Sum_Ni = ni;
}

void recountRows(Editor_Grid_State& store) {
    short n = 0;
    while (n < kGridRows && store.Grid_Cells[kColNi][n + 1].toNumber() != 0 &&
           store.Grid_Cells[kColArea][n + 1].toNumber() != 0)
        ++n;
    store.N_Rows = n;
    sumRows(store);
}

void CountColumns(Editor_Grid_State& store, int column, int row, std::string& text) {
    if (column >= 1 && column <= kGridLastColumn && row >= 1 && row <= kGridRows) {
        if (isNumericColumn(column)) {
            const double v = cellValue(text);
            if (v == 0) text.clear();
            store.Grid_Cells[column][row] = v;
        } else {
            store.Grid_Cells[column][row] = text;
        }
    }
    if (column == kColNi || column == kColArea) recountRows(store);
    else sumRows(store);
}

}  // namespace ft
