/*
 * Backs the sample editor: loadSampleEditorGrid copies the counted grains into the grid and its
 * store. checkEditedSample runs OK's checks in order and stops at the first refusal. editedSample
 * builds a changed copy of the data set from the boxes and the grid. cmdOK_Click shows a refusal
 * or hands that copy to endOfLoad. Both the check and the build first commit the grid with column
 * 1 current, so they read the same rows. The check builds a throwaway copy to test Nd and the ages
 * before anything is stored.
 */
#include "qualto/data/core/sample_editor.h"

#include <algorithm>
#include <cmath>

#include "qualto/data/core/end_of_load.h"
#include "qualto/data/core/grain_ages.h"
#include "platform/core/message.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {


// Each call converts the box text anew; for the activation glass the RhoD box is read both as the
// fluence and as RhoD.
double reading(const EditorFields& f, int box) { return textToNumber(f.txtInp[static_cast<std::size_t>(box)]); }

// Returns only the first failure. With the activation glass the RhoD box holds the fluence, so a
// non-positive value is refused with the fluence message before the general RhoD check is reached.
std::optional<EditorRefusal> checkCalibration(const QtoData& d, const EditorFields& f) {
    const int glass = d.calibration.Glass_Index;
    const int mineral = d.calibration.Mineral_Index;
    const bool activation = glass == kActivationGlass;
    // An index of 0, the field's default, means no option has been chosen.
    if (glass < 1) return EditorRefusal{"Select U-glass or the 'Activation' option!", "", false};
    if (mineral < 1) return EditorRefusal{"Select mineral!", "", false};
    if (mineral == kOtherMineral && f.txtInp[kBoxMineral].empty())
        return EditorRefusal{"Fill the Mineral record!", boxName(kBoxMineral), false};
    if (activation && reading(f, kBoxRhoD) <= 0)
        return EditorRefusal{"The entered Fluent is not a positive number!", boxName(kBoxRhoD), true};
    if (activation && reading(f, kBoxFluenceErr) <= 0)
        return EditorRefusal{"The entered Fluent Error is not a positive number!", boxName(kBoxFluenceErr), true};
    if (reading(f, kBoxRhoD) <= 0)
        return EditorRefusal{"The entered RhoD valaue is not a positive number!", boxName(kBoxRhoD), true};
    if (f.comboIrr.empty()) return EditorRefusal{"Enter the Irradiation Code!", "comboIrr", false};
    // For the activation glass boxes 6 and 7 hold lambda F and its error, so the same test runs
    // under that message. The zeta box is focused but not emptied.
    if (reading(f, kBoxZeta) <= 0 || reading(f, kBoxZetaErr) <= 0)
        return EditorRefusal{activation ? "The entered Lambda F or Lambda F Error valaue is not a positive number!"
                                        : "The entered Zeta or Zeta Error valaue is not a positive number!",
                             boxName(kBoxZeta), false};
    if (reading(f, kBoxGridSize) <= 0)
        return EditorRefusal{"The entered Grid Size is not a positive number!", boxName(kBoxGridSize), true};
    return std::nullopt;
}

// Column 1 becomes current and the cell is committed there: no recount, so the rows
// are those the last recount found.
void commitWithFirstColumn(GridEditor& grid) {
    grid.setCurrent(grid.row(), kColNs);
    grid.countColumns();
}

// Empty text stays an empty text value rather than 0, so an unfilled optional column differs from
// a typed 0.
Value optionalNumber(const std::string& text) {
    if (text.empty()) return Value(std::string());
    return Value(textToNumber(text));
}

std::string numberText(double v) { return Value(v).toText(); }

}  // namespace

void loadSampleEditorGrid(const QtoData& d, GridEditor& grid) {
    Editor_Grid_State& s = grid.store();
    const Grain_Record& g = d.grains;
    // Clamped so a count above the grid's rows fills only the grid, and a negative count fills
    // none.
    const int n = std::clamp(d.ages.N_Crystals, 0, kGridRows);
    for (int i = 1; i <= kGridRows; ++i)
        for (int c = 1; c <= kGridLastColumn; ++c) {
            s.Grid_Cells[c][i] = Value();
            grid.setText(c, i, "");
        }
    for (int i = 1; i <= n; ++i) {
        const double ns = std::floor(g.Gr_Ns[i]);  // a zero-track grain shows 0
        // Element 0 stays empty so the indices match the one-based column numbers. Column 8 shows
        // N for a rejected grain and Y otherwise.
        const std::string texts[kGridLastColumn + 1] = {
            "", numberText(ns), numberText(g.Gr_Ni[i]), numberText(g.Gr_Area[i]), g.Gr_Cl[i].toText(),
            g.Gr_F[i].toText(), g.Gr_Dpar[i].toText(), g.Gr_Length[i].toText(),
            d.ages.Reject_Flag[i] == 1 ? "N" : "Y", g.Gr_Shape[i].toText(), g.Gr_Colour[i].toText(),
            g.Gr_Zoning[i].toText(), g.Gr_Goodness[i].toText(), g.Gr_Comment[i].toText()};
        s.Grid_Cells[kColNs][i] = ns;
        s.Grid_Cells[kColNi][i] = g.Gr_Ni[i];
        s.Grid_Cells[kColArea][i] = static_cast<double>(g.Gr_Area[i]);
        // Columns 4 and up are stored as text values, while columns 1 to 3 were stored as numbers.
        for (int c = 4; c <= kGridLastColumn; ++c) s.Grid_Cells[c][i] = Value(texts[c]);
        for (int c = 1; c <= kGridLastColumn; ++c) grid.setText(c, i, texts[c]);
    }
    // With no grains, row 1 stands in as the current row for the recount.
    grid.setCurrent(n > 0 ? n : 1, kColArea);
    recountRows(s);
    grid.setCurrent(1, kColNs);
    (void)grid.takeChangedCells();
}

QtoData editedSample(const QtoData& d, const EditorFields& f, GridEditor& grid) {
    // Works on a copy, so the caller's data set stays unchanged until endOfLoad takes the result.
    QtoData s = d;
    Sample_Header& h = s.header;
    Calibration_Record& c = s.calibration;
    h.Locality = f.txtInp[kBoxLocality];
    h.Sample_Code = f.txtInp[kBoxSampleCode];
    h.Stratigraphy = f.txtInp[kBoxStratigraphy];
    h.Petrography = f.txtInp[kBoxPetrography];
    h.Sample_Irr_Code = f.comboIrr;
    c.Rho_D = reading(f, kBoxRhoD);
    c.Zeta = reading(f, kBoxZeta);
    c.Zeta_Err = static_cast<float>(reading(f, kBoxZetaErr));
    c.Grid_Area = reading(f, kBoxGridSize);
    c.Mineral_Name = f.txtInp[kBoxMineral];
    // Here the RhoD box carries the fluence and box 4 its error; Rho_D has already been set from
    // the same box above.
    if (c.Glass_Index == kActivationGlass) {
        c.Fluence_Err = reading(f, kBoxFluenceErr);
        c.Fluence = reading(f, kBoxRhoD);
    }
    const Settings_Record& set = s.settings;
    // No pair with the sample's code keeps Nd.
    if (const auto j = irradiationIndex(set.Irr_Code, set.Irr_Last, h.Sample_Irr_Code))
        c.Nd = set.Irr_Nd[static_cast<std::size_t>(*j)];
    // The three listed minerals take their standard name from the index, replacing the Mineral
    // box; any other mineral keeps the box's text.
    if (c.Mineral_Index >= kApatite && c.Mineral_Index <= kSphene) c.Mineral_Name = mineralNameFor(c.Mineral_Index);
    // Glass indices outside both branches keep the Glass_Name already held.
    if (c.Glass_Index == kOwnGlass) c.Glass_Name = set.Special_Glass;
    else if (c.Glass_Index >= kFirstZetaGlass && c.Glass_Index <= kActivationGlass) c.Glass_Name = glassNameFor(c.Glass_Index);

    commitWithFirstColumn(grid);
    const Editor_Grid_State& st = grid.store();
    Grain_Record& g = s.grains;
    Grain_Age_Set& a = s.ages;
    // Rows are taken from the store's count after the commit. Grain arrays above that count are
    // not rewritten.
    a.N_Crystals = st.N_Rows;
    a.N_Zero_Ns = 0;
    // Starts at every row and drops one per N mark: for example, 10 rows with 2 marked N give 8.
    a.N_Accepted = a.N_Crystals;
    for (int i = 1; i <= a.N_Crystals; ++i) {
        g.Gr_Ns[i] = st.Grid_Cells[kColNs][i].toNumber();
        g.Gr_Ni[i] = st.Grid_Cells[kColNi][i].toNumber();
        g.Gr_Area[i] = static_cast<float>(st.Grid_Cells[kColArea][i].toNumber());
        // Only an Ns of exactly 0 counts as a zero-track grain.
        if (g.Gr_Ns[i] == 0) ++a.N_Zero_Ns;
        g.Gr_Cl[i] = optionalNumber(grid.text(4, i));
        g.Gr_F[i] = optionalNumber(grid.text(5, i));
        g.Gr_Dpar[i] = optionalNumber(grid.text(6, i));
        g.Gr_Length[i] = optionalNumber(grid.text(7, i));
        const bool rejected = grid.text(kColSelected, i) == "N";
        a.Reject_Flag[i] = rejected ? 1.0F : 0.0F;
        if (rejected) --a.N_Accepted;
        g.Gr_Shape[i] = grid.text(9, i);
        g.Gr_Colour[i] = grid.text(10, i);
        g.Gr_Zoning[i] = grid.text(11, i);
        const std::string& goodness = grid.text(12, i);
        // A lone carriage return in column 12 is stored as empty text.
        g.Gr_Goodness[i] = goodness == "\r" ? std::string() : goodness;
        g.Gr_Comment[i] = grid.text(13, i);
    }
    // Flags past the last row are cleared so a shrunk sample carries no stale rejection marks.
    for (int i = a.N_Crystals + 1; i <= kMaxGrains; ++i) a.Reject_Flag[i] = 0;
    return s;
}

std::optional<EditorRefusal> checkEditedSample(const QtoData& d, const EditorFields& f, GridEditor& grid) {
    commitWithFirstColumn(grid);
    const int n = grid.store().N_Rows;
    if (n < 2) return EditorRefusal{"Two crystal data necessary to calculate and plot!", "", false};
    // compositeCover is set for a composite file (Data_State above 4), whose calibration is not
    // checked.
    if (!f.compositeCover)
        if (auto refusal = checkCalibration(d, f)) return refusal;
    // Counts the rows not marked N; for example, 5 rows with 4 marks give 1 and are refused.
    int selected = n;
    for (int i = 1; i <= n; ++i)
        if (grid.text(kColSelected, i) == "N") --selected;
    if (selected < 2) return EditorRefusal{"Too many crystals are rejected, keep at least two, please.", "", false};
    // The copy exists only for the tests below; the negated comparison also refuses an Nd that is
    // NaN.
    QtoData s = editedSample(d, f, grid);
    if (!(s.calibration.Nd > 0)) return EditorRefusal{kNdNotPositiveMessage, "comboIrr", false};
    if (!computeBasicValues(s)) return EditorRefusal{kAgesNotComputableMessage, "", false};
    return std::nullopt;
}

namespace frmDATA_IN {

bool cmdOK_Click(QtoData& d, QtoWindowPort& main, ControlPort& editor, const EditorFields& f, GridEditor& grid) {
    if (const std::optional<EditorRefusal> r = checkEditedSample(d, f, grid)) {
        // The message is shown with an exclamation icon and an empty title.
        editor.message(exclamation(r->message, std::string()));
        if (!r->focus.empty()) {
            // Only the numeric box refusals empty their box before it takes the focus.
            if (r->emptyFocus) editor.setCaption(r->focus, {});
            editor.setFocus(r->focus);
        }
        return false;
    }
    // Taken as a copy, so the path stays independent of d while endOfLoad works on d.
    const std::string path = d.files.Dlg_File_Name;
    // The edited sample is built again from the same boxes and grid, which commits the grid a
    // second time.
    return endOfLoad(d, main, editedSample(d, f, grid), LoadedData::Counts, path);
}

}  // namespace frmDATA_IN

}  // namespace ft::qto
