/*
 * Checks RecordingSurface, a drawing surface that writes each call as one text line instead of
 * drawing pixels, while still keeping pen, scale and position state for its getters. The expected
 * logs are written out whole, so any change in word order, number form or colour word fails a
 * test. A refused scale is logged but leaves the state as it was, and clearing the log keeps the
 * state.
 */
#include "platform/core/recording_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ft {
namespace {

TEST(RecordingSurface, WritesOneLinePerCall) {
    RecordingSurface s(300, 220);
    s.setScale({0, 220, 300, -220});
    s.cls();
    s.setForeColor(QBColor(12));
    s.setDrawWidth(2);
    // Drawing with the current fore colour is logged as "fore" rather than as a colour word.
    s.lineFore(10, 20, 30, 40, BoxKind::Box);
    s.line(0, 0, 300, 0, BoxKind::Line, QBColor(0));
    // A colour outside the palette is written as &H and six hex digits in blue, green, red order:
    // (255, 192, 128) gives 80C0FF.
    s.line(1.5, 2.25, 3, 4, BoxKind::FilledBox, Rgb::fromRgb(255, 192, 128));
    s.circle(150, 110, 0.5, QBColor(13));
    s.arc(0, 0, 100, 0, 1.5707963267949);
    // Numbers use the general number form, so -1e-7 is logged as -1E-07.
    s.pset(-1e-7, 2);
    s.setDrawStyle(LineStyle::Dotted);
    s.setDrawMode(DrawMode::NotCopyPen);
    s.setDrawMode(DrawMode::MergeNotPen);
    s.setFont({"Times New Roman", 12, true, false, true});
    s.setCurrentXY(100, 200);
    s.printText("Age: 12.5 Ma");
    s.resetScale();

    const std::string expected =
        "scale 0 220 300 -220\n"
        "cls\n"
        "forecolor qb12\n"
        "drawwidth 2\n"
        "line 10 20 30 40 box fore\n"
        "line 0 0 300 0 line qb0\n"
        "line 1.5 2.25 3 4 fill &H80C0FF\n"
        "circle 150 110 0.5 qb13\n"
        "arc 0 0 100 0 1.5707963267949\n"
        "pset -1E-07 2\n"
        "drawstyle dotted\n"
        "drawmode notcopypen\n"
        "drawmode mergenotpen\n"
        "font \"Times New Roman\" 12 bold underline\n"
        "currentxy 100 200\n"
        "print \"Age: 12.5 Ma\"\n"
        "resetScale\n";
    EXPECT_EQ(s.text(), expected);
    EXPECT_EQ(s.lines().size(), 17u);
    EXPECT_EQ(s.lines().front(), "scale 0 220 300 -220");
}

TEST(RecordingSurface, KeepsStateForTheGetters) {
    RecordingSurface s(300, 220);
    EXPECT_EQ(s.foreColor(), QBColor(0));
    EXPECT_EQ(s.drawWidth(), 1);
    EXPECT_EQ(s.drawStyle(), LineStyle::Solid);
    EXPECT_EQ(s.drawMode(), DrawMode::CopyPen);

    s.setForeColor(QBColor(9));
    s.setDrawWidth(5);
    s.setDrawStyle(LineStyle::Dotted);
    s.setDrawMode(DrawMode::MergeNotPen);
    s.setScale({0, 220, 300, -220});
    s.setCurrentXY(7, 8);
    EXPECT_EQ(s.foreColor(), QBColor(9));
    EXPECT_EQ(s.drawWidth(), 5);
    EXPECT_EQ(s.drawStyle(), LineStyle::Dotted);
    EXPECT_EQ(s.drawMode(), DrawMode::MergeNotPen);
    EXPECT_TRUE(s.hasUserScale());
    EXPECT_DOUBLE_EQ(s.scale().top, 220);
    EXPECT_DOUBLE_EQ(s.scale().height, -220);
    EXPECT_DOUBLE_EQ(s.currentX(), 7);
    EXPECT_DOUBLE_EQ(s.currentY(), 8);

    s.resetScale();
    EXPECT_FALSE(s.hasUserScale());
    // With no user scale the unit is the twip: the 300 x 220 pixel box measures 4500 x 3300 at 15
    // twips per pixel.
    EXPECT_DOUBLE_EQ(s.scale().width, 4500);
    EXPECT_DOUBLE_EQ(s.scale().height, 3300);
}

TEST(RecordingSurface, RefusedScaleIsRecordedAndIgnored) {
    RecordingSurface s(100, 100);
    s.setScale({0, 10, 10, -10});
    // A zero width is refused: the line ends in "refused", and the earlier height of -10 stays in
    // force.
    s.setScale({0, 0, 0, 5});
    EXPECT_EQ(s.lines().back(), "scale 0 0 0 5 refused");
    EXPECT_DOUBLE_EQ(s.scale().height, -10);
}

TEST(RecordingSurface, ClearRecordingKeepsState) {
    RecordingSurface s;
    s.setDrawWidth(4);
    s.clearRecording();
    EXPECT_EQ(s.text(), "");
    EXPECT_TRUE(s.lines().empty());
    EXPECT_EQ(s.drawWidth(), 4);
}

struct ColorWordCase {
    Rgb color;
    const char* word;
};

class ColorWordTest : public ::testing::TestWithParam<ColorWordCase> {};

TEST_P(ColorWordTest, PaletteIndexOrHex) {
    // A colour that matches a palette entry gives qb and its index, whether it is built with
    // fromRgb or from a raw integer. Any other colour gives the &H form.
    EXPECT_EQ(RecordingSurface::colorWord(GetParam().color), GetParam().word);
}

const ColorWordCase kColorWords[] = {
    {Rgb::fromRgb(0, 0, 0), "qb0"},       {Rgb::fromRgb(255, 0, 255), "qb13"},
    {Rgb{0xFFFF00u}, "qb11"},             {Rgb::fromRgb(255, 192, 128), "&H80C0FF"},
    {Rgb::fromRgb(1, 2, 3), "&H030201"},  {Rgb::fromRgb(255, 255, 255), "qb15"},
};

INSTANTIATE_TEST_SUITE_P(Colors, ColorWordTest, ::testing::ValuesIn(kColorWords));

}  // namespace
}  // namespace ft
