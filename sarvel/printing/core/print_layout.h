#pragma once
// The page of the printed report: positions are hundredths of the sheet, taken from the
// paper of the current printer at every print, and the six plot boxes hang from the
// origin that the headings leave.
#include "sarvel/sample/core/window_options.h"

namespace ft {

// Prn_Unit_X and Prn_Unit_Y: one hundredth of the paper's width and height (twips, read
// as whole numbers). Also marks the scale as taken (Prn_Saved_Scale_Width).
void takePageUnits(Print_Layout& p, int pageWidthTwips, int pageHeightTwips);

// The X-Y, spectrum, bar, radial, length and accumulation boxes below the origin (twips).
void layOutBoxes(Print_Layout& p, double originY);

}  // namespace ft
