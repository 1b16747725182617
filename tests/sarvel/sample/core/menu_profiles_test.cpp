// Menu profiles against the menu-state table of the main window, transcribed here
// row by row in its own shorthand ("File 2, 3; Edit all; Combine 0").
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "sarvel/sample/core/menu_profiles.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft {
namespace {

using States = std::map<std::string, bool>;

// "File 2, 3, 6; Edit all; Edit Data" -> control names with the given state.
void addRow(States& out, const std::string& row, bool enabled) {
    // Maps each shorthand word of the table to its control-array prefix. Note that "Combine" maps
    // to mnuCompareItem. at() throws on an unknown word, so a mistyped table row fails the test
    // instead of being silently skipped.
    static const std::map<std::string, std::string> arrays = {
        {"File", "mnuFileItem"}, {"Import", "mnuImportItem"}, {"Export", "mnuExportItem"},
        {"Combine", "mnuCompareItem"}, {"Plots", "mnuPlotItem"}, {"Calc", "mnuCalcItem"}};
    // Groups are separated by ';'. Each group is a word plus indexes, or one of the two Edit
    // phrases.
    std::stringstream groups(row);
    std::string group;
    while (std::getline(groups, group, ';')) {
        while (!group.empty() && group.front() == ' ') group.erase(0, 1);
        // Skips a group that is empty after trimming, such as the one a trailing ';' would leave.
        if (group.empty()) continue;
        // "Edit all" stands for six Edit menu controls.
        if (group == "Edit all") {
            for (const char* c : {"mnuInput", "mnuCopySel", "mnuCopySelHEAD", "mnuCopyNum",
                                  "mnuCopyNumHEAD", "mnuReject"})
                out[c] = enabled;
            continue;
        }
        // "Edit Data" enables or disables only mnuInput.
        if (group == "Edit Data") {
            out["mnuInput"] = enabled;
            continue;
        }
        // The array word runs up to the first space, and the comma-separated indexes follow it.
        // For example, "File 2, 3" gives mnuFileItem(2) and mnuFileItem(3).
        const auto space = group.find(' ');
        const std::string name = arrays.at(group.substr(0, space));
        std::stringstream indexes(group.substr(space + 1));
        std::string index;
        while (std::getline(indexes, index, ',')) {
            // Running each index through stoi drops the spaces after the commas, so " 3" becomes
            // the key mnuFileItem(3).
            out[name + "(" + std::to_string(std::stoi(index)) + ")"] = enabled;
        }
    }
}

// The off row is applied second, so a control named in both rows ends up disabled.
States fromTable(const std::string& onRow, const std::string& offRow) {
    States s;
    addRow(s, onRow, true);
    addRow(s, offRow, false);
    return s;
}

// Builds the same kind of map from a profile. It fails the test if the profile lists a control
// more than once.
States fromProfile(const MenuProfile& p) {
    States s;
    for (const auto& [c, e] : p.states()) {
        EXPECT_EQ(s.count(c), 0u) << c << " set twice";
        s[c] = e;
    }
    return s;
}

struct Row {
    const char* name;
    std::function<MenuProfile()> profile;
    const char* on;
    const char* off;
};

class MenuTable : public ::testing::TestWithParam<Row> {};

// Compares whole maps, so a profile must set exactly the controls its row names, with the same
// states, and nothing else.
TEST_P(MenuTable, ProfileMatchesTheRow) {
    const Row& r = GetParam();
    EXPECT_EQ(fromProfile(r.profile()), fromTable(r.on, r.off));
}

// Each Row's name becomes the test name through the lambda at the end of the list.
INSTANTIATE_TEST_SUITE_P(
    MainWindowMenus, MenuTable,
    ::testing::Values(
        Row{"windowLoad", menus::windowLoad, "File 14",
            "File 2, 3, 6, 8, 10, 15; Edit all; Plots 0, 1, 2, 3, 5, 6; Calc 4"},
        Row{"importedSample", menus::importedSample,
            "File 2, 3, 6, 8, 10; Combine 0, 3; Edit all; Plots 0, 1, 2, 5, 6; Calc 4",
            "File 0, 1, 5, 12; Import 0; Combine 1, 4"},
        Row{"macTrackSample", menus::macTrackSample,
            "File 2, 3, 6, 8, 10; Combine 0, 3; Edit all; Plots 0, 1, 2, 5, 6; Calc 4; Export 4, 5",
            "File 0, 1, 5, 12; Import 0; Combine 1, 4"},
        Row{"loadedSampleZeta", [] { return menus::loadedSample(1); },
            "File 2, 3, 6, 8, 10; Combine 0, 3; Edit all; Plots 0, 1, 2, 5, 6; Calc 4; Export 4, 5",
            "File 0, 1, 5, 12; Import 0; Combine 1, 4"},
        Row{"loadedSampleOwnGlass", [] { return menus::loadedSample(4); },
            "File 2, 3, 6, 8, 10; Combine 0, 3; Edit all; Plots 0, 1, 2, 5, 6; Calc 4; Export 4, 5",
            "File 0, 1, 5, 12; Import 0; Combine 1, 4"},
        Row{"loadedSampleActivation", [] { return menus::loadedSample(7); },
            "File 2, 3, 6, 8, 10; Combine 0, 3; Edit all; Plots 0, 1, 2, 5, 6; Calc 4; Export 5",
            "File 0, 1, 5, 12; Import 0; Combine 1, 4; Export 4"},
        Row{"grainAgeFile", menus::grainAgeFile,
            "File 2, 6, 8, 10; Combine 3; Edit Data; Plots 0, 1, 2; Calc 4",
            "File 0, 1, 3, 5, 12; Combine 0, 1, 4; Export 4, 5"},
        Row{"secondDataFile", menus::secondDataFileAppended, "File 6; Combine 1",
            "File 3, 14; Export 0, 1, 4, 5; Combine 0, 3, 4"},
        Row{"secondGrainAgeFile", menus::secondGrainAgeFileAppended,
            "File 6; Combine 4; Edit Data; Calc 4", "File 3, 14; Export 0, 1, 4, 5; Combine 0, 1, 3"},
        Row{"dataFileSaved", menus::dataFileSaved, "File 8; Combine 0, 3", "Combine 1, 4"},
        Row{"amalgamated", menus::amalgamated, "File 3, 6; Export 0, 1, 4, 5", "Combine 0, 1, 3, 4"},
        Row{"compositeCreated", menus::compositeCreated, "File 6; Export 0, 1; Combine 3",
            "File 3; Combine 0, 1, 4"},
        Row{"lengthFileLoaded", menus::lengthFileLoaded, "File 15; Plots 3", "File 14"},
        Row{"lengthFileClosedByLengthItem", menus::lengthFileClosedByLengthItem, "", "Plots 3"},
        Row{"lengthFileClosed", menus::lengthFileClosed, "File 14", "File 15; Plots 3"},
        Row{"fixedSpectrumMade", menus::fixedSpectrumMade, "", "File 14"},
        Row{"fixedSpectrumCleared", menus::fixedSpectrumCleared, "File 14", ""},
        Row{"editorTookOver", menus::editorTookOver,
            "File 2, 3, 6, 10; Edit all; Plots 0, 1, 2, 5, 6; Calc 4", "File 0, 1, 5, 12"},
        Row{"closedNoFixedSpectrum", [] { return menus::closed(false); },
            "File 0, 1, 5, 12, 14; Import 0; Export 0, 1, 4, 5",
            "File 2, 3, 6, 8, 10, 15; Combine 0, 1, 3, 4; Edit all; Plots 0, 1, 2, 3, 5, 6; Calc 4"},
        Row{"closedFixedSpectrumKept", [] { return menus::closed(true); },
            "File 0, 1, 5, 12; Import 0; Export 0, 1, 4, 5",
            "File 2, 3, 6, 8, 10, 14, 15; Combine 0, 1, 3, 4; Edit all; Plots 0, 1, 2, 3, 5, 6; Calc 4"}),
    [](const ::testing::TestParamInfo<Row>& p) { return std::string(p.param.name); });

// Checks that applyTo touches only the controls a profile names. Controls set by hand or by an
// earlier profile keep their states.
TEST(MenuProfile, ApplyingLeavesUnnamedItemsAlone) {
    MainRecordingPort port;
    menus::windowLoad().applyTo(port);
    port.setEnabled("mnuCalcItem(0)", true);
    port.setEnabled("mnuExportItem(2)", false);
    menus::loadedSample(1).applyTo(port);
    EXPECT_TRUE(port.isEnabled("mnuCalcItem(0)"));
    // at() is used so that the test also requires the entry to exist, not just to read as
    // disabled.
    EXPECT_FALSE(port.enabled.at("mnuExportItem(2)"));
    EXPECT_TRUE(port.isEnabled("mnuFileItem(14)"));   // from the window load, untouched
    EXPECT_TRUE(port.sampleIsOpen());
    menus::closed(false).applyTo(port);
    EXPECT_FALSE(port.sampleIsOpen());
}

// Runs each loading profile between a window load and a close on a fresh port.
TEST(MenuProfile, SampleIsOpenFollowsCloseItem) {
    // Every load enables File > Close, closing disables it.
    for (const MenuProfile& p : {menus::importedSample(), menus::macTrackSample(), menus::loadedSample(7),
                                 menus::grainAgeFile(), menus::editorTookOver()}) {
        MainRecordingPort port;
        menus::windowLoad().applyTo(port);
        EXPECT_FALSE(port.sampleIsOpen());
        p.applyTo(port);
        EXPECT_TRUE(port.sampleIsOpen());
        menus::closed(true).applyTo(port);
        EXPECT_FALSE(port.sampleIsOpen());
    }
}

// Setting mnuInput a second time replaces its state but keeps its first position. That is why the
// list holds two entries, with mnuInput first and now false.
TEST(MenuProfile, LaterSettingReplacesEarlier) {
    MenuProfile p;
    p.on("mnuInput").off("mnuReject").off("mnuInput");
    ASSERT_EQ(p.states().size(), 2u);
    EXPECT_EQ(p.states()[0], (std::pair<std::string, bool>{"mnuInput", false}));
}

}  // namespace
}  // namespace ft
