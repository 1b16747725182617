// The menu bar's tree and the availability of every item through a data set's life:
// each case walks from the window's creation through loads and closes, and compares
// the whole menu bar with the disabled names worked out by hand from the state table.
#include "qualto/data/core/menu_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "qualto/data/core/menu_tree.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

using Names = std::set<std::string>;

// Copies disabledNames() into a set, so the comparisons ignore the order of the names and any
// repeats.
Names disabled(const MenuStates& m) {
    const auto off = m.disabledNames();
    return Names(off.begin(), off.end());
}

// Never available, whatever happens.
const Names kAlwaysOff = {"mnuExportItem(1)", "mnuExportIten(2)", "mnuSettingItem(1)", "mnuHelpItem(4)",
                          "mnuEditItem(5)"};

// Every expected set starts from kAlwaysOff. Names given here that are already in it collapse,
// since a set keeps one copy of each.
Names with(Names extra) {
    Names out = kAlwaysOff;
    out.insert(extra.begin(), extra.end());
    return out;
}

// Disabled set with no data set open, both at the window's creation and after a close. It holds
// file items 2 and 5, edit items 0 to 4, the whole Calculations menu and mnuCalcItem(3).
const Names kEmpty = with({"mnuFileItem(2)", "mnuFileItem(5)", "mnuEditItem(0)", "mnuEditItem(1)", "mnuEditItem(2)",
                           "mnuEditItem(3)", "mnuEditItem(4)", "mnuCalc", "mnuCalcItem(3)"});
// Disabled set while a data set is loaded. Opening, importing and pasting are off, the other edit
// items and mnuCalc come on, and mnuEditItem(4) and mnuCalcItem(3) stay off.
const Names kLoaded = with({"mnuFileItem(1)", "mnuFileItem(4)", "mnuEditPaste", "mnuEditItem(4)", "mnuCalcItem(3)"});

// One walk from the window's creation. name becomes the test's suffix, walk changes the states,
// and disabledNames is the whole expected disabled set, kAlwaysOff included.
struct StateCase {
    const char* name;
    std::function<void(MenuStates&)> walk;  // from the state after the window's creation
    Names disabledNames;
};

class QtoMenuDataStates : public ::testing::TestWithParam<StateCase> {};

// Compares whole sets, so a wrong state anywhere in the bar fails the case, not only a wrong state
// among the items a moment touches.
TEST_P(QtoMenuDataStates, EveryItemAsWorkedOut) {
    MenuStates m = menusAfterWindowCreated();
    GetParam().walk(m);
    EXPECT_EQ(disabled(m), GetParam().disabledNames);
}

// Applies each moment's switches in the order given. A moment's switches list only some names, and
// the others keep what they had, so Loaded, Closed, Loaded ends like a single load.
void walk(MenuStates& m, std::initializer_list<MenuMoment> moments) {
    for (MenuMoment x : moments) m.apply(menuSwitches(x));
}

// Created and Closed expect the same kEmpty set, so a close must undo every switch the load made.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, QtoMenuDataStates,
    ::testing::Values(
        StateCase{"Created", [](MenuStates&) {}, kEmpty},
        StateCase{"Loaded", [](MenuStates& m) { walk(m, {MenuMoment::DataLoaded}); }, kLoaded},
        StateCase{"Closed", [](MenuStates& m) { walk(m, {MenuMoment::DataLoaded, MenuMoment::DataClosed}); }, kEmpty},
        StateCase{"LoadedAgain",
                  [](MenuStates& m) { walk(m, {MenuMoment::DataLoaded, MenuMoment::DataClosed, MenuMoment::DataLoaded}); },
                  kLoaded},
        // The user spectrum's item follows the options dialog and survives loads and closes.
        StateCase{"SpectrumShownThenLoaded",
                  [](MenuStates& m) {
                      // Confirming the options with the spectrum shown enables mnuEditItem(4)
                      // before any load. The load's switches leave it alone, so the expected set
                      // is kLoaded without that item.
                      m.apply(optionsConfirmedSwitches(true));
                      walk(m, {MenuMoment::DataLoaded});
                  },
                  with({"mnuFileItem(1)", "mnuFileItem(4)", "mnuEditPaste", "mnuCalcItem(3)"})},
        StateCase{"SpectrumShownThenClosed",
                  [](MenuStates& m) {
                      // Here the spectrum is switched on while data is loaded, and the close
                      // leaves it on, so the expected set is kEmpty without mnuEditItem(4).
                      walk(m, {MenuMoment::DataLoaded});
                      m.apply(optionsConfirmedSwitches(true));
                      walk(m, {MenuMoment::DataClosed});
                  },
                  with({"mnuFileItem(2)", "mnuFileItem(5)", "mnuEditItem(0)", "mnuEditItem(1)", "mnuEditItem(2)",
                        "mnuEditItem(3)", "mnuCalc", "mnuCalcItem(3)"})}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(QtoMenuTree, MenusInBarOrderWithTheirCaptions) {
    std::vector<std::string> names, captions;
    for (const MenuDef& m : qtoMenuTree()) {
        names.push_back(m.name);
        captions.push_back(m.caption);
    }
    // The bar's five menus come first, then mnuImport and mnuExport with empty captions. Those two
    // open from the File items checked by openerOf below.
    EXPECT_EQ(names, (std::vector<std::string>{"mnuFile", "mnuEdit", "mnuCalc", "mnuSettings", "mnuHelp", "mnuImport",
                                                "mnuExport"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"&File", "&Edit", "&Calculations", "&Settings", "&Help", "", ""}));
}

struct ItemCase {
    const char* name;
    const char* caption;
    const char* menu;
};

class QtoMenuItems : public ::testing::TestWithParam<ItemCase> {};

// The assertion stops the case before item is dereferenced. menuOf is looked up by name alone, so
// it must agree with findMenuItem on the item's place.
TEST_P(QtoMenuItems, CaptionAndPlace) {
    const MenuItemDef* item = findMenuItem(GetParam().name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->caption, GetParam().caption);
    EXPECT_EQ(menuOf(GetParam().name), GetParam().menu);
}

// Captions are compared character for character, leading spaces included, as mnuCalcItem(3) shows.
INSTANTIATE_TEST_SUITE_P(
    Captions, QtoMenuItems,
    ::testing::Values(ItemCase{"mnuFileItem(1)", "&Open", "mnuFile"}, ItemCase{"mnuFileItem(2)", "&Close", "mnuFile"},
                      ItemCase{"mnuFileItem(3)", "-", "mnuFile"}, ItemCase{"mnuFileItem(4)", "&Import", "mnuFile"},
                      ItemCase{"mnuFileItem(5)", "&Export", "mnuFile"}, ItemCase{"mnuFileItem(7)", "E&xit", "mnuFile"},
                      ItemCase{"mnuImportItem(1)", "&Grain-Age file", "mnuImport"},
                      ItemCase{"mnuImportItem(2)", "&Yale format data file", "mnuImport"},
                      ItemCase{"mnuImportItem(3)", "&MacTrack format data file", "mnuImport"},
                      ItemCase{"mnuExportItem(1)", "Table file (comma delimited records)", "mnuExport"},
                      ItemCase{"mnuExportIten(2)", "AutoCad-format DXF file (vector graphics)", "mnuExport"},
                      ItemCase{"mnuEditPaste", "&Paste Data Table from the Clipboard", "mnuEdit"},
                      ItemCase{"mnuEditItem(0)", "Show Raw &Data", "mnuEdit"},
                      ItemCase{"mnuEditItem(3)", "Dump Cummulative &Diagram to Clipboard", "mnuEdit"},
                      ItemCase{"mnuEditItem(4)", "Dump User Defined Age &Spectrum to Clopboard", "mnuEdit"},
                      ItemCase{"mnuEditItem(5)", "&Reject Crystals", "mnuEdit"},
                      ItemCase{"mnuCalcItem(3)", "     Two Components - &Mapping", "mnuCalc"},
                      ItemCase{"mnuCalcItem(4)", "Three &Components", "mnuCalc"},
                      ItemCase{"mnuSettingItem(2)", "&Options", "mnuSettings"},
                      ItemCase{"mnuHelpItem(4)", "&Algorithms Used", "mnuHelp"},
                      ItemCase{"mnuHelpItem(9)", "-", "mnuHelp"}, ItemCase{"mnuHelpItem(10)", "&About", "mnuHelp"}),
    [](const auto& c) {
        // Test names allow only letters, digits and underscores, so the brackets are dropped:
        // mnuFileItem(1) becomes mnuFileItem1 and mnuHelpItem(10) becomes mnuHelpItem10.
        std::string n;
        for (char ch : std::string(c.param.name))
            if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
        return n;
    });

TEST(QtoMenuTree, SubmenusOpenFromTheFileMenu) {
    // openerOf gives the File item that opens a submenu, and an empty string for a menu of the
    // bar.
    EXPECT_EQ(openerOf("mnuImport"), "mnuFileItem(4)");
    EXPECT_EQ(openerOf("mnuExport"), "mnuFileItem(5)");
    EXPECT_EQ(openerOf("mnuFile"), "");
    EXPECT_EQ(findMenuItem("mnuHelpItem(7)"), nullptr);  // indexes 7 and 8 are not used
    // File items are numbered from 1, so index 0 finds nothing.
    EXPECT_EQ(findMenuItem("mnuFileItem(0)"), nullptr);
}

// An item counts as reachable only when its menu is enabled, the item is not hidden and the item
// is enabled itself. Submenu items also need their opening File item enabled.
TEST(QtoMenuStates, ReachableOnlyThroughEnabledMenus) {
    MenuStates m = menusAfterWindowCreated();
    EXPECT_TRUE(m.reachable("mnuImportItem(1)"));
    EXPECT_FALSE(m.reachable("mnuCalcItem(1)"));  // the Calculations menu is off
    EXPECT_FALSE(m.reachable("mnuEditItem(5)"));  // hidden
    m.apply(menuSwitches(MenuMoment::DataLoaded));
    EXPECT_FALSE(m.reachable("mnuImportItem(1)"));  // Import is off
    EXPECT_TRUE(m.reachable("mnuCalcItem(1)"));
    EXPECT_FALSE(m.reachable("mnuExportItem(1)"));  // Export opens, its items never
}

// Each switch of the DataLoaded set reaches the port as one enabled call, 1 for on and 0 for off,
// in the set's order. These ten names are the whole set, so items outside it, such as
// mnuEditItem(4), get no call.
TEST(QtoMenuStates, AppliedToTheWindowInColumnOrder) {
    RecordingQtoPort port;
    applyMenuSwitches(port, menuSwitches(MenuMoment::DataLoaded));
    EXPECT_EQ(port.calls, (std::vector<std::string>{
                              "enabled mnuFileItem(1)=0", "enabled mnuFileItem(2)=1", "enabled mnuFileItem(4)=0",
                              "enabled mnuFileItem(5)=1", "enabled mnuEditPaste=0", "enabled mnuEditItem(0)=1",
                              "enabled mnuEditItem(1)=1", "enabled mnuEditItem(2)=1", "enabled mnuEditItem(3)=1",
                              "enabled mnuCalc=1"}));
}

}  // namespace
}  // namespace ft::qto

namespace ft::qto {
namespace {

// designMenuSwitches must list exactly switchableMenuNames in the same order, and any item marked
// alwaysDisabled must start off.
TEST(QtoMenuDesign, EverySwitchableNameInTreeOrder) {
    std::vector<std::string> names;
    for (const auto& [name, on] : designMenuSwitches()) names.push_back(name);
    EXPECT_EQ(names, switchableMenuNames());
    for (const auto& [name, on] : designMenuSwitches()) {
        if (const MenuItemDef* item = findMenuItem(name); item && item->alwaysDisabled) {
            EXPECT_FALSE(on) << name;
        }
    }
    const MenuSwitches design = designMenuSwitches();
    // Only the Calculations menu starts disabled among the menus of the bar.
    for (const char* menu : {"mnuFile", "mnuEdit", "mnuSettings", "mnuHelp"})
        EXPECT_TRUE(std::count(design.begin(), design.end(), std::pair<std::string, bool>{menu, true})) << menu;
    EXPECT_TRUE(std::count(design.begin(), design.end(), std::pair<std::string, bool>{"mnuCalc", false}));
}

// menuBarTree must match qtoMenuTree menu by menu and item by item in names, captions, topLevel,
// submenu links and hidden flags, with equal sizes asserted before indexing.
TEST(QtoMenuDesign, BarTreeKeepsNamesCaptionsSubmenusAndHiddenItems) {
    const std::vector<ft::MenuDef> bar = menuBarTree();
    ASSERT_EQ(bar.size(), qtoMenuTree().size());
    for (std::size_t m = 0; m < bar.size(); ++m) {
        const MenuDef& def = qtoMenuTree()[m];
        EXPECT_EQ(bar[m].name, def.name);
        EXPECT_EQ(bar[m].caption, def.caption);
        EXPECT_EQ(bar[m].topLevel, def.topLevel);
        ASSERT_EQ(bar[m].items.size(), def.items.size());
        for (std::size_t i = 0; i < def.items.size(); ++i) {
            EXPECT_EQ(bar[m].items[i].name, def.items[i].name);
            EXPECT_EQ(bar[m].items[i].caption, def.items[i].caption);
            EXPECT_EQ(bar[m].items[i].submenu, def.items[i].submenu);
            EXPECT_EQ(bar[m].items[i].hidden, def.items[i].hidden);
        }
    }
}

}  // namespace
}  // namespace ft::qto
