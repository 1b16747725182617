#pragma once
// What procedures need of a window's controls, by name: messages, captions, enabled
// and visible states, fonts, the keyboard focus, places and sizes in twips, the user
// scales and drawing surfaces of picture boxes, label sizes, and elements of control
// arrays made at run time. A window implements it over its widgets (WidgetControlPort);
// core tests use a recording double.
//
// Controls are named as in the windows: the window's own name is its caption
// ("frmMain"), "lblData(17)", "mnuFileItem(2)", "Frame1"; a control of another window
// carries that window's name: "frmZeta.cmdActual". A name the window does not know is
// an error; only a window this build does not have yet keeps what it is given.
#include <string>

#include "platform/core/control_design.h"
#include "platform/core/message.h"
#include "platform/core/surface.h"

namespace ft {

// A width and a height in some unit (a picture box's user units).
struct BoxExtent {
    double width = 0, height = 0;
    bool operator==(const BoxExtent&) const = default;
};

class ControlPort {
public:
    virtual ~ControlPort() = default;

    virtual MsgAnswer message(const MessageRequest& request) = 0;
    virtual void beep() {}

    virtual void setCaption(const std::string& control, const std::string& text) = 0;
    virtual std::string caption(const std::string& control) const = 0;
    virtual void setEnabled(const std::string& control, bool enabled) = 0;
    virtual bool isEnabled(const std::string& control) const = 0;
    virtual void setVisible(const std::string& control, bool visible) = 0;
    virtual void setFontStyle(const std::string& control, bool bold, bool underline) = 0;
    virtual void repaint() {}

    // Picture boxes and geometry, in twips: clearing a plot area, a window's height,
    // a control's place and size, a picture box's user scale, a label's font size.
    virtual void cls(const std::string& /*control*/) {}
    virtual void setHeight(const std::string& /*control*/, int /*twips*/) {}
    virtual void setBounds(const std::string& /*control*/, int /*left*/, int /*top*/, int /*width*/,
                           int /*height*/) {}
    virtual void setUserScale(const std::string& /*control*/, double /*left*/, double /*top*/,
                              double /*width*/, double /*height*/) {}
    virtual void setFontSize(const std::string& /*control*/, double /*points*/) {}

    // The drawing surface of a picture box ("pictXY", "pictSPE", ...); null when the
    // window has no such box (then the plot draws nothing).
    virtual Surface* surface(const std::string& /*box*/) { return nullptr; }
    // Places a label that lies inside a picture box, in that box's user scale; where the
    // box's y axis points upwards, top is the y of the label's upper edge and height a
    // positive extent downwards.
    virtual void placeInBox(const std::string& /*label*/, const std::string& /*box*/, double /*left*/,
                            double /*top*/, double /*width*/, double /*height*/) {}

    // A label's size in a picture box's user units (positive extents), as its caption
    // and font make it; {0, 0} when the window has no such label. The radial plot and
    // the length panel place their labels by these sizes.
    virtual BoxExtent labelSizeInBox(const std::string& /*label*/, const std::string& /*box*/) const { return {}; }
    // Elements of a control array made and dropped at run time ("lblRL(5)"). A loaded
    // element takes the font, colour and transparency of the array's first element and
    // starts hidden; unloading an element that was not loaded does nothing.
    virtual void loadControl(const std::string& /*element*/) {}
    virtual void unloadControl(const std::string& /*element*/) {}
    // Gives a control (an entry box) the keyboard focus.
    virtual void setFocus(const std::string& /*control*/) {}

    // A control's place and size in twips as the window reads them back (a control in a
    // frame or picture box relative to that container); all 0 when there is no such
    // control. An auto-sized label reports the size of its current caption.
    virtual ControlBounds controlBounds(const std::string& /*control*/) const { return {}; }
    virtual void setLeft(const std::string& /*control*/, double /*twips*/) {}
    virtual void setTop(const std::string& /*control*/, double /*twips*/) {}
    // The Visible state a procedure reads back (a legend label that records whether a
    // curve is shown); false when there is no such control.
    virtual bool isVisible(const std::string& /*control*/) const { return false; }
};

}  // namespace ft
