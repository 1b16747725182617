#pragma once
// The help window's size and the place of its Close button on each page of the Help
// menu, in twips (the window's inner size). The button keeps clear of the right edge
// on every page.
namespace ft::help {

struct PageFrame {
    int width = 0, height = 0;  // the window
    int closeLeft = 0;          // cmdClose
};

// The Close button: its top and size stay, its left follows the page.
inline constexpr int kCloseTop = 120;
inline constexpr int kCloseWidth = 1095;
inline constexpr int kCloseHeight = 375;

// The frame every page starts from before it sets its own.
inline constexpr PageFrame kCommonFrame{9150, 6135, 7920};

// The frame of Help menu item 0 to 8 (item 6 is the separator: the common frame).
PageFrame pageFrame(int item);

}  // namespace ft::help
