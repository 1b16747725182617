/*
 * Runs the downhill simplex over Sim_Param elements 1..NP, starting from the window's boxes.
 * searchFrom wraps objectiveValue so the simplex sees only the fitted elements, then evaluates the
 * best vertex again with all statistics. Simplex shows that outcome on the result panel unless map
 * mode is on. Mapping hands runMapping a factory of node fits, each holding the two means at its
 * node's values on its own copy of the data. Afterwards Mapping repeats the last node's evaluation
 * on the live data.
 */
#include "qualto/windows/core/simplex_fit.h"

#include <memory>

#include "qualto/data/core/calc_differences.h"
#include "qualto/windows/core/mapping_run.h"
#include "qualto/data/core/objective.h"
#include "qualto/windows/core/result_panel.h"

namespace ft::qto {

namespace {

// Elements 1..NP of the start vector in the order of Sim_Param.
Sim_Vector startVector(const QtoData& d, const ControlPort& port, bool mapMode) {
    const Pu_Values pu = readUserParameters(port);
    Sim_Vector p = d.mixture.Sim_Param;  // elements above NP keep what they held
    if (mapMode) {
        p[1] = pu.SD2, p[2] = pu.SD1, p[3] = pu.Percent;
        return p;
    }
    p[1] = pu.Mean2, p[2] = pu.SD2;
    if (d.mixture.Comp_Number >= 2) p[3] = pu.Mean1, p[4] = pu.SD1, p[5] = pu.Percent;
    if (d.mixture.Comp_Number >= 3) p[6] = pu.Mean3, p[7] = pu.SD3, p[8] = pu.Percent2;
    return p;
}

// Searches from p on d (with d's mode and means) and leaves the best vertex in p.
SimplexOutcome searchFrom(QtoData& d, Sim_Vector& p, int np) {
    // Evaluations during the search run with All_Stats false; only the final evaluation of the
    // best vertex runs with it set.
    d.mixture.All_Stats = false;
    // Elements above np stay fixed in work, while the lambda copies each trial point into 1..np.
    // The simplex's zero-based x maps to the vector's one-based elements.
    Sim_Vector work = p;
    auto objective = [&](std::span<const double> x) {
        for (int j = 0; j < np; ++j) work[static_cast<std::size_t>(j + 1)] = x[static_cast<std::size_t>(j)];
        return objectiveValue(d, work, false);
    };
    const SimplexOutcome out =
        downhillSimplex(std::span<const double>(p.data() + 1, static_cast<std::size_t>(np)),
                        SimplexSetup{d.fit.Simplex_Step, d.fit.Simplex_Iter}, objective);
    for (int j = 0; j < np; ++j) p[static_cast<std::size_t>(j + 1)] = out.param[static_cast<std::size_t>(j)];
    d.mixture.All_Stats = true;
    d.mixture.Sim_Value = objectiveValue(d, p, true);
    return out;
}

}  // namespace

int simplexParamCount(short compNumber, bool mapMode) {
    if (mapMode) return 3;
    return compNumber >= 3 ? 8 : compNumber == 2 ? 5 : 2;
}

SimplexOutcome simplexSearch(QtoData& d, const ControlPort& port) {
    // Map mode applies only with two components. With Map_Mode 1 and any other count, the ordinary
    // fit of 2 or 8 parameters runs.
    const bool mapMode = d.fit.Map_Mode == 1 && d.mixture.Comp_Number == 2;
    d.mixture.Sim_Param = startVector(d, port, mapMode);
    return searchFrom(d, d.mixture.Sim_Param, simplexParamCount(d.mixture.Comp_Number, mapMode));
}

NodeFitFactory mappingNodeFits(const QtoData& d, const ControlPort& port) {
    // base is only read after this. Each factory call makes a fresh copy, so each NodeFit works on
    // data of its own.
    auto base = std::make_shared<QtoData>(d);
    base->fit.Map_Mode = 1;
    base->mixture.Comp_Number = 2;
    const Sim_Vector start = startVector(*base, port, true);
    return [base, start] {
        auto own = std::make_shared<QtoData>(*base);
        return NodeFit([own, start](const MapNode& node) {
            QtoData& w = *own;
            w.mixture.Map_Mean_A = node.meanA;
            w.mixture.Map_Mean_B = node.meanB;
            // Every node starts from the same start vector, taken from the boxes, not from the
            // previous node's result.
            Sim_Vector p = start;
            searchFrom(w, p, 3);
            const Fit_Statistics& s = w.stats;
            return MapRow{node.meanA, node.meanB, w.mixture.Sim_Value, p[1], p[2], p[3],
                          s.Stat_RMS, s.Stat_W1, s.Stat_W2, s.Stat_KS_P};
        });
    };
}

namespace frmQTO {

void Simplex(QtoData& d, QtoWindowPort& port) {
    hideFitWarnings(port);
    const SimplexOutcome out = simplexSearch(d, port);
    // In map mode the result panel is left untouched.
    if (d.fit.Map_Mode == 1) return;
    FitResult r;
    r.Sim_Param = d.mixture.Sim_Param;
    r.Stat_RMS = d.stats.Stat_RMS;
    r.Stat_W1 = d.stats.Stat_W1;
    r.Stat_W2 = d.stats.Stat_W2;
    r.Stat_KS_P = d.stats.Stat_KS_P;
    r.noConvergence = out.noConvergence;
    showSimplexResult(d, port, r);
}

std::string Mapping(QtoData& d, QtoWindowPort& port, unsigned threads) {
    std::string text = runMapping(d.map, port, mappingNodeFits(d, port), threads);
    if (!d.map.Map_Table.empty()) {
        // The window's state after the grid is that of its last node's fit.
        const MapRow& last = d.map.Map_Table.back();
        // Map mode and two components are set only for this evaluation. Comp_Number is restored
        // and Map_Mode left at 0, while Sim_Param, Sim_Value and the statistics keep the last
        // node's fit.
        d.fit.Map_Mode = 1;
        d.mixture.Map_Mean_A = last[0];
        d.mixture.Map_Mean_B = last[1];
        // MapRow holds the two means in 0 and 1, Sim_Value in 2, and the three fitted parameters
        // in 3..5.
        d.mixture.Sim_Param[1] = last[3], d.mixture.Sim_Param[2] = last[4], d.mixture.Sim_Param[3] = last[5];
        d.mixture.All_Stats = true;
        const short comps = d.mixture.Comp_Number;
        d.mixture.Comp_Number = 2;
        d.mixture.Sim_Value = objectiveValue(d, d.mixture.Sim_Param, true);
        d.mixture.Comp_Number = comps;
        d.fit.Map_Mode = 0;
    }
    return text;
}

}  // namespace frmQTO

}  // namespace ft::qto
