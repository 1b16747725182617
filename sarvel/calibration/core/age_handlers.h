#pragma once
// The zeta-method age calculator's events as rules on its controls by name. The window
// reads the settings and the decay constant and writes nothing program-wide.
#include <array>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "platform/core/control_port.h"

namespace ft {

// Shared by the calculators: the caption of the geometry-factor note (shown only when
// the factor is not 0.5), and the irradiation list's Nd for a chosen code.
void showGeomFactor(const Calibration_Record& c, ControlPort& port);
void fillNdFromCode(const Settings_Record& s, ControlPort& port);
// The calculators' input checks in order (box, message): the first box whose number is
// not positive shows its message without title, is emptied and focused; false then.
struct PositiveCheck {
    const char* box;
    const char* message;
};
bool positiveInputs(ControlPort& port, const std::vector<PositiveCheck>& checks);
// The three result labels lblAge(0..2) emptied, then given the texts.
void showResults(ControlPort& port, const std::array<std::string, 3>& texts);

namespace frmAge {

struct Choices {
    int Mineral_Choice = 0;
    int Glass_Choice = 0;
};

// The codes the list shows, entries 0..Irr_Last in order.
std::vector<std::string> irradiationCodes(const Settings_Record& s);

void Form_Load(const Adatok1& st, ControlPort& port, Choices& choices);
void Form_Activate(const Adatok1& st, ControlPort& port);
void cmdCalc_Click(const Adatok1& st, ControlPort& port);
void cmdNew_Click(ControlPort& port);
std::string copyText(const ControlPort& port);
void comboIrr_Click(const Adatok1& st, ControlPort& port);
void optMin_Click(const Adatok1& st, ControlPort& port, Choices& choices, int index);
void optGlass_Click(const Adatok1& st, ControlPort& port, Choices& choices, int index);
void txtA_KeyDown(ControlPort& port, int index);

}  // namespace frmAge
}  // namespace ft
