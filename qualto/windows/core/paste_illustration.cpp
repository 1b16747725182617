/*
 * Draws a fixed example of the table layout the paste window expects, onto a surface with a 0..100
 * scale. It shows two columns of six rows, the first row tinted as the header and five sample data
 * rows below. Red pointers mark the first two rows, and notes about the columns follow.
 */
#include "qualto/windows/core/paste_illustration.h"

#include <string>

#include "platform/core/palette.h"

namespace ft::qto {

namespace {

// User units of the 0..100 scale. The grid spans x 14..74 and y 6..48.
constexpr double kLeft = 14, kTop = 6, kCellW = 30, kCellH = 7;
constexpr Rgb kGrid = QBColor(kGrey);
constexpr Rgb kFirstRow = Rgb::fromRgb(255, 255, 192);
constexpr Rgb kDataRows = Rgb::fromRgb(224, 255, 224);
constexpr Rgb kRowNoteRed = Rgb::fromRgb(192, 0, 0);  // darker than the palette's reds

void text(Surface& s, double x, double y, const std::string& t) {
    s.setCurrentXY(x, y);
    s.printText(t);
}

}  // namespace

void drawPasteIllustration(Surface& s) {
    s.setScale({0, 0, 100, 100});
    s.setFont({"Arial", 7, false, false, false});
    s.setForeColor(kInk);
    const char* const means[] = {"35.2", "41.7", "56.0", "62.3", "80.9"};
    const char* const errors[] = {"3.1", "4.0", "5.2", "4.8", "7.5"};
    for (int r = 0; r < 6; ++r) {
        const double y = kTop + r * kCellH;
        for (int c = 0; c < 2; ++c) {
            const double x = kLeft + c * kCellW;
            // Each cell is filled first and then outlined, so the grey border stays visible on top
            // of the fill.
            s.line(x, y, x + kCellW, y + kCellH, BoxKind::FilledBox, r == 0 ? kFirstRow : kDataRows);
            s.line(x, y, x + kCellW, y + kCellH, BoxKind::Box, kGrid);
        }
        // Data rows are numbered 1..5 at x = 4, left of the grid; the header row stays unnumbered.
        if (r > 0) text(s, 4, y + 1.5, std::to_string(r));
    }
    text(s, kLeft + 2, kTop + 1.5, "Sample ID");
    text(s, kLeft + kCellW + 2, kTop + 1.5, "comment");
    for (int r = 1; r <= 5; ++r) {
        text(s, kLeft + 2, kTop + r * kCellH + 1.5, means[r - 1]);
        text(s, kLeft + kCellW + 2, kTop + r * kCellH + 1.5, errors[r - 1]);
    }
    s.setForeColor(kRowNoteRed);
    text(s, kLeft + 2 * kCellW + 3, kTop + 1.5, "<- 1st row");
    text(s, kLeft + 2 * kCellW + 3, kTop + kCellH + 1.5, "<- 2nd row");
    s.setForeColor(kInk);
    // y = 6 + 6 * 7 + 1.5 = 49.5, just below the grid's sixth row.
    text(s, kLeft + 2, kTop + 6 * kCellH + 1.5, "Mean");
    text(s, kLeft + kCellW + 2, kTop + 6 * kCellH + 1.5, "Error");
    text(s, 4, 64, "Identification and comment may be");
    text(s, 4, 71, "empty, but must not contain commas.");
    text(s, 4, 81, "The error is obligatory and must be");
    text(s, 4, 88, "a positive number.");
}

}  // namespace ft::qto
