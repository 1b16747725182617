#include "sarvel/exchange/core/length_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "sarvel/sample/core/file_messages.h"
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

// One track as a reader found it; the stage format has no kinetic parameter or angle.
struct Track {
    double length = 0;
    std::string kinPar, angle;
};

// A number of a length file: beyond the double range it is a read error, as in the
// sample reader.
std::optional<double> fieldNumber(std::string_view text) {
    const double v = textToNumber(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<Track> aftSolveTrack(const std::string& line) {
    const std::size_t first = line.find('\t');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::size_t third = line.find('\t', second + 1);
    const auto length = fieldNumber(std::string_view(line).substr(0, first));
    const auto kinPar = fieldNumber(std::string_view(line).substr(first + 1, second - first - 1));
    const auto angle = fieldNumber(
        std::string_view(line).substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1));
    if (!length || !kinPar || !angle) return std::nullopt;
    return Track{*length, generalNumber(*kinPar), generalNumber(*angle)};
}

// A set the panel can show: at least one length, and the sums its mean and deviation
// are taken from do not overflow (the squared deviations from the mean never exceed
// the sum of squares).
bool showable(const std::vector<Track>& tracks) {
    if (tracks.empty()) return false;
    double sum = 0;
    double squares = 0;
    for (const Track& t : tracks) {
        sum += t.length;
        squares += t.length * t.length;
    }
    return std::isfinite(sum) && std::isfinite(squares);
}

// Only a whole, showable file replaces the loaded set; tracks beyond the new count
// are emptied as closing would.
void adopt(Adatok1& a, const std::vector<Track>& tracks, const std::string& path) {
    Length_Data& d = a.lengths;
    const std::size_t n = tracks.size();
    for (std::size_t k = 0; k < n; ++k) {
        d.Len_Value[k + 1] = tracks[k].length;
        d.Len_KinPar[k + 1] = tracks[k].kinPar;
        d.Len_Angle[k + 1] = tracks[k].angle;
    }
    for (std::size_t k = n + 1; k <= static_cast<std::size_t>(std::clamp(d.N_Lengths, 0, kMaxLengths)); ++k) {
        d.Len_Value[k] = 0;
        d.Len_KinPar[k].clear();
        d.Len_Angle[k].clear();
    }
    d.N_Lengths = static_cast<int>(n);
    a.files.Len_File_Name = nameAfterLastSeparator(path);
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

    std::vector<Track> tracks;
    for (; next < lines->size(); ++next) {
        if (tracks.size() >= static_cast<std::size_t>(kMaxLengths)) return fail();
        const auto length = fieldNumber(afterTab((*lines)[next], 4));
        if (!length) return fail();
        tracks.push_back(Track{*length, {}, {}});
    }
    if (!showable(tracks)) return fail();
    adopt(a, tracks, path);
    return true;
}

bool LoadAFTSolveLengthFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    if (port.caption("frmMain") == "SARVEL : " + path) return false;  // the loaded sample file
    const auto fail = [&] {
        port.message(exclamation(aftSolveLengthErrorText(path), std::string(kProgramTitle)));
        return false;
    };
    const auto lines = readLines(path);
    if (!lines || lines->size() > static_cast<std::size_t>(kMaxLengths)) return fail();
    std::vector<Track> tracks;
    for (const std::string& line : *lines) {
        const auto t = aftSolveTrack(line);
        if (!t) return fail();
        tracks.push_back(*t);
    }
    if (!showable(tracks)) return fail();
    adopt(a, tracks, path);
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
