/*
 * Builds the drawing's DXF text in one string. Every value passes through Num, which turns a
 * finite double or float into the print form or keeps a fixed literal. Every entity method appends
 * code and value lines through pair, each line ended by CR LF. head must come first and tail last,
 * with the entity calls between them, because head opens the ENTITIES section that tail closes.
 * arialWidth is a separate measure that callers use to align texts.
 */
#include "sarvel/dxf/core/dxf_writer.h"

#include <cmath>
#include <cstdio>

#include "platform/core/number_format.h"

namespace ft::dxf {

namespace {

// Every entity started through entityStart, and the header's current layer, name this one layer.
constexpr const char* kLayer = "LAYER1";
constexpr const char* kLineType = "CONTINUOUS";
// Written as fixed text, not through Num, for both the start and the end width of each polyline.
constexpr const char* kPolylineWidth = "0.0061";

// A 16-bit value right-aligned in six characters ("     7").
std::string shortValue(int v) {
    char buf[16];
    // %6d pads to at least six characters and never cuts a longer value; the 16-byte buffer holds
    // any int with its sign.
    std::snprintf(buf, sizeof buf, "%6d", v);
    return buf;
}

// A blank stands in the sign's place for a non-negative value so digits line up with negatives,
// and a blank follows every number: "1.5" gives " 1.5 ", while "-2" marked negative gives "-2 ".
std::string printForm(const std::string& digits, bool negative) { return (negative ? "" : " ") + digits + " "; }

}  // namespace

std::string numberLine(double value) {
    // A NaN or an infinity throws DxfError and appends nothing, which ends the export.
    if (!std::isfinite(value)) throw DxfError("a drawing value is not a number");
    // -0.0 == 0 holds, so this stores +0 and the sign test then gives the blank form " 0 ".
    if (value == 0) value = 0;  // no "-0"
    return printForm(generalNumber(value), value < 0);
}

// Sums the advances and scales them by height over the capital height: "1.5" is 556+278+556 =
// 1390, so at height 2.5 the width is 1390/716*2.5, about 4.85.
double arialWidth(const std::string& text, double height) {
    // Advances in thousandths of the em; Arial's capitals stand 716 thousandths high.
    constexpr double kCapHeight = 716;
    double advance = 0;
    for (const char c : text) {
        switch (c) {
        case ' ':
        case '.':
        case ',': advance += 278; break;
        case '-': advance += 333; break;
        case '+': advance += 584; break;
        case 'E': advance += 667; break;
        default: advance += 556; break;
        }
    }
    return advance / kCapHeight * height;
}

// These converting constructors let a double or a literal stand wherever a Num is expected, as in
// Vertex braces; a literal keeps no sign blank and no trailing blank.
Num::Num(double value) : line_(numberLine(value)) {}
Num::Num(const char* fixedText) : line_(fixedText) {}

// Applies the same finiteness and negative-zero rules as numberLine but formats through
// generalSingle; it starts from the private default constructor and sets line_ directly.
Num Num::single(float value) {
    if (!std::isfinite(value)) throw DxfError("a drawing value is not a number");
    if (value == 0) value = 0;
    Num n;
    n.line_ = printForm(generalSingle(value), value < 0);
    return n;
}

// Callers pass codes already right-aligned in three characters ("  0", " 10"), and every line
// written here keeps that width.
void DxfWriter::pair(const char* code, const std::string& value) {
    out_ += code;
    out_ += "\r\n";
    out_ += value;
    out_ += "\r\n";
}

// VERTEX records also go through this, so each vertex carries the layer; SEQEND is written by pair
// alone.
void DxfWriter::entityStart(const char* name) {
    pair("  0", name);
    pair("  8", kLayer);
}

void DxfWriter::colourLine(int colour) { pair(" 62", shortValue(colour)); }

// The header fixes the extents at -20 to 300 on both axes, whatever is drawn. The VPORT table
// carries the count 2 but no entries, and ENTITIES is left open for the entity calls.
void DxfWriter::head() {
    pair("  0", "SECTION");
    pair("  2", "HEADER");
    pair("  9", "$ACADVER");
    pair("  1", "AC1006");
    pair("999", "'>>>>version number R10");
    pair("  9", "$CLAYER");
    pair("  8", kLayer);
    pair("  9", "$EXTMIN");
    pair(" 10", "-20");
    pair(" 20", "-20");
    pair("  9", "$EXTMAX");
    pair(" 10", "300");
    pair(" 20", "300");
    pair("  0", "ENDSEC");
    pair("  0", "SECTION");
    pair("  2", "TABLES");
    pair("  0", "TABLE");
    pair("  2", "VPORT");
    pair(" 70", shortValue(2));
    pair("  0", "ENDTAB");
    pair("  0", "ENDSEC");
    pair("  0", "SECTION");
    pair("  2", "ENTITIES");
}

void DxfWriter::tail() {
    pair("  0", "ENDSEC");
    pair("  0", "EOF");
}

// Line type and colour are written only when asked for, yet the order stays the same: layer, line
// type, colour, then coordinates.
void DxfWriter::line(const Vertex& from, const Vertex& to, std::optional<int> colour, bool continuous) {
    entityStart("LINE");
    if (continuous) pair("  6", kLineType);
    if (colour) colourLine(*colour);
    pair(" 10", from.x.line());
    pair(" 20", from.y.line());
    pair(" 11", to.x.line());
    pair(" 21", to.y.line());
}

void DxfWriter::text(int colour, const Vertex& at, const Num& height, const std::string& text) {
    entityStart("TEXT");
    colourLine(colour);
    pair(" 10", at.x.line());
    pair(" 20", at.y.line());
    pair(" 40", height.line());
    pair("  1", text);
}

// Code 66 with 1 announces the vertices that follow, each as its own VERTEX entity. An empty
// vector still writes the polyline's opening lines and SEQEND.
void DxfWriter::polyline(int colour, const std::vector<Vertex>& vertices) {
    entityStart("POLYLINE");
    pair("  6", kLineType);
    colourLine(colour);
    pair(" 66", shortValue(1));
    pair(" 40", kPolylineWidth);
    pair(" 41", kPolylineWidth);
    for (const Vertex& v : vertices) {
        entityStart("VERTEX");
        pair(" 10", v.x.line());
        pair(" 20", v.y.line());
    }
    pair("  0", "SEQEND");
}

// Corners go to codes 10 to 13 with their 20 to 23 partners in the order given; the X-Y markers
// pass top-left, top-right, bottom-left, bottom-right.
void DxfWriter::solid(int colour, const Vertex& c1, const Vertex& c2, const Vertex& c3, const Vertex& c4) {
    entityStart("SOLID");
    colourLine(colour);
    pair(" 10", c1.x.line());
    pair(" 20", c1.y.line());
    pair(" 11", c2.x.line());
    pair(" 21", c2.y.line());
    pair(" 12", c3.x.line());
    pair(" 22", c3.y.line());
    pair(" 13", c4.x.line());
    pair(" 23", c4.y.line());
}

}  // namespace ft::dxf
