#pragma once
// The main window's Edit, Calculations and Settings items without widgets. The
// windows they show are shown through the port by name ("frmMapping"), modeless.
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Edit > Show Raw Data: the data editor of the mode opens on the loaded data.
void showRawData(QtoData& d, QtoWindowPort& port);
// Edit > Paste Data Table from the Clipboard.
void showPasteWindow(QtoWindowPort& port);

// Calculations items 1 (one component), 2 (two), 3 (the mapping window), 4 (three):
// a new count discards the fit results shown, then lays the window out for it; the
// user's parameters stay.
void calculationsItem(QtoData& d, QtoWindowPort& port, int index);

// Settings item 2: the options window; item 1 is never available.
void settingsItem(QtoWindowPort& port, int index);

}  // namespace ft::qto
