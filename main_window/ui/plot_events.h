#pragma once
// The main window's labels made and measured for the radial plot and the length panel,
// and the mouse and key events of the X-Y, radial and length plots.
#include <QLabel>
#include <string>

#include "common/core/main_window_port.h"
#include "common/ui/sarvel_context.h"
#include "main_window/core/file_menu.h"
#include "platform/ui/control_array.h"

namespace ft {

class FrmMainWindow;
class PictureBox;

// A label's size in a picture box's user units as its caption and font make it.
BoxExtent labelExtentInBox(const QLabel& label, const PictureBox& box);

// A new element of a label array, looking like the array's first element (font,
// colours, background, alignment, frame, pointer), in the same parent and hidden. An
// element that exists is returned as it is.
QLabel* loadLabelElement(ControlArray<QLabel>& array, int index);
// Drops an element made at run time; its name is free again at once.
void unloadLabelElement(ControlArray<QLabel>& array, int index);

// Connects the clicks on pictXY (grain pick, X-Y options), pictRAD and pictLen (their
// options), on lblX and lblY (axis entry) and Enter in txtXMaxInp and txtYMaxInp.
void connectPlotEvents(FrmMainWindow& w, SarvelContext& ctx);

// File > Combine Files, with the second-file window in its comparison form.
void compareItemClicked(SarvelContext& ctx, MenuContext& c, int index);

}  // namespace ft
