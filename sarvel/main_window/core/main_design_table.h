#pragma once
// Building the main window's design table: the shared table builder with the main
// window's blue captions. Used only by the files that list the controls.
#include <string>

#include "sarvel/main_window/core/main_window_design.h"
#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft::design {

// Captions of the result panel in blue bold italic, 15 pixels high: faces with a taller
// line than Arial (Nimbus Sans) keep their descenders.
inline constexpr FontDesign kCaptionFont{9, true, true};
inline constexpr int kCaptionHeight = 228;
inline constexpr FontDesign kSmallItalic{7.8, false, true};
inline constexpr FontDesign kBigFrameFont{10.8, false, false};

class MainTable : public Table {
public:
    ControlDesign& caption(std::string name, std::string parent, int l, int t, int w, std::string text) {
        ControlDesign& d = label(std::move(name), std::move(parent), l, t, w, kCaptionHeight, std::move(text));
        d.font = kCaptionFont;
        d.foreColor = kCaptionBlue;
        return d;
    }
};

// The spectrum, its strips and axis labels; the radial plot and the distinction legends.
void addSpectrumControls(MainTable& t);
void addRadialAndLegendControls(MainTable& t);

}  // namespace ft::design
