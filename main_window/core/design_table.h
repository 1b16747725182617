#pragma once
// Building the main window's design table: a row per control with short helpers for
// the common kinds. Used only by the files that list the controls.
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "main_window/core/main_window_design.h"

namespace ft::design {

// Captions of the result panel in blue bold italic.
inline constexpr FontDesign kCaptionFont{9, true, true};
inline constexpr FontDesign kSmallItalic{7.8, false, true};
inline constexpr FontDesign kBigFrameFont{10.8, false, false};

class Table {
public:
    ControlDesign& add(ControlKind kind, std::string name, std::string parent, int l, int t, int w, int h,
                       std::string caption = {}) {
        ControlDesign d;
        d.kind = kind;
        d.name = std::move(name);
        d.parent = std::move(parent);
        d.left = l;
        d.top = t;
        d.width = w;
        d.height = h;
        d.caption = std::move(caption);
        rows_.push_back(std::move(d));
        return rows_.back();
    }
    ControlDesign& label(std::string name, std::string parent, int l, int t, int w, int h, std::string caption = {}) {
        return add(ControlKind::Label, std::move(name), std::move(parent), l, t, w, h, std::move(caption));
    }
    ControlDesign& caption(std::string name, std::string parent, int l, int t, int w, std::string text) {
        ControlDesign& d = label(std::move(name), std::move(parent), l, t, w, 210, std::move(text));
        d.font = kCaptionFont;
        d.foreColor = kCaptionBlue;
        return d;
    }
    ControlDesign& picture(std::string name, std::string parent, int l, int t, int w, int h) {
        return add(ControlKind::Picture, std::move(name), std::move(parent), l, t, w, h);
    }
    ControlDesign& line(std::string name, std::string parent, int x1, int y1, int x2, int y2, Rgb color,
                        int width = 1) {
        ControlDesign& d = add(ControlKind::Line, std::move(name), std::move(parent), x1, y1, x2, y2);
        d.foreColor = color;
        d.lineWidth = width;
        return d;
    }
    std::vector<ControlDesign> take() { return std::move(rows_); }

private:
    std::vector<ControlDesign> rows_;
};

inline std::string idx(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

// The spectrum, its strips and axis labels; the radial plot and the distinction legends.
void addSpectrumControls(Table& t);
void addRadialAndLegendControls(Table& t);

}  // namespace ft::design
