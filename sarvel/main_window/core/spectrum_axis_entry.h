#pragma once
// Typing a new limit of the age axis: a click on the maximum label (lblSpe3), or on a
// logarithmic axis on the minimum label (lblSpe1), opens a yellow entry box; Enter with
// an accepted value sets the limit and recomputes the spectrum. There is no cancel.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr int kEnterKey = 13;

// The messages of a refused value.
inline constexpr const char* kMaxBelowOne = "The entered value is smaller than 1 Ma, set greater, please.";
inline constexpr const char* kMaxAbove5000 = "The entered value is more than 5000 Ma, set smaller, please.";
inline constexpr const char* kMaxNotAboveMin = "The maximum value must be greather than the minimum!";
inline constexpr const char* kMinNotPositive = "The entered value is not a positive number!";
inline constexpr const char* kMinNotBelowMax = "The minimum value must be smaller than the maximum!";
// The warnings of a value that leaves grains outside (the value is kept).
std::string olderGrainsOutsideWarning();
std::string youngerGrainsOutsideWarning();

namespace frmMain {
void lblSpe3_Click(Adatok1& d, MainWindowPort& port);
void lblSpe1_Click(Adatok1& d, MainWindowPort& port);
// keyAscii: the key typed into the box (13 Enter). Other keys go into the box unchanged
// (the window does that) and only forget the cursor lines kept for printing.
void txtSpeMaxInp_KeyPress(Adatok1& d, MainWindowPort& port, int keyAscii);
void txtSpeMinInp_KeyPress(Adatok1& d, MainWindowPort& port, int keyAscii);
}  // namespace frmMain

}  // namespace ft
