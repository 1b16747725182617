#pragma once
// What the sample procedures need of the main window besides its controls by name
// (ControlPort): the drawing procedures of the recalculation chain, the info panel,
// the X-Y axis choices and "a sample is open". frmMain implements it; tests use
// RecordingPort.
#include "platform/core/control_port.h"

namespace ft {

class MainWindowPort : public ControlPort {
public:
    // Drawing procedures of the recalculation chain.
    virtual void SPcalculatePlot() = 0;
    virtual void XYplot() = 0;
    virtual void RADIALplot() = 0;
    // The info panel above the spectrum (fixed spectrum, second file).
    virtual void setINFO() = 0;
    // Offers the grain parameters that hold data as X-Y plot axes.
    virtual void SetXYParamChoices() = 0;
    // The length histogram.
    virtual void LENplot() = 0;

    // "A sample is open": the Enabled state of File > Close.
    bool sampleIsOpen() const { return isEnabled("mnuFileItem(2)"); }
};

}  // namespace ft
