/*
 * Moves imported grain counts into slots 1..n of a scratch data set, replacing zero spontaneous
 * counts by the kZeroTrackNs marker.
 */
#include "qualto/data/core/counted_import.h"

namespace ft::qto {

void takeImportedCounts(QtoData& s, const std::vector<ImportedCounts>& grains) {
    Grain_Record& g = s.grains;
    Grain_Age_Set& a = s.ages;
    const int n = static_cast<int>(grains.size());
    // Slot i takes grains[i - 1], because grain slots start at 1.
    for (int i = 1; i <= n; ++i) {
        const ImportedCounts& r = grains[static_cast<std::size_t>(i - 1)];
        g.Gr_Ns[i] = r.Ns;
        g.Gr_Ni[i] = r.Ni;
        g.Gr_Area[i] = r.Area;
        if (g.Gr_Ns[i] == 0) {
            g.Gr_Ns[i] = kZeroTrackNs;
            ++a.N_Zero_Ns;
        }
        a.Reject_Flag[i] = 0;
    }
    a.N_Crystals = n;
    a.N_Accepted = n;
}

}  // namespace ft::qto
