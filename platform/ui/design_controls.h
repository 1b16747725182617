#pragma once
// Windows built from their design tables: one widget per row, named, placed and
// coloured as the row says.
#include <QFont>
#include <map>
#include <optional>
#include <string>

#include "platform/core/control_design.h"

class QWidget;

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

// The window's object name, caption and client size; client's colour where the design
// names one. window and client may be the same widget.
void applyWindowDesign(QWidget& window, QWidget& client, const WindowDesign& w);

}  // namespace ft
