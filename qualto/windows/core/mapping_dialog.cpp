/*
 * Builds the fixed design of the mapping dialog and handles its two steps. Activation refills the
 * six range fields from the stored grid. The start step validates the six typed texts in a fixed
 * order, stopping at the first refusal and reporting which field to focus and whether to empty it.
 * Only a full pass stores the ranges in the Map_Grid of QtoData and sets Map_Set, which the next
 * activation reads. The design is built once and then returned by reference.
 */
#include "qualto/windows/core/mapping_dialog.h"

#include <cmath>

#include "qualto/fit/core/map_grid.h"
#include "platform/core/design_table.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr FontDesign kWindowFont{8.25, false, false, kSystemFace};

}  // namespace

const WindowDesign& frmMappingDesign() {
    // A function-local static: the lambda runs on the first call only, and every caller gets the
    // same object for the program's lifetime.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        ControlDesign& intro = t.label("Label1", "", 120, 120, 4692, 1212,
                                       "This routine calculates a parameter map for two means. The results are placed "
                                       "on the Clipboard or saved into file. For viualization of the iso-error maps "
                                       "SURFER can be used.");
        intro.backColor = kDesignWhite;
        intro.wordWrap = true;
        t.label(elementName("lblMaprizsa", 0), "", 720, 1440, 1332, 228, "Component I");
        t.label(elementName("lblMaprizsa", 1), "", 2880, 1440, 1332, 228, "Component II");
        const char* rows[] = {"min.", "max.", "No. of steps"};
        const int tops[] = {1980, 2460, 2880};
        // Label indices 0 and 1 are the column captions. Rows min, max and steps take indices 2,
        // 4, 5 on the left and 3, 6, 7 on the right.
        const int left[] = {2, 4, 5}, right[] = {3, 6, 7};
        // Two lines high, so that "No. of steps" wraps beside its box instead of being cut.
        for (int r = 0; r < 3; ++r) {
            t.label(elementName("lblMaprizsa", left[r]), "", 720, tops[r], 700, 420, rows[r]).wordWrap = true;
            t.label(elementName("lblMaprizsa", right[r]), "", 2880, tops[r], 700, 420, rows[r]).wordWrap = true;
        }
        // Each box holds a mean of five whole digits and a decimal.
        const int boxTops[] = {1920, 2400, 2880};
        for (int r = 0; r < 3; ++r) {
            t.textBox(frmMapping::kFields[static_cast<std::size_t>(r)], "", 1440, boxTops[r], 900, 285).backColor =
                kEntryYellow;
            t.textBox(frmMapping::kFields[static_cast<std::size_t>(r + 3)], "", 3600, boxTops[r], 900, 285).backColor =
                kEntryYellow;
        }
        t.button("cmdSave", "", 120, 3600, 975, 375, "Save");
        t.button("cmdCopy", "", 1440, 3600, 2052, 372, "Copy data to Clipboard");
        t.button("cmdCancel", "", 3840, 3600, 975, 375, "Cancel");

        WindowDesign w;
        w.name = "frmMapping";
        w.caption = "Mapping of Component Means";
        w.sizes = {{4932, 4104}};
        w.backColor = kWindowGrey;
        w.controls = t.take();
        return w;
    }();
    return design;
}

namespace frmMapping {

std::array<std::string, 6> Form_Activate(QtoData& d) {
    Map_Grid& g = d.map;
    // Map_Save is cleared at every activation, whether or not a grid exists.
    g.Map_Save = false;
    // Before any successful start, this gives six empty strings.
    if (!g.Map_Set) return {};
    return {generalNumber(g.Map_Min1), generalNumber(g.Map_Max1), generalNumber(g.Map_Steps1),
            generalNumber(g.Map_Min2), generalNumber(g.Map_Max2), generalNumber(g.Map_Steps2)};
}

StartOutcome Start_Mapping(QtoData& d, ControlPort& port, const std::array<std::string, 6>& fields) {
    // Each refusal shows an exclamation box and returns a not-run outcome naming the field to
    // focus and whether to empty it.
    auto refuse = [&](const std::string& text, const char* field, bool empty) {
        port.message(exclamation(text, ""));
        return StartOutcome{false, field, empty};
    };
    // The grid fixes the means of a two-component model; other models have no place
    // for them.
    if (d.mixture.Comp_Number != 2)
        return refuse("The mapping needs two components. Choose \"Two Components\" in the Calculations menu first.", "",
                      false);
    double v[6];
    for (int i = 0; i < 6; ++i) v[i] = textToNumber(fields[static_cast<std::size_t>(i)]);
    const double min1 = v[0], max1 = v[1], steps1 = v[2], min2 = v[3], max2 = v[4], steps2 = v[5];
    // Checks run minima, maxima, steps, then node count, and the first failure wins. Example: min1
    // = 10 and max1 = 10 pass the first check but are refused at txtEND_1.
    if (min1 < 0) return refuse("The entered minimum value is not a positive number.", "txtBEG_1", true);
    if (min2 < 0) return refuse("The entered minimum value is not a positive number.", "txtBEG_2", true);
    if (min1 >= max1) return refuse("The maximum value must be greater than the minimum value.", "txtEND_1", true);
    if (min2 >= max2) return refuse("The maximum value must be greater than the minimum value.", "txtEND_2", true);
    // A step count is a whole number of steps; a fraction would leave the last row of
    // the table without a node.
    auto badSteps = [](double s) { return !(s >= 1) || s != std::floor(s); };
    if (badSteps(steps1)) return refuse("The entered value is not a positive number.", "txtSTEPS_1", true);
    if (badSteps(steps2)) return refuse("The entered value is not a positive number.", "txtSTEPS_2", true);
    // Each range has steps + 1 nodes, both ends included. Example: 10 steps each give 11 * 11 =
    // 121 nodes, over kWarnNodes and so warned of; 30 steps each give 961, refused by the message
    // naming 500.
    const double nodes = (steps1 + 1) * (steps2 + 1);
    if (nodes > kMaxMapNodes)
        return refuse("Qualto is asked to perfom SIMPLEX calculation for " + generalNumber(nodes) +
                          " points. The maximum number of data points is 500. Reduce the number of steps, please.",
                      "", false);
    // The warning does not stop the run; the grid is still stored below.
    if (nodes > kWarnNodes)
        port.message(exclamation(
            "Qualto is asked to perfom SIMPLEX calculation for more than 100 points. It may take some time.", ""));
    Map_Grid& g = d.map;
    // Reached only after every check passed, so a refused start leaves the previous grid and
    // Map_Set untouched.
    g.Map_Set = true;
    g.Map_Min1 = min1, g.Map_Max1 = max1, g.Map_Steps1 = steps1;
    g.Map_Min2 = min2, g.Map_Max2 = max2, g.Map_Steps2 = steps2;
    return StartOutcome{true, "", false};
}

}  // namespace frmMapping
}  // namespace ft::qto
