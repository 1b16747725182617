// The settings editor's irradiation list: display lines built from the data, Accept
// and Modify with their messages, the full list.
#include <gtest/gtest.h>

#include "sarvel/settings_editor/core/frm_settings_design.h"
#include "sarvel/settings_editor/core/irradiation_list.h"
#include "tests/support/recording_controls.h"

namespace ft {
namespace {

using frmSettings::ListChange;

// Returns a recording window port that treats as known only the control names found in
// frmSettingsDesign.
RecordingControls<> settingsWindow() {
    RecordingControls<> port;
    port.knownControls = [](const std::string& name) { return frmSettingsDesign().find(name) != nullptr; };
    return port;
}

// Holds one settings record, the list tab built from it and a window port, which the handlers in
// each test share.
struct ListFixture {
    Settings_Record s;
    frmSettings::IrradiationTab tab;
    RecordingControls<> w = settingsWindow();

    // Irr_Last is raised before each write, so the record starts at -1. The two default entries
    // end at Irr_Last 1, with "AB" at index 0 and "IRR 2" at index 1.
    explicit ListFixture(std::vector<std::pair<std::string, double>> entries = {{"AB", 1234}, {"IRR 2", 5210.5}}) {
        for (const auto& [code, nd] : entries) {
            ++s.Irr_Last;
            s.Irr_Code[static_cast<std::size_t>(s.Irr_Last)] = code;
            s.Irr_Nd[static_cast<std::size_t>(s.Irr_Last)] = nd;
        }
        // The tab's display lines are built from the record once, on construction.
        frmSettings::fillList(s, tab);
    }
    // Types both boxes as a user would and presses Accept. The returned change says whether a line
    // was appended or replaced, and at which index.
    ListChange accept(const std::string& code, const std::string& nd) {
        w.captions["txtIrrad"] = code;
        w.captions["txtND"] = nd;
        return frmSettings::cmdAccept_Click(s, w, tab);
    }
};

// The code is padded on the right and the Nd on the left so both fit an 18-character line. "AB"
// plus 12 blanks plus "1234" gives 2 + 12 + 4 = 18; "IRR-2021" plus 5 blanks plus "52105" gives 8
// + 5 + 5.
TEST(IrradiationLines, CodeLeftNdRightIn18Characters) {
    struct Case {
        std::string code, nd, line;
    };
    const Case cases[] = {
        {"AB", "1234", "AB            1234"},
        {"IRR-2021", "52105", "IRR-2021     52105"},
        {"A B", "12.5", "A B           12.5"},
        // Longer than the columns: kept whole, one blank between.
        {"IRRADIATION-7", "123456.5", "IRRADIATION-7 123456.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frmSettings::irradiationLine(c.code, c.nd), c.line);
        // The fixed width holds only for codes of at most 8 and Nd texts of at most 5 characters.
        // Longer cases are checked for their text alone.
        if (c.code.size() <= 8 && c.nd.size() <= 5) {
            EXPECT_EQ(c.line.size(), 18u);
        }
    }
}

TEST(IrradiationList, FillsFromTheSettingsWithPlainNumbers) {
    ListFixture f;
    // The Nd 1234 is written without decimals and 5210.5 with one decimal; "IRR 2" keeps its inner
    // blank.
    EXPECT_EQ(f.tab.Irr_Lines, (std::vector<std::string>{"AB            1234", "IRR 2       5210.5"}));
}

TEST(IrradiationList, AcceptAppendsAndChangesTheListAtOnce) {
    ListFixture f;
    const ListChange c = f.accept("ab", "12.5");  // case-sensitive: ab is not AB
    EXPECT_TRUE(f.w.messages.empty());
    EXPECT_EQ(c.kind, ListChange::Kind::Append);
    // The new line goes at index 2, the new Irr_Last, right after the two existing entries.
    EXPECT_EQ(c.index, 2);
    EXPECT_EQ(c.line, "ab            12.5");
    EXPECT_EQ(f.s.Irr_Last, 2);
    EXPECT_EQ(f.s.Irr_Code[2], "ab");
    EXPECT_EQ(f.s.Irr_Nd[2], 12.5);
    // A successful Accept empties both boxes, moves the focus to the code box, hides Accept and
    // sets the label back to new input.
    EXPECT_EQ(f.w.caption("txtIrrad"), "");
    EXPECT_EQ(f.w.caption("txtND"), "");
    EXPECT_EQ(f.w.focused, "txtIrrad");
    EXPECT_FALSE(f.w.visible.at("cmdAccept"));
    EXPECT_EQ(f.w.caption("lblND(0)"), "N E W   I N P U T");
    // The earlier entries stay exactly as they were: codes with blanks too.
    EXPECT_EQ(f.s.Irr_Code[1], "IRR 2");
    EXPECT_EQ(f.s.Irr_Nd[1], 5210.5);
}

TEST(IrradiationList, RefusedEntriesLeaveTheListUnchanged) {
    struct Case {
        std::string code, nd;
        const char* message;
        const char* emptied;
    };
    const Case cases[] = {
        {"AB", "100", "The entered irradiation code already exist!", "txtIrrad"},
        {"IRR 2", "100", "The entered irradiation code already exist!", "txtIrrad"},
        {"NEW", "", "Enter a numeric ND value, please.", "txtND"},
        {"NEW", "12a", "Enter a numeric ND value, please.", "txtND"},
        {"Q\"1", "100", "A double quote (\") cannot be stored in the settings file. Please use another character.",
         "txtIrrad"},
    };
    for (const auto& c : cases) {
        ListFixture f;
        // Each case starts from a fresh two-entry fixture. A refusal returns Kind::None with one
        // message, and empties and focuses only the box at fault: the code box for duplicates and
        // quotes, the Nd box for a missing or non-numeric number.
        EXPECT_EQ(f.accept(c.code, c.nd).kind, ListChange::Kind::None);
        ASSERT_EQ(f.w.messages.size(), 1u);
        EXPECT_EQ(f.w.messages[0].text, c.message);
        EXPECT_EQ(f.w.messages[0].title, std::nullopt);  // the program's name
        EXPECT_EQ(f.w.caption(c.emptied), "");
        EXPECT_EQ(f.w.focused, c.emptied);
        EXPECT_EQ(f.s.Irr_Last, 1);
    }
}

TEST(IrradiationList, ModifyKeepsTheCodeAndReplacesTheNdInPlace) {
    ListFixture f({{"AB", 1234}, {"IRR 2", 5210.5}, {"LONGCODE", 100000.25}});
    // Modify on entry 1 turns the mode on and locks the list, the code box and the Modify button.
    // It loads IRR 2 and 5210.5 into the boxes and puts the focus on the Nd.
    frmSettings::cmdModify_Click(f.s, f.w, f.tab, 1);
    EXPECT_TRUE(f.s.Irr_Modify);
    EXPECT_EQ(f.w.caption("lblND(0)"), "M O D I F Y   ND");
    EXPECT_FALSE(f.w.enabled.at("lstIrr"));
    EXPECT_FALSE(f.w.enabled.at("txtIrrad"));
    EXPECT_FALSE(f.w.enabled.at("cmdModify"));
    EXPECT_EQ(f.w.caption("txtIrrad"), "IRR 2");
    EXPECT_EQ(f.w.caption("txtND"), "5210.5");
    EXPECT_EQ(f.w.focused, "txtND");

    // The code box still holds the code, which would be a duplicate: modify does not ask.
    f.w.captions["txtND"] = "6000";
    // In modify mode Accept replaces entry 1 in place and keeps Irr_Last at 2. "IRR 2" plus 9
    // blanks plus "6000" gives 18. It then leaves the mode and unlocks the list and the code box.
    const ListChange c = frmSettings::cmdAccept_Click(f.s, f.w, f.tab);
    EXPECT_TRUE(f.w.messages.empty());
    EXPECT_EQ(c.kind, ListChange::Kind::Replace);
    EXPECT_EQ(c.index, 1);
    EXPECT_EQ(c.line, "IRR 2         6000");
    EXPECT_EQ(f.s.Irr_Last, 2);
    EXPECT_EQ(f.s.Irr_Code[1], "IRR 2");
    EXPECT_EQ(f.s.Irr_Nd[1], 6000);
    EXPECT_FALSE(f.s.Irr_Modify);
    EXPECT_TRUE(f.w.enabled.at("lstIrr"));
    EXPECT_TRUE(f.w.enabled.at("txtIrrad"));
    // The long entry was never read back from its line.
    EXPECT_EQ(f.s.Irr_Code[2], "LONGCODE");
    EXPECT_EQ(f.s.Irr_Nd[2], 100000.25);
}

TEST(IrradiationList, AWindowClosedWhileModifyingReopensInNewInput) {
    ListFixture f;
    // Modify starts on entry 0, and the window is then left without pressing Accept.
    frmSettings::cmdModify_Click(f.s, f.w, f.tab, 0);
    ASSERT_TRUE(f.s.Irr_Modify);
    // Cancel, then the window is loaded again.
    frmSettings::IrradiationTab fresh;
    // Filling a new tab from the same record clears Irr_Modify, so the reopened window is back in
    // new-input mode.
    frmSettings::fillList(f.s, fresh);
    EXPECT_FALSE(f.s.Irr_Modify);
    auto w = settingsWindow();
    w.captions["txtIrrad"] = "NEW";
    w.captions["txtND"] = "77";
    // Accept now appends at index 2 instead of replacing entry 0, whose code and Nd stay as they
    // were.
    EXPECT_EQ(frmSettings::cmdAccept_Click(f.s, w, fresh).kind, ListChange::Kind::Append);
    EXPECT_EQ(f.s.Irr_Code[0], "AB");
    EXPECT_EQ(f.s.Irr_Nd[0], 1234);
    EXPECT_EQ(f.s.Irr_Code[2], "NEW");
}

TEST(IrradiationList, AFullListRefusesANewEntry) {
    // With an empty list Irr_Last starts at -1, so the appends below reach index 300, which the
    // message counts as 301 entries.
    ListFixture f(std::vector<std::pair<std::string, double>>{});
    for (int i = 0; i < kMaxIrradiations; ++i) {
        ASSERT_EQ(f.accept("C" + std::to_string(i), "100").kind, ListChange::Kind::Append) << i;
    }
    EXPECT_EQ(f.s.Irr_Last, 300);
    EXPECT_TRUE(f.w.messages.empty());
    // One more code is refused with the full-list message, and the count does not change.
    EXPECT_EQ(f.accept("C301", "100").kind, ListChange::Kind::None);
    ASSERT_EQ(f.w.messages.size(), 1u);
    EXPECT_EQ(f.w.messages[0].text, "The irradiation list is full: it holds at most 301 irradiations.");
    EXPECT_EQ(f.s.Irr_Last, 300);
    // Modifying an entry of a full list still works.
    frmSettings::cmdModify_Click(f.s, f.w, f.tab, 300);
    f.w.captions["txtND"] = "7";
    EXPECT_EQ(frmSettings::cmdAccept_Click(f.s, f.w, f.tab).kind, ListChange::Kind::Replace);
    EXPECT_EQ(f.s.Irr_Nd[300], 7);
}

TEST(IrradiationList, SmallHandlersSetTheButtons) {
    auto w = settingsWindow();
    // With an empty code box, Accept is shown but disabled; any text enables it.
    frmSettings::txtIrrad_Change(w);
    EXPECT_TRUE(w.visible.at("cmdAccept"));
    EXPECT_FALSE(w.enabled.at("cmdAccept"));
    w.captions["txtIrrad"] = "X";
    frmSettings::txtIrrad_Change(w);
    EXPECT_TRUE(w.enabled.at("cmdAccept"));
    // Choosing a line of the list enables Modify.
    frmSettings::lstIrr_Click(w);
    EXPECT_TRUE(w.enabled.at("cmdModify"));
    w.captions["lblND(0)"] = "M O D I F Y   ND";
    // Clicking the code box while the label shows the modify caption disables Modify and restores
    // the new-input caption.
    frmSettings::txtIrrad_Click(w);
    EXPECT_FALSE(w.enabled.at("cmdModify"));
    EXPECT_EQ(w.caption("lblND(0)"), "N E W   I N P U T");
}

}  // namespace
}  // namespace ft
