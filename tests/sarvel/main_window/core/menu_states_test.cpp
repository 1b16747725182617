// The menu bar's tree and the Enabled state of every item through the data states:
// each case walks from the window's load through the loads, appends, saves and closes
// that lead to a state, and compares the whole menu bar with the disabled items
// worked out by hand from the menu-state table.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/main_window/core/menu_states.h"
#include "sarvel/main_window/core/menu_tree.h"

namespace ft {
namespace {

using Names = std::set<std::string>;

// "File 2, 3; Import 0; Edit all; mnuInput" -> item names.
Names items(const std::string& text) {
    // Expands the case shorthand. Groups are split on ';', leading spaces are trimmed and empty
    // groups are skipped. A known first word names an item array and the numbers after it are
    // indexes; "Edit all" stands for six Edit items. For example, "File 2, 3; mnuReject" gives
    // mnuFileItem(2), mnuFileItem(3) and mnuReject.
    static const std::vector<std::pair<std::string, std::string>> arrays = {
        {"File", "mnuFileItem"},   {"Import", "mnuImportItem"}, {"Export", "mnuExportItem"},
        {"Combine", "mnuCompareItem"}, {"Plots", "mnuPlotItem"}, {"Calc", "mnuCalcItem"}};
    Names out;
    std::stringstream groups(text);
    std::string group;
    while (std::getline(groups, group, ';')) {
        while (!group.empty() && group.front() == ' ') group.erase(0, 1);
        if (group.empty()) continue;
        if (group == "Edit all") {
            out.insert({"mnuInput", "mnuCopySel", "mnuCopySelHEAD", "mnuCopyNum", "mnuCopyNumHEAD", "mnuReject"});
            continue;
        }
        const auto space = group.find(' ');
        std::string array;
        for (const auto& [shorthand, name] : arrays)
            if (shorthand == group.substr(0, space)) array = name;
        // No shorthand matched, so the whole group, such as "mnuCopySel", is one item's own name.
        if (array.empty()) {  // a single item by its own name
            out.insert(group);
            continue;
        }
        // std::stoi skips the space after each comma, so " 3" becomes 3 and the name becomes
        // mnuFileItem(3).
        std::stringstream indexes(group.substr(space + 1));
        std::string index;
        while (std::getline(indexes, index, ',')) out.insert(array + "(" + std::to_string(std::stoi(index)) + ")");
    }
    return out;
}

// A set, so the comparison ignores the order and repeats of disabledItems().
Names disabled(const MenuStates& m) {
    const auto off = m.disabledItems();
    return Names(off.begin(), off.end());
}

// One walk of the menu states. name becomes the test's suffix, and disabledItems, in the shorthand
// read by items(), must be the whole set left disabled.
struct StateCase {
    const char* name;
    std::function<void(MenuStates&)> walk;  // from the state after the window's load
    const char* disabledItems;
};

// Applies the profiles one after another, in list order, to the same model.
void apply(MenuStates& m, std::initializer_list<MenuProfile> steps) {
    for (const MenuProfile& p : steps) m.apply(p);
}

class MenuDataStates : public ::testing::TestWithParam<StateCase> {};

// Every case starts from the state after the window's load and compares the full disabled set, so
// any one item wrongly on or off fails it.
TEST_P(MenuDataStates, EveryItemAsWorkedOut) {
    MenuStates m = menusAfterLoad();
    GetParam().walk(m);
    EXPECT_EQ(disabled(m), items(GetParam().disabledItems));
}

// The state right after load. A close after a composite gives this plus Combine 0, 1, 3 and 4, and
// a close keeping a fixed spectrum adds File 14 as well.
const char* const kAfterLoad = "File 2, 3, 6, 8, 10, 15; Edit all; Plots 0, 1, 2, 3, 5, 6; Calc 4";
// The state after loading a sample. Importing a sample, closing a length file again and clearing a
// fixed spectrum must all end exactly here; loadedSample(7) adds only Export 4.
const char* const kLoadedSample = "File 0, 1, 5, 12, 15; Import 0; Combine 1, 4; Plots 3";

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MenuDataStates,
    ::testing::Values(
        StateCase{"Start", [](MenuStates&) {}, kAfterLoad},
        StateCase{"LoadedSample", [](MenuStates& m) { m.apply(menus::loadedSample(2)); }, kLoadedSample},
        StateCase{"LoadedActivationSample", [](MenuStates& m) { m.apply(menus::loadedSample(7)); },
                  "File 0, 1, 5, 12, 15; Import 0; Combine 1, 4; Plots 3; Export 4"},
        StateCase{"ImportedVasradSample", [](MenuStates& m) { m.apply(menus::importedSample()); }, kLoadedSample},
        StateCase{"GrainAgeFile", [](MenuStates& m) { m.apply(menus::grainAgeFile()); },
                  "File 0, 1, 3, 5, 12, 15; Combine 0, 1, 4; Export 4, 5; mnuCopySel; mnuCopySelHEAD; "
                  "mnuCopyNum; mnuCopyNumHEAD; mnuReject; Plots 3, 5, 6"},
        StateCase{"SecondDataFile",
                  [](MenuStates& m) { apply(m, {menus::loadedSample(2), menus::secondDataFileAppended()}); },
                  "File 0, 1, 3, 5, 12, 14, 15; Import 0; Export 0, 1, 4, 5; Combine 0, 3, 4; Plots 3"},
        StateCase{"Amalgamated",
                  [](MenuStates& m) {
                      // Compared with SecondDataFile, amalgamating re-enables File 3 and all
                      // Export items, and disables Combine 1.
                      apply(m, {menus::loadedSample(2), menus::secondDataFileAppended(), menus::amalgamated()});
                  },
                  "File 0, 1, 5, 12, 14, 15; Import 0; Combine 0, 1, 3, 4; Plots 3"},
        StateCase{"AppendedGrainAgeFile",
                  [](MenuStates& m) { apply(m, {menus::loadedSample(2), menus::secondGrainAgeFileAppended()}); },
                  "File 0, 1, 3, 5, 12, 14, 15; Import 0; Export 0, 1, 4, 5; Combine 0, 1, 3; Plots 3"},
        StateCase{"Composite",
                  [](MenuStates& m) {
                      // Compared with AppendedGrainAgeFile, creating the composite re-enables
                      // Export 0 and 1 and Combine 3, and disables Combine 4.
                      apply(m, {menus::loadedSample(2), menus::secondGrainAgeFileAppended(),
                                menus::compositeCreated()});
                  },
                  "File 0, 1, 3, 5, 12, 14, 15; Import 0; Export 4, 5; Combine 0, 1, 4; Plots 3"},
        StateCase{"ClosedAfterComposite",
                  [](MenuStates& m) {
                      // Closing leaves Combine 0, 1, 3 and 4 disabled on top of the after-load
                      // state, so a close does not restore them.
                      apply(m, {menus::loadedSample(2), menus::secondGrainAgeFileAppended(),
                                menus::compositeCreated(), menus::closed(false)});
                  },
                  "File 2, 3, 6, 8, 10, 15; Combine 0, 1, 3, 4; Edit all; Plots 0, 1, 2, 3, 5, 6; Calc 4"},
        StateCase{"ClosedKeepingFixedSpectrum",
                  [](MenuStates& m) {
                      // closed(true) after a fixed spectrum also keeps File 14 off.
                      apply(m, {menus::loadedSample(2), menus::fixedSpectrumMade(), menus::closed(true)});
                  },
                  "File 2, 3, 6, 8, 10, 14, 15; Combine 0, 1, 3, 4; Edit all; Plots 0, 1, 2, 3, 5, 6; Calc 4"},
        StateCase{"EditorOk", [](MenuStates& m) { m.apply(menus::editorTookOver()); },
                  "File 0, 1, 5, 8, 12, 15; Plots 3"},
        StateCase{"LengthFileLoaded",
                  [](MenuStates& m) { apply(m, {menus::loadedSample(2), menus::lengthFileLoaded()}); },
                  "File 0, 1, 5, 12, 14; Import 0; Combine 1, 4"},
        StateCase{"LengthFileClosedAgain",
                  [](MenuStates& m) {
                      // The loaded length file turns File 14 off and File 15 and Plots 3 on;
                      // closing it reverses all three, back to kLoadedSample.
                      apply(m, {menus::loadedSample(2), menus::lengthFileLoaded(), menus::lengthFileClosed()});
                  },
                  kLoadedSample},
        // Clearing a fixed spectrum enables "&Load Length File" while lengths stay loaded:
        // only then can a Length item find a length file to close. "Close Length File"
        // stays on, as the Length item leaves it.
        StateCase{"LengthFileClosedByLengthItem",
                  [](MenuStates& m) {
                      apply(m, {menus::loadedSample(2), menus::lengthFileLoaded(), menus::fixedSpectrumMade(),
                                menus::fixedSpectrumCleared(), menus::lengthFileClosedByLengthItem()});
                  },
                  "File 0, 1, 5, 12; Import 0; Combine 1, 4; Plots 3"},
        StateCase{"FixedSpectrumMadeAndCleared",
                  [](MenuStates& m) {
                      apply(m, {menus::loadedSample(2), menus::fixedSpectrumMade(), menus::fixedSpectrumCleared()});
                  },
                  kLoadedSample}),
    [](const auto& param) { return std::string(param.param.name); });

// The model is carried through all four loads, so each close must bring Close back to disabled
// before the next load starts.
TEST(MenuDataStates, CloseIsEnabledExactlyWhileASampleIsOpen) {
    MenuStates m = menusAfterLoad();
    EXPECT_FALSE(m.enabled("mnuFileItem(2)"));
    for (const MenuProfile& load : {menus::loadedSample(2), menus::grainAgeFile(), menus::importedSample(),
                                    menus::editorTookOver()}) {
        m.apply(load);
        EXPECT_TRUE(m.enabled("mnuFileItem(2)"));
        m.apply(menus::closed(false));
        EXPECT_FALSE(m.enabled("mnuFileItem(2)"));
    }
}

// An item enabled in itself is still unreachable when its opener is off. After load, File 6, 8 and
// 10 are off, which leaves the Export, Combine and Print items enabled but unreachable.
TEST(MenuDataStates, ItemsEnabledUnderADisabledParentCannotBeChosen) {
    const MenuStates m = menusAfterLoad();
    for (const char* item : {"mnuExportItem(0)", "mnuCompareItem(3)", "mnuPrintItem(0)"}) {
        EXPECT_TRUE(m.enabled(item)) << item;
        EXPECT_FALSE(m.reachable(item)) << item;
    }
    // File 5 and File 14, which open Import and Length, stay on after load.
    EXPECT_TRUE(m.reachable("mnuImportItem(2)"));
    EXPECT_TRUE(m.reachable("mnuLengthItem(1)"));
    // Loading a sample opens the Export menu; the Import menu closes with its parent.
    MenuStates loaded = m;
    loaded.apply(menus::loadedSample(1));
    EXPECT_TRUE(loaded.reachable("mnuExportItem(6)"));
    EXPECT_TRUE(loaded.enabled("mnuImportItem(2)"));
    EXPECT_FALSE(loaded.reachable("mnuImportItem(2)"));
}

// A vector, so both the set of top-level menus and their order on the bar are checked.
TEST(MenuTree, TopLevelMenusInBarOrder) {
    std::vector<std::string> top;
    for (const MenuDef& m : mainMenuTree())
        if (m.topLevel) top.push_back(m.name + " " + m.caption);
    EXPECT_EQ(top, (std::vector<std::string>{"mnuFile &File", "mnuEdit &Edit", "mnuCalc &Calculations",
                                             "mnuSet &Settings", "mnuPlots &Plots", "mnuHelp &Help"}));
}

struct CaptionCase {
    const char* item;
    const char* caption;
};

class MenuCaptions : public ::testing::TestWithParam<CaptionCase> {};

// ASSERT stops the case when findMenuItem returns null for an unknown item, before the caption is
// read.
TEST_P(MenuCaptions, AsDesigned) {
    const MenuItemDef* def = findMenuItem(GetParam().item);
    ASSERT_NE(def, nullptr) << GetParam().item;
    EXPECT_EQ(def->caption, GetParam().caption);
}

// Separator items carry the caption "-", as File 13 and Help 6 show.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, MenuCaptions,
    ::testing::Values(CaptionCase{"mnuFileItem(0)", "&New"}, CaptionCase{"mnuFileItem(3)", "&Save As..."},
                      CaptionCase{"mnuFileItem(8)", "Combine &Files"}, CaptionCase{"mnuFileItem(13)", "-"},
                      CaptionCase{"mnuFileItem(14)", "&Load Length File"}, CaptionCase{"mnuFileItem(17)", "E&xit"},
                      CaptionCase{"mnuImportItem(3)", "Binom&fit Format Data File"},
                      CaptionCase{"mnuExportItem(2)", "&DXF File (vector graphics)"},
                      CaptionCase{"mnuExportItem(4)", "AFT&Solve Format Data File"},
                      CaptionCase{"mnuCompareItem(0)", "Load Another &Data File   (identical RhoD ... etc. values)"},
                      CaptionCase{"mnuCompareItem(3)", "Load a &Grain-Age File   (different RhoD values ...)"},
                      CaptionCase{"mnuPrintItem(1)", "Print Plots - Pixel &Graphic (fast)"},
                      CaptionCase{"mnuLengthItem(2)", "&Varnok's Stage Format Length File"},
                      CaptionCase{"mnuCopySelHEAD", "Copy Selected Results to Clipboard with &Heading"},
                      CaptionCase{"mnuCopyNumHEAD", "Copy &All Results to Clipboard with Heading"},
                      CaptionCase{"mnuCalcItem(1)", "Age - a&ctivation method"},
                      CaptionCase{"mnuPlotItem(0)", "&X-Y plot Options"},
                      CaptionCase{"mnuHelpItem(1)", "FA&Q"}, CaptionCase{"mnuHelpItem(6)", "-"},
                      CaptionCase{"mnuHelpItem(8)", "&About"}));

TEST(MenuTree, ArraysWithTheirIndexesSeparatorsAndSubmenus) {
    // Lists a menu's item names, each followed by "- " if it is a separator and by a space
    // otherwise.
    auto indexesOf = [](const char* menu) {
        std::string out;
        for (const MenuItemDef& i : findMenu(menu)->items) out += i.name + (i.isSeparator() ? "- " : " ");
        return out;
    };
    // The Length array starts at index 1, and Calc 3 is the separator between Calc 2 and Calc 4.
    EXPECT_EQ(indexesOf("mnuLength"), "mnuLengthItem(1) mnuLengthItem(2) ");
    EXPECT_EQ(indexesOf("mnuCalc"), "mnuCalcItem(0) mnuCalcItem(1) mnuCalcItem(2) mnuCalcItem(3)- mnuCalcItem(4) ");
    EXPECT_EQ(indexesOf("mnuSet"), "mnuSetItem(0) ");
    // Eighteen items, matching File indexes 0 to 17, with Exit at 17.
    EXPECT_EQ(findMenu("mnuFile")->items.size(), 18u);
    // Each opener names its submenu and openerOf maps the submenu back, so the link is checked
    // both ways.
    for (auto [opener, menu] : {std::pair{"mnuFileItem(5)", "mnuImport"}, std::pair{"mnuFileItem(6)", "mnuExport"},
                                std::pair{"mnuFileItem(8)", "mnuCompare"}, std::pair{"mnuFileItem(10)", "mnuPrint"},
                                std::pair{"mnuFileItem(14)", "mnuLength"}}) {
        EXPECT_EQ(findMenuItem(opener)->submenu, menu);
        EXPECT_EQ(openerOf(menu), opener);
    }
    // Print Setup exists but is never shown.
    EXPECT_TRUE(findMenuItem("mnuPrintItem(3)")->hidden);
    // Counted over the whole tree, so Print Setup must be the only hidden item.
    int hidden = 0;
    for (const MenuDef& m : mainMenuTree())
        for (const MenuItemDef& i : m.items) hidden += i.hidden ? 1 : 0;
    EXPECT_EQ(hidden, 1);
    // Even a model with no profile applied cannot reach the hidden item.
    EXPECT_FALSE(MenuStates().reachable("mnuPrintItem(3)"));
}

// An unknown name is ignored by setEnabled, reads as disabled and never appears in disabledItems.
// A caption set on File 14 leaves File 15's own caption unchanged.
TEST(MenuStatesModel, UnknownNamesAreIgnoredAndCaptionsChange) {
    MenuStates m;
    m.setEnabled("mnuNothing(3)", false);
    EXPECT_FALSE(m.enabled("mnuNothing(3)"));
    EXPECT_TRUE(m.disabledItems().empty());
    m.setCaption("mnuFileItem(14)", "&Close Length File");
    EXPECT_EQ(m.caption("mnuFileItem(14)"), "&Close Length File");
    EXPECT_EQ(m.caption("mnuFileItem(15)"), "Close Length File");
}

}  // namespace
}  // namespace ft
