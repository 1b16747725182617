// No include runs from a lower layer to a higher one. The link graph keeps a core target
// from linking Qt, but a header is found from any target (the source root is on every
// include path), so a lower folder could still include a higher one's header and build.
// This scans the sources' includes against the layers' table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

// A folder and what its files may include; the longest folder that holds a file is its
// layer. Folders not listed here (tests/, bench/, fuzz/, apps/) may include anything.
struct Layer {
    std::string_view folder;
    std::vector<std::string_view> mayInclude;
};

const std::vector<Layer>& layers() {
    static const std::vector<Layer> table{
        {"platform/", {"platform/"}},
        {"formats/", {"platform/", "formats/"}},
        {"grain_tools/", {"platform/", "formats/", "grain_tools/"}},
        {"sarvel/", {"platform/", "formats/", "grain_tools/", "sarvel/"}},
        {"qualto/", {"platform/", "formats/", "grain_tools/", "qualto/"}},
        // Sarvel's sample (the state, its files and statistics) lies under every other
        // subsystem; the other formats under the main window, which the plots' windows use.
        {"sarvel/sample/", {"platform/", "formats/", "grain_tools/", "sarvel/sample/"}},
        {"sarvel/exchange/", {"platform/", "formats/", "grain_tools/", "sarvel/sample/", "sarvel/exchange/"}},
        {"sarvel/main_window/",
         {"platform/", "formats/", "grain_tools/", "sarvel/sample/", "sarvel/exchange/", "sarvel/main_window/"}},
        {"sarvel/calibration/", {"platform/", "formats/", "grain_tools/", "sarvel/sample/", "sarvel/calibration/"}},
        {"sarvel/editor/", {"platform/", "formats/", "grain_tools/", "sarvel/sample/", "sarvel/editor/"}},
        {"sarvel/settings_editor/",
         {"platform/", "formats/", "grain_tools/", "sarvel/sample/", "sarvel/settings_editor/"}},
        // The numerics know no window and no program state.
        {"qualto/model/", {"platform/core/", "qualto/model/"}},
        {"qualto/fit/", {"platform/core/", "qualto/fit/"}},
        // The state and its loads sit on the numerics; the diagrams on the state.
        {"qualto/data/", {"platform/", "formats/", "grain_tools/", "qualto/fit/", "qualto/model/", "qualto/data/"}},
        {"qualto/diagrams/",
         {"platform/", "formats/", "grain_tools/", "qualto/fit/", "qualto/model/", "qualto/data/", "qualto/diagrams/"}},
    };
    return table;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

const Layer* layerOf(std::string_view file) {
    const Layer* best = nullptr;
    for (const Layer& l : layers())
        if (startsWith(file, l.folder) && (!best || l.folder.size() > best->folder.size())) best = &l;
    return best;
}

bool isCore(std::string_view path) { return path.find("/core/") != std::string_view::npos; }
bool isUi(std::string_view path) { return path.find("/ui/") != std::string_view::npos; }

// Whether a file (path from the source root) may include another one; a core folder
// never includes a ui folder, whatever its layer.
bool includeAllowed(std::string_view file, std::string_view included) {
    if (isCore(file) && isUi(included)) return false;
    const Layer* layer = layerOf(file);
    if (!layer) return true;
    return std::any_of(layer->mayInclude.begin(), layer->mayInclude.end(),
                       [&](std::string_view allowed) { return startsWith(included, allowed); });
}

std::string fromRoot(const fs::path& p, const fs::path& root) { return p.lexically_relative(root).generic_string(); }

// The project file an include names, found the way the compiler finds it (a quoted name
// beside the including file first, then from the source root); nothing for a file that
// is not in the tree (the standard library, system and generated headers).
std::optional<std::string> includedProjectFile(const fs::path& root, const fs::path& file, char opener,
                                               const std::string& name) {
    std::error_code ec;
    if (opener == '"') {
        const fs::path beside = (file.parent_path() / name).lexically_normal();
        if (fs::is_regular_file(beside, ec)) return fromRoot(beside, root);
    }
    const fs::path fromTop = (root / name).lexically_normal();
    if (fs::is_regular_file(fromTop, ec)) return fromRoot(fromTop, root);
    return std::nullopt;
}

struct Violation {
    std::string file;
    int line = 0;
    std::string included;
};

std::ostream& operator<<(std::ostream& os, const Violation& v) {
    return os << v.file << ":" << v.line << " includes " << v.included;
}

bool isSource(const fs::path& p) {
    static const std::vector<std::string> kExtensions{".h", ".hpp", ".cpp", ".cc", ".inc"};
    return std::find(kExtensions.begin(), kExtensions.end(), p.extension().string()) != kExtensions.end();
}

// Every include in the layered folders that its layer does not allow.
std::vector<Violation> layerViolations(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> tops;
    for (const Layer& l : layers()) {
        const std::string top{l.folder.substr(0, l.folder.find('/'))};
        if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.push_back(top);
    }
    std::vector<Violation> found;
    for (const std::string& top : tops) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const std::string file = fromRoot(entry.path(), root);
            std::ifstream in(entry.path());
            std::string text;
            int lineNo = 0;
            while (std::getline(in, text)) {
                ++lineNo;
                std::smatch m;
                if (!std::regex_search(text, m, kInclude)) continue;
                const auto included = includedProjectFile(root, entry.path(), m[1].str()[0], m[2].str());
                if (included && !includeAllowed(file, *included)) found.push_back({file, lineNo, *included});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Violation& a, const Violation& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

fs::path sourceRoot() { return fs::path(FT_TEST_DATA_DIR).parent_path().parent_path(); }

TEST(IncludeLayers, NoSourceIncludesAHigherLayer) {
    const fs::path root = sourceRoot();
    ASSERT_TRUE(fs::is_regular_file(root / "qualto/model/core/mixture.h")) << root;
    for (const Violation& v : layerViolations(root)) ADD_FAILURE() << v;
}

struct RuleCase {
    const char* file;
    const char* included;
    bool allowed;
};

std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << c.file << " -> " << c.included; }

class IncludeRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(IncludeRules, FollowTheLayers) {
    EXPECT_EQ(includeAllowed(GetParam().file, GetParam().included), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IncludeRules,
    ::testing::Values(
        RuleCase{"platform/core/surface.h", "platform/core/geometry.h", true},
        RuleCase{"platform/ui/picture_box.h", "platform/core/surface.h", true},
        RuleCase{"platform/core/surface.h", "platform/ui/picture_box.h", false},
        RuleCase{"platform/core/item_file.cpp", "formats/core/sample_file.h", false},
        RuleCase{"formats/core/sample_file.cpp", "platform/core/item_file.h", true},
        RuleCase{"formats/core/sample_file.cpp", "grain_tools/core/round_scale.h", false},
        RuleCase{"grain_tools/core/grain_grid.cpp", "formats/core/sample_file.h", true},
        RuleCase{"grain_tools/core/grain_grid.cpp", "sarvel/sample/core/adatok1.h", false},
        RuleCase{"grain_tools/ui/grid_keys.cpp", "grain_tools/core/grain_grid.h", true},
        RuleCase{"sarvel/main_window/core/radial_model.cpp", "grain_tools/core/round_scale.h", true},
        RuleCase{"sarvel/main_window/core/radial_model.cpp", "qualto/data/core/qto_data.h", false},
        RuleCase{"sarvel/main_window/core/radial_model.cpp", "sarvel/main_window/ui/frm_main.h", false},
        RuleCase{"sarvel/main_window/ui/frm_main.cpp", "sarvel/sample/ui/frm_start.h", true},
        RuleCase{"sarvel/sample/core/data_file.cpp", "sarvel/main_window/core/file_menu.h", false},
        RuleCase{"sarvel/exchange/core/length_files.cpp", "sarvel/main_window/core/menu_tree.h", false},
        RuleCase{"sarvel/main_window/core/file_menu.cpp", "sarvel/exchange/core/length_files.h", true},
        RuleCase{"sarvel/editor/core/save_selected.cpp", "sarvel/statistics/core/chi_square_table.h", false},
        RuleCase{"sarvel/printing/core/print_work.cpp", "sarvel/statistics/core/chi_square_table.h", true},
        RuleCase{"qualto/windows/core/result_panel.cpp", "sarvel/sample/core/adatok1.h", false},
        RuleCase{"qualto/windows/core/result_panel.cpp", "qualto/diagrams/core/bar_plot.h", true},
        RuleCase{"qualto/windows/ui/frm_qto.cpp", "qualto/windows/core/frm_qto_design.h", true},
        RuleCase{"qualto/windows/core/result_panel.cpp", "qualto/windows/ui/frm_qto.h", false},
        RuleCase{"qualto/model/core/mixture.h", "qualto/model/core/model_arrays.h", true},
        RuleCase{"qualto/model/core/mixture.h", "platform/core/value.h", true},
        RuleCase{"qualto/model/core/mixture.h", "qualto/data/core/qto_data.h", false},
        RuleCase{"qualto/model/core/mixture.h", "qualto/fit/core/map_grid.h", false},
        RuleCase{"qualto/model/core/mixture.h", "grain_tools/core/round_scale.h", false},
        RuleCase{"qualto/model/core/mixture.h", "platform/ui/picture_box.h", false},
        RuleCase{"qualto/fit/core/mapping_table.cpp", "platform/core/item_file.h", true},
        RuleCase{"qualto/fit/core/mapping_table.cpp", "qualto/model/core/mixture.h", false},
        RuleCase{"qualto/fit/core/mapping_table.cpp", "qualto/data/core/qto_data.h", false},
        RuleCase{"qualto/data/core/qto_data.h", "qualto/model/core/model_arrays.h", true},
        RuleCase{"qualto/data/core/qto_data.h", "qualto/fit/core/map_grid.h", true},
        RuleCase{"qualto/data/core/startup.cpp", "qualto/diagrams/core/bar_plot.h", false},
        RuleCase{"qualto/data/core/startup.cpp", "qualto/windows/core/file_menu.h", false},
        RuleCase{"qualto/diagrams/core/bar_plot.cpp", "qualto/data/core/qto_data.h", true},
        RuleCase{"qualto/diagrams/core/bar_plot.cpp", "qualto/windows/core/result_panel.h", false},
        RuleCase{"qualto/data/core/startup.cpp", "tests/support/temp_dir.h", false},
        RuleCase{"platform/core/today.cpp", "apps/qualto_main.cpp", false},
        RuleCase{"tests/qualto/model/core/mixture_model_test.cpp", "qualto/data/core/objective.h", true},
        RuleCase{"bench/mixture_bench.cpp", "qualto/windows/ui/frm_qto.h", true},
        RuleCase{"apps/qualto_main.cpp", "qualto/windows/ui/frm_qto.h", true}));

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// The scan itself, on a small tree: it finds includes written either way, resolves a
// quoted name beside the file, and leaves the standard library and missing files alone.
TEST(IncludeLayers, ScanFindsEveryWayOfWritingAnInclude) {
    testing_support::TempDir dir;
    const fs::path root = dir.path();
    writeFile(root / "qualto/data/core/qto_data.h", "#pragma once\n");
    writeFile(root / "qualto/model/core/model_arrays.h", "#pragma once\n");
    writeFile(root / "qualto/model/core/mixture.h",
              "#pragma once\n#include <array>\n#include \"model_arrays.h\"\n#include \"not_in_the_tree.h\"\n");
    writeFile(root / "qualto/model/core/misfits.h", "#pragma once\n  #  include \"qualto/data/core/qto_data.h\"\n");
    writeFile(root / "qualto/model/core/spectra.cpp", "#include <qualto/data/core/qto_data.h>\n");
    writeFile(root / "qualto/model/core/objective.cpp", "#include \"../../data/core/qto_data.h\"\n");
    writeFile(root / "qualto/model/core/notes.txt", "#include \"qualto/data/core/qto_data.h\"\n");
    writeFile(root / "tests/qualto/model_test.cpp", "#include \"qualto/data/core/qto_data.h\"\n");

    std::vector<std::string> found;
    for (const Violation& v : layerViolations(root)) {
        std::ostringstream os;
        os << v;
        found.push_back(os.str());
    }
    const std::vector<std::string> expected{
        "qualto/model/core/misfits.h:2 includes qualto/data/core/qto_data.h",
        "qualto/model/core/objective.cpp:1 includes qualto/data/core/qto_data.h",
        "qualto/model/core/spectra.cpp:1 includes qualto/data/core/qto_data.h",
    };
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace ft
