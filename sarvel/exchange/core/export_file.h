#pragma once
// What every export writer shares: the overwrite question, the whole file written at
// once in the files' code page, and the writer's own message when it cannot be.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// Asks "Overwrite existing file?" when the path exists (No: false, nothing written);
// then writes the content, converted to Windows-1252, atomically. Nothing to write (a
// value that could not be computed) or a failed write shows failureText with the
// exclamation icon under the program's name and leaves an old file byte-identical.
bool writeExportFile(MainWindowPort& port, const std::string& path, const std::optional<std::string>& content,
                     const std::string& failureText);

// After an export: the data-file name again from the path last chosen in the main
// window's file dialog, shown as the data name.
void takeDataNameFromDialog(Adatok1& a, MainWindowPort& port);

// Ns as the export files write it: a zero-track grain (held as 1e-7) as 0.
inline double exportedNs(double ns) { return ns < 1 ? 0.0 : ns; }

inline constexpr const char* kCrLf = "\r\n";

}  // namespace ft
