#pragma once
// The text of golden recordings: numbers at six significant digits, line calls that
// continue one another folded into polylines with one vertex a line, the way back, and a
// line diff that says where a recording first differs from its file.
//
// Six significant digits place a point within a millionth of its value: a hundredth of
// a twip on a printed page of 16838 twips, far below a pixel on screen, which is where a
// drawing changes. More digits would only record the last bits of the arithmetic. (The
// recording itself keeps every digit, for the tests that measure a drawing.)
//
// A run of two or more lines
//   line <x1> <y1> <x2> <y2> line <colour>
// of one colour, each starting where the one before ended, becomes
//   polyline <colour>
//     <x1> <y1>
//     <x2> <y2>
//     ...
// Numbers are compared as the recording wrote them, so unfolding gives back the
// recording to the letter. Boxes, filled boxes and every other call stay as they are.
//
// Curves drawn side by side, a segment of each in turn, can be folded curve by curve
// instead (foldCurves): within a run of line calls each segment joins the curve of its
// colour that it continues, and the curves follow one another in the order they began.
// That form reads as the curves; it no longer keeps the order of the calls between them.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/number_format.h"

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

inline constexpr int kGoldenDigits = 6;

// A number of the recording at kGoldenDigits significant digits, in the general form the
// recording writes; any other word as it is.
inline std::string goldenWord(const std::string& word) {
    double v = 0;
    const char* end = word.data() + word.size();
    const auto read = std::from_chars(word.data(), end, v);
    if (read.ec != std::errc() || read.ptr != end) return word;
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, kGoldenDigits - 1);
    double rounded = v;
    std::from_chars(buf, written.ptr, rounded);
    return generalNumber(rounded);
}

// The recording with its numbers at kGoldenDigits significant digits; texts (print,
// font and label lines) stay as they are.
inline std::string goldenNumbers(const std::string& recording) {
    std::string out;
    for (const std::string& line : splitLines(recording)) {
        if (line.find('"') != std::string::npos) {
            out += line + "\n";
            continue;
        }
        std::string rounded;
        std::size_t at = 0;
        while (at <= line.size()) {
            const std::size_t space = std::min(line.find(' ', at), line.size());
            if (at > 0) rounded += ' ';
            rounded += goldenWord(line.substr(at, space - at));
            at = space + 1;
        }
        out += rounded + "\n";
    }
    return endedLike(out, recording);
}

// One segment call: "line x1 y1 x2 y2 line colour", written as the recording writes it.
inline bool isSegment(const std::string& line, const std::vector<std::string>& w) {
    return w.size() == 7 && w[0] == "line" && w[5] == "line" && line == joined(w);
}

// A chain of segments of one colour, each starting where the one before ended.
struct Chain {
    std::string colour;
    std::string firstLine;            // kept when nothing follows on
    std::vector<std::string> points;  // x y x y ...
    bool continuedBy(const std::vector<std::string>& w) const {
        return w[6] == colour && points[points.size() - 2] == w[1] && points.back() == w[2];
    }
    std::string text() const {
        if (points.size() == 4) return firstLine + "\n";
        std::string out = "polyline " + colour + "\n";
        for (std::size_t k = 0; k + 1 < points.size(); k += 2) out += "  " + points[k] + " " + points[k + 1] + "\n";
        return out;
    }
};

inline Chain startChain(const std::string& line, const std::vector<std::string>& w) {
    return Chain{w[6], line, {w[1], w[2], w[3], w[4]}};
}

inline void extend(Chain& c, const std::vector<std::string>& w) {
    c.points.push_back(w[3]);
    c.points.push_back(w[4]);
}

inline std::string foldPolylines(const std::string& recording) {
    std::string out;
    std::vector<Chain> open;  // at most one: the run in progress
    auto close = [&] {
        for (const Chain& c : open) out += c.text();
        open.clear();
    };
    for (const std::string& line : splitLines(recording)) {
        const std::vector<std::string> w = words(line);
        if (!isSegment(line, w)) {
            close();
            out += line + "\n";
            continue;
        }
        if (!open.empty() && open.back().continuedBy(w)) {
            extend(open.back(), w);
            continue;
        }
        close();
        open.push_back(startChain(line, w));
    }
    close();
    return endedLike(out, recording);
}

inline std::string foldCurves(const std::string& recording) {
    std::string out;
    std::vector<Chain> curves;  // of the run of line calls in progress, in the order they began
    auto close = [&] {
        for (const Chain& c : curves) out += c.text();
        curves.clear();
    };
    for (const std::string& line : splitLines(recording)) {
        const std::vector<std::string> w = words(line);
        if (!isSegment(line, w)) {
            close();
            out += line + "\n";
            continue;
        }
        // The latest curve of the colour that this segment continues.
        auto it = std::find_if(curves.rbegin(), curves.rend(), [&](const Chain& c) { return c.continuedBy(w); });
        if (it != curves.rend()) extend(*it, w);
        else curves.push_back(startChain(line, w));
    }
    close();
    return endedLike(out, recording);
}

inline std::string unfoldPolylines(const std::string& folded) {
    std::string out;
    std::string colour;
    std::vector<std::string> last;  // the vertex before, while in a polyline
    for (const std::string& line : splitLines(folded)) {
        const std::vector<std::string> w = words(line);
        if (!colour.empty() && line.rfind("  ", 0) == 0 && w.size() == 2) {
            if (!last.empty())
                out += "line " + last[0] + " " + last[1] + " " + w[0] + " " + w[1] + " line " + colour + "\n";
            last = w;
            continue;
        }
        colour.clear();
        last.clear();
        if (w.size() == 2 && w[0] == "polyline") {
            colour = w[1];
            continue;
        }
        out += line + "\n";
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
