#pragma once
// One translation of Qt's key events into the grid's strokes. Qt's key codes are not
// the keyboard's virtual keys: Qt::Key_Period is 46, the virtual code of Delete, so the
// codes are never passed on as numbers.
#include <QString>

#include "grain_tools/core/grid_editing.h"

class QKeyEvent;

namespace ft {

GridStroke gridStrokeOf(int qtKey, Qt::KeyboardModifiers modifiers);
GridStroke gridStrokeOf(const QKeyEvent& event);
// The character a key press types into a text cell, or "" (control keys, Backspace,
// Enter, Delete).
std::string typedCharacter(const QKeyEvent& event);

}  // namespace ft
