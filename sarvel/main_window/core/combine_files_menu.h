#pragma once
// File > Combine Files (a second sample beside the loaded one, amalgamated or made into
// a composite grain-age data set) and File > Load Length File.
#include <functional>

#include "sarvel/main_window/core/file_menu.h"

namespace ft {

inline constexpr const char* kAftSolveLengthFilter =
    "All Files (*.*)|*.*|Length Files (*.len, l*.*)|*.len; l*.*";
inline constexpr const char* kStageLengthFilter =
    "All Files (*.*)|*.*|Text-Exported Varnok's Satge Files (*.txt, l*.*)|*.txt; l*.*";

// The Open dialog of "Load Another Data File": the loaded mineral's pattern as the
// preset name ("*.min" for another mineral), the mineral filter, the mineral's own
// filter preselected (Mineral_Index + 2).
FileDialogRequest anotherDataFileRecipe(const Adatok1& a);
// The Open dialogs of "Load a Grain-Age File" and of the two Length items (1 AFTSolve,
// 2 stage format).
FileDialogRequest grainAgeFileRecipe(const Adatok1& a);
FileDialogRequest lengthFileRecipe(const Adatok1& a, int index);

// "Amalgamate the Two Data Files": the appended grains join the sample, which becomes
// the unsaved "UNSAVED.<ext>" (Data_State 3), and everything is recalculated.
void AmalgamateTwoFiles(Adatok1& a, MainWindowPort& port);
// "Create Composite File from the Two Files": the loaded and the appended grain-age
// data become one composite set "COMPOSIT.GRA" (Data_State 6) and are redrawn.
void CreateCompositeFile(Adatok1& a, MainWindowPort& port);

// mnuCompareItem_Click. Every item first switches the X-Y distinction off. Item 0
// reads the header of a second data file and then calls showForComparison, which shows
// the second-file window in its comparison form; a file that cannot be read or a
// cancelled dialog ends the command.
void mnuCompareItem_Click(MenuContext& c, int index, const std::function<void()>& showForComparison);

// mnuLengthItem_Click (1 AFTSolve, 2 stage format): while no lengths are loaded, the
// Open dialog and the reader, then, when the reader loaded the file, the menus of
// loaded lengths and the length panel; a cancelled dialog or a file the reader refused
// changes nothing. While lengths are loaded the item closes them instead.
void mnuLengthItem_Click(MenuContext& c, int index);

}  // namespace ft
