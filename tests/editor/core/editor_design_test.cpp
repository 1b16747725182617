#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/core/editor_design.h"
#include "editor/core/editor_fields.h"
#include "editor/core/editor_help.h"

namespace ft {
namespace {

struct Rect {
    int l, t, r, b;
};

Rect onWindow(const EditorControl& c) {
    Rect r{c.left, c.top, c.left + c.width, c.top + c.height};
    if (!c.parent.empty()) {
        const EditorControl* p = findEditorControl(c.parent);
        r.l += p->left;
        r.r += p->left;
        r.t += p->top;
        r.b += p->top;
    }
    return r;
}

bool overlap(const Rect& a, const Rect& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

TEST(EditorDesign, NamesAreUniqueAndContainersComeFirst) {
    std::set<std::string> seen;
    for (const EditorControl& c : frmDataInDesign()) {
        EXPECT_TRUE(seen.insert(c.name).second) << c.name;
        if (!c.parent.empty()) {
            EXPECT_TRUE(seen.count(c.parent)) << c.name;
        }
        EXPECT_GT(c.width, 0) << c.name;
        EXPECT_GT(c.height, 0) << c.name;
    }
}

TEST(EditorDesign, EveryControlLiesInsideTheEditWindow) {
    const int w = kEditWidth - kWindowFrameWidth, h = kEditHeight - kWindowFrameHeight;
    for (const EditorControl& c : frmDataInDesign()) {
        const Rect r = onWindow(c);
        EXPECT_TRUE(r.l >= 0 && r.t >= 0 && r.r <= w && r.b <= h) << c.name;
    }
}

// The small window shows the note, the four description rows and its two buttons, and
// nothing else that the mode leaves visible.
TEST(EditorDesign, TheSaveSelectedWindowHoldsOnlyItsControls) {
    const int w = kSaveSelectedWidth - kWindowFrameWidth, h = kSaveSelectedHeight - kWindowFrameHeight;
    const std::set<std::string> hiddenInThatMode = {"Frame1", "lblRizsa(0)", "lblRizsa(15)", "pictHideGLASS"};
    for (const EditorControl& c : frmDataInDesign()) {
        if (!c.parent.empty()) continue;
        const Rect r = onWindow(c);
        const bool inside = r.r <= w && r.b <= h;
        const bool touches = r.l < w && r.t < h;
        if (shownInSaveSelectedLayout(c.name)) {
            EXPECT_TRUE(inside) << c.name;
        } else if (!hiddenInThatMode.count(c.name)) {
            EXPECT_FALSE(touches) << c.name;
        }
    }
}

// Controls shown together never cover each other (the covers and the note excepted,
// which lie over what they hide).
TEST(EditorDesign, VisibleControlsDoNotOverlap) {
    std::vector<const EditorControl*> top;
    for (const EditorControl& c : frmDataInDesign())
        if (c.parent.empty() && c.visible) top.push_back(&c);
    for (std::size_t i = 0; i < top.size(); ++i)
        for (std::size_t j = i + 1; j < top.size(); ++j)
            EXPECT_FALSE(overlap(onWindow(*top[i]), onWindow(*top[j]))) << top[i]->name << " / " << top[j]->name;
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

}  // namespace
}  // namespace ft

namespace ft {
namespace {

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
