/*
 * Drives the SIMPLEX result panel through the window port; each label is named by a row name plus
 * a column suffix. Each new fit shifts column O into OO and the current column into O before
 * writing its own values, so the labels themselves hold the last three fits. showSimplexResult
 * also sets each column's visibility and bold, the outline's height and the warnings, then redraws
 * both diagrams. Clear_Simplex empties and hides all of it again. The advice texts are what the
 * warnings' "?" buttons show.
 */
#include "qualto/windows/core/result_panel.h"

#include "qualto/data/core/number_boxes.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr const char* kParamPattern = "#.#";
constexpr const char* kStatPattern = "###.###";
constexpr int kPercent1Row = 4, kPercent2Row = 7, kPercent3Row = 8;

// Rows 0..8 in use: two for one component, five for two, all nine for three.
int paramRowsInUse(int comps) { return comps >= 3 ? 9 : comps == 2 ? 5 : 2; }

const char* const kPreviousTitle = "lblQTOrizsa(10)";
const char* const kBeforePreviousTitle = "lblQTOrizsa(3)";

// Parameter rows show only below the count in use, and the four statistic rows always show; with
// two components rows 0..4 show and rows 5..8 hide.
void showColumn(QtoWindowPort& port, int column, int comps) {
    const int used = paramRowsInUse(comps);
    for (int row = 0; row < kFirstStatRow; ++row) port.setVisible(panelLabel(row, column), row < used);
    for (int row = kFirstStatRow; row < kPanelRows; ++row) port.setVisible(panelLabel(row, column), true);
}

// A statistic label loses bold, then takes it from its counterpart.
void copyBold(QtoWindowPort& port, int column, const std::function<bool(int statIndex)>& boldFrom) {
    for (int s = 0; s < 4; ++s) {
        const std::string name = panelLabel(kFirstStatRow + s, column);
        // Clearing first matters: without it, a label made bold by an earlier fit would stay bold
        // when its counterpart is not.
        port.setBold(name, false);
        if (boldFrom(s)) port.setBold(name, true);
    }
}

}  // namespace

// For row 9 and column 1 this gives "lblSIMP_RMSO". Both arrays are indexed without a check, so
// row must be in 0..12 and column in 0..2.
std::string panelLabel(int row, int column) {
    return std::string("lbl") + kPanelRowNames[static_cast<std::size_t>(row)] +
           kPanelColumns[static_cast<std::size_t>(column)];
}

void hideFitWarnings(QtoWindowPort& port) {
    for (const char* c : {"lblERwarning", "cmdERwarning", "lblNEGwarning", "cmdNEGwarning"})
        port.setVisible(c, false);
}

void showSimplexResult(const QtoData& d, QtoWindowPort& port, const FitResult& r) {
    const int comps = d.mixture.Comp_Number;
    // OO is handled before O. If O were shown first, it would already be visible here and OO would
    // appear one fit too early. After Clear_Simplex, O appears with the second fit and OO with the
    // third.
    if (port.isVisible(panelLabel(0, 1))) {
        showColumn(port, 2, comps);
        copyBold(port, 2, [&](int s) { return port.isBold(panelLabel(kFirstStatRow + s, 1)); });
        port.setVisible(kBeforePreviousTitle, true);
    }
    if (port.isVisible(panelLabel(0, 0))) {
        showColumn(port, 1, comps);
        copyBold(port, 1, [&](int s) { return port.isBold(panelLabel(kFirstStatRow + s, 0)); });
        port.setVisible(kPreviousTitle, true);
    }
    port.setVisible("frameSIMPLEX", true);
    showColumn(port, 0, comps);
    // The current column's bold follows the user model's statistic labels.
    copyBold(port, 0, [&](int s) { return port.isBold(kUserStatLabels[static_cast<std::size_t>(s)]); });
    port.setVisible("cmdClear", true);
    port.setVisible("cmdPs_Pu", true);
    port.setHeight("Shape1", comps >= 3 ? kShapeHeightThree : kShapeHeightTwo);

    // Row by row, O is copied into OO before the current column's caption overwrites O.
    for (int row = 0; row < kPanelRows; ++row) {
        port.setCaption(panelLabel(row, 2), port.caption(panelLabel(row, 1)));
        port.setCaption(panelLabel(row, 1), port.caption(panelLabel(row, 0)));
    }
    const int used = paramRowsInUse(comps);
    // Rows 0..7 show Sim_Param elements 1..8 in this order.
    constexpr int kElementOfRow[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Rows at or beyond the count in use are emptied. Row 8 is never taken from Sim_Param.
    for (int row = 0; row < 8; ++row)
        port.setCaption(panelLabel(row, 0),
                        row < used ? boxedPattern(r.Sim_Param[static_cast<std::size_t>(kElementOfRow[row])], kParamPattern,
                                                kParameterDigits)
                                   : std::string());
    // Derived from the rounded captions just written to rows 4 and 7. For example, shown shares of
    // 45.3 and 30.2 give 24.5. With fewer than three components the row is emptied.
    port.setCaption(panelLabel(kPercent3Row, 0),
                    comps >= 3 ? boxedPattern(100 - (textToNumber(port.caption(panelLabel(kPercent1Row, 0))) +
                                                     textToNumber(port.caption(panelLabel(kPercent2Row, 0)))),
                                              kParamPattern, kParameterDigits)
                               : std::string());
    // Same order as the statistic rows 9..12: RMS, W1, W2 and the K-S value.
    const double stats[4] = {r.Stat_RMS, r.Stat_W1, r.Stat_W2, r.Stat_KS_P};
    for (int s = 0; s < 4; ++s) port.setCaption(panelLabel(kFirstStatRow + s, 0), boxedPattern(stats[s], kStatPattern, kMisfitDigits));

    // Warnings are only ever shown here, never hidden, so a caller hides them first, as Simplex
    // does through hideFitWarnings.
    if (r.noConvergence) {
        port.setVisible("lblERwarning", true);
        port.setVisible("cmdERwarning", true);
        port.setCaption("lblERwarning",
                        "No convergence after " + generalNumber(d.fit.Simplex_Iter) + " iterations!");
    }
    const auto& p = r.Sim_Param;
    bool negative = false;
    // The parameter counts match paramRowsInUse except for the derived third share. Any negative
    // fitted value, or a share above 100, raises the warning.
    const int nParams = comps >= 3 ? 8 : comps == 2 ? 5 : 2;
    for (int j = 1; j <= nParams; ++j) negative = negative || p[static_cast<std::size_t>(j)] < 0;
    if (comps >= 2) negative = negative || p[5] > 100;
    // The third share is shown as what the other two leave of 100 %.
    if (comps >= 3) negative = negative || p[8] > 100 || p[5] + p[8] > 100;
    if (negative) {
        port.setVisible("lblNEGwarning", true);
        port.setVisible("cmdNEGwarning", true);
    }
    port.Plot_Cumm();
    port.Plot_Spe();
}

// Empties rows 0..4 and the RMS row of the current and O columns, then hides every label of all
// three columns. The next fit therefore starts again from a single column.
void Clear_Simplex(QtoWindowPort& port) {
    port.setFocus("txtMean2");
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row <= kPercent1Row; ++row) port.setCaption(panelLabel(row, column), "");
        port.setCaption(panelLabel(kFirstStatRow, column), "");
    }
    port.setVisible("frameSIMPLEX", false);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < kPanelRows; ++row) port.setVisible(panelLabel(row, column), false);
    port.setVisible(kPreviousTitle, false);
    port.setVisible(kBeforePreviousTitle, false);
    hideFitWarnings(port);
    port.setVisible("cmdClear", false);
    port.setVisible("cmdPs_Pu", false);
    port.setHeight("Shape1", kShapeHeightCleared);
    port.Plot_Cumm();
    port.Plot_Spe();
}

// Lines are separated by CR alone. The count shown is the iteration setting passed in, not the
// number of steps actually run.
std::string nonConvergenceAdvice(double iterSetting) {
    return "The " + generalNumber(iterSetting) +
           " iterations are probably too few to reach the minimum of the error function.\r"
           "1)  Try to make a better fitting by the Pu values and start again the SIMPLEX procedure.\r"
           "2)  If there is no negative Ps value then press the 'Ps -> Pu' button.\r"
           "3)  Increase the 'Number of iterations' in the Option Window.\r"
           "4)  Increase the 'Step size' in the Option Window.  (In his case the searching became coarser!)\r";
}

std::string negativeValueAdvice() {
    return "One (or more) of the calculated SIMPLEX parameters is negative. Try to make a better fitting by the Pu "
           "values and start again the SIMPLEX procedure.\r\r Do not press the 'Ps -> Pu' button.";
}

void cmdERwarning_Click(const QtoData& d, QtoWindowPort& port) {
    port.message(exclamation(nonConvergenceAdvice(d.fit.Simplex_Iter), ""));
}

void cmdNEGwarning_Click(QtoWindowPort& port) { port.message(exclamation(negativeValueAdvice(), "")); }

}  // namespace ft::qto
