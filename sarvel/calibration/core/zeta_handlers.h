#pragma once
// The zeta calibration window's events as rules on its controls by name. It reads the
// settings, the decay constant and the main window's result labels; it writes nothing
// program-wide.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "platform/core/control_port.h"

namespace ft::frmZeta {

// The window's own values: the last standard clicked (0 none yet) and, set by each
// calculation that passes its checks, the standard it used.
struct Standard {
    int Standard_Choice = 0;
    double Standard_Age = 0;    // Ma
    double Standard_Error = 0;  // Ma
    std::string Standard_Name;  // empty until a calculation passed
};

// A built-in standard as the results name it (not the option's caption).
struct AgeStandard {
    const char* name;
    double age, error;  // Ma
};
inline constexpr int kOtherStandard = 6;
// Standards 1..5; index 6 is Other.
const AgeStandard& builtInStandard(int index);

void Form_Load(const Adatok1& st, ControlPort& port);
void optGlass_Click(ControlPort& port, Standard& standard, int index);
void cmdCalc_Click(const Adatok1& st, ControlPort& port, Standard& standard);
void cmdActual_Click(ControlPort& port);
void cmdNew_Click(ControlPort& port);
// The two clipboard lines; the file name only while a sample is open.
std::string copyText(const Adatok1& st, const ControlPort& port, const Standard& standard);
void comboIrr_Click(const Adatok1& st, ControlPort& port);
void txtA_KeyDown(ControlPort& port, int index);

}  // namespace ft::frmZeta
