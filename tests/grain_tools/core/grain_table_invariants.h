#pragma once
// What must hold for any clipboard text given to the grain-table parser: a refusal
// pastes nothing and says why; a paste fills at most 300 rows, and the rows it counts
// all have an Ni and an area. The fuzz target and the corpus replay share it.
#include <memory>
#include <string>

#include "grain_tools/core/grain_table_paste.h"
#include "grain_tools/core/grid_editing.h"

namespace ft::grain_table_checks {

inline std::string checkGrainTable(const std::string& text) {
    const PasteResult r = parseGrainTable(text);
    if (r.status != PasteStatus::Pasted) {
        if (!r.rows.empty()) return "a refused paste kept rows";
        if (r.message.empty()) return "a refusal without its message";
        return {};
    }
    if (!r.message.empty()) return "a paste with a refusal message";
    if (r.rows.empty() || r.rows.size() > static_cast<std::size_t>(kGridRows)) return "row count out of 1..300";
    auto store = std::make_unique<Editor_Grid_State>();
    GridEditor grid(*store);
    pasteRows(grid, r.rows);
    if (store->N_Rows < 0 || static_cast<std::size_t>(store->N_Rows) != r.rows.size())
        return "the rows counted are not the rows pasted";
    for (int i = 1; i <= store->N_Rows; ++i)
        if (store->Grid_Cells[kColNi][i].toNumber() == 0 || store->Grid_Cells[kColArea][i].toNumber() == 0)
            return "a counted row without Ni or area";
    return {};
}

}  // namespace ft::grain_table_checks
