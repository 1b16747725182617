#pragma once
// Windows built from their design tables: one widget per row, named, placed and
// coloured as the row says.
#include <QFont>
#include <QWidget>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/control_design.h"

namespace ft {

QFont designFont(const FontDesign& font);

// One control as a child of parent. windowBack: the window's colour, taken where the
// row names no colour of its own (nullopt: the system's colours stay).
QWidget* makeControl(const ControlDesign& d, QWidget* parent, std::optional<Rgb> windowBack);

// Every control of the design below client (the window's client area), named as in
// the table, with its pointer, tool tip, enabled and shown state; a control in a tabs
// control goes on its page. Enter and Escape anywhere in client press the default and
// the cancel button. Returns the controls by name.
std::map<std::string, QWidget*> makeControls(const WindowDesign& w, QWidget& client);

// A control of makeControls' result as the class its kind makes (QLabel, QPushButton,
// ...); a name not made, or made as another class, is an error (std::out_of_range).
template <class W>
W* designedControl(const std::map<std::string, QWidget*>& made, const std::string& name) {
    auto* w = qobject_cast<W*>(made.at(name));
    if (!w) throw std::out_of_range("the control '" + name + "' is of another kind");
    return w;
}

// The window's object name, caption and client size; client's colour where the design
// names one. window and client may be the same widget.
void applyWindowDesign(QWidget& window, QWidget& client, const WindowDesign& w);

}  // namespace ft
