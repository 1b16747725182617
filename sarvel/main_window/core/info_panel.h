#pragma once
// The small panel above the spectrum that names the fixed reference spectrum and the
// appended second file.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::frmMain {

// Brings the panel up to date; hidden while neither a fixed spectrum nor a second file
// exists.
void setINFO(Adatok1& d, MainWindowPort& port);

}  // namespace ft::frmMain
