#pragma once
// Track-length files: the text export of Varnok's stage program and AFTSolve length
// files. Both readers take the full path the Open dialog gave, show their own message
// when the file cannot be read and then return; lines may end in CR LF, LF or CR.
#include <string>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"

namespace ft {

inline constexpr int kMaxLengths = 300;

// "Error occurred while trying to load file: <path> , please retry or check the file."
std::string stageLengthErrorText(const std::string& path);
// "Error occurred while trying to open AFTSolve file: <path> , please retry or check the file."
std::string aftSolveLengthErrorText(const std::string& path);

namespace ADATOK1 {

// Stage format: heading lines up to the one that begins with "Number of Lengths
// Measured:" and three more are skipped; every further line is one track whose length
// is the text between its 4th and 5th TAB (0 when there is none). On a failure (no
// such file or heading, the file ending inside the heading, a 301st length) the
// lengths read so far stay loaded and the file name is not set. Returns whether the
// whole file was read.
bool LoadStageLengthFile(Adatok1& a, MainWindowPort& port, const std::string& path);

// AFTSolve format: every line one track, "length TAB kinetic parameter TAB angle"
// (a fourth field and more are ignored). A line with fewer than two TABs (an empty
// line too) or a 301st line fails and loads nothing. Nothing happens when the path is
// the loaded sample's file. Returns whether lengths were loaded.
bool LoadAFTSolveLengthFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
