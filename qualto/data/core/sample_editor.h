#pragma once
// Qualto's sample editor without its window: the grid loaded from the counted sample,
// and OK, which checks the grid and the calibration before the window closes, takes
// them into the data set and ends the load anew, so the ages, the sorted ages and the
// diagrams follow the edit. A refused OK stores nothing and leaves the window open.
#include <optional>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "grain_tools/core/editor_fields.h"
#include "grain_tools/core/grid_editing.h"

namespace ft::qto {

// The first failed check: its message (exclamation icon, empty title), the control
// that gets the focus ("" for none) and whether that box is emptied first.
struct EditorRefusal {
    std::string message;
    std::string focus;
    bool emptyFocus = false;
    bool operator==(const EditorRefusal&) const = default;
};

inline constexpr const char* kNdNotPositiveMessage =
    "The Nd of the irradiation code is not a positive number! Select another irradiation code or correct its Nd "
    "in the 'Settings' menu, please.";
inline constexpr const char* kAgesNotComputableMessage =
    "The ages of the crystals cannot be calculated from these counts and this calibration. Check the Ni and A "
    "columns and the calibration, please.";

// Loading: rows 1..N_Crystals of the store and the grid from the grain arrays, every
// row below them emptied (so no grain of an earlier opening is counted again), the
// rows counted with column A current, the current cell at row 1, column 1.
void loadSampleEditorGrid(const QtoData& d, GridEditor& grid);

// OK's checks in their order, on the grid committed with column 1 current: two
// counted rows, the calibration (not for a composite file), two selected rows, then
// what the age computation needs (a positive Nd of the chosen irradiation, ages that
// can be computed). Nothing of the data set changes.
std::optional<EditorRefusal> checkEditedSample(const QtoData& d, const EditorFields& f, GridEditor& grid);

// The data set as OK takes it: header, calibration, Nd of the irradiation code, the
// mineral and glass names, the grain rows with their optional columns and marks.
QtoData editedSample(const QtoData& d, const EditorFields& f, GridEditor& grid);

namespace frmDATA_IN {

// OK: a refusal is shown on the editor (its box emptied and focused) and false is
// returned, the window staying open; otherwise the edited sample ends the load in the
// main window with the menus of a loaded data set, and the window is to close.
bool cmdOK_Click(QtoData& d, QtoWindowPort& main, ControlPort& editor, const EditorFields& f, GridEditor& grid);

}  // namespace frmDATA_IN

}  // namespace ft::qto
