#pragma once
// The grain-check windows of both programs (frmXYCheck, and Qualto's general-mode
// frmXYCheckGENERAL): the texts of their value labels lblXYcheck for one grain, and the
// place of each caption and value label.
#include <array>
#include <string>
#include <vector>

#include "platform/core/value.h"

namespace ft {

// One grain as the check window shows it.
struct GrainCheckValues {
    int id = 0;  // grain number in file order
    double ns = 0, ni = 0;
    float area = 0;
    double uranium = 0, age = 0, ageError = 0;
    Value cl, f, dpar, length, shape, goodness, comment, zoning, colour;
};

// "E" Euhedral, "S" Subhedral, "A" Ahedral, "R" Rounded (capitals only); else "".
std::string shapeName(const std::string& code);

// lblXYcheck(0..14): the number; Ns as its whole part (a zero count is held as a tiny
// value); Ni; area and uranium in "0.0"; "  age  ±  error Ma  " in "0.0"; chlorine,
// fluorine, Dpar, length as stored; the shape's name; goodness, comment, zoning and
// colour as stored.
std::array<std::string, 15> crystalCheckTexts(const GrainCheckValues& g);

// A label of a check window: its array index, caption (captions only) and place in twips.
struct CheckLabelPlace {
    int index = 0;
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;
};
struct GrainCheckLayout {
    std::string name, caption;
    std::vector<CheckLabelPlace> captions;  // lblXYpoint(i)
    std::vector<CheckLabelPlace> values;    // lblXYcheck(i)
    int closeLeft = 0, closeTop = 0, closeWidth = 0, closeHeight = 0;  // cmdClose "&Close"
    int width = 0, height = 0;
};
// Sarvel's "XY point check", Qualto's "Crystal check" and its general "Data check".
const GrainCheckLayout& xyPointCheckLayout();
const GrainCheckLayout& crystalCheckLayout();
const GrainCheckLayout& dataCheckLayout();

}  // namespace ft
