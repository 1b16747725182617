#pragma once
// The sample editor's OK: every check in its order before anything is stored, then the
// header, calibration and grain rows into the sample model. A refused OK stores
// nothing, so a Cancel after it leaves the sample as it was.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "grain_tools/core/editor_fields.h"
#include "grain_tools/core/grid_editing.h"
#include "platform/core/control_port.h"

namespace ft {

// The first failed check: its message (exclamation icon, empty title), the control
// that gets the focus ("" for none) and whether that box is emptied first.
struct OkRefusal {
    std::string message;
    std::string focus;
    bool emptyFocus = false;
    bool operator==(const OkRefusal&) const = default;
};

// Commits the current cell with column 1 current (the count stays as the editing left
// it), then runs the checks. Nothing of the model changes.
std::optional<OkRefusal> checkEditedSample(const Adatok1& a, const EditorFields& f, GridEditor& grid);

// OK's checks as the window runs them: the first refusal's message on the editor's
// port (exclamation icon, empty title), its box emptied and focused. Returns whether OK
// was refused.
bool refuseEditedSample(const Adatok1& a, const EditorFields& f, GridEditor& grid, ControlPort& editor);

// Stores the checked input: header texts and calibration readings, Nd of the
// irradiation code, the mineral and glass names, the grain rows 1..N_Rows with their
// optional columns and selection marks, N_Crystals, N_Accepted and N_Zero_Ns.
void storeEditedSample(Adatok1& a, const EditorFields& f, GridEditor& grid);

// The header and calibration boxes alone (OK's first step, and the editor's Paste
// button before it opens the paste window).
void storeHeaderBoxes(Adatok1& a, const EditorFields& f);

}  // namespace ft
