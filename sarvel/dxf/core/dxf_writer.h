#pragma once
// The drawing file's text (DXF of Release 10), built in memory: one method per entity,
// each writing its group-code lines and value lines in the fixed order, every line
// ended by CR LF. The export writes the whole text to disk only when it is complete.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/command_failure.h"

namespace ft::dxf {

// A failure that ends the export (a zero scale, an empty count axis, a value that is
// not a number); the export shows its own message.
using DxfError = CommandFailure;

// One value line: a computed number in the print form (general form, up to 15
// significant digits, a point, one space before a non-negative value and one after),
// or a fixed text written as it stands ("86.60254").
class Num {
public:
    Num(double value);          // NOLINT: a computed number
    Num(const char* fixedText);  // NOLINT: a fixed literal
    // A single-precision value: up to 7 significant digits.
    static Num single(float value);
    const std::string& line() const { return line_; }

private:
    Num() = default;
    std::string line_;
};

// A computed value must be a finite number; anything else ends the export.
std::string numberLine(double value);
// The width of a text line drawn at the given height in Arial, the font the drawing's
// texts are aligned for (the height being the capital height): digits, blanks, signs,
// points and exponents at their Arial advances, anything else as wide as a digit.
double arialWidth(const std::string& text, double height);

struct Vertex {
    Num x, y;
};

// Colour numbers: 1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta, 7 white/black.
inline constexpr int kRed = 1, kYellow = 2, kGreen = 3, kCyan = 4, kBlue = 5, kMagenta = 6, kWhite = 7;

class DxfWriter {
public:
    // The header section, the empty viewport table and the start of the entities.
    void head();
    // The end of the entities and of the file.
    void tail();

    // LINE; the line type "CONTINUOUS" and the colour only where asked for.
    void line(const Vertex& from, const Vertex& to, std::optional<int> colour = std::nullopt,
              bool continuous = false);
    // TEXT: its point is the left end of the text's base line.
    void text(int colour, const Vertex& at, const Num& height, const std::string& text);
    // POLYLINE of width 0.0061, its vertices, SEQEND (without a layer).
    void polyline(int colour, const std::vector<Vertex>& vertices);
    // SOLID with four corners in the given order.
    void solid(int colour, const Vertex& c1, const Vertex& c2, const Vertex& c3, const Vertex& c4);

    const std::string& content() const { return out_; }

private:
    void pair(const char* code, const std::string& value);
    void entityStart(const char* name);
    void colourLine(int colour);
    std::string out_;
};

}  // namespace ft::dxf
