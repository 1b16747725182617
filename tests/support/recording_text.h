#pragma once
// The text of golden recordings: line calls that continue one another folded into
// polylines (a curve of 600 segments is one line of the file, not 600), the way back,
// and a line diff that says where a recording first differs from its file.
//
// A run of two or more lines
//   line <x1> <y1> <x2> <y2> line <colour>
// of one colour, each starting where the one before ended, becomes
//   polyline <colour> <x1> <y1> <x2> <y2> ... <xn> <yn>
// Numbers are compared as the recording wrote them, so unfolding gives back the
// recording to the letter. Boxes, filled boxes and every other call stay as they are.
#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace ft::testing_support {

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at));
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

inline std::string joined(const std::vector<std::string>& w) {
    std::string out;
    for (const std::string& x : w) out += (out.empty() ? "" : " ") + x;
    return out;
}

// A text as it came in: without a line end at the end when it had none.
inline std::string endedLike(std::string text, const std::string& original) {
    if (!text.empty() && (original.empty() || original.back() != '\n')) text.pop_back();
    return text;
}

inline std::string foldPolylines(const std::string& recording) {
    std::string out;
    std::string colour;
    std::vector<std::string> points;  // x y x y ... of the open run
    std::string firstLine;            // the run's first line, kept when nothing follows on
    auto close = [&] {
        if (points.size() == 4) {
            out += firstLine + "\n";
        } else if (!points.empty()) {
            out += "polyline " + colour;
            for (const std::string& p : points) out += " " + p;
            out += "\n";
        }
        points.clear();
    };
    for (const std::string& line : splitLines(recording)) {
        const std::vector<std::string> w = words(line);
        const bool segment = w.size() == 7 && w[0] == "line" && w[5] == "line" && line == joined(w);
        if (!segment) {
            close();
            out += line + "\n";
            continue;
        }
        const bool continues = !points.empty() && w[6] == colour && points[points.size() - 2] == w[1] &&
                               points.back() == w[2];
        if (!continues) {
            close();
            colour = w[6];
            firstLine = line;
            points = {w[1], w[2]};
        }
        points.push_back(w[3]);
        points.push_back(w[4]);
    }
    close();
    return endedLike(out, recording);
}

inline std::string unfoldPolylines(const std::string& folded) {
    std::string out;
    for (const std::string& line : splitLines(folded)) {
        const std::vector<std::string> w = words(line);
        if (w.empty() || w[0] != "polyline") {
            out += line + "\n";
            continue;
        }
        for (std::size_t k = 2; k + 3 < w.size(); k += 2)
            out += "line " + w[k] + " " + w[k + 1] + " " + w[k + 2] + " " + w[k + 3] + " line " + w[1] + "\n";
    }
    return endedLike(out, folded);
}

// At most `width` characters of a line around a column, with "..." where it is cut.
inline std::string excerptAround(const std::string& line, std::size_t column, std::size_t width = 100) {
    if (line.size() <= width) return line;
    const std::size_t from = column > width / 4 ? column - width / 4 : 0;
    std::string out = from > 0 ? "..." : "";
    out += line.substr(from, width);
    if (from + width < line.size()) out += "...";
    return out;
}

// Empty when the texts are equal; else the line counts and the first `most` lines
// that differ, with their numbers (1-based) and, for long lines, the part around the
// first differing character.
inline std::string lineDiff(const std::string& expected, const std::string& actual, std::size_t most = 5) {
    if (expected == actual) return "";
    const std::vector<std::string> e = splitLines(expected), a = splitLines(actual);
    std::ostringstream out;
    out << "lines: " << e.size() << " expected, " << a.size() << " recorded";
    if (!expected.empty() && !actual.empty() && (expected.back() == '\n') != (actual.back() == '\n'))
        out << "; only one ends with a line end";
    out << "\n";
    const std::size_t n = std::max(e.size(), a.size());
    std::size_t shown = 0, differing = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string* el = i < e.size() ? &e[i] : nullptr;
        const std::string* al = i < a.size() ? &a[i] : nullptr;
        if (el && al && *el == *al) continue;
        ++differing;
        if (shown == most) continue;
        ++shown;
        std::size_t column = 0;
        if (el && al)
            while (column < el->size() && column < al->size() && (*el)[column] == (*al)[column]) ++column;
        out << "line " << i + 1 << (el && al ? ", column " + std::to_string(column + 1) : std::string()) << ":\n";
        out << "  expected: " << (el ? excerptAround(*el, column) : std::string("(no line)")) << "\n";
        out << "  recorded: " << (al ? excerptAround(*al, column) : std::string("(no line)")) << "\n";
    }
    if (differing > shown) out << "(" << differing - shown << " more lines differ)\n";
    return out.str();
}

}  // namespace ft::testing_support
