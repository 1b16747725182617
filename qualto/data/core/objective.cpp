/*
 * Evaluates a mixture model against the sample's ascending ages. The model's cumulative
 * probability at each sorted age goes into one of the CDF arrays of d.stats, and the misfit
 * measures are computed from those values into the same struct. objectiveValue builds the mixture
 * from a parameter vector and returns the current criterion's value. K-S is returned as 1/P so
 * that smaller is better for every criterion. sim900 runs it on the Mixture_Model fields, and
 * evaluateUserModel does the same for the user's parameters with all measures. Each call
 * overwrites the statistics left by the previous one, whichever model that was.
 */
#include "qualto/data/core/objective.h"

#include "qualto/model/core/misfit_measures.h"

namespace ft::qto {

namespace {

// Fills out[1..N_Crystals], one-based like the age arrays; index 0 and the entries past N keep
// what they held. Rejected grains get a value too, since Age_Sorted holds every age.
void fillCdf(const QtoData& d, const Mixture& m, CdfArray& out) {
    const int n = d.ages.N_Crystals;
    for (int i = 1; i <= n; ++i) out[static_cast<size_t>(i)] = mixtureCdf(m, d.ages.Age_Sorted[static_cast<size_t>(i)]);
}

// The measures in the order RMS, W1, W2, K-S, each only when asked for.
void measure(QtoData& d, const CdfArray& f, bool all, short method) {
    Fit_Statistics& s = d.stats;
    const int n = d.ages.N_Crystals;
    s.Stat_RMS = 0;
    if (all || method == kFitRms) s.Stat_RMS = rmsMisfit(n, f);
    if (all || method == kFitW1) s.Stat_W1 = w1Misfit(n, d.ages.Age_Sorted, d.ages.Err_Sorted, f);
    // W2 also leaves its neighbourhood span in Local_Tangent through the reference argument.
    if (all || method == kFitW2) s.Stat_W2 = w2Misfit(n, d.ages.Age_Sorted, f, s.Local_Tangent);
    if (all || method == kFitKs) {
        s.Stat_KS_D = ksDistance(n, f);
        // The probability is derived from the distance just stored, so the two always belong to
        // the same evaluation.
        s.Stat_KS_P = ksProbability(s.Stat_KS_D, n);
    }
}

}  // namespace

double criterionStatistic(const Fit_Statistics& s, short fitMethod) {
    switch (fitMethod) {
    case kFitW1: return s.Stat_W1;
    case kFitW2: return s.Stat_W2;
    case kFitKs: return s.Stat_KS_P;
    // Any code outside 1..3, 0 included, falls back to RMS.
    default: return s.Stat_RMS;
    }
}

double objectiveValue(QtoData& d, const Sim_Vector& p, bool allStats) {
    // The mapping flag and the node's two means are passed with the vector, so the same p gives a
    // different mixture while Map_Mode is 1.
    const Mixture m = vectorMixture(d.mixture.Comp_Number, d.fit.Map_Mode == 1, d.mixture.Map_Mean_A,
                                    d.mixture.Map_Mean_B, p, d.fit.Distr_Type);
    fillCdf(d, m, d.stats.CDF_Simplex);
    measure(d, d.stats.CDF_Simplex, allStats, d.fit.Fit_Method);
    // Example: P = 0.05 gives 20 and P = 0.5 gives 2, so a better K-S fit yields the smaller
    // objective.
    if (d.fit.Fit_Method == kFitKs)
        return d.stats.Stat_KS_P > 0 ? 1.0 / d.stats.Stat_KS_P : kNoProbabilityObjective;
    return criterionStatistic(d.stats, d.fit.Fit_Method);
}

void frmQTO::sim900(QtoData& d) { d.mixture.Sim_Value = objectiveValue(d, d.mixture.Sim_Param, d.mixture.All_Stats); }

void evaluateUserModel(QtoData& d, const Pu_Values& pu) {
    // The user model writes CDF_User, not CDF_Simplex, but the Stat_ values are shared with the
    // objective and are overwritten here.
    fillCdf(d, userMixture(d.mixture.Comp_Number, pu, d.fit.Distr_Type), d.stats.CDF_User);
    measure(d, d.stats.CDF_User, true, d.fit.Fit_Method);
}

}  // namespace ft::qto
