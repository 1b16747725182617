#pragma once
// The sample editor's windows as designed: every control with its kind, name,
// container, place and size in twips, caption and look. The windows are built from
// these tables; the platform's checker and the tests check them without a window.
#include <string>

#include "platform/core/control_design.h"

namespace ft {

// Outer sizes of the editor's two layouts, and what the frame (title bar, borders)
// takes of them.
inline constexpr int kEditWidth = 12240, kEditHeight = 7164;
inline constexpr int kSaveSelectedWidth = 5220, kSaveSelectedHeight = 3312;
inline constexpr int kWindowFrameWidth = 120, kWindowFrameHeight = 465;
inline constexpr TwipsSize kEditClient{kEditWidth - kWindowFrameWidth, kEditHeight - kWindowFrameHeight};
inline constexpr TwipsSize kSaveSelectedClient{kSaveSelectedWidth - kWindowFrameWidth,
                                               kSaveSelectedHeight - kWindowFrameHeight};

// frmDATA_IN; its sizes are the edit client and the save-selected client.
const WindowDesign& frmDataInDesign();
// The controls the save-selected layout shows inside its small window.
bool shownInSaveSelectedLayout(const std::string& name);

// frmDATA_HLP, frmPaste, frmReject.
const WindowDesign& frmDataHlpDesign();
const WindowDesign& frmPasteDesign();
const WindowDesign& frmRejectDesign();

// Grid column widths (twips) of columns 0..13, headings of 1..13.
inline constexpr int kGridColumnWidths[14] = {400, 500, 500, 500, 400, 400, 400, 550, 280, 280, 280, 280, 600, 1000};
extern const char* const kGridHeadings[14];

// The composite cover's text.
extern const char* const kCompositeCoverText;

}  // namespace ft
