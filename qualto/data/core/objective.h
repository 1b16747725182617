#pragma once
// The misfit of a model against the sorted ages, as the simplex, the mapping and the
// user's diagrams need it: the model's probability at every grain and the four
// measures.
#include "qualto/model/core/mixture.h"
#include "qualto/data/core/qto_data.h"

namespace ft::qto {

// Fit_Method codes.
inline constexpr short kFitRms = 0;
inline constexpr short kFitW1 = 1;
inline constexpr short kFitW2 = 2;
inline constexpr short kFitKs = 3;

// Stands for 1/P when the Kolmogorov-Smirnov probability is 0: worse than any real
// fit, yet finite so that a simplex can still average its vertices.
inline constexpr double kNoProbabilityObjective = 1e300;

// The objective of the simplex (sim900): evaluates the vector p (index 1..) with
// Comp_Number, Map_Mode, the mapping means, Distr_Type and Fit_Method of d; writes
// CDF_Simplex(1..N) and the measures asked for: all four when allStats, otherwise only
// the current criterion's (RMS is then 0, the others keep their last values). Returns
// RMS, W1, W2 or 1/P(K-S); smaller is better for all four. Touches no control.
double objectiveValue(QtoData& d, const Sim_Vector& p, bool allStats);

namespace frmQTO {

// The same on the window's members: Sim_Param in, Sim_Value out, All_Stats.
void sim900(QtoData& d);

}  // namespace frmQTO

// The user's model at every grain (CDF_User) and all four measures, as Calc_Differences
// shows them.
void evaluateUserModel(QtoData& d, const Pu_Values& pu);

// The statistic of a criterion among the stored measures (K-S: its probability).
double criterionStatistic(const Fit_Statistics& s, short fitMethod);

}  // namespace ft::qto
