/*
 * Checks the sample editor's input when OK is pressed and then stores it into the sample model.
 * checkEditedSample commits the grid's current cell, then runs the row, spontaneous-track,
 * calibration and selection checks in a fixed order and returns the first refusal.
 * refuseEditedSample shows that refusal on the editor's port and moves the focus.
 * storeEditedSample runs storeHeaderBoxes, commits the grid again and copies the grid store's rows
 * into the grain arrays. Every numeric reading comes from the header box texts through
 * textToNumber.
 */
#include "sarvel/editor/core/editor_ok.h"

#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// The box number indexes the txtInp array directly, so it must be one of the header box constants.
double reading(const EditorFields& f, int box) { return textToNumber(f.txtInp[static_cast<std::size_t>(box)]); }

// The calibration checks run in this order: glass, mineral, the mineral record for Other, the
// activation fluence and its error, RhoD, the irradiation code, the zeta pair and the grid size.
// Only the first failure is returned.
std::optional<OkRefusal> checkCalibration(const Adatok1& a, const EditorFields& f) {
    const int glass = a.calibration.Glass_Index;
    const int mineral = a.calibration.Mineral_Index;
    const bool activation = glass == kActivationGlass;
    // A Glass_Index of 0 means no glass option has been clicked yet.
    if (glass < 1) return OkRefusal{"Select U-glass or the 'Activation' option!", "", false};
    if (mineral < 1) return OkRefusal{"Select mineral!", "", false};
    if (mineral == kOtherMineral && f.txtInp[kBoxMineral].empty())
        return OkRefusal{"Fill the Mineral record!", boxName(kBoxMineral), false};
    // Under the activation glass the RhoD box holds the fluence, which is why this message names
    // the fluence; emptyFocus true clears the box before it is focused.
    if (activation && reading(f, kBoxRhoD) <= 0)
        return OkRefusal{"The entered fluence is not a positive number!", boxName(kBoxRhoD), true};
    if (activation && reading(f, kBoxFluenceErr) <= 0)
        return OkRefusal{"The entered Fluence Error is not a positive number!", boxName(kBoxFluenceErr), true};
    // Under activation this same box has already passed the check above, so in practice this
    // refusal is reached only with a zeta glass.
    if (reading(f, kBoxRhoD) <= 0)
        return OkRefusal{"The entered RhoD valaue is not a positive number!", boxName(kBoxRhoD), true};
    // Activation hides comboIrr, so an irradiation code is required only without it.
    if (!activation && f.comboIrr.empty()) return OkRefusal{"Enter the Irradiation Code!", "comboIrr", false};
    // Both readings share one refusal and focus the zeta box without emptying it; under activation
    // the two boxes hold lambda F and its error.
    if (reading(f, kBoxZeta) <= 0 || reading(f, kBoxZetaErr) <= 0)
        return OkRefusal{activation ? "The entered Lambda F or Lambda F Error valaue is not a positive number!"
                                    : "The entered Zeta or Zeta Error valaue is not a positive number!",
                         boxName(kBoxZeta), false};
    if (reading(f, kBoxGridSize) <= 0)
        return OkRefusal{"The entered Grid Size is not a positive number!", boxName(kBoxGridSize), true};
    return std::nullopt;
}

// Moves the current cell to column Ns on the same row before counting, so the pending cell edit is
// committed and N_Rows and the sums reflect it. Both the check and the store call this, so both
// see the same count.
void commitWithFirstColumn(GridEditor& grid) {
    grid.setCurrent(grid.row(), kColNs);
    grid.countColumns();
}

// An empty text stays an empty text Value, so an untyped optional column is not stored as 0; for
// example "" stays "", while "12" becomes the number 12.
Value optionalNumber(const std::string& text) {
    if (text.empty()) return Value(std::string());
    return Value(textToNumber(text));
}

}  // namespace

std::optional<OkRefusal> checkEditedSample(const Adatok1& a, const EditorFields& f, GridEditor& grid) {
    commitWithFirstColumn(grid);
    const Editor_Grid_State& s = grid.store();
    const int n = s.N_Rows;
    // N_Rows is the count taken just above, so rows typed only in the current cell are included.
    if (n < 2) return OkRefusal{"Two crystal data necessary to calculate and plot!", "", false};
    // The Ns sum is read through toNumber; a sum of 0 refuses, even when every row has an Ni
    // count.
    if (s.Grid_Sum_Ns.toNumber() < 1)
        return OkRefusal{"There are no spontaneous tracks. Plotting of the induced counts alone is not possible. "
                         "One data point is necessary at least!",
                         "", false};
    // With the composite cover shown (fields() reads it from pictHideIRR), every calibration check
    // is skipped.
    if (!f.compositeCover)
        if (auto refusal = checkCalibration(a, f)) return refusal;
    // Every row not marked "N" counts as selected. For example, 5 rows with two marked "N" leave 3
    // and pass; with four marked "N" they leave 1 and are refused.
    int selected = n;
    for (int i = 1; i <= n; ++i)
        if (grid.text(kColSelected, i) == "N") --selected;
    if (selected < 2) return OkRefusal{"Too many crystals are rejected, keep at least two, please.", "", false};
    return std::nullopt;
}

bool refuseEditedSample(const Adatok1& a, const EditorFields& f, GridEditor& grid, ControlPort& editor) {
    const std::optional<OkRefusal> r = checkEditedSample(a, f, grid);
    if (!r) return false;
    editor.message(exclamation(r->message, std::string()));
    // An empty focus name focuses nothing. Otherwise the box is cleared through setCaption with an
    // empty value before it receives the focus.
    if (!r->focus.empty()) {
        if (r->emptyFocus) editor.setCaption(r->focus, {});
        editor.setFocus(r->focus);
    }
    return true;
}

void storeHeaderBoxes(Adatok1& a, const EditorFields& f) {
    Sample_Header& h = a.header;
    Calibration_Record& c = a.calibration;
    h.Locality = f.txtInp[kBoxLocality];
    h.Sample_Code = f.txtInp[kBoxSampleCode];
    h.Stratigraphy = f.txtInp[kBoxStratigraphy];
    h.Petrography = f.txtInp[kBoxPetrography];
    h.Observer = f.txtInp[kBoxObserver];
    h.Microscope = f.txtInp[kBoxMicroscope];
    h.Count_Date = f.txtInp[kBoxCountDate];
    h.Sample_Irr_Code = f.comboIrr;
    c.Rho_D = reading(f, kBoxRhoD);
    c.Zeta = reading(f, kBoxZeta);
    // Zeta_Err is held as a float, so the reading is narrowed here.
    c.Zeta_Err = static_cast<float>(reading(f, kBoxZetaErr));
    c.Grid_Area = reading(f, kBoxGridSize);
    c.Mineral_Name = f.txtInp[kBoxMineral];
    // Rho_D always takes the box's reading. Under activation the same reading also becomes Fluence
    // and box 4 becomes Fluence_Err; with any other glass both keep their earlier values.
    if (c.Glass_Index == kActivationGlass) {
        c.Fluence_Err = reading(f, kBoxFluenceErr);
        c.Fluence = reading(f, kBoxRhoD);
    }
}

void storeEditedSample(Adatok1& a, const EditorFields& f, GridEditor& grid) {
    storeHeaderBoxes(a, f);
    Calibration_Record& c = a.calibration;
    const Settings_Record& set = a.settings;
    // No pair with the sample's code keeps Nd.
    if (const auto j = irradiationIndex(set.Irr_Code, set.Irr_Last, a.header.Sample_Irr_Code))
        c.Nd = set.Irr_Nd[static_cast<std::size_t>(*j)];

    // For the built-in minerals apatite through sphene, the table name replaces the box 8 text
    // stored above; any other index keeps the typed text.
    if (c.Mineral_Index >= kApatite && c.Mineral_Index <= kSphene) c.Mineral_Name = mineralNameFor(c.Mineral_Index);
    // Glass_Name is left unchanged for any index outside the own glass and the range from
    // kFirstZetaGlass to kActivationGlass.
    if (c.Glass_Index == kOwnGlass) c.Glass_Name = c.Special_Glass;
    else if (c.Glass_Index >= kFirstZetaGlass && c.Glass_Index <= kActivationGlass) c.Glass_Name = glassNameFor(c.Glass_Index);

    // The grid is committed again, so the rows read below match N_Rows even when no check ran
    // before this call.
    commitWithFirstColumn(grid);
    const Editor_Grid_State& s = grid.store();
    Grain_Record& g = a.grains;
    // N_Accepted starts at the full count and drops by one for each "N" row. For example, rows
    // with Ns 3, 0, 5, 0 and row 2 marked "N" give N_Zero_Ns 2 and N_Accepted 3.
    g.N_Crystals = s.N_Rows;
    g.N_Zero_Ns = 0;
    g.N_Accepted = g.N_Crystals;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        // Counts never typed read as 0: the grain arrays stay numbers.
        g.Gr_Ns[i] = s.Grid_Cells[kColNs][i].toNumber();
        g.Gr_Ni[i] = s.Grid_Cells[kColNi][i].toNumber();
        g.Gr_Area[i] = static_cast<float>(s.Grid_Cells[kColArea][i].toNumber());
        if (g.Gr_Ns[i] == 0) ++g.N_Zero_Ns;
        // Grid columns 4 to 7 may stay empty texts; columns 9 to 13 are stored as plain text.
        g.Gr_Cl[i] = optionalNumber(grid.text(4, i));
        g.Gr_F[i] = optionalNumber(grid.text(5, i));
        g.Gr_Dpar[i] = optionalNumber(grid.text(6, i));
        g.Gr_Length[i] = optionalNumber(grid.text(7, i));
        const bool rejected = grid.text(kColSelected, i) == "N";
        g.Reject_Flag[i] = rejected ? 1.0f : 0.0f;
        if (rejected) --g.N_Accepted;
        g.Gr_Shape[i] = grid.text(9, i);
        g.Gr_Colour[i] = grid.text(10, i);
        g.Gr_Zoning[i] = grid.text(11, i);
        const std::string& goodness = grid.text(12, i);
        // A goodness cell holding only a carriage return is stored as an empty string.
        g.Gr_Goodness[i] = goodness == "\r" ? std::string() : goodness;
        g.Gr_Comment[i] = grid.text(13, i);
    }
}

}  // namespace ft
