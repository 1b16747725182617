#pragma once
// The statistics windows' handlers as rules on the program state and a window's
// controls by name: the windows only forward their events here.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "platform/core/control_port.h"
#include "platform/core/text_metrics.h"
#include "sarvel/statistics/core/chi_square_commands.h"

namespace ft {

// After a chi-square window button: a refusal is shown (exclamation icon, empty title)
// and its box emptied and focused, as is the box of Keep the first all. Returns whether
// the window unloads.
bool finishChiCommand(const ChiCommandOutcome& out, ControlPort& window, const std::string& box);

namespace frmAccu {
// Draws the whole plot on pictAccu and places lblAccu1..3 (their sizes read back).
void Form_Activate(Adatok1& d, ControlPort& window);
// The right button asks for the other vertical scale; Yes switches Accu_Scale. Returns
// whether the window is to be unloaded and shown again (drawn with the new scale).
bool pictAccu_MouseDown(Adatok1& d, ControlPort& window, int button);
}  // namespace frmAccu

namespace frmPearson {
// The diagram, the whole-sample mark, and the Test button for m = 1.
void Form_Load(const Adatok1& d, ControlPort& window, const TextMetrics& metrics);
// One leave-out test with m = Leave_Out_N: its mark (or the reason for none on the
// button), then m + 1.
void skew_kurt(const Adatok1& d, ControlPort& window, int& Leave_Out_N);
}  // namespace frmPearson

}  // namespace ft
