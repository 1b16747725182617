#pragma once
// The editor help window's explanation of the grid columns: lines ended by a carriage
// return, in a fixed-width font so that the kinds of entry stand in one column.
#include <string>

namespace ft {

std::string editorHelpText();

}  // namespace ft
