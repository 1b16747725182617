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

#include "platform/core/message.h"
#include "platform/core/surface.h"

namespace ft {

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

    // "A sample is open": the Enabled state of File > Close.
    bool sampleIsOpen() const { return isEnabled("mnuFileItem(2)"); }
};

}  // namespace ft
