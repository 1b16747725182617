#pragma once
// The activation-method age calculator's events as rules on its controls by name. It
// reads lambda F, the geometry factor and the physical constants; it writes nothing
// program-wide.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "platform/core/control_port.h"

namespace ft::frmAge_Acti {

void Form_Load(const Adatok1& st, ControlPort& port);
// Lambda F and its error from the settings, at every activation.
void Form_Activate(const Adatok1& st, ControlPort& port);
void cmdCalc_Click(const Adatok1& st, ControlPort& port);
void cmdNew_Click(ControlPort& port);
std::string copyText(const ControlPort& port);

}  // namespace ft::frmAge_Acti
