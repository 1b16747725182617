#pragma once
// frmMapping, "Mapping of Component Means": the two ranges of the two-mean mapping,
// checked in order; a grid of more than 500 nodes is refused, more than 100 warned of.
#include <array>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "platform/core/control_design.h"

namespace ft::qto {

const WindowDesign& frmMappingDesign();

namespace frmMapping {

inline constexpr std::array<const char*, 6> kFields = {"txtBEG_1", "txtEND_1", "txtSTEPS_1",
                                                       "txtBEG_2", "txtEND_2", "txtSTEPS_2"};
inline constexpr int kWarnNodes = 100;

// The six fields in the order of kFields: the last grid, empty before the first run.
// Also clears Map_Save.
std::array<std::string, 6> Form_Activate(QtoData& d);

struct StartOutcome {
    bool run = false;     // the grid is stored: run the mapping, then unload the dialog
    std::string focus;    // a refused field
    bool emptyField = false;
};
// Checks the six texts; messages go to port (the main window's, the dialog has no
// messages of its own).
StartOutcome Start_Mapping(QtoData& d, ControlPort& port, const std::array<std::string, 6>& fields);

}  // namespace frmMapping
}  // namespace ft::qto
