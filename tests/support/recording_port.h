#pragma once
// A main-window port that records everything and answers messages as scripted: the
// recording control port with the first program's drawing procedures, which it records
// in calls.
#include "sarvel/sample/core/main_window_port.h"
#include "tests/support/recording_controls.h"

namespace ft {

class RecordingPort : public RecordingControls<MainWindowPort> {
public:
    void SPcalculatePlot() override { calls.push_back("SPcalculatePlot"); }
    void XYplot() override { calls.push_back("XYplot"); }
    void RADIALplot() override { calls.push_back("RADIALplot"); }
    void setINFO() override { calls.push_back("setINFO"); }
    void SetXYParamChoices() override { calls.push_back("SetXYParamChoices"); }
    void LENplot() override { calls.push_back("LENplot"); }
};

}  // namespace ft
