/*
 * Builds a summary table with one row per listed sample file. parseListFile reads the names,
 * tableHeaderLine and the row writers build each line, and MakeTableFromFiles goes through the
 * names, opening, computing and closing each sample in turn. The run's state lives in Adatok1:
 * Table_Index is the 1-based position of the file being processed, List_Files holds the names, and
 * a row of values is written only when Table_Done equals that index after the computation. The
 * whole table text is kept in memory and rewritten to the file after every row.
 */
#include "sarvel/exchange/core/summary_table.h"

#include <cmath>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/file_messages.h"
#include "sarvel/sample/core/grain_values.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"
#include "platform/core/item_file.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

// This is the number of headings. An empty row writes the file name and then kTableColumns - 1
// empty items, one for each remaining heading.
constexpr int kTableColumns = 32;

const char* const kHeadings[kTableColumns] = {
    "File name", "Locality",   "Code",    "Stratigraphy", "Petrography",   "Observer",   "Microscope",
    "Count Date", "Zeta",      "Zeta err.", "U glass",    "Irrad. code",   "Grid size",  "Crystal",
    "RhoS",      "(Ns)",       "RhoI",    "(Ni)",         "RhoD",          "(Nd)",       "Chi-sq. P (%)",
    "Dispersion", "Pooled Age", "+- 1s",  "Mean Age",     "+- 1s",         "Central Age", "+- 1s",
    "Uran.",     "U rel %",    "Kurtosis", "Skewness"};

// A statistic that may be a number, a failure text or nothing, in its pattern.
void patterned(ItemWriter& w, const Value& v, const char* pattern) {
    // A value that is neither a number nor a text gives an empty item, so the later columns keep
    // their places.
    if (v.isNumber()) {
        w.text(formatPattern(v.number(), pattern));
    } else {
        w.text(v.isText() ? v.text() : std::string());
    }
}

// Resets the run so that computations after it no longer see Table_Index > 0.
void endRun(Adatok1& a) {
    a.flags.Table_Index = 0;
    a.tableRun.Table_Done = 0;
    a.tableRun.List_Count = 0;
}

}  // namespace

std::optional<std::vector<std::string>> parseListFile(std::string content) {
    ItemReader r(std::move(content));
    const auto first = r.next();
    if (!first) return std::nullopt;
    // The first item must be a number; a text count rejects the list.
    const auto count = first->number();
    // The range first: a count beyond an int must not be converted to one.
    if (!count || !(*count >= 1 && *count <= kMaxGrains) || *count != std::floor(*count)) return std::nullopt;
    // Example: the items 3, A, B, C give {A, B, C}. Any items after the third name are ignored,
    // while a count of 0, 2.5 or 301 gives nothing.
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(*count); ++i) {
        const auto item = r.next();
        // Fewer names than the count rejects the whole list, not just the missing part.
        if (!item) return std::nullopt;
        // A NUL would cut the messages that name the file and stand raw in the table.
        if (item->toText().find('\0') != std::string::npos) return std::nullopt;
        names.push_back(item->toText());
    }
    return names;
}

std::string tableHeaderLine() {
    ItemWriter w;
    // These two leading empty items match the two empty items before the file name in every row.
    w.empty().empty();
    for (const char* h : kHeadings) w.text(h);
    w.empty().endLine();
    return w.content();
}

std::string tableRowLine(const Adatok1& a) {
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    const Sample_Stats& s = a.stats;
    const Age_Statistics& t = a.ages;
    ItemWriter w;
    // From here on, the items follow the order of kHeadings, starting with the file name.
    w.empty().empty().text(a.files.Data_File_Name);
    for (const std::string* f : {&h.Locality, &h.Sample_Code, &h.Stratigraphy, &h.Petrography, &h.Observer,
                                 &h.Microscope, &h.Count_Date})
        w.text(*f);
    // Zeta goes through numberOrEmpty and Zeta_Err is written in single precision. Both keep the
    // heading order Zeta, Zeta err., U glass, Irrad. code, Grid size.
    w.numberOrEmpty(c.Zeta).single(c.Zeta_Err).text(c.Glass_Name).text(h.Sample_Irr_Code).number(c.Grid_Area);
    w.number(a.grains.N_Accepted);
    // A zero-track grain is held with Ns 1E-07: the sums are the whole counts they stand
    // for, written as the copy and the printed table write them.
    w.text(formatPattern(s.Pooled_RhoS, "0.0##")).number(std::round(s.Sum_Ns));
    w.text(formatPattern(s.Pooled_RhoI, "0.0##")).number(std::round(s.Sum_Ni));
    w.number(c.Rho_D).number(c.Nd);
    // The chi-square probability, mean age error, kurtosis and skewness go through patterned,
    // because each may hold a failure text instead of a number.
    patterned(w, t.Chi_Prob, "0.0#");
    w.text(formatPattern(t.Dispersion, "0.00"));
    w.text(formatPattern(t.Pooled_Age, "0.0")).text(formatPattern(t.Pooled_Age_Err, "0.0"));
    w.text(formatPattern(t.Mean_Age, "0.0"));
    patterned(w, t.Mean_Age_Err, "0.0");
    w.text(formatPattern(t.Central_Age, "0.0")).text(formatPattern(t.Central_Age_Err, "0.0"));
    w.text(formatPattern(s.Mean_U, "0.0#")).text(formatPattern(s.U_Rel_SD, "0"));
    patterned(w, t.Kurtosis, "0.00");
    patterned(w, t.Skewness, "0.00");
    w.endLine();
    return w.content();
}

std::string tableEmptyRowLine(const std::string& fileName) {
    ItemWriter w;
    w.empty().empty().text(fileName);
    for (int k = 1; k < kTableColumns; ++k) w.empty();
    w.endLine();
    return w.content();
}

// These are display names only, in capitals with a backslash; the files themselves are found with
// fileInFolderAnyCase.
std::string listFileShown(const std::string& folder) { return folder + "\\SV-LIST.TXT"; }
std::string tableFileShown(const std::string& folder) { return folder + "\\SV-TABLE.TXT"; }

namespace ADATOK1 {

bool MakeTableFromFiles(Adatok1& a, MainWindowPort& port) {
    const std::string& folder = a.files.Default_Path;
    // The window shows the names in capitals: any case of their letters is taken.
    const std::string listPath = fileInFolderAnyCase(folder, kListFileName);
    const std::string tablePath = fileInFolderAnyCase(folder, kTableFileName);
    std::string content;
    std::optional<std::vector<std::string>> names;
    // An unreadable list leaves names empty, and that is handled as a failure below.
    if (readTextFile(listPath, content)) names = parseListFile(std::move(content));
    std::string table = tableHeaderLine();
    // The header is written before any sample opens, so an unwritable table file fails before the
    // loop. Both this and a bad list give the list-file message.
    if (!names || !writeTextFileAtomically(tablePath, table).ok) {
        endRun(a);
        port.message(exclamation(loadErrorText(listPath), std::string(kProgramTitle)));
        return false;
    }
    Table_Run& run = a.tableRun;
    run.List_Count = static_cast<int>(names->size());
    // List_Files is 1-based like Table_Index; slot 0 is left unused.
    for (int i = 1; i <= run.List_Count; ++i) run.List_Files[static_cast<std::size_t>(i)] = (*names)[i - 1];
    a.flags.Table_Index = 1;
    run.Table_Done = 0;

    for (;;) {
        const int index = a.flags.Table_Index;
        const std::string& name = run.List_Files[static_cast<std::size_t>(index)];
        // The case-resolved path is kept in Dlg_File_Name, which OpenDataFile, the error message
        // and the caption below all use.
        a.files.Dlg_File_Name = fileInFolderAnyCase(folder, name);
        const bool loaded = OpenDataFile(a, port, a.files.Dlg_File_Name);
        if (loaded) CalcBasicValues(a, port);
        // A row of values needs both a successful load and Table_Done equal to this index after
        // CalcBasicValues. Otherwise only the listed name is written, so each listed file gets one
        // line.
        table += loaded && run.Table_Done == index ? tableRowLine(a) : tableEmptyRowLine(name);
        // The whole text so far is rewritten, so a failure here leaves the file with the header
        // and every earlier row.
        if (!writeTextFileAtomically(tablePath, table).ok) {
            port.message(exclamation("Error occurred while trying to load: " + a.files.Dlg_File_Name +
                                         " , please retry or check the file.",
                                     std::string(kProgramTitle)));
            endRun(a);
            return false;
        }
        const bool last = index == run.List_Count;
        // On the last file the run is reset and the success message is shown before the sample
        // closes.
        if (last) {
            endRun(a);
            port.message(exclamation(kTableSavedText));
        }
        // Closing after every file, the last one included, means each OpenDataFile starts without
        // a loaded sample.
        CloseAll(a, port);
        // No sample is loaded: the caption names none, so that any file opens again.
        port.setCaption("frmMain", "SARVEL : " + a.files.Dlg_File_Name);
        if (last) return true;
        // The loop continues with the next listed name; it ends only through the returns above.
        a.flags.Table_Index = index + 1;
    }
}

}  // namespace ADATOK1

}  // namespace ft
