#pragma once
// Closing the sample: back to the state with nothing loaded.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::ADATOK1 {

// Clears the sample model, the second file, the results and the plot data, empties
// and hides the main window's result and plot labels, clears the plot areas, resets
// the menus and hides the statistics and option windows. Asks nothing about unsaved
// data (the caller does); asks only whether a fixed reference spectrum goes too.
void CloseAll(Adatok1& s, MainWindowPort& port);

// Drops the loaded track lengths and empties the length panel.
void CloseLengthFile(Adatok1& s, MainWindowPort& port);

}  // namespace ft::ADATOK1
