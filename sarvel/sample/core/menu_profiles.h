#pragma once
// The main window's menu states as named profiles: which items a load, a save, an
// append or the closing of the sample enables and disables. Items not named in a
// profile keep their state. The control names are those of the main window:
// "mnuFileItem(2)", "mnuCompareItem(3)", "mnuInput", ...
#include <string>
#include <utility>
#include <vector>

#include "sarvel/sample/core/main_window_port.h"

namespace ft {

class MenuProfile {
public:
    MenuProfile& on(const std::string& control) { return set(control, true); }
    MenuProfile& off(const std::string& control) { return set(control, false); }
    // A later setting of the same item replaces the earlier one.
    MenuProfile& set(const std::string& control, bool enabled);

    const std::vector<std::pair<std::string, bool>>& states() const { return states_; }
    void applyTo(ControlPort& port) const;

private:
    std::vector<std::pair<std::string, bool>> states_;
};

namespace menus {

// The window's state after loading: nothing loaded.
MenuProfile windowLoad();
// A sample read by the Vasrad or Binomfit import.
MenuProfile importedSample();
// A sample read by the MacTrack import: the imported sample plus the AFTSolve and
// Binomfit exports.
MenuProfile macTrackSample();
// A sample data file was read; the AFTSolve export stays off for the activation
// method (glass index 7).
MenuProfile loadedSample(int glassIndex);
// A grain-age or composite grain-age file was opened.
MenuProfile grainAgeFile();
// A second data file was appended.
MenuProfile secondDataFileAppended();
// A grain-age or composite file was appended.
MenuProfile secondGrainAgeFileAppended();
// The sample data file was written.
MenuProfile dataFileSaved();
// The two data files became one sample.
MenuProfile amalgamated();
// The appended data became a composite.
MenuProfile compositeCreated();
// A length file was loaded.
MenuProfile lengthFileLoaded();
// A Length item found a length file loaded and closed it instead of loading one: only
// "&Length Plot Options" goes off. "&Load Length File" is on already (its submenu was
// used) and "Close Length File" keeps its state.
MenuProfile lengthFileClosedByLengthItem();
// File > Close Length File: "&Load Length File" on, "Close Length File" and "&Length
// Plot Options" off, whatever they were.
MenuProfile lengthFileClosed();
// A fixed reference spectrum was made / cleared.
MenuProfile fixedSpectrumMade();
MenuProfile fixedSpectrumCleared();
// The sample editor's OK took over the typed sample.
MenuProfile editorTookOver();
// The sample was closed; "&Load Length File" stays off while a fixed spectrum remains.
MenuProfile closed(bool fixedSpectrumRemains);

}  // namespace menus

}  // namespace ft
