/*
 * Copies one parsed grain row into slot i of the grain table: counts and area always, the optional
 * parameters only in the current layout. A zero Ns is replaced by kZeroTrackNs and tallied in
 * N_Zero_Ns, and the grain is marked accepted. Slot choice and raising N_Crystals are left to the
 * caller.
 */
#include "sarvel/sample/core/read_grains.h"

namespace ft {

void adoptCountRow(Grain_Record& g, int i, const DataFileGrain& row, bool currentLayout) {
    g.Gr_Ns[i] = row.Ns;
    g.Gr_Ni[i] = row.Ni;
    g.Gr_Area[i] = row.Area;
    if (currentLayout) setOptionalParams(g, i, row.optional);
    if (g.Gr_Ns[i] == 0) {
        g.Gr_Ns[i] = kZeroTrackNs;
        ++g.N_Zero_Ns;
    }
    g.Reject_Flag[i] = 0;
}

void adoptAgeRow(Adatok1& a, int i, const GrainAgeRow& row, bool currentLayout) {
    Grain_Record& g = a.grains;
    Spectrum_Model& sp = a.spectrum;
    g.Gr_Ns[i] = row.Ns;
    g.Gr_Ni[i] = row.Ni;
    g.Gr_Area[i] = row.Area;
    g.Gr_RhoS[i] = row.RhoS;
    g.Gr_RhoI[i] = row.RhoI;
    g.Gr_Age[i] = row.Age;
    g.Gr_Age_Err[i] = row.Age_Err;
    g.Gr_U[i] = row.U;
    if (currentLayout) setOptionalParams(g, i, row.optional);
    sp.Stat_Age[i] = row.Age;
    sp.Stat_Age_Err[i] = row.Age_Err;
    if (g.Gr_Ns[i] == 0) {
        g.Gr_Ns[i] = kZeroTrackNs;
        ++g.N_Zero_Ns;
        // The spectrum's age and error are replaced as well, while Gr_Age and Gr_Age_Err keep the
        // values of the row.
        sp.Stat_Age[i] = kZeroTrackNs;
        sp.Stat_Age_Err[i] = kZeroTrackNs;
    }
    g.Reject_Flag[i] = 0;
}

}  // namespace ft
