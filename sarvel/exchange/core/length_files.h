#pragma once
// Track-length files: the text export of Varnok's stage program and AFTSolve length
// files. Both readers take the full path the Open dialog gave, show their own message
// when the file cannot be read and then return; lines may end in CR LF, LF or CR.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr int kMaxLengths = 300;

// "Error occurred while trying to load file: <path> , please retry or check the file."
std::string stageLengthErrorText(const std::string& path);
// "Error occurred while trying to open AFTSolve file: <path> , please retry or check the file."
std::string aftSolveLengthErrorText(const std::string& path);

namespace ADATOK1 {

// Both readers replace the loaded set only with a whole file they could read: on a
// failure (below) they show their message, return false and change no length, count
// or file name. A number beyond the double range, a file without any length, or
// lengths whose sum or sum of squares overflows is a failure of either reader.

// Stage format: heading lines up to the one that begins with "Number of Lengths
// Measured:" and three more are skipped; every further line is one track whose length
// is the text between its 4th and 5th TAB (0 when there is none). Also a failure: no
// such file or heading, the file ending inside the heading, a 301st length. Returns
// whether the lengths were loaded.
bool LoadStageLengthFile(Adatok1& a, MainWindowPort& port, const std::string& path);

// AFTSolve format: every line one track, "length TAB kinetic parameter TAB angle"
// (a fourth field and more are ignored). Also a failure: a line with fewer than two
// TABs (an empty line too), a 301st line. Nothing happens, without a message, when the
// path is the loaded sample's file. Returns whether the lengths were loaded.
bool LoadAFTSolveLengthFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
