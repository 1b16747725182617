#pragma once
// The settings editor's loading, activation, immediate edits and pending choices as
// rules on its controls by name. The option buttons and check boxes are set by the
// window from the View, selecting an option runs its click handler.
#include <array>

#include "sarvel/sample/core/adatok1.h"
#include "platform/core/control_port.h"

namespace ft::frmSettings {

// The pending choices that only Save commits; they live as long as the window.
struct Choices {
    int Zeta_From_Choice = 0;
    int Spe_Mode_Choice = 0;
    int Spe_Log_Choice = 0;
    int Spe_Old_Side_Choice = 0;
};

// The option buttons to select and the check boxes' values a fresh window shows. A
// value out of its range (from a hand-edited file) is shown at the nearest end.
struct View {
    int optZetaFrom = 0, optSP = 0, optSPold = 0, optSPlin = 0, optRADage = 0;
    int Check1 = 0, Check2 = 0, Check3 = 0;  // weight prompt, age prompt, radial labels
};

// Fills the boxes and labels (loading steps 2, 5, 6 and 7) and returns what the option
// buttons and check boxes show; the window fills the irradiation list.
View Form_Load(const Adatok1& a, ControlPort& port);
void Form_Activate(const Adatok1& a, ControlPort& port);

// Leaving an immediate box: the numeric test, then the value is stored at once. Only an
// edited box writes: tabbing through a box changes nothing.
void Text1_LostFocus(Adatok1& a, ControlPort& port, bool edited);
void Text2_LostFocus(Adatok1& a, ControlPort& port, bool edited);
void ZetFields_LostFocus(Adatok1& a, ControlPort& port, int index, bool edited);
void ZErrFields_LostFocus(Adatok1& a, ControlPort& port, int index, bool edited);

void optZetaFrom_Click(const Adatok1& a, ControlPort& port, Choices& c, int index);
void optSP_Click(Choices& c, int index);
void optSPlin_Click(Choices& c, int index);
void optSPold_Click(Choices& c, int index);
void optRADage_Click(Adatok1& a, int index);

void cmdHelpUran_Click(ControlPort& port);
void cmdHelpZeta_Click(ControlPort& port);
void cmdHelpActi_Click(ControlPort& port);

// The numeric test of the settings' boxes: an empty or numeric text passes; any other
// beeps and shows the message. Returns whether the text passed.
bool numericOrEmpty(ControlPort& port, const std::string& text);

}  // namespace ft::frmSettings
