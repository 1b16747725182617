#pragma once
// The downhill-simplex search of the component fit, generic over the objective: any
// callable taking the NP parameters (std::span<const double>) and returning the value to
// be minimised. The bookkeeping (initial step, the reflected point evaluated with its
// components made non-negative, the iteration limit tested before the convergence
// decision, the spread and stall counters, the result taken from the last iteration's
// best index) is the fit's own and changes its outcome; keep it as it is.
#include <array>
#include <cmath>
#include <span>

namespace ft::qto {

inline constexpr int kMaxSimplexParams = 8;  // three components

struct SimplexSetup {
    double step = 0.5;        // Simplex_Step; 0 is taken as 1
    double iterSetting = 300; // Simplex_Iter; the search stops after NP times as many iterations
};

struct SimplexOutcome {
    std::array<double, kMaxSimplexParams> param{};  // 0..NP-1: the best vertex
    int nParam = 0;
    int iterations = 0;
    int evaluations = 0;       // objective calls of the search (the caller's final one not counted)
    bool noConvergence = false;
    int bestIndex = 0;         // 1-based vertex index the result was taken from
};

namespace simplex_detail {
using Point = std::array<double, kMaxSimplexParams>;
inline constexpr double kFirstPrevBest = 1.7e38;
inline constexpr double kRelTolerance = 1e-6;
inline constexpr double kAbsTolerance = 1e-10;
inline constexpr int kFirstCheckCount = -3;
inline constexpr int kCheckCountAfterDecision = -20;
}  // namespace simplex_detail

template <class Objective>
SimplexOutcome downhillSimplex(std::span<const double> start, const SimplexSetup& setup, Objective&& objective) {
    using simplex_detail::Point;
    const int np = static_cast<int>(start.size());
    const int nv = np + 1;
    const double step = setup.step == 0 ? 1.0 : setup.step;
    const double limit = np * setup.iterSetting;

    SimplexOutcome out;
    out.nParam = np;
    auto eval = [&](const Point& p) {
        ++out.evaluations;
        return static_cast<double>(objective(std::span<const double>(p.data(), static_cast<std::size_t>(np))));
    };

    // Vertices 1..NP+1 as in the window's arrays; slot 0 unused.
    std::array<Point, kMaxSimplexParams + 2> v{};
    std::array<double, kMaxSimplexParams + 2> val{};
    Point startPoint{};
    for (int j = 0; j < np; ++j) startPoint[j] = start[j];
    for (int i = 1; i <= nv; ++i) {
        v[i] = startPoint;
        if (i >= 2) v[i][i - 2] += step;  // parameter i-1, an absolute step for every kind
        val[i] = eval(v[i]);
    }

    int checkCount = simplex_detail::kFirstCheckCount;
    int stall = 0;
    std::array<double, 3> spread{0, 0, 0};  // newest first
    double prevBest = simplex_detail::kFirstPrevBest;
    int best = 1;
    for (;;) {
        int worst = 1;
        best = 1;
        for (int i = 2; i <= nv; ++i) {
            if (val[i] > val[worst]) worst = i;
            if (val[i] < val[best]) best = i;
        }
        Point c{};
        for (int j = 0; j < np; ++j) {
            double sum = 0;
            for (int i = 1; i <= nv; ++i) sum += v[i][j];
            c[j] = (sum - v[worst][j]) / np;
        }
        Point r{}, rAbs{};
        for (int j = 0; j < np; ++j) {
            r[j] = 2 * c[j] - v[worst][j];
            rAbs[j] = std::fabs(r[j]);
        }
        const double vR = eval(rAbs);
        if (vR < val[best]) {
            Point e{};
            for (int j = 0; j < np; ++j) e[j] = 2 * r[j] - c[j];
            const double vE = eval(e);
            if (vE < vR) {
                v[worst] = e;
                val[worst] = vE;
            } else {
                v[worst] = r;
                val[worst] = vR;
            }
        } else {
            bool beatsOther = false;
            for (int i = 1; i <= nv; ++i)
                if (i != worst && vR < val[i]) beatsOther = true;
            if (beatsOther) {
                v[worst] = r;
                val[worst] = vR;
            } else {
                if (vR < val[worst]) {
                    v[worst] = r;
                    val[worst] = vR;
                }
                Point k{};
                for (int j = 0; j < np; ++j) k[j] = 0.5 * v[worst][j] + 0.5 * c[j];
                const double vK = eval(k);
                if (vK < val[worst]) {
                    v[worst] = k;
                    val[worst] = vK;
                } else {
                    for (int i = 1; i <= nv; ++i) {
                        if (i == best) continue;
                        for (int j = 0; j < np; ++j) v[i][j] = 0.5 * (v[i][j] + v[best][j]);
                        val[i] = eval(v[i]);
                    }
                }
            }
        }

        ++checkCount;
        ++out.iterations;
        // A fractional setting would never be met exactly: the limit is the first
        // whole iteration at or beyond it.
        if (!(out.iterations < limit)) {
            out.noConvergence = true;
            break;
        }
        if (checkCount < simplex_detail::kFirstCheckCount) continue;
        double mean = 0;
        for (int i = 1; i <= nv; ++i) mean += val[i];
        mean /= nv;
        double s = 0;
        for (int i = 1; i <= nv; ++i) s += (val[i] - mean) * (val[i] - mean);
        spread[2] = spread[1];
        spread[1] = spread[0];
        spread[0] = s;
        if (checkCount < 0) continue;
        if (spread[0] < spread[2]) {
            stall = 0;
            continue;
        }
        if (stall == 0) {
            stall = 1;
            continue;
        }
        if (val[worst] < val[best]) best = worst;
        const double bestValue = val[best];
        const double sigma = std::sqrt(spread[0] / nv);
        double tol = simplex_detail::kRelTolerance * std::fabs(bestValue);
        if (tol < simplex_detail::kAbsTolerance) tol = simplex_detail::kAbsTolerance;
        if (sigma < tol || std::fabs(prevBest - bestValue) < sigma) break;
        prevBest = bestValue;
        checkCount = simplex_detail::kCheckCountAfterDecision;
        stall = 0;
    }
    out.bestIndex = best;
    for (int j = 0; j < np; ++j) out.param[j] = v[best][j];
    return out;
}

}  // namespace ft::qto
