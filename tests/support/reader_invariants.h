/*
 * Runs arbitrary bytes through the program's file readers and checks what must hold after each
 * read. Each check writes the bytes to a path with putFile and resets a model with freshModel. It
 * then calls the reader with a MainRecordingPort that records messages, captions and enabled
 * items. After a successful read it composes the model back into file text and rereads that text
 * to compare it field by field. The append checks first build a loaded two-grain sample with
 * loadedModel, and readerNamed pairs each reader name with its check and with a plain
 * accept-or-refuse read.
 */
#pragma once
// Any bytes through the readers: what must hold afterwards, whatever the input.
// Used by the fuzz targets and by the test that replays their corpus, so each finding
// stays a test. Every check returns the first violation, or "" when all hold.
#include <cmath>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/file_messages.h"
#include "sarvel/sample/core/grain_age_file.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/second_file.h"
#include "sarvel/sample/core/settings_file.h"
#include "formats/core/settings_file.h"
#include "platform/core/atomic_file.h"
#include "platform/core/item_file.h"
#include "platform/core/number_format.h"
#include "platform/core/windows1252.h"
#include "tests/support/sample_presets.h"

namespace ft::reader_checks {

// A model as a fresh start has it. The two models are kept and rebuilt in place:
// allocating half a megabyte per input would slow the fuzzers down tenfold.
inline Adatok1& freshModel(int slot) {
    // The two models are built once and kept for the whole run, so slot must be 0 or 1. A
    // reference from an earlier call to the same slot sees the reset contents after the next call.
    static std::unique_ptr<Adatok1> models[2] = {std::make_unique<Adatok1>(), std::make_unique<Adatok1>()};
    Adatok1& a = *models[slot];
    // Running the destructor and then the default constructor in the same storage gives the state
    // a new object would have, without a new allocation.
    std::destroy_at(&a);
    std::construct_at(&a);
    return a;
}

// Binary mode with truncation writes the bytes unchanged and drops whatever an earlier, longer
// input left in the file.
inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The grain table after any read, good or bad.
inline std::string grainTableInvariants(const Adatok1& a) {
    // Holds after failed reads too, so a reader that gives up halfway must not leave counts beyond
    // the table or above the grain count.
    const Grain_Record& g = a.grains;
    if (g.N_Crystals < 0 || g.N_Crystals > kMaxGrains) return "N_Crystals out of 0..300";
    if (g.N_Accepted < 0 || g.N_Accepted > g.N_Crystals) return "N_Accepted out of 0..N_Crystals";
    if (g.N_Zero_Ns < 0 || g.N_Zero_Ns > g.N_Crystals) return "N_Zero_Ns out of 0..N_Crystals";
    // Grains are numbered from 1, and index 0 is not checked. A zero-track grain is stored as
    // kZeroTrackNs (see the append checks), so a raw 0 is never an acceptable stored count.
    for (int i = 1; i <= g.N_Crystals; ++i)
        if (g.Gr_Ns[i] == 0) return "a grain holds Ns 0";
    return "";
}

// Counts and areas of grains first..last are numbers.
inline std::string finiteGrains(const Grain_Record& g, int first, int last) {
    // The range is inclusive; with first greater than last nothing is checked and the result is
    // "".
    for (int i = first; i <= last; ++i)
        if (!std::isfinite(g.Gr_Ns[i]) || !std::isfinite(g.Gr_Ni[i]) || !std::isfinite(g.Gr_Area[i]))
            return "a grain count or area is no number";
    return "";
}

// A read that succeeded holds a sample: 1 to 300 grains, every grain accepted, the
// zero-track grains counted, counts and areas finite.
inline std::string readSampleInvariants(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    if (g.N_Crystals < 1 || g.N_Crystals > kMaxGrains) return "a read took a file without grains or beyond 300";
    if (g.N_Accepted != g.N_Crystals) return "not every grain accepted after a read";
    int zeros = 0;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (g.Reject_Flag[i] != 0) return "a grain rejected after a read";
        if (g.Gr_Ns[i] == kZeroTrackNs) ++zeros;
    }
    // Every grain counted in N_Zero_Ns must hold kZeroTrackNs, but more grains may hold it than
    // are counted.
    if (zeros < g.N_Zero_Ns) return "N_Zero_Ns above the zero-track grains";
    return finiteGrains(g, 1, g.N_Crystals);
}

// Two doubles count as equal when generalNumber formats them alike, which is all a value written
// as text and read back can keep.
inline bool sameNumber(double written, double reread) {
    return generalNumber(written) == generalNumber(reread);
}

inline bool sameSingle(float written, float reread) {
    // The tolerance is relative: a written area of 20 allows a difference up to 2e-5, while a
    // written 0 allows only an exact 0.
    return std::fabs(static_cast<double>(written) - static_cast<double>(reread)) <=
           1e-6 * std::fabs(static_cast<double>(written));
}

// A value as it comes back from the writer: texts sanitized, numbers in their form.
inline bool sameValue(const Value& written, const Value& reread) {
    // An empty value must come back empty, a text must come back as its sanitized form, and a
    // number must come back as a number.
    if (written.isEmpty()) return reread.isEmpty();
    if (written.isText()) return reread.isText() && reread.text() == sanitizeText(written.text());
    return reread.isNumber() && sameNumber(written.number(), reread.number());
}

inline std::string checkSettings(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    Adatok1* a = &freshModel(0);
    MainRecordingPort port;
    const bool ok = ADATOK1::ReadSettingFileFrom(*a, port, path);
    const Settings_Record& s = a->settings;
    // This range is checked before ok is looked at, so it holds whether the read succeeds or
    // fails.
    if (s.Irr_Last < -1 || s.Irr_Last > 300) return "Irr_Last out of -1..300";
    // Each failed read must report at least one message, and a successful read must report none.
    if (ok != port.messages.empty()) return "a message without an error, or an error without one";
    if (!ok) {
        if (port.visible.count("frmMain")) return "main window shown after a failed read";
        // A file read whole and refused for a negative value changes nothing.
        std::string content;
        // The file is parsed again with the lower-level parser to learn why it was refused. Only
        // the negative-value refusal is held to the rule of leaving the model equal to a fresh one
        // in slot 1.
        SettingsFileContent f;
        if (readTextFile(path, content) &&
            parseSettingsFile(std::move(content), f, kMaxIrradiations).fault == ParseFault::NegativeValue &&
            settingsFileContent(*a) != settingsFileContent(freshModel(1)))
            return "state changed by a file refused for a negative value";
        return "";
    }
    // A read that succeeds must leave a nonzero geometry factor.
    if (a->calibration.Geom_Factor == 0) return "geometry factor 0 after a read";
    // What the writer writes (in the files' code page) reads back to the same text.
    const std::string written = settingsFileContent(*a);
    // The content is converted to Windows-1252 before it is written, so the reread goes through
    // the same code page as a file on disk.
    putFile(path, utf8ToWindows1252(written));
    Adatok1* b = &freshModel(1);
    // The reread uses readSettingsFile, which takes no port. Its content must equal the written
    // text exactly, so one write and read is a fixed point.
    if (!readSettingsFile(*b, path)) return "the written settings file does not read";
    if (settingsFileContent(*b) != written) return "the written settings file reads back different";
    return "";
}

inline std::string checkSample(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    Adatok1* a = &freshModel(0);
    // The file name is set before opening, and the check at 336 expects it in the main window's
    // caption after "SARVEL : ".
    a->files.Dlg_File_Name = path;
    MainRecordingPort port;
    const bool ok = ADATOK1::OpenDataFile(*a, port, path);
    if (std::string e = grainTableInvariants(*a); !e.empty()) return e;
    // A refused sample must leave Data_State 0, no grains and no menu item enabled through the
    // port.
    if (!ok)
        return a->flags.Data_State == 0 && a->grains.N_Crystals == 0 && port.enabled.empty()
                   ? ""
                   : "state changed by a failed read";
    if (std::string e = readSampleInvariants(*a); !e.empty()) return e;
    if (a->flags.Data_State != 2) return "Data_State not 2 after a read";
    if (port.caption("frmMain") != "SARVEL : " + path) return "caption not set";

    DataFileContent f;
    // The composed file is parsed in memory, with no file written.
    if (!readsAsDataFile(composeDataFile(*a, false), f)) return "the written data file does not read";
    if (!f.currentLayout || f.count != a->grains.N_Crystals) return "written count or layout differs";
    const Sample_Header& h = a->header;
    if (f.header.Locality != sanitizeText(h.Locality) || f.header.Sample_Code != sanitizeText(h.Sample_Code) ||
        f.header.Microscope != sanitizeText(h.Microscope))
        return "written header texts differ";
    const Grain_Record& g = a->grains;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        // The parsed grains start at 0, while the model's grains start at 1.
        const DataFileGrain& d = f.grains[i - 1];
        // Any stored Ns below 1 is expected as 0 in the written file. Areas are single precision
        // and are compared with sameSingle.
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
    // These calibration values are in the model before the import, which a fresh model would not
    // have.
    a->calibration.Lambda_D = 1.55125e-10;
    a->calibration.Geom_Factor = 0.5;
    MainRecordingPort port;
    const bool ok = ADATOK1::ImportGrainAgeFile(*a, port, path);
    if (std::string e = grainTableInvariants(*a); !e.empty()) return e;
    if (!ok) return a->flags.Data_State == 0 && port.enabled.empty() ? "" : "state changed by a failed read";
    if (std::string e = readSampleInvariants(*a); !e.empty()) return e;
    const int state = a->flags.Data_State;
    if (state != 2 && state != 6) return "Data_State neither 2 nor 6 after a read";
    if (a->grains.N_Crystals < 1) return "a grain-age file without grains was taken";

    const auto written = composeGrainAgeFile(*a);
    // The composer returns nothing when it has no form for the model's state, so a state just read
    // must always have one.
    if (!written) return "no form for a state just read";
    GrainAgeFileContent f;
    if (!readsAsGrainAgeFile(*written, f)) return "the written grain-age file does not read";
    if (!f.currentLayout || f.count != a->grains.N_Crystals) return "written count or layout differs";
    if (f.composite != (state == 6)) return "written form differs";
    if (f.header.Stratigraphy != sanitizeText(a->header.Stratigraphy) ||
        f.header.Petrography != sanitizeText(a->header.Petrography))
        return "written header texts differ";
    const Grain_Record& g = a->grains;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        const GrainAgeRow& r = f.rows[i - 1];
        // A plain file's labels are expected to be written as 1 + i/1000, so grain 3 gets 1.003. A
        // composite's stored labels are written as they are.
        const double label = state == 6 ? g.Gr_Label[i] : 1 + i / 1000.0;
        if (!sameNumber(label, r.Gr_Label)) return "written label differs";
        // Ns is compared after truncation, so a stored 12.7 must come back as 12.
        if (!sameNumber(std::trunc(g.Gr_Ns[i]), r.Ns) || !sameNumber(g.Gr_Ni[i], r.Ni)) return "written counts differ";
        const OptionalParams p = optionalParamsOf(g, i);
        for (int k = 0; k < kOptionalParams; ++k)
            if (!sameValue(p[k], r.optional[k])) return "written optional parameter differs";
    }
    return "";
}

// ---- Appending a second file --------------------------------------------------------------

inline constexpr int kLoadedGrains = 2;

// A loaded sample of two grains (Data_State 2) or a composite of two files (6), as
// the Combine Files menu finds it.
inline Adatok1& loadedModel(int slot, int state, const std::string& path) {
    // Grain i gets Ns 10·i, Ni 25·i, area 20 and age 50·i, so grain 2 has Ns 20, Ni 50 and age
    // 100. In the composite state the labels are k + 0.001, giving 1.001 and 2.001.
    Adatok1& a = freshModel(slot);
    testing_support::SampleBuilder b;
    b.apply(testing_support::firstFileCalibration).physicalConstants();
    for (int i = 1; i <= kLoadedGrains; ++i)
        b.grain(10.0 * i, 25.0 * i, 20).grainEdit([state](Adatok1& m, int k) {
            if (state == dataState::kComposite) m.grains.Gr_Label[k] = k + 0.001;
            m.grains.Gr_Age[k] = 50.0 * k;
            m.spectrum.Stat_Age[k] = m.grains.Gr_Age[k];
        });
    b.dataState(state)
        .dataFile("first.apa")
        .edit([&](Adatok1& m) {
            // A composite counts as two files and a plain sample as one, which
            // failedAppendInvariants checks again.
            m.composite.Comp_File_Count = state == dataState::kComposite ? 2 : 1;
            m.files.Dlg_File_Name = path;
        })
        .applyTo(a);
    return a;
}

// The loaded part's counts and calibration as loadedModel() made them (its ages are
// computed again after a second data file).
inline std::string loadedPartKept(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    for (int i = 1; i <= kLoadedGrains; ++i)
        if (g.Gr_Ns[i] != 10.0 * i || g.Gr_Ni[i] != 25.0 * i || g.Gr_Area[i] != 20.0f)
            return "a loaded grain changed";
    // These are the calibration values the checks expect the loaded sample to keep after any
    // append.
    if (a.calibration.Zeta != 300 || a.calibration.Rho_D != 1 || a.calibration.Nd != 5000)
        return "the loaded calibration changed";
    return "";
}

inline std::string loadedAgesKept(const Adatok1& a) {
    for (int i = 1; i <= kLoadedGrains; ++i)
        if (a.grains.Gr_Age[i] != 50.0 * i || a.spectrum.Stat_Age[i] != 50.0 * i) return "a loaded age changed";
    return "";
}

inline std::string failedAppendInvariants(const Adatok1& a, const MainRecordingPort& port, const std::string& path,
                                          int state) {
    // A failed append must show exactly one message, the load error for this path.
    if (port.messages.size() != 1 || port.messages[0].text != loadErrorText(path))
        return "a failed append without its load message";
    if (a.grains.N_Crystals != kLoadedGrains || a.grains.N_Accepted != kLoadedGrains || a.grains.N_Zero_Ns != 0)
        return "counts changed by a failed append";
    if (a.flags.Data_State != state) return "Data_State changed by a failed append";
    if (a.composite.Comp_File_Count != (state == 6 ? 2 : 1)) return "file count changed by a failed append";
    const Second_File_Info& s = a.second;
    if (s.N_Crystals_2 != 0 || s.N_Crystals_First != 0 || !s.Locality_2.empty() || !s.Mineral_Name_2.empty())
        return "second file taken by a failed append";
    if (!port.enabled.empty() || !port.captions.empty()) return "window changed by a failed append";
    // Slot 3, the first behind the loaded part, must still hold the fresh model's zeros.
    if (a.grains.Gr_Ns[kLoadedGrains + 1] != 0 || a.grains.Gr_Label[kLoadedGrains + 1] != 0)
        return "a slot behind the sample written by a failed append";
    if (std::string e = loadedAgesKept(a); !e.empty()) return e;
    return loadedPartKept(a);
}

// The grains behind the loaded part after an append: counted, accepted, finite.
inline std::string appendedInvariants(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    const Second_File_Info& s = a.second;
    if (s.N_Crystals_2 < 1) return "an append took a file without grains";
    if (s.N_Crystals_First != kLoadedGrains) return "N_Crystals_First is not the loaded part";
    // With two loaded grains, a second file can add at most 298 grains before the 300 limit.
    if (g.N_Crystals != kLoadedGrains + s.N_Crystals_2 || g.N_Crystals > kMaxGrains)
        return "N_Crystals is not both parts";
    if (g.N_Accepted != g.N_Crystals) return "an appended grain is not accepted";
    for (int i = kLoadedGrains + 1; i <= g.N_Crystals; ++i)
        if (g.Reject_Flag[i] != 0) return "an appended grain is rejected";
    if (std::string e = grainTableInvariants(a); !e.empty()) return e;
    return finiteGrains(g, 1, g.N_Crystals);
}

inline std::string checkSecondDataMode(const std::string& bytes, const std::string& path, bool headerOnly) {
    // The header-only and the full append each start from their own freshly built model.
    Adatok1& a = loadedModel(headerOnly ? 0 : 1, 2, path);
    a.second.Second_Header_Only = headerOnly;
    MainRecordingPort port;
    const bool ok = ADATOK1::LoadSecondDataFile(a, port, path);
    if (!ok) return failedAppendInvariants(a, port, path, 2);
    const Second_File_Info& s = a.second;
    if (headerOnly) {
        if (s.N_Crystals_2 < 1 || s.N_Crystals_2 > kMaxGrains) return "a header read took a count out of 1..300";
        // A header-only read shows the second file's grain count in this label and appends
        // nothing.
        if (port.caption("frmSecond.lblSEC2(5)") != std::to_string(s.N_Crystals_2)) return "count not shown";
        if (a.grains.N_Crystals != kLoadedGrains || s.N_Crystals_First != 0) return "a header read appended";
        if (!port.messages.empty()) return "a message after a header read";
        if (a.flags.Data_State != 2) return "Data_State changed by a header read";
        if (std::string e = loadedAgesKept(a); !e.empty()) return e;
        return loadedPartKept(a);
    }
    if (std::string e = appendedInvariants(a); !e.empty()) return e;
    // A full append of a data file moves Data_State from 2 to 3.
    if (a.flags.Data_State != 3) return "Data_State not 3 after a second data file";
    if (std::string e = loadedPartKept(a); !e.empty()) return e;
    // The appended grains are the file's, in order.
    DataFileContent f;
    if (!readsAsDataFile(bytes, f) || f.count != s.N_Crystals_2) return "appended a file that does not read";
    const Grain_Record& g = a.grains;
    for (int k = 0; k < f.count; ++k) {
        const int i = kLoadedGrains + 1 + k;
        const DataFileGrain& d = f.grains[static_cast<std::size_t>(k)];
        // A count of 0 in the file is expected as kZeroTrackNs in the model.
        if (g.Gr_Ns[i] != (d.Ns == 0 ? kZeroTrackNs : d.Ns) || g.Gr_Ni[i] != d.Ni || g.Gr_Area[i] != d.Area)
            return "an appended grain differs from the file";
    }
    return "";
}

inline std::string checkSecondData(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    // The same file is read first header-only and then in full; a failure in the first mode is
    // prefixed so the two can be told apart.
    if (std::string e = checkSecondDataMode(bytes, path, true); !e.empty()) return "header only: " + e;
    return checkSecondDataMode(bytes, path, false);
}

inline std::string checkSecondGrainAgeFrom(const std::string& bytes, const std::string& path, int state) {
    // The composite start uses slot 1 and the plain start slot 0. Either way loadedModel resets
    // the slot first.
    Adatok1& a = loadedModel(state == 6 ? 1 : 0, state, path);
    const int filesBefore = a.composite.Comp_File_Count;
    MainRecordingPort port;
    const bool ok = ADATOK1::LoadSecondGrainAgeFile(a, port, path);
    if (!ok) return failedAppendInvariants(a, port, path, state);
    if (!port.messages.empty()) return "a message after an append";
    if (std::string e = appendedInvariants(a); !e.empty()) return e;
    GrainAgeFileContent f;
    if (!readsAsGrainAgeFile(bytes, f) || f.count != a.second.N_Crystals_2) return "appended a file that does not read";
    // Composite onto composite gives 9, composite onto plain 8, plain onto composite 7, and plain
    // onto plain 5.
    const int expected = f.composite ? (state == 6 ? 9 : 8) : (state == 6 ? 7 : 5);
    if (a.flags.Data_State != expected) return "Data_State not moved on by the append";
    if (std::string e = loadedAgesKept(a); !e.empty()) return e;
    if (std::string e = loadedPartKept(a); !e.empty()) return e;
    const Composite_Info& c = a.composite;
    if (c.Comp_File_Count_2 != (f.composite ? f.Comp_File_Count : 1)) return "appended file count differs";
    // For example, a composite start of 2 files plus a composite file of 3 must give 5.
    if (c.Comp_File_Count != filesBefore + c.Comp_File_Count_2) return "file count is not both parts";
    const Grain_Record& g = a.grains;
    const Spectrum_Model& sp = a.spectrum;
    for (int k = 0; k < f.count; ++k) {
        const int i = kLoadedGrains + 1 + k;
        const GrainAgeRow& r = f.rows[static_cast<std::size_t>(k)];
        // Appended labels are shifted by the files already loaded: from a plain start (1 file), a
        // row labelled 1.004 becomes 2.004.
        if (g.Gr_Label[i] != filesBefore + r.Gr_Label) return "an appended grain is not numbered behind the loaded";
        const bool zeroTrack = r.Ns == 0;
        if (g.Gr_Ns[i] != (zeroTrack ? kZeroTrackNs : r.Ns) || g.Gr_Ni[i] != r.Ni || g.Gr_Age[i] != r.Age)
            return "an appended grain differs from the file";
        // The spectrum age of a zero-track grain is expected as kZeroTrackNs rather than the
        // file's age.
        if (sp.Stat_Age[i] != (zeroTrack ? kZeroTrackNs : r.Age)) return "an appended grain's spectrum age differs";
    }
    return "";
}

inline std::string checkSecondGrainAge(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    // Each file is appended both to a plain sample and to a composite, and the first failure names
    // the start state.
    for (const int state : {2, 6})
        if (std::string e = checkSecondGrainAgeFrom(bytes, path, state); !e.empty())
            return "from Data_State " + std::to_string(state) + ": " + e;
    return "";
}

// ---- The readers by name ------------------------------------------------------------------

// Whether each reader takes a file (a corpus file named "broken-..." must be refused).
inline bool settingsRead(const std::string& path) {
    // These read functions use their own heap model rather than the shared slots, and report only
    // whether the reader takes the file.
    auto a = std::make_unique<Adatok1>();
    return readSettingsFile(*a, path);
}

inline bool sampleRead(const std::string& path) {
    auto a = std::make_unique<Adatok1>();
    MainRecordingPort port;
    return ADATOK1::OpenDataFile(*a, port, path);
}

inline bool grainAgeRead(const std::string& path) {
    auto a = std::make_unique<Adatok1>();
    MainRecordingPort port;
    return ADATOK1::ImportGrainAgeFile(*a, port, path);
}

inline bool secondDataRead(const std::string& path) {
    MainRecordingPort port;
    // The append readers need a loaded sample to append to, so they start from loadedModel's plain
    // two-grain state.
    return ADATOK1::LoadSecondDataFile(loadedModel(0, 2, path), port, path);
}

inline bool secondGrainAgeRead(const std::string& path) {
    MainRecordingPort port;
    return ADATOK1::LoadSecondGrainAgeFile(loadedModel(0, 2, path), port, path);
}

// A check function runs every invariant on a byte input, and a reads function answers only accept
// or refuse for a file already on disk.
struct NamedReader {
    std::string_view name;  // of its fuzz target (fuzz_<name>) and corpus folder (fuzz/corpus/<name>)
    std::string (*check)(const std::string& bytes, const std::string& path);
    bool (*reads)(const std::string& path);
};

// A linear search over the five entries; an unknown name gives nullptr.
inline const NamedReader* readerNamed(std::string_view name) {
    static const NamedReader readers[] = {
        {"settings", checkSettings, settingsRead},
        {"sample", checkSample, sampleRead},
        {"grain_age", checkGrainAge, grainAgeRead},
        {"second_data", checkSecondData, secondDataRead},
        {"second_grain_age", checkSecondGrainAge, secondGrainAgeRead},
    };
    for (const NamedReader& r : readers)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace ft::reader_checks
