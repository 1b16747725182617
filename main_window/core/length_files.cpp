#include "main_window/core/length_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "common/core/file_fields.h"
#include "platform/core/file_names.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

constexpr std::string_view kStageHeading = "Number of Lengths Measured:";
constexpr int kStageHeadingTail = 3;  // heading lines after the count line

// The file's lines: CR LF, LF and CR each end a line; text after the last line end is
// a line of its own. nullopt when the file cannot be read.
std::optional<std::vector<std::string>> readLines(const std::string& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// The text after the n-th TAB up to the next TAB or the line end; "" when the line has
// fewer than n TABs.
std::string afterTab(const std::string& line, int n) {
    std::size_t start = 0;
    for (int k = 0; k < n; ++k) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) return {};
        start = tab + 1;
    }
    const std::size_t end = line.find('\t', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

struct AftTrack {
    double length = 0;
    std::string kinPar, angle;
};

std::optional<AftTrack> aftSolveTrack(const std::string& line) {
    const std::size_t first = line.find('\t');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string::npos) return std::nullopt;
    AftTrack t;
    t.length = textToNumber(line.substr(0, first));
    t.kinPar = generalNumber(textToNumber(line.substr(first + 1, second - first - 1)));
    const std::size_t third = line.find('\t', second + 1);
    t.angle = generalNumber(
        textToNumber(line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1)));
    return t;
}

}  // namespace

std::string stageLengthErrorText(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

std::string aftSolveLengthErrorText(const std::string& path) {
    return "Error occurred while trying to open AFTSolve file: " + path + " , please retry or check the file.";
}

namespace ADATOK1 {

bool LoadStageLengthFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    const auto fail = [&] {
        port.message(exclamation(stageLengthErrorText(path)));
        return false;
    };
    const auto lines = readLines(path);
    if (!lines) return fail();
    std::size_t next = 0;
    while (next < lines->size() && (*lines)[next].rfind(kStageHeading, 0) != 0) ++next;
    if (next == lines->size()) return fail();
    next += 1 + kStageHeadingTail;
    if (next > lines->size()) return fail();

    Length_Data& d = a.lengths;
    d.N_Lengths = 0;
    for (; next < lines->size(); ++next) {
        if (d.N_Lengths >= kMaxLengths) return fail();
        ++d.N_Lengths;
        d.Len_Value[static_cast<std::size_t>(d.N_Lengths)] = textToNumber(afterTab((*lines)[next], 4));
    }
    a.files.Len_File_Name = nameAfterLastSeparator(path);
    return true;
}

bool LoadAFTSolveLengthFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    if (port.caption("frmMain") == "SARVEL : " + path) return false;  // the loaded sample file
    Length_Data& d = a.lengths;
    d.N_Lengths = 0;
    const auto fail = [&] {
        port.message(exclamation(aftSolveLengthErrorText(path), std::string(kProgramTitle)));
        return false;
    };
    const auto lines = readLines(path);
    if (!lines || lines->size() > static_cast<std::size_t>(kMaxLengths)) return fail();
    std::vector<AftTrack> tracks;
    for (const std::string& line : *lines) {
        const auto t = aftSolveTrack(line);
        if (!t) return fail();
        tracks.push_back(*t);
    }
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        d.Len_Value[k + 1] = tracks[k].length;
        d.Len_KinPar[k + 1] = tracks[k].kinPar;
        d.Len_Angle[k + 1] = tracks[k].angle;
    }
    d.N_Lengths = static_cast<int>(tracks.size());
    a.files.Len_File_Name = nameAfterLastSeparator(path);
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
