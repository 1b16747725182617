#pragma once
// The 300-grain two-population sample of the fit tests (ages and errors in Ma, written by
// tests/tools/qto_fit_reference.py), as sorted ages.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "qualto/data/core/qto_data.h"

namespace ft::qto {

inline Grain_Age_Set fitFixtureAges() {
    std::ifstream in(std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / "fit_ages_300.txt");
    std::vector<std::pair<double, double>> pairs;
    double a = 0, e = 0;
    while (in >> a >> e) pairs.emplace_back(a, e);
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    Grain_Age_Set s;
    s.N_Crystals = s.N_Accepted = static_cast<int>(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        s.Age_Sorted[i + 1] = pairs[i].first;
        s.Err_Sorted[i + 1] = pairs[i].second;
    }
    return s;
}

}  // namespace ft::qto
