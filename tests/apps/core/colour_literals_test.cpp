// Colours are written by name: a palette colour never as its index in QBColor or as
// its red, green and blue, so that a meaning keeps one colour everywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/color.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

// The source root is taken as two folders above FT_TEST_DATA_DIR. NoneInTheProgramsCode first
// checks that color.h is found there.
const fs::path kSourceRoot = fs::path(FT_TEST_DATA_DIR).parent_path().parent_path();

// Where the palette itself is written down.
bool namesThePalette(const fs::path& relative) {
    // Only the palette header itself may write colours as numbers.
    return relative == fs::path("platform/core/color.h");
}

std::string readAll(const fs::path& p) {
    // Binary mode reads the file exactly as it is stored, with no line-ending translation.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only an RGB triple equal to one of QBColor(0) through QBColor(15) counts as a palette colour. In
// the case table, fromRgb(128, 128, 128) is therefore found and fromRgb(255, 204, 153) is not.
bool isPaletteColour(int r, int g, int b) {
    for (int n = 0; n < 16; ++n)
        if (QBColor(n) == Rgb::fromRgb(r, g, b)) return true;
    return false;
}

// Every place in the given text that writes a palette colour as a number.
std::vector<std::string> literalColours(const std::string& text) {
    // The match needs a bare decimal as the only or last argument. The optional comma-ended prefix
    // lets foreColor(w, 13) match, while a name such as kLightRed or colour does not match.
    static const std::regex indexCall(R"((QBColor|foreColor)\(([^()]*,\s*)?[0-9]+\s*\))");
    // All three arguments must be decimal literals, so fromRgb(c.red(), c.green(), c.blue()) is
    // not matched.
    static const std::regex rgbCall(R"(fromRgb\(\s*([0-9]+)\s*,\s*([0-9]+)\s*,\s*([0-9]+)\s*\))");
    // The braces may hold only the six-digit hex literal and an optional u. Because of that,
    // Rgb{notPen | 0xFFFFFFu} is not reported.
    static const std::regex hexColour(R"(\{\s*0x[0-9A-Fa-f]{6}u?\s*\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), indexCall); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), rgbCall); it != std::sregex_iterator(); ++it)
        if (isPaletteColour(std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]))) found.push_back(it->str());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), hexColour); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST(ColourLiterals, TheScanFindsEachForm) {
    const struct {
        const char* text;
        std::size_t found;
    } cases[] = {
        {"w.s.line(x, y, x2, y2, BoxKind::Line, QBColor(12));", 1},
        {"foreColor(w, 13);", 1},
        {"const Rgb kGrid = Rgb::fromRgb(128, 128, 128);", 1},
        {"const Rgb kFixedColour{0xFFFF00};", 1},
        {"const Rgb kFixedColour = Rgb{0xFFFF00};", 1},
        {"return Rgb{notPen | 0xFFFFFFu};", 0},
        {"QBColor(kLightRed); foreColor(w, kInk); QBColor(colour);", 0},
        {"Rgb::fromRgb(255, 204, 153); Rgb::fromRgb(c.red(), c.green(), c.blue());", 0},
    };
    // Each case checks the count of matches and prints the scanned text when it fails.
    for (const auto& c : cases) EXPECT_EQ(literalColours(c.text).size(), c.found) << c.text;
}

TEST(ColourLiterals, NoneInTheProgramsCode) {
    ASSERT_TRUE(fs::exists(kSourceRoot / "platform/core/color.h")) << kSourceRoot;
    std::vector<std::string> faults;
    for (const char* folder : {"platform", "grain_tools", "formats", "sarvel", "qualto", "apps"}) {
        const fs::path top = kSourceRoot / folder;
        // A folder that is absent from this tree is skipped rather than failing the test.
        if (!fs::exists(top)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top)) {
            const fs::path ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const fs::path relative = fs::relative(e.path(), kSourceRoot);
            if (namesThePalette(relative)) continue;
            for (const std::string& f : literalColours(readAll(e.path()))) faults.push_back(relative.string() + ": " + f);
        }
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    // Every fault is gathered first and printed as path: match, one per line, so one run shows
    // them all.
    EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
}  // namespace ft
