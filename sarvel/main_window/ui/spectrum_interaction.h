#pragma once
// The age spectrum's mouse and key handling on a main window: clicks on the spectrum
// (cursors, right button: options), on the histogram (right button: options), on the
// axis labels lblSpe3 and lblSpe1 (entry boxes) and the keys typed into the entry boxes
// txtSpeMaxInp and txtSpeMinInp. The work is done by the spectrum procedures; the
// platform's adapters only turn Qt events into their calls.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

class QWidget;

namespace ft {

// Attaches the handling to the controls below window once (finding them by their
// names; missing ones are left out); later calls change nothing.
void connectSpectrumInteraction(QWidget& window, Adatok1& state, MainWindowPort& port);

}  // namespace ft
