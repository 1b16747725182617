/*
 * Reads a comma-separated file of values and errors into a scratch state and hands it to
 * endOfLoad. csvLines cuts the content into lines, and splitField splits fields off the front of a
 * line. parseCsvFile takes the title line and the data rows, or stops at the first line it refuses
 * and reports that line. ReadCsvFile turns each refusal into a message and fills the scratch state
 * from the parsed rows.
 */
#include "qualto/data/core/csv_reader.h"

#include <cmath>

#include "qualto/data/core/close_all.h"
#include "qualto/data/core/end_of_load.h"
#include "qualto/data/core/load_messages.h"
#include "qualto/data/core/startup.h"
#include "platform/core/atomic_file.h"
#include "platform/core/text_to_number.h"
#include "platform/core/windows1252.h"

namespace ft::qto {

namespace {

// Splits the first field off the rest of a line: the text before the first comma
// among the first 998 characters, the rest after that comma. Without such a comma the
// field is those characters and the rest is empty; false then.
bool splitField(std::string& rest, std::string& field) {
    // The prefix starts where rest starts, so the comma's position in it is also its position in
    // rest.
    const std::string_view searched = utf8Prefix(rest, kCsvFieldSearch);
    const std::size_t comma = searched.find(',');
    if (comma == std::string_view::npos) {
        field = std::string(searched);
        rest.clear();
        return false;
    }
    field = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    return true;
}

// A line of spaces and tabs only, or an empty line, counts as blank.
bool isBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

// Each CR, LF or CR LF ends a line, even an empty one: "a\n\nb" gives "a", "", "b". The CR of a CR
// LF pair consumes its LF, so the pair ends only one line.
std::vector<std::string> csvLines(const std::string& content) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // A trailing line without its own end is kept only when it is not empty, so "a\n" gives a
    // single line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

double csvNumber(const std::string& field) { return textToNumber(field); }

CsvParseResult parseCsvFile(const std::string& content, CsvFileContent& out) {
    using Status = CsvParseResult::Status;
    out = CsvFileContent{};
    const std::vector<std::string> lines = csvLines(content);
    if (lines.empty()) return {Status::NoGrain, 0};

    // The title line is split into three parts. Without any comma, the whole line is the locality
    // and the code and stratigraphy stay empty; everything after the second comma goes to the
    // stratigraphy unsplit.
    std::string rest = lines[0];
    splitField(rest, out.Locality);
    splitField(rest, out.Sample_Code);
    out.Stratigraphy = rest;

    for (std::size_t k = 1; k < lines.size(); ++k) {
        const int lineNumber = static_cast<int>(k) + 1;
        if (isBlankLine(lines[k])) continue;
        // The check comes before a row is taken, so exactly kMaxGrains rows pass and the next
        // non-blank line is refused with its own number.
        if (out.rows.size() == static_cast<std::size_t>(kMaxGrains)) return {Status::TooManyGrains, lineNumber};
        rest = lines[k];
        std::string value, error;
        // Only the value needs a comma. A line "5,0.3" has no second comma, so the error is "0.3"
        // and the comment is empty.
        if (!splitField(rest, value)) return {Status::NoComma, lineNumber};
        splitField(rest, error);
        CsvRow row{csvNumber(value), csvNumber(error), rest};
        // A number too large for a double comes back from the conversion as non-finite, and the
        // line is refused here.
        if (!std::isfinite(row.value) || !std::isfinite(row.error)) return {Status::NumberTooLarge, lineNumber};
        out.rows.push_back(std::move(row));
    }
    if (out.rows.empty()) return {Status::NoGrain, 0};
    return {};
}

namespace Qto_DATA {

bool ReadCsvFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    using Status = CsvParseResult::Status;
    std::string content;
    if (!readTextFile(path, content)) {
        port.message(loadMessage(loadErrorText(path)));
        return false;
    }
    CsvFileContent f;
    const CsvParseResult result = parseCsvFile(content, f);
    switch (result.status) {
    case Status::Ok: break;
    case Status::NoComma: port.message(loadMessage(csvLineWithoutCommaText(path, result.line))); return false;
    case Status::NumberTooLarge: port.message(loadMessage(csvNumberTooLargeText(path, result.line))); return false;
    case Status::TooManyGrains: port.message(loadMessage(tooManyGrainsText(path))); return false;
    case Status::NoGrain: port.message(loadMessage(noGrainText(path))); return false;
    }

    // Everything is filled into a copy, so d changes only when endOfLoad takes the copy over.
    QtoData s = emptyDataSetFrom(d);
    s.header.Locality = f.Locality;
    s.header.Sample_Code = f.Sample_Code;
    s.header.Stratigraphy = f.Stratigraphy;
    Grain_Age_Set& a = s.ages;
    const int n = static_cast<int>(f.rows.size());
    for (int i = 1; i <= n; ++i) {
        const CsvRow& r = f.rows[static_cast<std::size_t>(i - 1)];
        a.Gr_Age[i] = r.value;
        a.Gr_Age_Err[i] = r.error;
        s.grains.Gr_Comment[i] = Value(r.comment);
        a.Stat_Age[i] = r.value;
        a.Stat_Age_Err[i] = r.error;
        // Labels encode the file position: grain 25 gets 1.025.
        s.grains.Gr_Label[i] = 1 + i / 1000.0;
    }
    a.N_Crystals = n;
    a.N_Accepted = n;
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    s.flags.Comp_File_Count = 1;
    s.flags.Data_State = kDataSetLoaded;
    // Ages mode: endOfLoad computes nothing and takes the values as they stand.
    return endOfLoad(d, port, std::move(s), LoadedData::Ages, path);
}

}  // namespace Qto_DATA

}  // namespace ft::qto
