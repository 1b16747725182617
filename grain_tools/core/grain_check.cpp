#include "grain_tools/core/grain_check.h"

#include <cmath>

#include "platform/core/number_format.h"

namespace ft {

namespace {

constexpr int kLeft = 120, kTop = 120, kRow = 300, kCaptionWidth = 1020, kValueWidth = 840, kColumn = 1920;
constexpr int kLabelHeight = 240;

// Rows of (caption index, value index) pairs of four columns; the last row of the
// layout takes a wide value.
struct Pair {
    int caption, value;
};

GrainCheckLayout pairsLayout(std::string name, std::string caption, const std::array<const char*, 15>& captions,
                             const std::vector<std::vector<Pair>>& rows, Pair wide, bool wideFirst) {
    GrainCheckLayout l;
    l.name = std::move(name);
    l.caption = std::move(caption);
    int row = 0;
    auto place = [&](Pair p, int column, int r, int valueWidth) {
        const int left = kLeft + column * kColumn, top = kTop + r * kRow;
        l.captions.push_back({p.caption, captions[static_cast<size_t>(p.caption)], left, top, kCaptionWidth, kLabelHeight});
        l.values.push_back({p.value, "", left + kCaptionWidth, top, valueWidth, kLabelHeight});
    };
    if (wideFirst) {
        place(wide, 0, row++, 3 * kColumn);
    }
    for (const auto& r : rows) {
        for (size_t c = 0; c < r.size(); ++c) place(r[c], static_cast<int>(c), row, kValueWidth);
        ++row;
    }
    if (!wideFirst) place(wide, 0, row++, 3 * kColumn);
    l.width = 4 * kColumn + 1200;
    l.height = kTop + row * kRow + 600;
    l.closeLeft = l.width - 1080, l.closeTop = kTop, l.closeWidth = 960, l.closeHeight = 360;
    return l;
}

}  // namespace

std::string shapeName(const std::string& code) {
    if (code == "E") return "Euhedral";
    if (code == "S") return "Subhedral";
    if (code == "A") return "Ahedral";
    if (code == "R") return "Rounded";
    return {};
}

std::array<std::string, 15> crystalCheckTexts(const GrainCheckValues& g) {
    std::array<std::string, 15> t;
    t[0] = std::to_string(g.id);
    t[1] = generalNumber(std::floor(g.ns));
    t[2] = generalNumber(g.ni);
    t[3] = formatPattern(g.area, "0.0");
    t[4] = formatPattern(g.uranium, "0.0");
    t[5] = "  " + formatPattern(g.age, "0.0") + "  \xC2\xB1  " + formatPattern(g.ageError, "0.0") + " Ma  ";
    t[6] = g.cl.toText();
    t[7] = g.f.toText();
    t[8] = g.dpar.toText();
    t[9] = g.length.toText();
    t[10] = shapeName(g.shape.toText());
    t[11] = g.goodness.toText();
    t[12] = g.comment.toText();
    t[13] = g.zoning.toText();
    t[14] = g.colour.toText();
    return t;
}

const GrainCheckLayout& xyPointCheckLayout() {
    static const GrainCheckLayout l = [] {
        GrainCheckLayout x = pairsLayout(
        "frmXYCheck", "XY point check",
        {"Id. no.", "Ns", "Ni", "Area", "Uranium", "Age:", "Shape", "Lenght", "Dpar", "Fluorine", "Chlorine",
         "Goodness", "Comment", "Colour", "Zoning"},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{4, 4}, {6, 10}, {7, 9}, {8, 8}}, {{9, 7}, {10, 6}, {11, 11}, {12, 12}},
         {{13, 14}, {14, 13}}},
        {5, 5}, false);
        x.height = 1740;
        return x;
    }();
    return l;
}

const GrainCheckLayout& crystalCheckLayout() {
    // Rows from the top: the number with the age; counts, area and uranium; the four
    // measured parameters; shape, colour, zoning; goodness and comment.
    static const GrainCheckLayout l = [] {
        GrainCheckLayout c = pairsLayout(
            "frmXYCheck", "Crystal check",
            {"Id. no.", "Ns", "Ni", "Area", "Uran", "Age:", "Chlorine", "Fluorine", "Dpar", "Lenght", "Shape",
             "Goodness", "Comment", "Zoning", "Colour"},
            {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{6, 6}, {7, 7}, {8, 8}, {9, 9}}, {{10, 10}, {14, 14}, {13, 13}},
             {{11, 11}, {12, 12}}},
            {0, 0}, true);
        // The age stands right of the number.
        c.captions.push_back({5, "Age:", kLeft + kColumn, kTop, kCaptionWidth, kLabelHeight});
        c.values.push_back({5, "", kLeft + kColumn + kCaptionWidth, kTop, 2 * kColumn, kLabelHeight});
        c.values[0].width = kValueWidth;
        return c;
    }();
    return l;
}

const GrainCheckLayout& dataCheckLayout() {
    static const GrainCheckLayout l = [] {
        GrainCheckLayout c;
        c.name = "frmXYCheckGENERAL";
        c.caption = "Data check";
        const int wide = 3000, narrow = 1200;
        c.captions = {{0, "Comment", kLeft, kTop, wide, kLabelHeight},
                      {1, "Mean", kLeft + wide + 120, kTop, narrow, kLabelHeight},
                      {2, "S. d.", kLeft + wide + narrow + 240, kTop, narrow, kLabelHeight}};
        c.values = {{0, "", kLeft, kTop + kRow, wide, kLabelHeight},
                    {1, "", kLeft + wide + 120, kTop + kRow, narrow, kLabelHeight},
                    {2, "", kLeft + wide + narrow + 240, kTop + kRow, narrow, kLabelHeight}};
        c.width = kLeft + wide + 2 * narrow + 1560;
        c.height = kTop + 3 * kRow + 600;
        c.closeLeft = c.width - 1080, c.closeTop = kTop, c.closeWidth = 960, c.closeHeight = 360;
        return c;
    }();
    return l;
}

}  // namespace ft
