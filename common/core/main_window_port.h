#pragma once
// What the sample procedures need of the main window (and of the few other windows
// they touch): captions, enabled and visible states, label fonts, messages and the
// drawing procedures of the recalculation chain. frmMain implements it; tests use
// RecordingPort.
//
// Controls are named as in the windows: "frmMain" is the main window's caption,
// "mnuFileItem(2)", "lblData(17)", "lblWhat(0)", "Frame1"; a control of another
// window carries its window's name: "frmZeta.cmdActual".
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

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    virtual MsgAnswer message(const MessageRequest& request) = 0;
    virtual void beep() {}

    virtual void setCaption(const std::string& control, const std::string& text) = 0;
    virtual std::string caption(const std::string& control) const = 0;
    virtual void setEnabled(const std::string& control, bool enabled) = 0;
    virtual bool isEnabled(const std::string& control) const = 0;
    virtual void setVisible(const std::string& control, bool visible) = 0;
    virtual void setFontStyle(const std::string& control, bool bold, bool underline) = 0;
    virtual void repaint() {}

    // Drawing procedures of the recalculation chain; they do nothing until the plots exist.
    virtual void SPcalculatePlot() {}
    virtual void XYplot() {}
    virtual void RADIALplot() {}
    // The info panel above the spectrum (fixed spectrum, second file).
    virtual void setINFO() {}
    // Offers the grain parameters that hold data as X-Y plot axes.
    virtual void SetXYParamChoices() {}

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

    // The length histogram; it does nothing until the length panel exists.
    virtual void LENplot() {}

    // "A sample is open": the Enabled state of File > Close.
    bool sampleIsOpen() const { return isEnabled("mnuFileItem(2)"); }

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
