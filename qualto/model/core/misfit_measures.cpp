/*
 * Computes the misfits from 1-based grain and CDF arrays, measuring each grain against its
 * cumulative fraction i/N. The Kolmogorov-Smirnov probability and its term count both read one
 * shared series routine, so they always agree on where it stopped.
 */
#include "qualto/model/core/misfit_measures.h"

#include <cmath>

namespace ft::qto {

namespace {

constexpr double kZeroSpan = 0.01;  // Ma, the span of four equal ages in W2

double measured(int i, int n) { return static_cast<double>(i) / n; }

struct KsSeries {
    double sum = 0;
    int terms = 0;
    bool stopped = false;
};

// Terms alternate from +2. With D = 0.1 and N = 100, lambda = 1 and a = -2, so the terms are
// 0.2707, -0.00067 and then 3e-8. The third is below 0.001 of the second, so the series stops
// after three terms with a sum of about 0.2700.
KsSeries ksSeries(double d, int n) {
    const double lambda = d * std::sqrt(static_cast<double>(n));
    const double a = -2.0 * lambda * lambda;
    KsSeries s;
    double sign = 2.0;
    double previous = 0;
    for (int j = 1; j <= kKsMaxTerms; ++j) {
        const double term = sign * std::exp(a * j * j);
        s.sum += term;
        s.terms = j;
        // With previous at 0, the first term stops the series only when it is itself 0, as when
        // exp underflows for a large lambda; the probability is then 0.
        if (std::fabs(term) <= 0.001 * previous || std::fabs(term) <= 1e-8 * s.sum) {
            s.stopped = true;
            return s;
        }
        sign = -sign;
        previous = std::fabs(term);
    }
    return s;
}

}  // namespace

double rmsMisfit(int n, const CdfArray& f) {
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double diff = measured(i, n) - f[static_cast<size_t>(i)];
        sum += diff * diff;
    }
    return sum;
}

double w1Misfit(int n, const GrainArray<double>& ages, const GrainArray<double>& errors, const CdfArray& f) {
    double weighted = 0, weights = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = ages[static_cast<size_t>(i)];
        const double e = errors[static_cast<size_t>(i)];
        if (a == 0 || e == 0) continue;  // a zero-track grain has no relative precision
        const double w = 1.0 / (e / a);
        weighted += w * std::fabs(measured(i, n) - f[static_cast<size_t>(i)]);
        weights += w;
    }
    return weights == 0 ? 0.0 : weighted / weights;
}

double w2Misfit(int n, const GrainArray<double>& ages, const CdfArray& f, double& lastSpan) {
    if (n <= 5) return 0;
    double weighted = 0, weights = 0;
    for (int i = 2; i <= n - 2; ++i) {
        const double below = i == 2 ? 0.0 : ages[static_cast<size_t>(i - 2)];  // there is no grain 0
        double span = ages[static_cast<size_t>(i + 2)] - below;
        if (span == 0) span = kZeroSpan;
        // lastSpan is written only when the loop runs, so for N <= 5 the caller's value is left
        // untouched.
        lastSpan = span;
        weighted += std::fabs(measured(i, n) - f[static_cast<size_t>(i)]) / span;
        weights += 1.0 / span;
    }
    return weights == 0 ? 0.0 : weighted / weights;
}

double ksDistance(int n, const CdfArray& f) {
    double d = 0;
    for (int i = 1; i <= n; ++i) {
        // The gap is taken to the step's lower end (i-1)/N, not i/N as in the other misfits. For
        // example, F_1 = 0.1 with N = 10 gives a gap of 0.1.
        const double gap = std::fabs(f[static_cast<size_t>(i)] - static_cast<double>(i - 1) / n);
        if (gap > d) d = gap;
    }
    return d;
}

double ksProbability(double d, int n) {
    const KsSeries s = ksSeries(d, n);
    return s.stopped ? s.sum : 1.0;
}

int ksTermsSummed(double d, int n) { return ksSeries(d, n).terms; }

}  // namespace ft::qto
