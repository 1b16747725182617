/*
 * Turns pasted spreadsheet text into value-error pairs and moves them into the data set in two
 * steps. parseValueErrorPaste checks the tab count, splits off the description row, drops trailing
 * blank rows and converts every row, keeping values only when all rows pass. PasteFromClipboard
 * writes the result into d's header and ages, sets the paste window's OK button and count, and
 * returns grid texts. takePastedValues, the OK step, hands a copy of d to endOfLoad when at least
 * kMinPastedValues values are held.
 */
#include "qualto/data/core/value_error_paste.h"

#include <algorithm>
#include <cmath>

#include "qualto/data/core/end_of_load.h"
#include "grain_tools/core/clipboard_text.h"
#include "platform/core/message.h"
#include "platform/core/text_to_number.h"
#include "platform/core/value.h"

namespace ft::qto {

namespace {

// The text after the first row must hold at least this many characters, counted before any LF of a
// CR LF is dropped.
constexpr std::size_t kFewestDataChars = 6;

// Where the first row ends: the first line end from the second character on; the LF
// of a CR LF that opens the text belongs to the first row.
std::size_t firstRowEnd(std::string_view t) {
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] == '\r') return i;
        // An LF right after a CR is skipped, since the CR already ended the row.
        if (t[i] == '\n' && t[i - 1] != '\r') return i;
    }
    return t.size();
}

void splitDescription(std::string_view row, ValueErrorPaste& out) {
    if (row.size() == 1) return;  // a single character describes nothing
    const std::size_t tab = row.find('\t');
    if (tab == std::string_view::npos) {
        out.Locality = std::string(row);
        return;
    }
    out.Locality = std::string(row.substr(0, tab));
    out.Sample_Code = std::string(row.substr(tab + 1));
}

bool takeRow(std::string_view row, std::pair<double, double>& pair) {
    const std::vector<std::string_view> cells = tabCells(row);
    if (cells.size() < 2) return false;  // no error
    // Only the value cell is checked as numeric text; the error is judged after conversion, by
    // being finite and positive.
    if (!isNumericText(cells[0])) return false;
    pair = {textToNumber(cells[0]), textToNumber(cells[1])};
    // A value of 0 is allowed, but an error must be above 0.
    return std::isfinite(pair.first) && std::isfinite(pair.second) && pair.first >= 0 && pair.second > 0;
}

}  // namespace

std::string pasteMessage(PasteOutcome outcome) {
    switch (outcome) {
    case PasteOutcome::Pasted: return "";
    case PasteOutcome::TooFewRows: return "What can I test with one or two data?";
    case PasteOutcome::Empty: return "There are no numbers on the clipboard.";
    case PasteOutcome::OneColumn:
        return "The data structure is not proper. You have pasted data probably from only one column. Check the "
               "selection, please.";
    case PasteOutcome::TooFewData: return "Too few data copied. Check the selection, please.";
    case PasteOutcome::BadValue:
        return "One or more of the values are not numeric or negative! The copied data are not pasted in this "
               "program. Check the selection, please.";
    case PasteOutcome::TooMany:
        return "More than 300 values were copied. At most 300 values can be pasted; nothing was pasted. Check the "
               "selection, please.";
    }
    // Reached only for a value outside the listed outcomes.
    return "";
}

ValueErrorPaste parseValueErrorPaste(std::string_view text) {
    ValueErrorPaste out;
    // An empty text keeps the default outcome, Empty.
    if (text.empty()) return out;
    // The last character never counts: a single TAB at the very end makes no column.
    if (std::count(text.begin(), text.end() - 1, '\t') < 3) {
        out.outcome = PasteOutcome::OneColumn;
        return out;
    }
    const std::size_t end = firstRowEnd(text);
    splitDescription(text.substr(0, end), out);
    // rest starts after the line-end character; a text with no line end leaves it empty.
    std::string_view rest = end < text.size() ? text.substr(end + 1) : std::string_view();
    if (rest.size() < kFewestDataChars) {
        out.outcome = PasteOutcome::TooFewData;
        return out;
    }
    // The first row ended on the CR of a CR LF, so its LF opens rest and is dropped here.
    if (text[end] == '\r' && rest.front() == '\n') rest.remove_prefix(1);

    std::vector<std::string_view> rows = clipboardRows(rest);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();  // blank rows behind the block
    if (rows.empty()) {  // nothing but empty rows: no value at all
        out.outcome = PasteOutcome::BadValue;
        return out;
    }
    // The limit is checked on the row count, before any row is converted.
    if (rows.size() > static_cast<std::size_t>(kMaxGrains)) {
        out.outcome = PasteOutcome::TooMany;
        return out;
    }
    for (std::string_view row : rows) {
        std::pair<double, double> pair;
        if (!takeRow(row, pair)) {
            // Values already taken are cleared, so a refused paste holds none.
            out.values.clear();
            out.outcome = PasteOutcome::BadValue;
            return out;
        }
        out.values.push_back(pair);
    }
    // One or two values are kept as TooFewRows, but takePastedValues will not take them.
    out.outcome = out.values.size() >= static_cast<std::size_t>(kMinPastedValues) ? PasteOutcome::Pasted
                                                                                   : PasteOutcome::TooFewRows;
    return out;
}

namespace Qto_DATA {

std::vector<std::pair<std::string, std::string>> PasteFromClipboard(QtoData& d, QtoWindowPort& port,
                                                                     const std::string& clipboardText) {
    // Set before parsing, so even a refused paste leaves this name.
    d.files.Dlg_File_Name = "From Clipboard";
    // OK is disabled first and re-enabled only for Pasted or TooFewRows.
    port.setEnabled("frmPaste.cmdOK", false);
    const ValueErrorPaste p = parseValueErrorPaste(clipboardText);
    std::vector<std::pair<std::string, std::string>> shown;
    if (p.outcome == PasteOutcome::Empty) {
        port.message(exclamation(pasteMessage(p.outcome)));
        return shown;
    }
    // For every outcome but Empty the description and count are written. A refusal holds no
    // values, so N_Crystals and N_Accepted become 0.
    d.header.Locality = p.Locality;
    d.header.Sample_Code = p.Sample_Code;
    const int n = static_cast<int>(p.values.size());
    Grain_Age_Set& a = d.ages;
    for (int k = 1; k <= n; ++k) {
        a.Gr_Age[k] = p.values[static_cast<std::size_t>(k - 1)].first;
        a.Gr_Age_Err[k] = p.values[static_cast<std::size_t>(k - 1)].second;
        // Every pasted value starts accepted.
        a.Reject_Flag[k] = 0;
    }
    a.N_Crystals = n;
    a.N_Accepted = n;
    port.setCaption("frmPaste.lblN", "N = " + std::to_string(n));
    if (p.outcome == PasteOutcome::Pasted || p.outcome == PasteOutcome::TooFewRows)
        port.setEnabled("frmPaste.cmdOK", true);
    if (p.outcome == PasteOutcome::Pasted) {
        for (const auto& [value, error] : p.values) shown.emplace_back(Value(value).toText(), Value(error).toText());
    } else {
        port.message(exclamation(pasteMessage(p.outcome)));
    }
    return shown;
}

bool takePastedValues(QtoData& d, QtoWindowPort& port) {
    // This guard makes OK do nothing for one or two held values.
    if (d.ages.N_Crystals < kMinPastedValues) return false;
    // endOfLoad gets both d and the flagged copy s.
    QtoData s = d;
    s.flags.Data_State = kDataSetLoaded;  // one data set is loaded from now on
    return endOfLoad(d, port, std::move(s), LoadedData::Pasted, d.files.Dlg_File_Name);
}

}  // namespace Qto_DATA

}  // namespace ft::qto
