/*
 * Checks dxf::DxfWriter and dxf::Num, the low-level layer that turns values and entities into DXF
 * group-code lines. The tests pin down the fixed header and tail, the print form of numbers, and
 * the group order of LINE, TEXT, POLYLINE and SOLID entities. They also check that a non-finite
 * number is refused with DxfError, which the higher-level tests see as a drawing that cannot be
 * made.
 */
#include "sarvel/dxf/core/dxf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dxf_fixture.h"

namespace ft::dxftest {
namespace {

using dxf::Num;

TEST(DxfWriter, HeadAndTailAreTheFixedFrame) {
    dxf::DxfWriter w;
    w.head();
    w.tail();
    const Lines got = splitLines(w.content());
    // The header sets the current layer to LAYER1 and the extents to -20 to 300. The ENTITIES
    // section opens and closes with nothing between when head() and tail() are called back to
    // back.
    const Lines frame{"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1006", "999",
                      "'>>>>version number R10", "  9", "$CLAYER", "  8", "LAYER1", "  9", "$EXTMIN", " 10", "-20",
                      " 20", "-20", "  9", "$EXTMAX", " 10", "300", " 20", "300", "  0", "ENDSEC", "  0", "SECTION",
                      "  2", "TABLES", "  0", "TABLE", "  2", "VPORT", " 70", "     2", "  0", "ENDTAB", "  0",
                      "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"};
    EXPECT_EQ(got, frame);
    // Every line, the last one too, ends with CR LF.
    EXPECT_EQ(w.content().substr(w.content().size() - 5), "EOF\r\n");
}

struct NumberCase {
    double value;
    const char* line;
};
class DxfNumberLine : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DxfNumberLine, PrintForm) { EXPECT_EQ(Num(GetParam().value).line(), GetParam().line); }

// Numbers print with 15 significant digits. A sign column holds a space or a minus, and a trailing
// space follows. Negative zero prints as " 0 ", and very small values use the E-07 exponent form.
INSTANTIATE_TEST_SUITE_P(Values, DxfNumberLine,
                         ::testing::Values(NumberCase{150, " 150 "}, NumberCase{0, " 0 "}, NumberCase{-0.0, " 0 "},
                                           NumberCase{-1.5, "-1.5 "}, NumberCase{0.5, " 0.5 "},
                                           NumberCase{244.4, " 244.4 "}, NumberCase{200 / 2.6, " 76.9230769230769 "},
                                           NumberCase{400.0 / 3 + 150, " 283.333333333333 "},
                                           NumberCase{-1.0 / 3, "-0.333333333333333 "},
                                           NumberCase{1e-7, " 1E-07 "}));

TEST(DxfWriter, SinglePrecisionValuesHaveSevenDigits) {
    // Single precision keeps 7 digits: -2 × 600 / 55 - 4 gives -25.81818, the RhoS caption
    // position in the X-Y tests.
    EXPECT_EQ(Num::single(-2.0f * 600 / 55 - 4).line(), "-25.81818 ");
    EXPECT_EQ(Num::single(4.0f).line(), " 4 ");
}

// A Num built from text keeps the text with no sign column or trailing space.
TEST(DxfWriter, FixedTextsStandAsTheyAre) { EXPECT_EQ(Num("86.60254").line(), "86.60254"); }

TEST(DxfWriter, ANumberThatIsNotFiniteEndsTheDrawing) {
    // static_cast<void> discards the result, so the throw can only come from building the Num.
    EXPECT_THROW(static_cast<void>(Num(std::numeric_limits<double>::infinity())), dxf::DxfError);
    EXPECT_THROW(static_cast<void>(Num(std::nan(""))), dxf::DxfError);
}

TEST(DxfWriter, EntitiesInTheirGroupOrder) {
    dxf::DxfWriter w;
    // The first call passes text coordinates, colour 7 and true, so CONTINUOUS linetype and colour
    // groups are written. The second call omits these, so the LINE carries only layer and points.
    // The polyline writes 66 = 1 so that vertices follow, gives widths 0.0061, and ends with
    // SEQEND.
    w.line({"0", "0"}, {"0", "100"}, 7, true);
    w.line({1.0, 2.0}, {3.0, -4.0});
    w.text(3, {152.0, 150.0}, 4.0, "12");
    w.polyline(6, {{1.0, 2.0}, {3.0, 4.0}});
    w.solid(5, {1.0, 2.0}, {3.0, 2.0}, {1.0, 0.0}, {3.0, 0.0});
    const Lines expected{
        "  0", "LINE",     "  8", "LAYER1",   "  6", "CONTINUOUS", " 62", "     7", " 10", "0",   " 20", "0",
        " 11", "0",        " 21", "100",      "  0", "LINE",       "  8", "LAYER1", " 10", " 1 ", " 20", " 2 ",
        " 11", " 3 ",      " 21", "-4 ",      "  0", "TEXT",       "  8", "LAYER1", " 62", "     3", " 10",
        " 152 ", " 20",    " 150 ",           " 40", " 4 ",        "  1", "12",     "  0", "POLYLINE", "  8",
        "LAYER1", "  6",   "CONTINUOUS",      " 62", "     6",     " 66", "     1", " 40", "0.0061", " 41",
        "0.0061", "  0",   "VERTEX",          "  8", "LAYER1",     " 10", " 1 ",    " 20", " 2 ",    "  0",
        "VERTEX", "  8",   "LAYER1",          " 10", " 3 ",        " 20", " 4 ",    "  0", "SEQEND", "  0",
        "SOLID",  "  8",   "LAYER1",          " 62", "     5",     " 10", " 1 ",    " 20", " 2 ",    " 11",
        " 3 ",    " 21",   " 2 ",             " 12", " 1 ",        " 22", " 0 ",    " 13", " 3 ",    " 23",
        " 0 "};
    EXPECT_EQ(splitLines(w.content()), expected);
}

}  // namespace
}  // namespace ft::dxftest
