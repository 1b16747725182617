/*
 * Builds a window's ControlDesign rows. A Table copies its defaults into each new row and sets the
 * kind, name, parent, place, size and caption; each kind's helper then fills the fields proper to
 * that kind. Every helper returns the row just added so the caller can change more of it. take()
 * hands over the rows in the order they were added, and the design check needs that order to find
 * each parent before its children.
 */
#pragma once
// Building a window's design table: a row per control, with short helpers for each
// kind. Every row starts as a copy of the table's defaults (a window's own font, its
// labels centred on their line, ...). Used only by the files that list the controls.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/control_design.h"

namespace ft::design {

// The defaults of a window's rows: its own font, texts at the top of their controls or
// centred on their line.
inline ControlDesign rowsIn(FontDesign font, VerticalAlign vertical = VerticalAlign::Top) {
    ControlDesign d;
    d.font = font;
    d.verticalAlign = vertical;
    return d;
}

class Table {
public:
    // defaults_ is copied into every row, so later changes to a row never reach the defaults.
    explicit Table(ControlDesign defaults = {}) : defaults_(std::move(defaults)) {}

    // The returned reference points into rows_ and may dangle after the next add, because
    // push_back can reallocate; finish with one row before adding another.
    ControlDesign& add(ControlKind kind, std::string name, std::string parent, int l, int t, int w, int h,
                       std::string caption = {}) {
        ControlDesign d = defaults_;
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
    ControlDesign& picture(std::string name, std::string parent, int l, int t, int w, int h) {
        return add(ControlKind::Picture, std::move(name), std::move(parent), l, t, w, h);
    }
    ControlDesign& image(std::string name, std::string parent, int l, int t, int w, int h) {
        return add(ControlKind::Image, std::move(name), std::move(parent), l, t, w, h);
    }
    ControlDesign& frame(std::string name, std::string parent, int l, int t, int w, int h, std::string caption = {}) {
        return add(ControlKind::Frame, std::move(name), std::move(parent), l, t, w, h, std::move(caption));
    }
    ControlDesign& textBox(std::string name, std::string parent, int l, int t, int w, int h) {
        return add(ControlKind::TextBox, std::move(name), std::move(parent), l, t, w, h);
    }
    // A line keeps x1, y1, x2 and y2 in the left, top, width and height fields, which is how the
    // design check reads a Line's box.
    ControlDesign& line(std::string name, std::string parent, int x1, int y1, int x2, int y2, Rgb color,
                        int width = 1) {
        ControlDesign& d = add(ControlKind::Line, std::move(name), std::move(parent), x1, y1, x2, y2);
        d.foreColor = color;
        d.lineWidth = width;
        return d;
    }
    ControlDesign& button(std::string name, std::string parent, int l, int t, int w, int h, std::string caption) {
        return add(ControlKind::Button, std::move(name), std::move(parent), l, t, w, h, std::move(caption));
    }
    ControlDesign& checkBox(std::string name, std::string parent, int l, int t, int w, int h, std::string caption,
                            int value = 0) {
        // value holds the check state, 0 unless given.
        ControlDesign& d = add(ControlKind::CheckBox, std::move(name), std::move(parent), l, t, w, h, std::move(caption));
        d.value = value;
        return d;
    }
    ControlDesign& option(std::string name, std::string parent, int l, int t, int w, int h, std::string caption,
                          bool chosen = false) {
        ControlDesign& d =
            add(ControlKind::OptionButton, std::move(name), std::move(parent), l, t, w, h, std::move(caption));
        // An option button's value is 1 when it starts chosen and 0 otherwise.
        d.value = chosen ? 1 : 0;
        return d;
    }
    ControlDesign& comboBox(std::string name, std::string parent, int l, int t, int w, int h,
                            std::vector<std::string> items = {}) {
        ControlDesign& d = add(ControlKind::ComboBox, std::move(name), std::move(parent), l, t, w, h);
        d.items = std::move(items);
        return d;
    }
    ControlDesign& listBox(std::string name, std::string parent, int l, int t, int w, int h,
                           std::vector<std::string> items = {}) {
        ControlDesign& d = add(ControlKind::ListBox, std::move(name), std::move(parent), l, t, w, h);
        d.items = std::move(items);
        return d;
    }
    ControlDesign& tabs(std::string name, std::string parent, int l, int t, int w, int h,
                        std::vector<std::string> captions) {
        ControlDesign& d = add(ControlKind::Tabs, std::move(name), std::move(parent), l, t, w, h);
        // One caption per page; the design check counts a Tabs control's pages by these items.
        d.items = std::move(captions);
        return d;
    }
    ControlDesign& grid(std::string name, std::string parent, int l, int t, int w, int h, int rows, int cols) {
        ControlDesign& d = add(ControlKind::Grid, std::move(name), std::move(parent), l, t, w, h);
        d.rows = rows;
        d.cols = cols;
        return d;
    }

    // Moves the rows out rather than copying them; the standard library leaves unspecified what
    // rows_ holds afterwards.
    std::vector<ControlDesign> take() { return std::move(rows_); }

private:
    ControlDesign defaults_;
    std::vector<ControlDesign> rows_;
};

}  // namespace ft::design
