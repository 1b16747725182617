/*
 * Builds a Mixture either from the user's box values or from a simplex vector, always placing
 * component II first. mixtureCdf sums the weighted component CDFs in that part order.
 */
#include "qualto/model/core/mixture.h"

#include <cstddef>

#include "qualto/model/core/component_cdf.h"

namespace ft::qto {

Mixture userMixture(short compNumber, const Pu_Values& pu, short distrType) {
    Mixture m;
    m.distrType = distrType;
    // A compNumber of 0 or below is treated as one component.
    if (compNumber <= 1) {
        m.parts[0] = {pu.Mean2, pu.SD2, 1.0};
        m.count = 1;
    } else if (compNumber == 2) {
        m.parts[0] = {pu.Mean2, pu.SD2, 1.0 - pu.Percent / 100.0};
        m.parts[1] = {pu.Mean1, pu.SD1, pu.Percent / 100.0};
        m.count = 2;
    } else {
        // The three typed shares are used as they are, so the weights need not sum to 1. For
        // example, Percent 40, Percent2 30 and Percent3 20 give 0.3 + 0.4 + 0.2 = 0.9.
        m.parts[0] = {pu.Mean2, pu.SD2, pu.Percent2 / 100.0};
        m.parts[1] = {pu.Mean1, pu.SD1, pu.Percent / 100.0};
        m.parts[2] = {pu.Mean3, pu.SD3, pu.Percent3 / 100.0};
        m.count = 3;
    }
    return m;
}

Mixture vectorMixture(short compNumber, bool mapMode, double mapMeanA, double mapMeanB, const Sim_Vector& p,
                      short distrType) {
    Mixture m;
    m.distrType = distrType;
    // Mapping mode ignores compNumber and builds two components from p[1..3].
    if (mapMode) {
        m.parts[0] = {mapMeanA, p[1], 1.0 - p[3] / 100.0};
        m.parts[1] = {mapMeanB, p[2], p[3] / 100.0};
        m.count = 2;
    } else if (compNumber <= 1) {
        m.parts[0] = {p[1], p[2], 1.0};
        m.count = 1;
    } else if (compNumber == 2) {
        m.parts[0] = {p[1], p[2], 1.0 - p[5] / 100.0};
        m.parts[1] = {p[3], p[4], p[5] / 100.0};
        m.count = 2;
    } else {
        m.parts[0] = {p[1], p[2], p[8] / 100.0};
        m.parts[1] = {p[3], p[4], p[5] / 100.0};
        // III takes the remainder, so these weights sum to 1. For example, P5 = 30 and P8 = 50
        // give 0.5, 0.3 and 0.2.
        m.parts[2] = {p[6], p[7], 1.0 - (p[5] + p[8]) / 100.0};
        m.count = 3;
    }
    return m;
}

double mixtureCdf(const Mixture& m, double x) {
    double f = 0;
    for (int k = 0; k < m.count; ++k) {
        const MixtureComponent& c = m.parts[static_cast<size_t>(k)];
        f += c.weight * componentCdf(x, c.mean, c.spread, m.distrType);
    }
    return f;
}

}  // namespace ft::qto
