/*
 * Holds menu enable states as ordered pairs of control name and flag, and sends them to a
 * ControlPort in one pass. Each profile function starts from an empty list. macTrackSample builds
 * on importedSample, and loadedSample builds on macTrackSample. Because set replaces an existing
 * entry, a later setting of the same item wins, and the port receives that item once, with its
 * last value. Nothing is read back from the window.
 */
#include "sarvel/sample/core/menu_profiles.h"

#include <algorithm>
#include <initializer_list>

#include "sarvel/sample/core/sample_model.h"
#include "platform/core/element_name.h"

namespace ft {

// A linear search by exact name, so the list keeps its first insertion order even when a value
// changes.
MenuProfile& MenuProfile::set(const std::string& control, bool enabled) {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const auto& s) { return s.first == control; });
    if (it != states_.end()) {
        it->second = enabled;
    } else {
        states_.emplace_back(control, enabled);
    }
    return *this;
}

// Calls setEnabled in list order, one call per distinct control.
void MenuProfile::applyTo(ControlPort& port) const {
    for (const auto& [control, enabled] : states_) port.setEnabled(control, enabled);
}

namespace menus {

namespace {

// Each index turns into a control name from the array name through elementName, with the same flag
// for all of them.
void setItems(MenuProfile& p, const char* array, std::initializer_list<int> indexes, bool enabled) {
    for (int i : indexes) p.set(elementName(array, i), enabled);
}

// Edit Data, the four result copies and Select Crystals.
void setEditAll(MenuProfile& p, bool enabled) {
    for (const char* c : {"mnuInput", "mnuCopySel", "mnuCopySelHEAD", "mnuCopyNum", "mnuCopyNumHEAD",
                          "mnuReject"})
        p.set(c, enabled);
}

// These are array names only; a control's full name needs an index added by setItems.
constexpr const char* kFile = "mnuFileItem";
constexpr const char* kImport = "mnuImportItem";
constexpr const char* kExport = "mnuExportItem";
constexpr const char* kCombine = "mnuCompareItem";
constexpr const char* kPlots = "mnuPlotItem";
constexpr const char* kCalc = "mnuCalcItem";

}  // namespace

MenuProfile windowLoad() {
    MenuProfile p;
    setItems(p, kFile, {14}, true);
    setItems(p, kFile, {2, 3, 6, 8, 10, 15}, false);
    setEditAll(p, false);
    setItems(p, kPlots, {0, 1, 2, 3, 5, 6}, false);
    setItems(p, kCalc, {4}, false);
    return p;
}

MenuProfile importedSample() {
    MenuProfile p;
    setItems(p, kFile, {2, 3, 6, 8, 10}, true);
    setItems(p, kCombine, {0, 3}, true);
    setEditAll(p, true);
    setItems(p, kPlots, {0, 1, 2, 5, 6}, true);
    setItems(p, kCalc, {4}, true);
    setItems(p, kFile, {0, 1, 5, 12}, false);
    setItems(p, kImport, {0}, false);
    setItems(p, kCombine, {1, 4}, false);
    return p;
}

MenuProfile macTrackSample() {
    MenuProfile p = importedSample();
    setItems(p, kExport, {4, 5}, true);
    return p;
}

// The export item 4 entry that macTrackSample turned on is replaced, not added, so for the
// activation glass the port receives only false for it.
MenuProfile loadedSample(int glassIndex) {
    MenuProfile p = macTrackSample();
    if (glassIndex == kActivationGlass) setItems(p, kExport, {4}, false);  // no AFTSolve form for the activation method
    return p;
}

MenuProfile grainAgeFile() {
    MenuProfile p;
    setItems(p, kFile, {2, 6, 8, 10}, true);
    setItems(p, kCombine, {3}, true);
    // Only Edit Data comes on here, not the copies and Select Crystals that setEditAll would also
    // enable.
    p.on("mnuInput");
    setItems(p, kPlots, {0, 1, 2}, true);
    setItems(p, kCalc, {4}, true);
    setItems(p, kFile, {0, 1, 3, 5, 12}, false);
    setItems(p, kCombine, {0, 1, 4}, false);
    setItems(p, kExport, {4, 5}, false);
    return p;
}

MenuProfile secondDataFileAppended() {
    MenuProfile p;
    setItems(p, kFile, {6}, true);
    setItems(p, kCombine, {1}, true);
    setItems(p, kFile, {3, 14}, false);
    setItems(p, kExport, {0, 1, 4, 5}, false);
    setItems(p, kCombine, {0, 3, 4}, false);
    return p;
}

MenuProfile secondGrainAgeFileAppended() {
    MenuProfile p;
    setItems(p, kFile, {6}, true);
    setItems(p, kCombine, {4}, true);
    // As in grainAgeFile, only Edit Data is enabled.
    p.on("mnuInput");
    setItems(p, kCalc, {4}, true);
    setItems(p, kFile, {3, 14}, false);
    setItems(p, kExport, {0, 1, 4, 5}, false);
    setItems(p, kCombine, {0, 1, 3}, false);
    return p;
}

MenuProfile dataFileSaved() {
    MenuProfile p;
    setItems(p, kFile, {8}, true);
    setItems(p, kCombine, {0, 3}, true);
    setItems(p, kCombine, {1, 4}, false);
    return p;
}

MenuProfile amalgamated() {
    MenuProfile p;
    setItems(p, kFile, {3, 6}, true);
    setItems(p, kExport, {0, 1, 4, 5}, true);
    setItems(p, kCombine, {0, 1, 3, 4}, false);
    return p;
}

MenuProfile compositeCreated() {
    MenuProfile p;
    setItems(p, kFile, {6}, true);
    setItems(p, kExport, {0, 1}, true);
    setItems(p, kCombine, {3}, true);
    setItems(p, kFile, {3}, false);
    setItems(p, kCombine, {0, 1, 4}, false);
    return p;
}

MenuProfile lengthFileLoaded() {
    MenuProfile p;
    setItems(p, kFile, {15}, true);
    setItems(p, kPlots, {3}, true);
    setItems(p, kFile, {14}, false);
    return p;
}

MenuProfile lengthFileClosedByLengthItem() {
    MenuProfile p;
    setItems(p, kPlots, {3}, false);
    return p;
}

MenuProfile lengthFileClosed() {
    MenuProfile p;
    setItems(p, kFile, {14}, true);
    setItems(p, kFile, {15}, false);
    setItems(p, kPlots, {3}, false);
    return p;
}

MenuProfile fixedSpectrumMade() {
    MenuProfile p;
    setItems(p, kFile, {14}, false);
    return p;
}

MenuProfile fixedSpectrumCleared() {
    MenuProfile p;
    setItems(p, kFile, {14}, true);
    return p;
}

MenuProfile editorTookOver() {
    MenuProfile p;
    setItems(p, kFile, {2, 3, 6, 10}, true);
    setEditAll(p, true);
    setItems(p, kPlots, {0, 1, 2, 5, 6}, true);
    setItems(p, kCalc, {4}, true);
    setItems(p, kFile, {0, 1, 5, 12}, false);
    return p;
}

// The flag decides item 14 alone; every other listed item gets the same value whatever the flag.
MenuProfile closed(bool fixedSpectrumRemains) {
    MenuProfile p;
    setItems(p, kFile, {0, 1, 5, 12}, true);
    setItems(p, kFile, {14}, !fixedSpectrumRemains);
    setItems(p, kImport, {0}, true);
    setItems(p, kExport, {0, 1, 4, 5}, true);
    setItems(p, kFile, {2, 3, 6, 8, 10, 15}, false);
    setItems(p, kCombine, {0, 1, 3, 4}, false);
    setEditAll(p, false);
    setItems(p, kPlots, {0, 1, 2, 3, 5, 6}, false);
    setItems(p, kCalc, {4}, false);
    return p;
}

}  // namespace menus

}  // namespace ft
