/*
 * Each check writes the input bytes to the given path, rebuilds a started program, keeps a heap
 * copy of its state from before the read, and records the window calls in a fresh
 * RecordingQtoPort. A refused input must leave one message and an unchanged state, or, for an
 * unknown irradiation code, the closed state. A loaded input must leave counts, ages, calibration,
 * menus and captions that hold the listed rules. The paste check differs: it empties the program
 * first and judges the values the paste window holds before pressing OK through the same path as
 * the file readers.
 */
#pragma once
// Any bytes through Qualto's three readers: what must hold afterwards, whatever the
// input. Used by the fuzz targets and by the test that replays their corpus, so each
// finding stays a test. Every check returns the first violation, or "" when all hold.
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "qualto/data/core/binomfit_reader.h"
#include "qualto/data/core/close_all.h"
#include "qualto/data/core/csv_reader.h"
#include "qualto/data/core/grain_age_reader.h"
#include "qualto/data/core/mactrack_reader.h"
#include "qualto/data/core/sample_reader.h"
#include "qualto/data/core/settings_reader.h"
#include "qualto/data/core/startup.h"
#include "qualto/data/core/value_error_paste.h"
#include "qto_recording_port.h"

namespace ft::qto::reader_checks {

// The file is truncated, so a short input never keeps the tail of a longer one written to the same
// path before.
inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A program started in the fission-track mode with settings that know the irradiation
// codes "IRR-1", "IRR-2" and the empty one, so that samples reach their ages; or in
// the general mode. Kept and rebuilt in place: the fuzzers run many inputs a second.
inline QtoData& freshProgram(bool generalMode) {
    // One state per mode, kept on the heap across calls: index 0 for the fission-track mode, index
    // 1 for the general mode.
    static std::unique_ptr<QtoData> models[2] = {std::make_unique<QtoData>(), std::make_unique<QtoData>()};
    QtoData& d = *models[generalMode ? 1 : 0];
    // Destroying and constructing at the same address resets every member to its defaults while
    // keeping the heap block, so a reference from an earlier call for the same mode now sees the
    // new state.
    std::destroy_at(&d);
    std::construct_at(&d);
    // This port is local and dropped on return, so the start-up's own messages and calls never
    // count against the read being checked.
    RecordingQtoPort port;
    Qto_DATA::Main(d, port, "/nonexistent");
    if (generalMode) {
        startInGeneralMode(d, port);
        return d;
    }
    // Three irradiation codes at indices 0..2 with Irr_Last 2, so the empty code is the last one
    // and carries Nd 3000. Glass_U[1..6] become 11..16, and minerals 1..3 get range ratio 1 and
    // activation constant 1000.
    Settings_Record& s = d.settings;
    s.Irr_Code[0] = "IRR-1";
    s.Irr_Nd[0] = 5000;
    s.Irr_Code[1] = "IRR-2";
    s.Irr_Nd[1] = 4321;
    s.Irr_Code[2] = "";
    s.Irr_Nd[2] = 3000;
    s.Irr_Last = 2;
    for (int g = 1; g <= 6; ++g) s.Glass_U[g] = 10 + g;
    for (int m = 1; m <= 3; ++m) {
        s.Range_Ratio[m] = 1;
        s.Acti_Const[m] = 1000;
    }
    d.calibration.Lambda_F = 0.846;
    return d;
}

inline bool finite(double x) { return std::isfinite(x); }

// No number on screen may read as infinite or undefined (the panel's texts are the
// file's own).
inline std::string captionsInvariants(const RecordingQtoPort& port) {
    // rfind with position 0 is a prefix test, so any control whose name starts with "lblWhat" is
    // skipped; every other caption is searched for both spellings of each word.
    for (const auto& [control, text] : port.captions)
        if (control.rfind("lblWhat", 0) != 0 &&
            (text.find("Inf") != std::string::npos || text.find("NaN") != std::string::npos ||
             text.find("nan") != std::string::npos || text.find("inf") != std::string::npos))
            return "caption " + control + " shows " + text;
    return "";
}

// A NaN compares false with 0, so it never counts as negative here; finiteness is checked
// separately where it matters.
inline bool negativeCalibration(const Calibration_Record& c) {
    return c.Rho_D < 0 || c.Zeta < 0 || c.Zeta_Err < 0 || c.Grid_Area < 0 || c.Nd < 0;
}

// The data set after a read that loaded it.
inline std::string loadedInvariants(const QtoData& d, const RecordingQtoPort& port) {
    const Grain_Age_Set& a = d.ages;
    const int n = a.N_Crystals;
    // Grains are indexed from 1 to N_Crystals, so the bound also keeps the loops below inside the
    // arrays.
    if (n < 1 || n > kMaxGrains) return "N_Crystals out of 1..300 after a load";
    if (a.N_Accepted != n) return "not every grain accepted after a load";
    if (a.N_Zero_Ns < 0 || a.N_Zero_Ns > n) return "N_Zero_Ns out of 0..N_Crystals";
    int held = 0;
    for (int i = 1; i <= n; ++i) {
        if (a.Reject_Flag[i] != 0) return "a grain rejected after a load";
        if (!finite(a.Gr_Age[i]) || !finite(a.Gr_Age_Err[i]) || !finite(a.Stat_Age[i]) || !finite(a.Stat_Age_Err[i]))
            return "an age or error not finite";
        // Counts the grains whose Ns equals kZeroTrackNs, the most that N_Zero_Ns may report.
        if (d.grains.Gr_Ns[i] == kZeroTrackNs) ++held;
        if (d.grains.Gr_Ns[i] < 0 || d.grains.Gr_Ni[i] < 0 || d.grains.Gr_Area[i] < 0) return "a negative count loaded";
    }
    if (negativeCalibration(d.calibration)) return "a negative calibration value loaded";
    if (a.N_Zero_Ns > held) return "N_Zero_Ns above the grains held at Ns 1E-07";
    // Compares neighbours k and k+1 for k up to n-1; with one grain nothing is compared.
    for (int k = 1; k < n; ++k)
        if (a.Age_Sorted[k] > a.Age_Sorted[k + 1]) return "sorted ages not ascending";
    if (!finite(a.Round_Max) || a.Round_Max < 0) return "axis maximum not a finite value of 0 or more";
    if (d.flags.Data_State != kDataSetLoaded && d.flags.Data_State != kCompositeLoaded) return "Data_State after a load";
    // After a load, file-menu item 2 must be enabled and item 1 disabled.
    if (!port.isEnabled("mnuFileItem(2)") || port.isEnabled("mnuFileItem(1)")) return "menus not those of a load";
    if (!port.isVisible("frmQTO")) return "main window not shown after a load";
    return captionsInvariants(port);
}

// A refused file: one message and nothing changed, or, for a sample whose
// irradiation is unknown, its message and the data set closed.
inline std::string refusedInvariants(const QtoData& before, const QtoData& after, const RecordingQtoPort& port) {
    // Because message() always pushes "message" onto calls, one recorded message makes
    // calls.front() valid.
    if (port.messages.size() != 1) return "a refused file without exactly one message";
    if (port.calls.front() != "message") return "the window changed before the message";
    // When the message was the only call, the read must have left the state as it was before.
    if (port.calls.size() == 1) return after == before ? "" : "state changed by a refused file";
    // Otherwise the read went on to close the data set: the expected state is the earlier copy put
    // through CloseAll on its own port, and only the irradiation message may explain it.
    auto closed = std::make_unique<QtoData>(before);
    RecordingQtoPort closing;
    Qto_DATA::CloseAll(*closed, closing);
    if (after != *closed) return "state after the irradiation message is not the closed one";
    if (port.messages[0].text.rfind("The opened data file contains an irradiation code: ", 0) != 0)
        return "window changed after a refusal";
    return "";
}

using Reader = bool (*)(QtoData&, QtoWindowPort&, const std::string&);

// A false return is judged as a refusal. On a load, a first message may appear only if it starts
// with "The actual default", and the remembered file name must be the path that was read.
inline std::string checkRead(Reader read, bool generalMode, const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    QtoData& d = freshProgram(generalMode);
    const auto before = std::make_unique<QtoData>(d);
    RecordingQtoPort port;
    const bool ok = read(d, port, path);
    if (!ok) return refusedInvariants(*before, d, port);
    if (!port.messages.empty() && port.messages[0].text.rfind("The actual default", 0) != 0)
        return "a message for a file that loaded";
    if (d.files.Dlg_File_Name != path) return "Dlg_File_Name not the loaded path";
    return loadedInvariants(d, port);
}

// Samples and grain-age files are read in the fission-track mode, so their irradiation codes meet
// the settings freshProgram set.
inline std::string checkSample(const std::string& bytes, const std::string& path) {
    return checkRead(Qto_DATA::OpenDataFile, false, bytes, path);
}

inline std::string checkGrainAge(const std::string& bytes, const std::string& path) {
    return checkRead(Qto_DATA::ImportGrainAgeFile, false, bytes, path);
}

// CSV files are read in the general mode.
inline std::string checkCsv(const std::string& bytes, const std::string& path) {
    return checkRead(Qto_DATA::ReadCsvFile, true, bytes, path);
}

// A settings file: refused with one message naming it and nothing changed, or read
// with at most 301 irradiation pairs and the main window shown.
inline std::string checkSettings(const std::string& bytes, const std::string& path) {
    // Unlike checkRead, a refused settings file needs a message that contains the path, and a read
    // one must come with no message at all.
    putFile(path, bytes);
    QtoData& d = freshProgram(false);
    const auto before = std::make_unique<QtoData>(d);
    RecordingQtoPort port;
    if (!Qto_DATA::ReadSettingFileFrom(d, port, path)) {
        if (port.messages.size() != 1) return "a refused settings file without exactly one message";
        if (port.messages[0].text.find(path) == std::string::npos) return "the message does not name the file";
        return *before == d ? "" : "state changed by a refused settings file";
    }
    if (!port.messages.empty()) return "a message for a settings file that was read";
    const Settings_Record& s = d.settings;
    // Irr_Last of -1 stands for no irradiations; the upper bound keeps the count of pairs at
    // kMaxIrradiations or fewer.
    if (s.Irr_Last < -1 || s.Irr_Last >= kMaxIrradiations) return "Irr_Last out of -1..300";
    if (!finite(d.calibration.Lambda_F) || !finite(d.diagram.Bar_Width)) return "a setting not finite";
    // A settings file may change settings only: the data set's ages and header must equal the
    // earlier copy.
    if (d.ages != before->ages || d.header != before->header) return "the data set changed by the settings";
    if (!port.isVisible("frmQTO")) return "main window not shown after the settings";
    return "";
}

// A refused import: its messages (the BINOMFIT import tells what the file lacks before
// the ages turn out not to be computable) and nothing changed.
inline std::string refusedImportInvariants(const QtoData& before, const QtoData& after, const RecordingQtoPort& port,
                                           std::size_t messagesAllowed) {
    // messagesAllowed is 1 for MacTrack and 2 for BINOMFIT. The last message must contain "othing
    // was loaded", which matches both "Nothing" and "nothing", or start with the load-error text.
    if (port.messages.empty() || port.messages.size() > messagesAllowed) return "a refused import without its message";
    if (port.messages.back().text.find("othing was loaded") == std::string::npos &&
        port.messages.back().text.rfind("Error occurred while trying to load file: ", 0) != 0)
        return "a refused import without a refusal message";
    return after == before ? "" : "state changed by a refused import";
}

inline bool finiteCalibration(const Calibration_Record& c) {
    return finite(c.Rho_D) && finite(c.Zeta) && std::isfinite(c.Zeta_Err) && finite(c.Grid_Area) && finite(c.Nd);
}

// A MacTrack import hands counts to the sample editor: no ages yet.
inline std::string checkMacTrack(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    QtoData& d = freshProgram(false);
    const auto before = std::make_unique<QtoData>(d);
    RecordingQtoPort port;
    // On success MacTrack must show exactly its import message and hand 1..kMaxMacTrackGrains
    // grains to the editor.
    if (!Qto_DATA::ImportMacTrackFile(d, port, path)) return refusedImportInvariants(*before, d, port, 1);
    const Grain_Age_Set& a = d.ages;
    if (port.messages.size() != 1 || port.messages[0].text != macTrackImportMessage()) return "import without its message";
    if (a.N_Crystals < 1 || a.N_Crystals > kMaxMacTrackGrains) return "N_Crystals out of 1..299 after an import";
    if (a.N_Accepted != a.N_Crystals) return "not every grain accepted after an import";
    // Finiteness is tested before sign because a NaN count would pass the negative test below.
    for (int i = 1; i <= a.N_Crystals; ++i)
        if (!finite(d.grains.Gr_Ns[i]) || !finite(d.grains.Gr_Ni[i]) || !std::isfinite(d.grains.Gr_Area[i]))
            return "a count not finite";
    for (int i = 1; i <= a.N_Crystals; ++i)
        if (d.grains.Gr_Ns[i] < 0 || d.grains.Gr_Ni[i] < 0 || d.grains.Gr_Area[i] < 0)
            return "a negative count imported";
    if (!finiteCalibration(d.calibration)) return "calibration not finite";
    if (negativeCalibration(d.calibration)) return "a negative calibration value imported";
    if (d.calibration.Mineral_Index < 1 || d.calibration.Mineral_Index > 4) return "mineral index out of 1..4";
    if (!d.flags.Edit_Request || d.flags.Data_State != kDataSetLoaded) return "not handed to the editor";
    // Any recorded call starting with "Plot_" means a diagram was drawn before the editor's OK.
    if (!port.callsStartingWith("Plot_").empty()) return "drawn before the editor's OK";
    return "";
}

// A BINOMFIT import ends the load itself.
inline std::string checkBinomfit(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    QtoData& d = freshProgram(false);
    const auto before = std::make_unique<QtoData>(d);
    RecordingQtoPort port;
    // A refused BINOMFIT import may carry two messages; a loaded one exactly one, with Nd of at
    // least 1 and the irradiation code kBinomfitIrrCode, then the loaded rules.
    if (!Qto_DATA::ImportBinomfitFile(d, port, path)) return refusedImportInvariants(*before, d, port, 2);
    if (port.messages.size() != 1) return "a loaded import with other than its one message";
    if (d.calibration.Nd < 1 || d.header.Sample_Irr_Code != kBinomfitIrrCode) return "Nd or irradiation not set";
    if (!finiteCalibration(d.calibration)) return "calibration not finite";
    if (negativeCalibration(d.calibration)) return "a negative calibration value imported";
    if (d.files.Dlg_File_Name != path) return "Dlg_File_Name not the loaded path";
    return loadedInvariants(d, port);
}

// A clipboard text through "Paste from Clipboard" and OK, as a reader of a file.
inline bool pasteFromFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Qto_DATA::CloseAll(d, port);
    Qto_DATA::PasteFromClipboard(d, port, text);
    return Qto_DATA::takePastedValues(d, port);
}

inline std::string checkPaste(const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    QtoData& d = freshProgram(true);
    RecordingQtoPort port;
    // Closed first, and the emptied state is kept, so a refused paste can be compared with it.
    Qto_DATA::CloseAll(d, port);
    const auto emptied = std::make_unique<QtoData>(d);
    const auto shown = Qto_DATA::PasteFromClipboard(d, port, bytes);
    const Grain_Age_Set& a = d.ages;
    if (a.N_Crystals < 0 || a.N_Crystals > kMaxGrains) return "N_Crystals out of 0..300 after a paste";
    if (d.files.Dlg_File_Name != "From Clipboard") return "Dlg_File_Name after a paste";
    // The paste window's OK must be enabled exactly when at least one value is held.
    const bool held = port.isEnabled("frmPaste.cmdOK");
    if (!held && a.N_Crystals != 0) return "values held by a refused paste";
    if (held != (a.N_Crystals > 0)) return "OK enabled without values";
    // The grid shows every held value only when there are at least kMinPastedValues; fewer show no
    // rows. For example, with two held values below that minimum, OK is enabled yet no rows are
    // shown, and then exactly one message is expected.
    if (shown.size() != static_cast<std::size_t>(a.N_Crystals >= kMinPastedValues ? a.N_Crystals : 0))
        return "grid rows other than the values held";
    if (port.messages.size() != (shown.empty() ? 1U : 0U)) return "message count of a paste";
    for (int i = 1; i <= a.N_Crystals; ++i)
        if (!finite(a.Gr_Age[i]) || a.Gr_Age[i] < 0 || !finite(a.Gr_Age_Err[i]) || !(a.Gr_Age_Err[i] > 0))
            return "a held value negative or an error not positive";
    // Slots above the count up to kMaxGrains must stay zero, so an earlier longer paste leaves
    // nothing behind.
    for (int i = a.N_Crystals + 1; i <= kMaxGrains; ++i)
        if (a.Gr_Age[i] != 0 || a.Gr_Age_Err[i] != 0) return "a value held beyond the count";
    if (!held && d.ages != emptied->ages) return "a refused paste changed the grains";
    // OK may refuse only when fewer than kMinPastedValues were held; a refusal with enough values
    // is a violation.
    if (!Qto_DATA::takePastedValues(d, port)) return a.N_Crystals >= kMinPastedValues ? "OK refused three values" : "";
    if (d.files.Data_File_Name != "Untitled.dat") return "a pasted data set with a file name";
    return loadedInvariants(d, port);
}

}  // namespace ft::qto::reader_checks
