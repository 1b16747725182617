#pragma once
// What the sample editor shows when it loads and each time it becomes active: the grid
// from the grain arrays, the header boxes from the sample model, the calibration labels
// and defaults of the chosen glass and mineral, and the save-selected note.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "grain_tools/core/editor_fields.h"
#include "grain_tools/core/grid_editing.h"

namespace ft {

// Loading: a new sample ("Untitled") empties Ns, Ni and A of every row; the grains
// 1..N_Crystals go into the store and the grid; the rows are counted with column A
// current; the current cell ends at row 1, column 1.
void loadEditorGrid(Adatok1& a, GridEditor& grid);

// Activation: boxes 0..3, 5, 6, 7, 10..12 and the irradiation code from the model; under
// the activation method also box 4 and lambda F; box 8 for the mineral Other; box 9 when
// the model has a grid size. A grid without counted rows loses its Ns, Ni and A.
void fillHeaderFromModel(Adatok1& a, EditorFields& f, GridEditor& grid);
// Box 0 takes 17 characters, 100 for a sample of the "#phantom" irradiation.
int localityMaxLength(const Adatok1& a);
// Box 0's length while it holds a text of textLength characters: the typing limit, or
// the text's own length when it is longer (a loaded locality is kept whole unless the
// user edits it, and typing never lengthens such a text).
int localityBoxLength(const Adatok1& a, int textLength);

// The save-selected note: "12 data rejected. You can save now only the remaining 28 data. ..."
std::string saveSelectedNote(const Adatok1& a);
// Edit mode wins when both flags are set.
inline bool saveSelectedLayout(const State_Flags& f) { return f.Save_Selected && !f.Edit_Request; }

// The calibration part of the header for a glass and mineral (option clicks).
struct CalibrationFieldState {
    std::string label5;  // lblRizsa(18)
    std::string label6;  // lblRizsa(16)
    bool fluenceErrorShown = false;  // box 4 and lblRizsa(8)
    bool zetaBoxesEnabled = true;    // boxes 6 and 7
    bool irradiationShown = true;    // comboIrr and lblRizsa(5)
    bool mineralBoxShown = false;    // box 8 and lblRizsa(17)
    std::string box6, box7;          // always replaced
};
CalibrationFieldState SetCalibrationFields(const Adatok1& a);

inline constexpr const char* kRhoDLabel = "RhoD             (10^5 tr/cm^2)";
inline constexpr const char* kFluenceLabel = "Fluence      (10^15 n/cm^2)";

}  // namespace ft
