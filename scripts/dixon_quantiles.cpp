// Upper percentage points of the Dixon ratio used for n grains (r10, r11, r21, r22),
// tested end given in advance, from normal samples by simulation. Checks the rows of
// resources/program/dixon.dat.
//   g++ -O2 -std=c++20 scripts/dixon_quantiles.cpp -o /tmp/dixon_quantiles
//   /tmp/dixon_quantiles 20000000 4 11 18 19
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) return 1;
    const long samples = std::atol(argv[1]);
    for (int a = 2; a < argc; ++a) {
        const int n = std::atoi(argv[a]);
        std::mt19937_64 gen(12345 + n);
        std::normal_distribution<double> normal;
        std::vector<double> r(static_cast<std::size_t>(samples));
        std::vector<double> x(static_cast<std::size_t>(n));
        const int top = n <= 10 ? 1 : 2;           // x(2) or x(3) from the tested end
        const int bottom = n <= 7 ? n - 1 : n <= 13 ? n - 2 : n - 3;  // x(n), x(n-1), x(n-2)
        for (long s = 0; s < samples; ++s) {
            for (double& v : x) v = normal(gen);
            std::sort(x.begin(), x.end(), std::greater<>());
            r[static_cast<std::size_t>(s)] = (x[0] - x[top]) / (x[0] - x[bottom]);
        }
        std::printf("n=%2d", n);
        for (double alpha : {0.10, 0.05, 0.02, 0.01, 0.005}) {
            auto k = static_cast<std::size_t>((1.0 - alpha) * static_cast<double>(samples));
            std::nth_element(r.begin(), r.begin() + static_cast<long>(k), r.end());
            std::printf("  %.4f", r[k]);
        }
        std::printf("\n");
    }
    return 0;
}
