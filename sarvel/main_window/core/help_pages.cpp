#include "sarvel/main_window/core/help_pages.h"

namespace ft::help {

PageFrame pageFrame(int item) {
    switch (item) {
        case 0: return {9150, 6800, 7920};  // Main Points
        case 1: return {6588, 5820, 5373};  // FAQ
        case 2: return {9500, 6135, 8285};  // File Formats
        case 3: return {9500, 6135, 8285};  // Equations
        case 4: return {8000, 5820, 6000};  // References
        case 5: return {9150, 4000, 7920};  // Online Help
        case 7: return {6600, 4800, 5400};  // Description and Citation
        case 8: return {6600, 6300, 5400};  // About
        default: return kCommonFrame;
    }
}

}  // namespace ft::help
