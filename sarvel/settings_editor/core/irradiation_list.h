#pragma once
// The settings editor's irradiation list: codes and Nd are kept as data and the list's
// display lines are built from them, never read back, so codes with blanks, codes of 8
// characters and long Nd texts stay as they are. Accepted entries change the
// program-wide list at once; only Save puts it into a file.
#include <string>
#include <vector>

#include "sarvel/sample/core/settings_record.h"
#include "platform/core/control_port.h"

namespace ft::frmSettings {

inline constexpr int kIrrLineWidth = 18;  // code left, Nd right-aligned
inline constexpr const char* kNewInput = "N E W   I N P U T";
inline constexpr const char* kModifyNd = "M O D I F Y   ND";
inline constexpr const char* kDuplicateCode = "The entered irradiation code already exist!";
inline constexpr const char* kNdNotNumeric = "Enter a numeric ND value, please.";
inline constexpr const char* kListFull = "The irradiation list is full: it holds at most 301 irradiations.";

// The code, blanks, then the Nd text right-aligned in 18 characters; at least one blank
// where the two do not fit.
std::string irradiationLine(const std::string& code, const std::string& ndText);

// The window's own part of the list: its display lines and the entry being modified.
struct IrradiationTab {
    std::vector<std::string> Irr_Lines;
    int Irr_Modify_Index = -1;
};

// What the list box must do after an accepted entry.
struct ListChange {
    enum class Kind { None, Append, Replace } kind = Kind::None;
    int index = -1;
    std::string line;
};

// The display lines of entries 0..Irr_Last, from the plain number text of each Nd. A
// fresh window starts in new input, also after one closed while modifying an entry
// (else its first Accept would overwrite an entry it never offered).
void fillList(Settings_Record& s, IrradiationTab& tab);

void lstIrr_Click(ControlPort& port);
void txtIrrad_Change(ControlPort& port);
void txtIrrad_Click(ControlPort& port);
// selected: the list's selected line, -1 for none.
void cmdModify_Click(Settings_Record& s, ControlPort& port, IrradiationTab& tab, int selected);
ListChange cmdAccept_Click(Settings_Record& s, ControlPort& port, IrradiationTab& tab);

}  // namespace ft::frmSettings
