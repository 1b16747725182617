#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sarvel/editor/core/editor_design.h"
#include "grain_tools/core/editor_fields.h"
#include "grain_tools/core/editor_help.h"
#include "platform/core/design_check.h"

namespace ft {
namespace {

// The small window shows the note, the four description rows and its two buttons, and
// nothing else that the mode leaves visible: the other controls stay where they are,
// outside it.
TEST(EditorDesign, TheSaveSelectedWindowHoldsOnlyItsControls) {
    const WindowDesign& w = frmDataInDesign();
    ASSERT_EQ(w.sizes.size(), 2u);
    const TwipsSize small = w.sizes[1];
    EXPECT_EQ(small, (TwipsSize{5100, 2847}));
    EXPECT_EQ(w.sizes[0], (TwipsSize{12120, 6699}));
    const std::set<std::string> hiddenInThatMode = {"Frame1", "lblRizsa(0)", "lblRizsa(15)", "pictHideGLASS"};
    int inside = 0;
    for (const ControlDesign& c : w.controls) {
        if (!c.parent.empty()) continue;
        const bool fits = c.left + c.width <= small.width && c.top + c.height <= small.height;
        const bool touches = c.left < small.width && c.top < small.height;
        if (shownInSaveSelectedLayout(c.name)) {
            EXPECT_TRUE(fits) << c.name;
            ++inside;
        } else if (!hiddenInThatMode.count(c.name)) {
            EXPECT_FALSE(touches) << c.name;
        }
    }
    EXPECT_EQ(inside, 11);
}

TEST(EditorDesign, TheGridHasItsHeadingRowAndColumn) {
    const ControlDesign* g = frmDataInDesign().find("Grid1");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->rows, 301);
    EXPECT_EQ(g->cols, 14);
    int width = 0;
    for (int w : kGridColumnWidths) width += w;
    EXPECT_EQ(width, 6370);
}

TEST(EditorHelp, TheTextLinesUpItsKindsOfEntry) {
    const std::string t = editorHelpText();
    ASSERT_EQ(t.substr(0, 1), "\r");
    std::vector<std::string> lines;
    std::string line;
    for (char c : t.substr(1)) {
        if (c == '\r') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    EXPECT_TRUE(line.empty());  // every line ends with its carriage return
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "   Ns = number of spontaneous tracks    NUMBER");
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[16], "  columns! The program will not consider crystal data below a gap!");
    // The kind of entry begins at the 41st character (the micro sign is one character).
    for (int k : {0, 1, 2, 3, 4, 7, 8, 10, 11, 12, 13}) EXPECT_NE(lines[k].substr(40, 1), " ") << k;
    for (int k : {5, 6}) EXPECT_EQ(lines[k].substr(41, 6), "NUMBER") << k;  // two bytes for the micro sign
}

// The boxes whose texts go into the file between double quotes refuse that character.
TEST(EditorFields, TextRecordBoxesAreTheDescriptionsAndTheMineralName) {
    for (int i = 0; i < kHeaderBoxes; ++i) {
        const bool text = i <= 3 || i == 8 || i >= 10;
        EXPECT_EQ(isTextRecordBox(i), text) << i;
    }
    EXPECT_EQ(boxName(8), "txtInp(8)");
}

}  // namespace
}  // namespace ft
