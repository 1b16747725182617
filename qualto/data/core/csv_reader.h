#pragma once
// Comma-separated text files of any values with their errors, as a spreadsheet saves
// them (the general mode's File > Open). Read line by line (CR LF, LF or CR) and split
// at commas without quoting: line 1 holds the locality, the sample code and, after the
// second comma, the stratigraphy; every further line one value, a comma, its error
// and, after a further comma, a comment. A double quote is an ordinary character.
#include <string>
#include <vector>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// Only the first 998 characters of the rest of a line are searched for the comma that
// ends a field.
inline constexpr std::size_t kCsvFieldSearch = 998;

struct CsvRow {
    double value = 0, error = 0;
    std::string comment;
};

struct CsvFileContent {
    std::string Locality, Sample_Code, Stratigraphy;
    std::vector<CsvRow> rows;
};

struct CsvParseResult {
    enum class Status { Ok, NoComma, NumberTooLarge, TooManyGrains, NoGrain } status = Status::Ok;
    int line = 0;  // the refused line, counted from 1 (the title line)
};

// The file's lines: a line ends at CR LF, CR or LF; a line end at the very end adds no
// line.
std::vector<std::string> csvLines(const std::string& content);

// The number a field holds: its leading number, blanks anywhere ignored; 0 when it
// does not begin with one.
double csvNumber(const std::string& field);

// Blank data lines (nothing but blanks) are skipped; a data line without a comma, or
// with a value or error beyond a double, is refused naming its line; more than 300
// data lines, or none, refuse the file.
CsvParseResult parseCsvFile(const std::string& content, CsvFileContent& out);

namespace Qto_DATA {

// Reads the file as the data set and ends the load with the values and errors as they
// stand. A file that cannot be taken is refused with a message and changes nothing.
// Returns whether it was loaded.
bool ReadCsvFile(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
