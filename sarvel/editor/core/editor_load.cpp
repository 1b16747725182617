/*
 * Moves the loaded sample into the editor: the grid rows and header boxes from the model, plus the
 * calibration labels and boxes that the glass and mineral choices call for. loadEditorGrid writes
 * the store's cells, shows the rows and moves the current cell around countColumns before
 * returning to the first cell. fillHeaderFromModel fills the text boxes and empties the count
 * columns when the store has no rows. A sample named Untitled starts with empty sums and count
 * columns.
 */
#include "sarvel/editor/core/editor_load.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

bool isNewSample(const Adatok1& a) { return a.files.Dlg_File_Name == "Untitled"; }

// A single-precision value as its shortest text and back, so that 0.1f shows as 0.1.
double singleAsShown(float v) { return textToNumber(generalSingle(v)); }

void emptyCountColumns(GridEditor& grid) {
    Editor_Grid_State& s = grid.store();
    // Columns 1 to 3 are cleared in both the store and the shown grid so the two agree.
    for (int r = 1; r <= kGridRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            s.Grid_Cells[c][r] = std::string();
            grid.setText(c, r, {});
        }
}

std::string numberText(double v) { return generalNumber(v); }

}  // namespace

void loadEditorGrid(Adatok1& a, GridEditor& grid) {
    Editor_Grid_State& s = grid.store();
    if (isNewSample(a)) {
        s.Grid_Sum_Ns = std::string();
        s.Grid_Sum_Ni = std::string();
        emptyCountColumns(grid);
    }
    const Grain_Record& g = a.grains;
    // Only the first kGridRows grains are loaded when a sample has more grains than the grid has
    // rows.
    const int n = std::min(g.N_Crystals, kGridRows);
    for (int i = 1; i <= n; ++i) {
        auto& cell = s.Grid_Cells;
        cell[1][i] = std::trunc(g.Gr_Ns[i]);  // a zero count held as 1E-07 shows 0
        cell[2][i] = g.Gr_Ni[i];
        // Only the area goes through its single-precision text; the other fields are assigned as
        // they stand.
        cell[3][i] = singleAsShown(g.Gr_Area[i]);
        cell[4][i] = g.Gr_Cl[i];
        cell[5][i] = g.Gr_F[i];
        cell[6][i] = g.Gr_Dpar[i];
        cell[7][i] = g.Gr_Length[i];
        // The selected column shows N for a flag of exactly 1 and Y for any other flag.
        cell[8][i] = std::string(g.Reject_Flag[i] == 1 ? "N" : "Y");
        cell[9][i] = g.Gr_Shape[i];
        cell[10][i] = g.Gr_Colour[i];
        cell[11][i] = g.Gr_Zoning[i];
        cell[12][i] = g.Gr_Goodness[i];
        cell[13][i] = g.Gr_Comment[i];
    }
    grid.showStoreRows(n);
    // The cursor goes to the area column of the last loaded row, or of the last grid row for an
    // empty sample, before the count, and is reset to the first cell after it.
    grid.setCurrent(n > 0 ? n : kGridRows, kColArea);
    grid.countColumns();
    grid.setCurrent(1, 1);
}

// The #phantom code raises the locality limit from 17 to 100 characters.
int localityMaxLength(const Adatok1& a) { return a.header.Sample_Irr_Code == "#phantom" ? 100 : 17; }

// A longer existing text widens the limit to its own length, so a 25-character locality gets 25
// rather than 17.
int localityBoxLength(const Adatok1& a, int textLength) { return std::max(localityMaxLength(a), textLength); }

void fillHeaderFromModel(Adatok1& a, EditorFields& f, GridEditor& grid) {
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    f.txtInp[kBoxLocality] = h.Locality;
    f.txtInp[kBoxSampleCode] = h.Sample_Code;
    f.txtInp[kBoxStratigraphy] = h.Stratigraphy;
    f.txtInp[kBoxPetrography] = h.Petrography;
    f.txtInp[kBoxRhoD] = numberText(c.Rho_D);
    f.txtInp[kBoxZeta] = numberText(c.Zeta);
    f.txtInp[kBoxZetaErr] = generalSingle(c.Zeta_Err);
    f.txtInp[kBoxObserver] = h.Observer;
    f.txtInp[kBoxMicroscope] = h.Microscope;
    f.txtInp[kBoxCountDate] = h.Count_Date;
    f.comboIrr = h.Sample_Irr_Code;
    // For the activation glass, the same three boxes receive the fluence, lambda F and its error,
    // overwriting the rho D, zeta and zeta error just written. The fluence error box is filled
    // only in this case.
    if (c.Glass_Index == kActivationGlass) {
        f.txtInp[kBoxFluenceErr] = numberText(c.Fluence_Err);
        f.txtInp[kBoxRhoD] = numberText(c.Fluence);
        f.txtInp[kBoxZeta] = numberText(c.Lambda_F);
        f.txtInp[kBoxZetaErr] = numberText(c.Lambda_F_Err);
    }
    if (c.Mineral_Index == kOtherMineral) f.txtInp[kBoxMineral] = c.Mineral_Name;
    // A grid area of zero or less leaves the box as it was.
    if (c.Grid_Area > 0) f.txtInp[kBoxGridSize] = numberText(c.Grid_Area);
    // With no rows in the store, the sums and count columns are emptied just as for a new sample.
    if (grid.store().N_Rows == 0) {
        grid.store().Grid_Sum_Ns = std::string();
        grid.store().Grid_Sum_Ni = std::string();
        emptyCountColumns(grid);
    }
}

// With 20 crystals and 17 accepted, the note begins "3 data rejected. You can save now only the
// remaining 17 data."
std::string saveSelectedNote(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    return std::to_string(g.N_Crystals - g.N_Accepted) + " data rejected. " + "You can save now only the remaining " +
           std::to_string(g.N_Accepted) + " data. " +
           "In the text records of the new file you can specify the features of this population (e.g. only "
           "euhedral).";
}

// The labels start as rho D and zeta. The activation glass switches them to fluence and lambda F,
// fills the boxes from the calibration, shows the fluence error and turns off the zeta boxes and
// the irradiation.
CalibrationFieldState SetCalibrationFields(const Adatok1& a) {
    const int glass = a.calibration.Glass_Index;
    const int mineral = a.calibration.Mineral_Index;
    const double lambda = a.calibration.Lambda_F, lambdaErr = a.calibration.Lambda_F_Err;
    CalibrationFieldState f;
    f.label5 = kRhoDLabel;
    f.label6 = "Zeta";
    if (glass == kActivationGlass) {
        f.label5 = kFluenceLabel;
        f.label6 = "Lambda F";
        f.box6 = numberText(lambda);
        f.box7 = numberText(lambdaErr);
        f.fluenceErrorShown = true;
        f.zetaBoxesEnabled = false;
        f.irradiationShown = false;
    }
    if (mineral != kOtherMineral) {
        // For a listed mineral, the boxes come from the settings tables indexed by mineral and
        // glass, but only for glasses below the activation one; an empty entry leaves its box
        // blank. With the activation glass, the lambda values set above stay.
        if (glass < kActivationGlass && mineral >= 1 && glass >= 0) {
            const NumberOrEmpty z = a.settings.Zeta_Tab[mineral][glass];
            const NumberOrEmpty e = a.settings.Zeta_Err_Tab[mineral][glass];
            f.box6 = z.isEmpty() ? std::string() : numberText(z);
            f.box7 = e.isEmpty() ? std::string() : numberText(e);
        }
    } else {
        // For another mineral, the boxes are cleared and refilled only with the lambda values when
        // the activation glass is chosen, and the mineral name box is shown.
        f.box6.clear();
        f.box7.clear();
        if (glass == kActivationGlass) {
            f.box6 = numberText(lambda);
            f.box7 = numberText(lambdaErr);
        }
        f.mineralBoxShown = true;
    }
    return f;
}

}  // namespace ft
