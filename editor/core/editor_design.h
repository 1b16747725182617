#pragma once
// The sample editor window as designed: every control with its kind, name, container,
// place and size in twips (relative to its container; the window's client area for the
// top-level ones), caption and look. The window is built from this table; tests check
// the layout without a window.
#include <string>
#include <vector>

namespace ft {

enum class EditorControlKind { Label, TextBox, Button, Frame, Option, Combo, Grid, Panel };

struct EditorControl {
    EditorControlKind kind = EditorControlKind::Label;
    std::string name;    // "txtInp(5)", "cmdOK"
    std::string parent;  // "" the window, else a frame or panel
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool visible = true;  // as the window loads, before its load and activation steps
    bool yellow = false;  // a box that must be filled
    bool wordWrap = false;
    bool border = false;
    bool smallFont = false;  // the column legends above the grid
};

// Outer sizes of the two layouts, and what the frame (title bar, borders) takes of them.
inline constexpr int kEditWidth = 12240, kEditHeight = 7164;
inline constexpr int kSaveSelectedWidth = 5220, kSaveSelectedHeight = 3312;
inline constexpr int kWindowFrameWidth = 120, kWindowFrameHeight = 465;

// Containers before what they hold; later controls lie above earlier ones.
const std::vector<EditorControl>& frmDataInDesign();
const EditorControl* findEditorControl(const std::string& name);

// The controls the save-selected layout shows inside its small window.
bool shownInSaveSelectedLayout(const std::string& name);

// Grid column widths (twips) of columns 0..13, headings of 1..13.
inline constexpr int kGridColumnWidths[14] = {400, 500, 500, 500, 400, 400, 400, 550, 280, 280, 280, 280, 600, 1000};
extern const char* const kGridHeadings[14];

// The composite cover's text.
extern const char* const kCompositeCoverText;

}  // namespace ft
