/*
 * Runs arbitrary bytes through the settings, sample and grain-age readers and returns the first
 * broken invariant as text. Each check writes the bytes to the given path and reads them into a
 * freshly rebuilt model with a RecordingPort. On a failed read it demands that nothing changed. On
 * success it checks the resulting state, then composes the writer's output and parses or rereads
 * it. The round trip compares counts, sanitized header texts and per-grain values. Slot 0 of
 * freshModel holds the read, and slot 1 the settings reread.
 */
#pragma once
// Any bytes through the three readers: what must hold afterwards, whatever the input.
// Used by the fuzz targets and by the test that replays their corpus, so each finding
// stays a test. Every check returns the first violation, or "" when all hold.
#include <cmath>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "common/core/adatok1.h"
#include "common/core/data_file.h"
#include "common/core/data_file_format.h"
#include "common/core/grain_age_file.h"
#include "common/core/grain_age_format.h"
#include "common/core/recording_port.h"
#include "common/core/settings_file.h"
#include "platform/core/item_file.h"
#include "platform/core/number_format.h"

namespace ft::reader_checks {

// A model as a fresh start has it. The two models are kept and rebuilt in place:
// allocating half a megabyte per input would slow the fuzzers down tenfold.
inline Adatok1& freshModel(int slot) {
    // The static array is built on the first call and reused for every input after that; slot
    // picks one of the two models.
    static std::unique_ptr<Adatok1> models[2] = {std::make_unique<Adatok1>(), std::make_unique<Adatok1>()};
    Adatok1& a = *models[slot];
    // Destroying and constructing in place resets every member to its default without a new heap
    // allocation. A reference taken earlier to the same slot now sees the reset model.
    std::destroy_at(&a);
    std::construct_at(&a);
    return a;
}

inline void putFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps bytes untranslated; trunc stops a shorter input from keeping the tail of
    // the previous one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The grain table after any read, good or bad.
inline std::string grainTableInvariants(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    if (g.N_Crystals < 0 || g.N_Crystals > kMaxGrains) return "N_Crystals out of 0..300";
    if (g.N_Accepted < 0 || g.N_Accepted > g.N_Crystals) return "N_Accepted out of 0..N_Crystals";
    if (g.N_Zero_Ns < 0 || g.N_Zero_Ns > g.N_Crystals) return "N_Zero_Ns out of 0..N_Crystals";
    // Grains are indexed from 1. An Ns of 0 is never stored: zero-track grains carry kZeroTrackNs
    // instead, as the next check counts.
    for (int i = 1; i <= g.N_Crystals; ++i)
        if (g.Gr_Ns[i] == 0) return "a grain holds Ns 0";
    return "";
}

// A read that succeeded: every grain accepted, the zero-track grains counted.
inline std::string readSampleInvariants(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    if (g.N_Accepted != g.N_Crystals) return "not every grain accepted after a read";
    int zeros = 0;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (g.Reject_Flag[i] != 0) return "a grain rejected after a read";
        if (g.Gr_Ns[i] == kZeroTrackNs) ++zeros;
    }
    // N_Zero_Ns may be lower than the number of kZeroTrackNs grains, but never higher.
    if (zeros < g.N_Zero_Ns) return "N_Zero_Ns above the zero-track grains";
    return "";
}

inline bool sameNumber(double written, double reread) {
    // Numbers match when generalNumber formats them the same way, so binary differences that
    // vanish in written form are accepted.
    return generalNumber(written) == generalNumber(reread);
}

inline bool sameSingle(float written, float reread) {
    // Areas are compared relative to the written value: 12.5 allows up to 1.25e-5 difference, and
    // a written 0 needs an exact 0.
    return std::fabs(static_cast<double>(written) - static_cast<double>(reread)) <=
           1e-6 * std::fabs(static_cast<double>(written));
}

// A value as it comes back from the writer: texts sanitized, numbers in their form.
inline bool sameValue(const Value& written, const Value& reread) {
    // Empty must stay empty, and text must equal its sanitized form because the writer sanitizes.
    // Any other written value is treated as a number.
    if (written.isEmpty()) return reread.isEmpty();
    if (written.isText()) return reread.isText() && reread.text() == sanitizeText(written.text());
    return reread.isNumber() && sameNumber(written.number(), reread.number());
}

inline std::string checkSettings(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    Adatok1* a = &freshModel(0);
    RecordingPort port;
    const bool ok = ADATOK1::ReadSettingFileFrom(*a, port, path);
    const Settings_Record& s = a->settings;
    // The range of Irr_Last is checked before the outcome, so it must hold even after a failed
    // read.
    if (s.Irr_Last < -1 || s.Irr_Last > 300) return "Irr_Last out of -1..300";
    // A read fails exactly when the port recorded a message.
    if (ok != port.messages.empty()) return "a message without an error, or an error without one";
    if (!ok) return port.visible.count("frmMain") ? "main window shown after a failed read" : "";
    if (a->calibration.Geom_Factor == 0) return "geometry factor 0 after a read";
    // What the writer writes reads back to the same bytes.
    const std::string written = settingsFileContent(*a);
    putFile(path, written);
    Adatok1* b = &freshModel(1);
    if (!readSettingsFile(*b, path)) return "the written settings file does not read";
    if (settingsFileContent(*b) != written) return "the written settings file reads back different";
    return "";
}

inline std::string checkSample(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    Adatok1* a = &freshModel(0);
    // The caption checked below is built from this path as "SARVEL : " + path.
    a->files.Dlg_File_Name = path;
    RecordingPort port;
    const bool ok = ADATOK1::OpenDataFile(*a, port, path);
    if (std::string e = grainTableInvariants(*a); !e.empty()) return e;
    // A failed read must leave Data_State at 0 and enable no control.
    if (!ok) return a->flags.Data_State == 0 && port.enabled.empty() ? "" : "state changed by a failed read";
    if (std::string e = readSampleInvariants(*a); !e.empty()) return e;
    if (a->flags.Data_State != 2) return "Data_State not 2 after a read";
    if (port.caption("frmMain") != "SARVEL : " + path) return "caption not set";

    DataFileContent f;
    if (!parseDataFile(composeDataFile(*a, false), f)) return "the written data file does not read";
    if (!f.currentLayout || f.count != a->grains.N_Crystals) return "written count or layout differs";
    const Sample_Header& h = a->header;
    if (f.header.Locality != sanitizeText(h.Locality) || f.header.Sample_Code != sanitizeText(h.Sample_Code) ||
        f.header.Microscope != sanitizeText(h.Microscope))
        return "written header texts differ";
    const Grain_Record& g = a->grains;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        // Parsed grains are 0-based while the model's grains start at 1.
        const DataFileGrain& d = f.grains[i - 1];
        // Any Ns below 1, such as the zero-track value, is expected back as 0.
        if (!sameNumber(g.Gr_Ns[i] < 1 ? 0.0 : g.Gr_Ns[i], d.Ns) || !sameNumber(g.Gr_Ni[i], d.Ni) ||
            !sameSingle(g.Gr_Area[i], d.Area))
            return "written counts differ";
        const OptionalParams p = optionalParamsOf(g, i);
        for (int k = 0; k < kOptionalParams; ++k)
            if (!sameValue(p[k], d.optional[k])) return "written optional parameter differs";
    }
    return "";
}

inline std::string checkGrainAge(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    Adatok1* a = &freshModel(0);
    a->files.Dlg_File_Name = path;
    // The import runs with these calibration values set, the same ones zetaCalibration uses.
    a->calibration.Lambda_D = 1.55125e-10;
    a->calibration.Geom_Factor = 0.5;
    RecordingPort port;
    const bool ok = ADATOK1::ImportGrainAgeFile(*a, port, path);
    if (std::string e = grainTableInvariants(*a); !e.empty()) return e;
    if (!ok) return a->flags.Data_State == 0 && port.enabled.empty() ? "" : "state changed by a failed read";
    if (std::string e = readSampleInvariants(*a); !e.empty()) return e;
    const int state = a->flags.Data_State;
    // State 6 is the composite form; the written file must say so, as checked below.
    if (state != 2 && state != 6) return "Data_State neither 2 nor 6 after a read";
    if (a->grains.N_Crystals < 1) return "a grain-age file without grains was taken";

    const auto written = composeGrainAgeFile(*a);
    // An empty result from composeGrainAgeFile means the writer has no form for this state.
    if (!written) return "no form for a state just read";
    GrainAgeFileContent f;
    if (!parseGrainAgeFile(*written, f)) return "the written grain-age file does not read";
    if (!f.currentLayout || f.count != a->grains.N_Crystals) return "written count or layout differs";
    if (f.composite != (state == 6)) return "written form differs";
    if (f.Stratigraphy != sanitizeText(a->header.Stratigraphy) ||
        f.Petrography != sanitizeText(a->header.Petrography))
        return "written header texts differ";
    const Grain_Record& g = a->grains;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        const GrainAgeRow& r = f.rows[i - 1];
        // In state 6 the stored label is expected back; otherwise labels are regenerated as 1 +
        // i/1000, so grain 7 becomes 1.007.
        const double label = state == 6 ? g.Gr_Label[i] : 1 + i / 1000.0;
        if (!sameNumber(label, r.Gr_Label)) return "written label differs";
        // The grain-age form keeps only the whole part of Ns.
        if (!sameNumber(std::trunc(g.Gr_Ns[i]), r.Ns) || !sameNumber(g.Gr_Ni[i], r.Ni)) return "written counts differ";
        const OptionalParams p = optionalParamsOf(g, i);
        for (int k = 0; k < kOptionalParams; ++k)
            if (!sameValue(p[k], r.optional[k])) return "written optional parameter differs";
    }
    return "";
}

}  // namespace ft::reader_checks
