#pragma once
// What the sample procedures need of the main window besides its controls by name
// (ControlPort): the drawing procedures of the recalculation chain, the info panel,
// the X-Y axis choices and "a sample is open". frmMain implements it; tests use
// RecordingPort.
#include "platform/core/control_port.h"

namespace ft {

class MainWindowPort : public ControlPort {
public:
    // Drawing procedures of the recalculation chain; they do nothing until the plots exist.
    virtual void SPcalculatePlot() {}
    virtual void XYplot() {}
    virtual void RADIALplot() {}
    // The info panel above the spectrum (fixed spectrum, second file).
    virtual void setINFO() {}
    // Offers the grain parameters that hold data as X-Y plot axes.
    virtual void SetXYParamChoices() {}
    // The length histogram; it does nothing until the length panel exists.
    virtual void LENplot() {}

    // "A sample is open": the Enabled state of File > Close.
    bool sampleIsOpen() const { return isEnabled("mnuFileItem(2)"); }
};

}  // namespace ft
