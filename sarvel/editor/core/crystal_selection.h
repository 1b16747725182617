#pragma once
// Selecting and deselecting crystals of the loaded sample by number or all at once,
// without the editor (frmReject), and the editor's own Select all / Deselect all on the
// model's flags.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// Enter in a number box: the crystal, rounded to the nearest whole number (a half to the
// even neighbour), gets the flag 1 (deselect) or 0 (select). A number outside
// 1..N_Crystals gives the range message (exclamation icon, empty title) and changes
// nothing. N_Accepted is left for OK to count.
std::optional<std::string> markCrystalByNumber(Adatok1& a, const std::string& boxText, bool deselect);

// Every grain 1..N_Crystals selected or deselected; N_Accepted follows.
void markAllCrystals(Adatok1& a, bool selected);

inline constexpr const char* kTooManyRejected = "Too many crystals are rejected, keep at least two, please.";

// OK (and the close box): counts the selected crystals; below two the message (program's
// name as title) and false, the window stays; otherwise the rejection marks, a pending
// recalculation and the X-Y plot at once.
bool finishCrystalSelection(Adatok1& a, MainWindowPort& port);

}  // namespace ft
