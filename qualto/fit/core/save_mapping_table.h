#pragma once
// Writes the mapping table to a comma-separated file for an outside gridding program.
// An existing file is replaced only after the user agreed, and atomically: a failed
// save keeps the old file as it was.
#include <string>

#include "qualto/fit/core/map_grid.h"
#include "platform/core/control_port.h"

namespace ft::qto {

// Returns whether the file was written.
bool SaveMappingTable(const Map_Grid& grid, ControlPort& port, const std::string& path);

}  // namespace ft::qto
