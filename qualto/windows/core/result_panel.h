#pragma once
// The SIMPLEX result panel of the main window: three columns of thirteen labels (the
// current fit, the previous one "O" and the one before "OO"), the warnings and the
// buttons that act on a fit, as rules on the window's port.
#include <array>
#include <functional>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Rows of a column, top to bottom; the labels are "lbl" + row + column suffix.
inline constexpr int kPanelRows = 13;
inline constexpr std::array<const char*, kPanelRows> kPanelRowNames = {
    "SIMP2m", "SIMP2sd", "SIMP1m", "SIMP1sd", "SIMPperc", "SIMP3m", "SIMP3sd",
    "SIMP2perc", "SIMP3perc", "SIMP_RMS", "SIMP_W1", "SIMP_W2", "SIMP_KS"};
inline constexpr int kFirstStatRow = 9;
inline constexpr std::array<const char*, 3> kPanelColumns = {"", "O", "OO"};
// The user model's statistic labels, in the order of the panel's statistic rows.
inline constexpr std::array<const char*, 4> kUserStatLabels = {"lblRMS", "lblqtoW1", "lblqtoW2", "lblK_S"};

// Twips of the panel's outline.
inline constexpr int kShapeHeightCleared = 852;
inline constexpr int kShapeHeightTwo = 2652;
inline constexpr int kShapeHeightThree = 2892;

std::string panelLabel(int row, int column);

// What a finished fit hands to the panel: Sim_Param (elements 1..8) and the four
// statistics of the fitted model.
struct FitResult {
    std::array<double, 9> Sim_Param{};
    double Stat_RMS = 0, Stat_W1 = 0, Stat_W2 = 0, Stat_KS_P = 0;
    bool noConvergence = false;
};

// Hides both warnings with their "?" buttons; every fit starts with it.
void hideFitWarnings(QtoWindowPort& port);

// Shows a fit: shifts the older columns (OO before O before the current one), writes
// the current column, the outline's height, the warnings, and redraws the diagrams.
// Only the rows of the components in use are shown, and rows not in use are emptied so
// that no value of an earlier fit passes for part of this one.
void showSimplexResult(const QtoData& d, QtoWindowPort& port, const FitResult& r);

// Clears and hides the results and redraws the diagrams without the fitted model.
void Clear_Simplex(QtoWindowPort& port);

// The advice of the "?" buttons.
std::string nonConvergenceAdvice(double iterSetting);
std::string negativeValueAdvice();
void cmdERwarning_Click(const QtoData& d, QtoWindowPort& port);
void cmdNEGwarning_Click(QtoWindowPort& port);

}  // namespace ft::qto
