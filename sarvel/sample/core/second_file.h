#pragma once
// Appending a second sample behind the loaded one: a second data file (counted with
// the same calibration; its ages are computed with the loaded sample's) or a
// grain-age / composite file (its grains keep the ages stored in the file).
//
// Both take the path the file dialog gave; the caller has put the same path into
// Dlg_File_Name, from which the second file's name is cut. A file that cannot be
// read, holds no grains, or whose grains would take the sample past 300 grains,
// shows the load error and changes nothing.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::ADATOK1 {

// With Second_Header_Only set, reads only the header into Second_File_Info and shows
// it in the second-file window's File II column ("frmSecond.lblSEC2(0)" ...). Else
// appends the grains (Data_State 3) and recalculates. Nothing is read when the file
// is the one the main window's caption names. Returns whether the file was read.
bool LoadSecondDataFile(Adatok1& a, MainWindowPort& port, const std::string& path);

// Appends a grain-age or composite file: Data_State 2 becomes 5 (8 for a composite),
// 6 becomes 7 (9); the appended grains are numbered behind the loaded components and
// the plots are redrawn without recalculating. Returns whether the file was read.
bool LoadSecondGrainAgeFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ft::ADATOK1
