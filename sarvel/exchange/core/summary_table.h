#pragma once
// The summary table of many samples: a list file "sv-list.txt" in the working folder
// names the sample files; each is loaded and computed without drawing and gives one
// row of the table file "sv-table.txt". These names, and the listed ones, are found
// whatever the case of their letters.
#include <optional>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr const char* kListFileName = "sv-list.txt";
inline constexpr const char* kTableFileName = "sv-table.txt";
inline constexpr const char* kTableSavedText = "The SV-TABLE.TXT file succesfully saved.";

// The list file's names: item 1 the count n (1..300), items 2..n+1 the names. Nothing
// for a count below 1 or above 300, too few names, a name holding a NUL, or a
// malformed file.
std::optional<std::vector<std::string>> parseListFile(std::string content);

std::string tableHeaderLine();
// The row of the loaded, computed sample.
std::string tableRowLine(const Adatok1& a);
// The row of a listed file that could not be loaded: its name, the values empty.
std::string tableEmptyRowLine(const std::string& fileName);

// The working folder's list and table files as the window shows them.
std::string listFileShown(const std::string& folder);
std::string tableFileShown(const std::string& folder);

namespace ADATOK1 {

// The whole run behind the window's OK: reads the list file, writes the header, then
// for every listed file loads it, computes it (no drawing while Table_Index > 0),
// writes its row and closes it again. The table file is rewritten atomically after
// every row, so a failure keeps the rows written before it. Returns whether the run
// reached its end, with no sample loaded and the main window's caption naming none; a
// list that cannot be read shows the list-file message (naming the file it read, or
// the one it looked for) and resets the run.
bool MakeTableFromFiles(Adatok1& a, MainWindowPort& port);

}  // namespace ADATOK1

}  // namespace ft
