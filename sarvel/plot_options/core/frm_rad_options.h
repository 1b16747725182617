#pragma once
// The rules of frmRADOptions: loading, the refill at each activation, the option
// buttons (five pending choices; the age-label mode takes effect at once), the entry
// boxes' enabled state and colour, and OK's tests, commit and redraw. The window keeps
// its controls' states in a View; the rules change the View and the program-wide state.
#include <array>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::frmRADOptions {

// Palette colours of the entry boxes: editable yellow, computed or disabled white.
inline constexpr int kEditable = 14;
inline constexpr int kComputed = 15;

struct EntryBox {
    std::string text;
    bool enabled = true;
    int colour = kComputed;
    bool operator==(const EntryBox&) const = default;
};

// txtRO: 0 vertical scale (S.E.), 1 horizontal scale (%), 2 central age (Ma),
// 3 font size of the grain labels, 4 point size.
struct View {
    std::array<EntryBox, 5> txtRO{EntryBox{}, EntryBox{}, EntryBox{}, EntryBox{}, EntryBox{"", true, kEditable}};
    std::array<std::string, 7> txtRageLab{};
    bool ageLabelsEnabled = true;
    int optRvert = -1, optRhor = -1, optRage = -1, optRageLab = -1, optPoint = -1, optAgeLine = -1;
    bool chkRlabel = false, chkRbig = false;
    bool pointsEnabled = true;
    bool operator==(const View&) const = default;
};

void Form_Load(Adatok1& d, View& v);
// Every activation: the five boxes show the values in use; typed values are replaced.
void Form_Activate(const Adatok1& d, View& v);

void optRvert_Click(Adatok1& d, View& v, int index);
void optRhor_Click(Adatok1& d, View& v, int index);
void optRage_Click(Adatok1& d, View& v, int index);
// In force at once, also when the dialog is cancelled afterwards.
void optRageLab_Click(Adatok1& d, View& v, int index);
void optPoint_Click(Adatok1& d, View& v, int index);
void optAgeLine_Click(Adatok1& d, View& v, int index);
void chkRlabel_Click(View& v);

// What OK ends with: the window unloaded, or the refused box to take the focus.
struct OkOutcome {
    bool unload = false;
    std::string focus;
    bool operator==(const OkOutcome&) const = default;
};

// OK: the boxes' tests in order; a refusal shows its message on the dialog, resets the
// box and commits nothing; the window then focuses the box once it shows the reset.
// Otherwise everything is committed and the radial plot redrawn.
OkOutcome cmdOK_Click(Adatok1& d, MainWindowPort& main, ControlPort& dialog, View& v);

}  // namespace ft::frmRADOptions
