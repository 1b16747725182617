#pragma once
// The sample editor as both programs design it: the header of the sample with its
// calibration fields on the left, the grain grid on the right; and the window that
// explains the grid's columns. Sarvel's editor adds a paste button and a small layout
// for saving the selected grains; Qualto's has neither.
#include "platform/core/control_design.h"

namespace ft {

inline constexpr FontDesign kSampleEditorFont{8, false, false, kSystemFace};

// Outer sizes of the editor's two layouts, and what the frame (title bar, borders)
// takes of them.
inline constexpr int kEditWidth = 12240, kEditHeight = 7164;
inline constexpr int kSaveSelectedWidth = 5220, kSaveSelectedHeight = 3312;
inline constexpr int kWindowFrameWidth = 120, kWindowFrameHeight = 465;
inline constexpr TwipsSize kEditClient{kEditWidth - kWindowFrameWidth, kEditHeight - kWindowFrameHeight};
inline constexpr TwipsSize kSaveSelectedClient{kSaveSelectedWidth - kWindowFrameWidth,
                                               kSaveSelectedHeight - kWindowFrameHeight};

// frmDATA_IN at its edit size, with or without the clipboard paste button.
WindowDesign sampleEditorDesign(bool withPasteButton);
// frmDATA_HLP.
const WindowDesign& frmDataHlpDesign();

// Grid column widths (twips) of columns 0..13, headings of 1..13.
inline constexpr int kGridColumnWidths[14] = {400, 500, 500, 500, 400, 400, 400, 550, 280, 280, 280, 280, 600, 1000};
extern const char* const kGridHeadings[14];
// The widest value each of columns 1..13 holds, which its width must show whole: counts
// of up to 99999 tracks, the area and the measured values with four whole digits and
// two decimals, a code letter; the goodness and comment texts keep their widths.
extern const char* const kGridWidestTexts[14];

// The composite cover's text.
extern const char* const kCompositeCoverText;

}  // namespace ft
