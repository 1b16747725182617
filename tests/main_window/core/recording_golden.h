#pragma once
// Golden recordings of a plot: the surface calls of one picture box followed by the
// labels the plot placed in that box, compared with a file in tests/data/golden/.
// FT_REGENERATE_GOLDEN=1 writes the files anew (review the diff before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/main_window/core/main_window_names.h"

namespace ft::test {

// The box's recording, then one line per label placed in it (sorted by name):
//   label <name> "<caption>" shown|hidden <left> <top> <width> <height>
inline std::string boxRecording(MainRecordingPort& port, const std::string& box) {
    std::string out = port.surfaces[box].text();
    for (const auto& [label, place] : port.boxPlaces) {
        if (port.boxOfLabel[label] != box) continue;
        const auto v = port.visible.find(label);
        const char* shown = v == port.visible.end() ? "unset" : v->second ? "shown" : "hidden";
        out += "label " + label + " \"" + port.caption(label) + "\" " + shown;
        for (double n : place) out += " " + RecordingSurface::numberWord(n);
        out += "\n";
    }
    return out;
}

inline void expectGolden(const std::string& actual, const std::string& fileName) {
    const std::filesystem::path path = std::filesystem::path(FT_TEST_DATA_DIR) / "golden" / fileName;
    const char* regenerate = std::getenv("FT_REGENERATE_GOLDEN");
    if (regenerate && std::string(regenerate) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with FT_REGENERATE_GOLDEN=1)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "golden file " << path;
}

}  // namespace ft::test
