#pragma once
// The events a window's handlers take, turned from Qt's: a left click on any control
// (a label has no click signal of its own), a mouse button pressed on a control, a key
// typed into a control as its character code, a control losing the focus, and Enter or
// Escape pressing a window's default or cancel button. Each adapter lives as long as
// its control.
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace ft {

// A left click (released over the control); buttons take their clicked signal.
void onClick(QWidget* control, std::function<void()> handler);
// A mouse button pressed on the control: button 1 left, 2 right, 4 middle; shift 1
// Shift, 2 Ctrl, 4 Alt. The press goes no further.
void onMouseDown(QWidget* control, std::function<void(int button, int shift)> handler);
// A key typed into the control, as the character it types (13 for Enter); keys that
// type nothing (arrows, Shift) are not handed on. The handler returns whether it took
// the key; a key it leaves goes into the control as usual.
void onKeyPress(QWidget* control, std::function<bool(int keyAscii)> handler);
// A key pressed on the control, any key but a modifier alone, Tab and Shift+Tab (they
// move the focus), Enter and Escape (the window's default and cancel buttons take
// them): the press goes no further, so the control itself never sees it.
void onKeyDown(QWidget* control, std::function<void()> handler);
// The control lost the keyboard focus.
void onLostFocus(QWidget* control, std::function<void()> handler);
// The user left the control for another control of its window: by Tab, Shift+Tab, a
// click or an access key. The focus going to the menu bar (Alt, Alt+F), to a popup menu
// or to another window (a message box, a dialog) is no leave: the control gets the focus
// back when they close. Nor is a focus the program moves (a refused entry taking it
// back, an applied one handing it on): the user left nothing, and two refusing controls
// would hand it to each other without end.
void onLeave(QWidget* control, std::function<void()> handler);
// Enter (key 13) or Escape (27) anywhere in window presses the button while it is
// shown and enabled; a control that takes the key itself keeps it.
void pressOnEnter(QWidget& window, QAbstractButton* button);
void pressOnEscape(QWidget& window, QAbstractButton* button);

// The character code of a key press (13 for Enter and Return), 0 when it types nothing.
int keyAsciiOf(const QKeyEvent& event);

}  // namespace ft
