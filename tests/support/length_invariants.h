#pragma once
// Any bytes through the two track-length readers: what must hold afterwards, whatever
// the input. Used by the fuzz targets and by the test that replays their corpus, so
// each finding stays a test. Every check returns the first violation, or "" when all
// hold.
#include <cfloat>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/exchange/core/length_files.h"
#include "sarvel/main_window/core/length_histogram.h"
#include "platform/core/file_names.h"
#include "platform/core/text_to_number.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft::length_checks {

// The largest length whose square is still a double: the readers refuse sets whose
// sum of squares overflows.
inline const double kSaneLength = std::sqrt(DBL_MAX);

inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A set loaded before the read, so that a failed read can be seen to change nothing.
inline Length_Data loadedBefore() {
    Length_Data d;
    d.N_Lengths = 3;
    d.Len_Value[1] = 12.5;
    d.Len_Value[2] = 14;
    d.Len_Value[3] = 9.75;
    for (int i = 1; i <= 3; ++i) {
        d.Len_KinPar[i] = "2.1";
        d.Len_Angle[i] = "35";
    }
    d.Len_Comment = "etched 20 s";
    return d;
}
inline constexpr const char* kNameBefore = "before.len";

// One model kept and reset in place: allocating it per input would slow the fuzzers.
inline Adatok1& modelWithASet() {
    static const std::unique_ptr<Adatok1> model = std::make_unique<Adatok1>();
    static const Length_Data before = loadedBefore();
    model->lengths = before;
    model->files.Len_File_Name = kNameBefore;
    return *model;
}

inline bool sameSet(const Length_Data& a, const Length_Data& b) {
    return a.N_Lengths == b.N_Lengths && a.Len_Value == b.Len_Value && a.Len_KinPar == b.Len_KinPar &&
           a.Len_Angle == b.Len_Angle && a.Len_Comment == b.Len_Comment;
}

// A number text as the AFTSolve reader keeps it: a finite number.
inline bool finiteNumberText(const std::string& s) {
    return isNumericText(s) && std::isfinite(textToNumber(s));
}

inline std::string checkLengths(const std::string& bytes, const std::string& path, bool stage) {
    putFile(path, bytes);
    Adatok1& a = modelWithASet();
    MainRecordingPort port;
    const bool ok = stage ? ADATOK1::LoadStageLengthFile(a, port, path) : ADATOK1::LoadAFTSolveLengthFile(a, port, path);
    const Length_Data& d = a.lengths;
    if (port.calls != std::vector<std::string>{"repaint"}) return "a reader drew or did more than its repaint";
    if (!port.enabled.empty() || !port.visible.empty() || !port.captions.empty())
        return "a reader changed menus, panel or captions";
    if (ok == !port.messages.empty()) return "a message without an error, or an error without one";
    if (!ok) {
        if (!sameSet(d, loadedBefore())) return "a failed read changed the loaded set";
        if (a.files.Len_File_Name != kNameBefore) return "a failed read changed the file name";
        return "";
    }

    if (d.N_Lengths < 1 || d.N_Lengths > kMaxLengths) return "a read set of no length or of more than 300";
    if (a.files.Len_File_Name != nameAfterLastSeparator(path)) return "file name not set";
    if (d.Len_Comment != "etched 20 s") return "a reader set the comment";
    for (int i = 1; i <= d.N_Lengths; ++i) {
        const double v = d.Len_Value[i];
        if (!std::isfinite(v) || std::fabs(v) > kSaneLength) return "a length not finite or beyond the sane range";
        if (stage) {
            if (!d.Len_KinPar[i].empty() || !d.Len_Angle[i].empty()) return "a stage track with a kinetic parameter";
        } else if (!finiteNumberText(d.Len_KinPar[i]) || !finiteNumberText(d.Len_Angle[i])) {
            return "a kinetic parameter or angle that is no finite number";
        }
    }
    for (int i = d.N_Lengths + 1; i <= kMaxLengths; ++i)
        if (d.Len_Value[i] != 0 || !d.Len_KinPar[i].empty() || !d.Len_Angle[i].empty())
            return "a track beyond the count kept a value";
    // The panel shows numbers in its patterns, never "Inf" or "NaN" (a mean of 0 in
    // "#.#" is a lone ".").
    Length_Plot p;
    computeLengthPlot(d, p);
    for (const std::string* s : {&p.Len_Mean, &p.Len_SD, &p.Len_SE})
        if (s->empty() || s->find_first_not_of("0123456789.-") != std::string::npos) return "the panel shows " + *s;
    return "";
}

inline std::string checkStage(const std::string& bytes, const std::string& path) {
    return checkLengths(bytes, path, true);
}
inline std::string checkAftSolve(const std::string& bytes, const std::string& path) {
    return checkLengths(bytes, path, false);
}

}  // namespace ft::length_checks
