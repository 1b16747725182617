#pragma once
// Value-error pairs pasted from a spreadsheet into the paste window: a first row with
// the sample description (locality TAB sample code, may be empty), then one row per
// value: the value TAB its error. Rows end in CR LF, LF or CR; the last row may lack
// its end. Nothing of a refused paste becomes data.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

inline constexpr int kMinPastedValues = 3;  // OK takes a paste only from three values on

enum class PasteOutcome {
    Pasted,      // at least three values
    TooFewRows,  // one or two values: held, but OK does nothing
    Empty,       // no text
    OneColumn,   // fewer than three TABs
    TooFewData,  // fewer than six characters behind the first row
    BadValue,    // a value not numeric or negative, an error not positive
    TooMany,     // more than 300 value rows
};

struct ValueErrorPaste {
    PasteOutcome outcome = PasteOutcome::Empty;
    std::string Locality, Sample_Code;
    std::vector<std::pair<double, double>> values;  // value, error; empty when refused
};

// The message of each outcome but Pasted ("" for that).
std::string pasteMessage(PasteOutcome outcome);

ValueErrorPaste parseValueErrorPaste(std::string_view text);

namespace Qto_DATA {

// The paste of one clipboard text into the data set that "Paste from Clipboard" has
// just emptied (CloseAll): sets Dlg_File_Name "From Clipboard", the paste window's
// OK button and count label ("frmPaste.cmdOK", "frmPaste.lblN"), holds the values in
// Gr_Age and Gr_Age_Err with their count, and shows the outcome's message. Returns the
// rows the paste window's grid shows for checking (value, error texts): none unless at
// least three values were taken.
std::vector<std::pair<std::string, std::string>> PasteFromClipboard(QtoData& d, QtoWindowPort& port,
                                                                     const std::string& clipboardText);

// The paste window's OK: with at least three values held, the end of a load of the
// pasted values as ages. Returns whether it was taken (the window then closes).
bool takePastedValues(QtoData& d, QtoWindowPort& port);

}  // namespace Qto_DATA

}  // namespace ft::qto
