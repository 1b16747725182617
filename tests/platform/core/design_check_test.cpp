// The design-table checker finds each kind of fault and only those: a table of small
// windows, each with the faults it must report.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/design_check.h"
#include "platform/core/design_table.h"

namespace ft {
namespace {

using Rows = std::function<void(design::Table&)>;

// One window to check. `what` labels the case and names its test, and `rows` fills the design
// table. `faults` is the exact list of messages expected, in order. `sizes` are the window's
// sizes: one 1000 by 1000 size unless a case gives others.
struct CheckCase {
    const char* what;
    Rows rows;
    std::vector<std::string> faults;
    std::vector<TwipsSize> sizes = {{1000, 1000}};
};
// Lets gtest print a failing case by its label instead of its bytes.
std::ostream& operator<<(std::ostream& os, const CheckCase& c) { return os << c.what; }

// Runs the case's rows on a fresh table and moves the controls into a window named frmTest, which
// is the prefix of every expected fault.
WindowDesign windowOf(const CheckCase& c) {
    design::Table t;
    c.rows(t);
    WindowDesign w;
    w.name = "frmTest";
    w.sizes = c.sizes;
    w.controls = t.take();
    return w;
}

class DesignCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DesignCheck, ReportsExactlyItsFaults) {
    // Comparing whole vectors fails on a missing fault, an extra one or a change of order.
    EXPECT_EQ(designFaults(windowOf(GetParam())), GetParam().faults);
}

const CheckCase kCases[] = {
    {"sound", [](design::Table& t) {
         t.frame("Frame1", "", 0, 0, 500, 500);
         t.label("Label1", "Frame1", 10, 10, 200, 100);
         t.label("Label2", "Frame1", 10, 110, 200, 100);  // touching is not covering
         // The button starts at x 500, where the frame ends, so the two only touch.
         t.button("cmdOK", "", 500, 0, 500, 300, "OK");
     }, {}},
    {"a name twice", [](design::Table& t) {
         t.label("Label1", "", 0, 0, 100, 100);
         t.label("Label1", "", 200, 0, 100, 100);
     }, {"frmTest: Label1 is named twice"}},
    {"no name", [](design::Table& t) { t.label("", "", 0, 0, 100, 100); }, {"frmTest: a control without a name"}},
    {"container missing", [](design::Table& t) { t.label("Label1", "Frame9", 0, 0, 100, 100); },
     {"frmTest: Label1 lies in Frame9, which does not exist"}},
    {"container after its control", [](design::Table& t) {
         t.label("Label1", "Frame1", 0, 0, 100, 100);
         t.frame("Frame1", "", 0, 0, 500, 500);
     }, {"frmTest: Label1 lies in Frame1, which comes after it"}},
    {"a label is no container", [](design::Table& t) {
         t.label("Label1", "", 0, 0, 500, 500);
         t.label("Label2", "Label1", 0, 0, 100, 100);
     }, {"frmTest: Label2 lies in Label1, which holds no controls"}},
    {"outside the window", [](design::Table& t) { t.label("Label1", "", 900, 0, 101, 100); },
     {"frmTest: Label1 lies outside the window"}},
    {"left of the window", [](design::Table& t) { t.label("Label1", "", -1, 0, 100, 100); },
     {"frmTest: Label1 lies outside the window"}},
    {"inside the window in one of its sizes", [](design::Table& t) {
         // Wide fits only the 1600 by 400 size, and High, reaching y 1500, fits only the 200 by
         // 1600 one. A control needs to fit just one size.
         t.label("Wide", "", 0, 0, 1500, 100);
         t.label("High", "", 0, 200, 100, 1300);
     }, {}, {{1600, 400}, {200, 1600}}},
    {"inside no size", [](design::Table& t) { t.label("Both", "", 0, 0, 1500, 1500); },
     {"frmTest: Both lies outside the window"}, {{1600, 400}, {200, 1600}}},
    {"outside its container", [](design::Table& t) {
         t.picture("pictA", "", 0, 0, 500, 500);
         // The label reaches x 550, past the picture's width of 500.
         t.label("Label1", "pictA", 450, 0, 100, 100);
     }, {"frmTest: Label1 lies outside pictA"}},
    {"inside a container the load widens", [](design::Table& t) {
         // A load width of 600 makes room for the label's right edge at 550.
         t.picture("pictA", "", 0, 0, 500, 500).loadWidth = 600;
         t.label("Label1", "pictA", 450, 0, 100, 100);
     }, {}},
    {"a line outside its container", [](design::Table& t) {
         t.frame("Frame1", "", 0, 0, 500, 500);
         // The line's far end at x 600 lies beyond the frame's 500.
         t.line("Line1", "Frame1", 100, 100, 600, 100, Rgb{});
     }, {"frmTest: Line1 lies outside Frame1"}},
    {"a line drawn backwards inside", [](design::Table& t) {
         t.frame("Frame1", "", 0, 0, 500, 500);
         // Endpoints given from bottom right to top left still count by their extent.
         t.line("Line1", "Frame1", 400, 400, 100, 100, Rgb{});
     }, {}},
    {"shown siblings overlap", [](design::Table& t) {
         t.label("Label1", "", 0, 0, 200, 200);
         // Label2 starts at 199, one twip inside Label1's range of 0 to 200 on both axes, which is
         // enough to overlap.
         t.label("Label2", "", 199, 199, 200, 200);
     }, {"frmTest: Label1 and Label2 overlap"}},
    {"overlap by design", [](design::Table& t) {
         t.label("Label1", "", 0, 0, 200, 200);
         // Naming Label1 on the button alone excuses the pair.
         t.button("cmdA", "", 100, 50, 50, 50, "A").mayOverlap = {"Label1"};
     }, {}},
    {"a hidden control may lie under another", [](design::Table& t) {
         t.label("Label1", "", 0, 0, 200, 200);
         t.label("Label2", "", 0, 0, 200, 200).visible = false;
     }, {}},
    {"controls of two containers do not meet", [](design::Table& t) {
         // Frame1 may overlap Frame2. The labels, which have the same box in each frame, are not
         // compared because they lie in different containers.
         t.frame("Frame1", "", 0, 0, 400, 400).mayOverlap = {"Frame2"};
         t.frame("Frame2", "", 100, 100, 400, 400);
         t.label("Label1", "Frame1", 0, 0, 200, 200);
         t.label("Label2", "Frame2", 0, 0, 200, 200);
     }, {}},
    {"overlap with a control that does not exist", [](design::Table& t) {
         t.label("Label1", "", 0, 0, 200, 200).mayOverlap = {"Label9"};
     }, {"frmTest: Label1 may overlap Label9, which does not exist"}},
    {"pages of a tabs control", [](design::Table& t) {
         // Two captions give pages 0 and 1. Label1 and Label2 share a box but not a page, and page
         // 2 is out of range.
         t.tabs("SSTab1", "", 0, 0, 800, 800, {"One", "Two"});
         t.label("Label1", "SSTab1", 0, 0, 200, 200).page = 0;
         t.label("Label2", "SSTab1", 0, 0, 200, 200).page = 1;  // another page: no overlap
         t.label("Label3", "SSTab1", 0, 0, 200, 200).page = 2;
     }, {"frmTest: Label3 lies on page 2 of SSTab1, which has none"}},
    {"a page of a frame", [](design::Table& t) {
         t.frame("Frame1", "", 0, 0, 800, 800);
         // A frame has no pages, so even page 1 is a fault.
         t.label("Label1", "Frame1", 0, 0, 200, 200).page = 1;
     }, {"frmTest: Label1 lies on page 1 of Frame1, which has none"}},
    {"a window without a size", [](design::Table&) {}, {"frmTest: the window has no size"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Faults, DesignCheck, ::testing::ValuesIn(kCases), [](const auto& p) {
    std::string n = p.param.what;
    // gtest test names allow only letters, digits and underscores, so "a name twice" becomes
    // a_name_twice. The cast keeps isalnum from getting a negative char.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
}  // namespace ft
