#pragma once
// The chi-square age window's buttons as rules on the program state: Plot, Reject the
// Young Group, Reject the Old Group, Restore All Data and the clipboard text. The
// window shows the message, empties and focuses the box, and unloads itself as the
// outcome says.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "platform/core/message.h"
#include "sarvel/statistics/core/chi_square_table.h"

namespace ft {

inline constexpr const char* kChiNotPositive = "The entered value is not a positive number!";
inline constexpr const char* kChiMoreThanCrystals = "The entered value is more than the number of crystals!";
inline constexpr const char* kChiTooFewLeft = "To few crystal left, you must keep al least two crystals!";

struct ChiCommandOutcome {
    // A refused entry: the message (exclamation icon, empty title); then the box is
    // emptied and gets the focus.
    std::optional<MessageRequest> refusal;
    // Nothing done, but the box is emptied and focused (Keep the first: all of them).
    bool clearBox = false;
    bool unload = false;
};

namespace frmCHI_SQ {

// Plot: the first v rows' spectrum over the main window's (Chi_Pass_N = the text).
ChiCommandOutcome cmdPlot_Click(Adatok1& d, MainWindowPort& main, const std::string& txtnCHI);
// Reject the first v rows of the table as built at the last activation.
ChiCommandOutcome cmdReject_Click(Adatok1& d, const Chi_Rows& w, MainWindowPort& main, const std::string& txtNreject);
// Keep the first v rows, reject the others.
ChiCommandOutcome cmdRejectOld_Click(Adatok1& d, const Chi_Rows& w, MainWindowPort& main, const std::string& txtNold);
// Every crystal accepted again; the main window recomputes when it is next activated.
ChiCommandOutcome cmdRestore_Click(Adatok1& d);

// The clipboard text: header, sample line, column titles and one line per crystal
// 1..N_Crystals with the table's columns 1..10; TAB between fields, CR at line ends.
std::string copyText(const Adatok1& d);

}  // namespace frmCHI_SQ

}  // namespace ft
