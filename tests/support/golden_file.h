#pragma once
// Golden recordings: a plot's recorded surface calls compared with a file in
// tests/data/golden/, with line calls folded into polylines, or curve by curve for a
// diagram that draws its curves side by side (see recording_text.h).
// A mismatch names the first differing lines. FT_REGENERATE_GOLDEN=1 writes the files
// anew: review the diff before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/recording_text.h"

namespace ft::testing_support {

inline bool regeneratingGolden() {
    const char* regenerate = std::getenv("FT_REGENERATE_GOLDEN");
    return regenerate && std::string(regenerate) == "1";
}

enum class GoldenForm { CallOrder, CurveByCurve };

inline void expectGolden(const std::string& recording, const std::string& fileName,
                         GoldenForm form = GoldenForm::CallOrder) {
    const std::filesystem::path path = std::filesystem::path(FT_TEST_DATA_DIR) / "golden" / fileName;
    const std::string numbers = goldenNumbers(recording);
    const std::string actual = form == GoldenForm::CurveByCurve ? foldCurves(numbers) : foldPolylines(numbers);
    if (regeneratingGolden()) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << actual;
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with FT_REGENERATE_GOLDEN=1)";
    std::stringstream expected;
    expected << in.rdbuf();
    const std::string diff = lineDiff(expected.str(), actual);
    EXPECT_TRUE(diff.empty()) << "the recording differs from golden file " << path
                              << " (FT_REGENERATE_GOLDEN=1 writes it anew):\n"
                              << diff;
}

}  // namespace ft::testing_support
